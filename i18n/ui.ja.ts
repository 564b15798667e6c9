<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>更新中… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>更新中…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>まだ不明</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 を %2 に移動できませんでした: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>%1 のメニュー項目を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>AppImage の実行</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>移動先:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>今回だけ実行</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>統合して実行</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>バージョン不明</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>この AppImage はまだシステムに統合されていません。統合すると、下のフォルダーに移動され、アプリケーションメニューに追加されます。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>メニューから削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐ更新を確認</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>すべて更新</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>統合された AppImage</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>デーモンを起動</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>統合された AppImage はまだありません。AppImage を開いて統合するか、デーモンの実行中に %1 に置いてください。</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>デーモン: 実行中 (プロセス %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>デーモン: 停止中</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>デーモン: オフ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>%1 を実行できませんでした。</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>フォルダー %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>%1 の更新を開始できませんでした: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>利用できる更新はありません。</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>%1 のメニュー項目を削除できませんでした。</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>%1 をゴミ箱に移動しますか？メニュー項目も削除されます。</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>ゴミ箱は %1 を受け取れません: %2
完全に削除しますか？</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>更新を確認しています…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>利用できる更新: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>デーモンを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>移動先が変更されました</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>以前の移動先 %1 に統合されている AppImage: %2

メニュー項目とともに %3 へ移動しますか?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>次の AppImage はメニュー項目とともに以前の移動先に残ります:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>更新を中止</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>デスクトップファイルの翻訳を読み込めませんでした:
ファイルを読み込み用に開けませんでした:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>デスクトップファイルの翻訳を読み込めませんでした:
構文が正しくありません:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>ファイル %1 は別のユーザーが所有しています: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>権限の問題</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>適切な権限取得ヘルパーが見つからないため、中止します</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>権限取得ヘルパーの実行に失敗しました (終了コード %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>デスクトップ統合後の AppImage を更新します (Linux ディストリビューション向け)</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate 更新</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>AppImage のパス</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>エラー: そのようなファイルやディレクトリはありません: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>AppImage ではありません: %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>libappimage による AppImage のシステムへの登録に失敗しました</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>統合されたデスクトップファイルが見つかりませんでした</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>デスクトップファイルを読み込めませんでした:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage のデスクトップファイルが正しくありません</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>同じファイル名の AppImage がすでに統合されています。</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>既存の AppImage を上書きしますか?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>「いいえ」を選ぶと、AppImage を今回だけ実行し、システムは現在の状態のままになります。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>AppImage を移動先に移動できませんでした。
代わりに AppImage をコピーしますか?</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>次のパスで stat() の呼び出しに失敗しました:

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>監視対象ディレクトリの AppImage を、追加・削除に合わせてデスクトップに統合し、その更新を通知します。</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>すべての手順をログに記録します。</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>新しいファイルがこの時間変更されなくなるまで待ってから統合します。</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>更新があるかどうかを、ダウンロードせずに確認します。端末では表を、それ以外ではタブ区切りの行 (パス、状態、現在のバージョン、新しいバージョン) を表示します。</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>更新があります (確認の失敗はありません)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>更新を確認中: %1 / %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>中断しました</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>更新情報を持つ統合済みの AppImage はありません。</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>存在しなくなった統合済み AppImage のメニュー項目とアイコンを削除し、それぞれについて 1 行を出力します。</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup は引数を取りません</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>中断しました (Ctrl-C)。中途半端な状態のものはありません</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>終了ステータス:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>エラー (標準エラー出力に報告)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>使い方の誤り</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>「%1 %2 --help」を試してください。</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 はすでに存在するため、そのままにしました (置き換えるには --force を使用してください)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>%1 を置き換えられませんでした</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>%1 への移動もコピーもできませんでした</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>AppImage を確認なしでデスクトップに統合します: それぞれを統合先に移動し (移動できない場合はコピーし)、メニュー項目とアイコンを追加します。統合先または監視対象ディレクトリにある AppImage はその場所に残ります。</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>移動先のパスにすでにあるファイルを置き換えます。</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>AppImage が指定されていません</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: そのようなファイルはありません</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: AppImage ではありません</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: メニュー項目をインストールできませんでした</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 を統合しました</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1 を %2 にコピーとして統合しました (元のファイルは移動できませんでした)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 を統合し、%2 に移動しました</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>統合済みの AppImage を一覧表示します。</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list は引数を取りません</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(ファイルがありません)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>AppImage をデスクトップのメニューに統合する</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>メニュー項目を削除し、ファイルは残す</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>AppImage をゴミ箱に移動し、メニュー項目を削除する</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>統合済みの AppImage を一覧表示する</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>更新を確認する</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>AppImage を更新する</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>なくなった AppImage のメニュー項目を削除する</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>Skiffmate の設定状況を表示する</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>使い方: %1 &lt;コマンド&gt; [オプション] [引数]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>端末から AppImage を管理します: デスクトップへの統合、更新、後片付け。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>このヘルプを表示します。「%1 &lt;コマンド&gt; --help」でコマンドのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>「check」のみ: 更新があります</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>「%1 --help」を試してください。</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/秒</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% を再利用</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>メニューの「この AppImage を削除」と同じように AppImage を削除します: 各ファイルをゴミ箱に移動し、メニュー項目とアイコンを削除します。--yes を指定しない限り、先に確認します。</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>確認を求めません。</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>確認なしでは削除しません: 確認するための端末がありません (--yes を使用してください)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>この AppImage を削除しますか?</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>ゴミ箱に移動されます。</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 を残しました</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 をゴミ箱に移動できません。完全に削除しますか?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 を削除しました</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 をゴミ箱に移動しました</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 はもう存在しません。メニュー項目を削除しました</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: ファイルシステムにゴミ箱がないため、削除しませんでした</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: ゴミ箱に移動できませんでした: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Skiffmate の設定状況を表示します: インタープリターの binfmt_misc 登録と他の AppImage ハンドラー、ランチャー、デーモン、設定ファイル、監視対象ディレクトリ。</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>テキストの代わりに JSON オブジェクトを 1 つ出力します。</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status は引数を取りません</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>利用できません (%1 にマウントされていません)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>Skiffmate のインタープリターは登録されていません</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>他の AppImage ハンドラー %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>ランチャー %1 のインストール: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>デーモンの実行: はい (プロセス %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>デーモンの実行: いいえ</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>設定ファイル: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (まだ作成されていません。既定値が使われます)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>統合先: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>監視対象ディレクトリ:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (存在しません)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>更新情報を持つすべての統合済み AppImage。</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>最大 N 個の AppImage を同時に処理します (1〜%1、既定値 %2)。</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs には 1〜%1 の数値が必要です</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>AppImage か --all を指定してください</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>AppImage か --all のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[Y/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[y/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>AppImage のメニュー項目とアイコンを削除します。ファイル自体は残ります。</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: 統合されていません</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: メニュー項目を削除できませんでした</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>%1 のメニュー項目を削除しました</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: すでに最新です</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: キャンセルしました</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: %2 に更新しました (古いファイルから %3% を再利用、%4 をダウンロード)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>古いバージョンは %1 として残してあります</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: キャンセルしました。AppImage は変更されていません</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>AppImage を更新します。サーバーが対応していれば、変更された部分だけをダウンロードします。端末では進捗バーを、それ以外では AppImage ごとに 1 行を表示します。Ctrl-C で安全にキャンセルできます: 古いファイルは元のまま残り、ダウンロード途中のものは残りません。</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>中断しました。まだ更新されていない AppImage は元のままです</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>確認のため「はい」と入力してください (%1): </translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage が見つかりません</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage %1 はもう存在しません。メニュー項目を削除しました。</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>ディスプレイも端末もないため、%1 を削除するかどうか確認できません。何も削除していません。</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>所有者として削除しますか?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>完全に削除しますか?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>%1 をゴミ箱に入れられません:
%2

代わりに完全に削除しますか? この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate 削除</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>統合済みの AppImage をゴミ箱に移動し、メニュー項目を削除します</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>通常のファイルではありません: %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>%1 を実行できませんでした: %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>AppImage を統合できませんでした。それでも今回だけ実行しますか?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>今回だけ実行</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>設定ウィンドウにはグラフィカルなディスプレイが必要です。</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>ファイル名に、デスクトップエントリーに含められない制御文字 (改行など) が含まれています:
%1
ファイル名を変更してください。</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>ファイル名が正しい UTF-8 ではありません:
%1
ファイル名を変更してください。</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>AppImage のデスクトップエントリーが %1 KiB を超えているため、統合できません。</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>AppImage のデスクトップエントリーに実行するコマンド (「Exec」) がないため、統合できません。</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>AppImage のデスクトップエントリーのアクション「%1」に実行するコマンド (「Exec」) がないため、統合できません。</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>AppImage ごとに 1 つのオブジェクトを持つ JSON 配列を出力します: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature。</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>AppImage ごとに 1 つのオブジェクトを持つ JSON 配列を出力します: path, name, version, updateInformation, desktopEntry, exists, signature。</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>更新情報のない AppImage の公開場所を設定します</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set には AppImage とソースが必要です</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: 更新の取得元は %2 です</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: リリースソースが設定されていません</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>リリースソースは設定されていません。</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: リリースソースを削除しました</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: ソースごとに 1 つのオブジェクトを持つ JSON 配列を出力します: path, source, key。</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>set、show、clear のいずれかを指定してください</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>不明な操作「%1」です。set、show、clear のいずれかを指定してください</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>新しいバージョンは %1 によって署名されています</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>新しいバージョンは署名されていません</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>発行者が新しい署名鍵を告知している場合は、%1 を付けて再度更新してください。</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>インストール済みのバージョンとは別の鍵で署名された新しいバージョンを受け入れます。これがない場合、署名された AppImage は同じ鍵で署名されたバージョンでのみ置き換えられます。</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 は独自の更新情報 (%2) を持っており、そちらが優先されます</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>更新情報のない AppImage の新しいバージョンが公開される場所を設定、表示、または削除します。SOURCE は github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] または forgejo:HOST/OWNER/REPO[/PATTERN] です。ソースは更新や名前の変更の後もアプリケーションに残ります。</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>libappimage とデスクトップのキャッシュツールが報告する内容も標準エラー出力に表示します。</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 は 32 ビットの AppImage ですが、このシステムでは 32 ビットのプログラムを実行できません。</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 は AppImage ファイルではありません。何も削除されていません。</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>タイプ %1 の AppImage を実行するハンドラーはありません (Skiffmate ではありません)</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>タイプ %1 の AppImage は %2 が実行します</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>タイプ %1 の AppImage は %2 (%3) が実行します (Skiffmate ではありません)</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>無効: AppImage を実行するハンドラーはありません</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>AppImage のデスクトップエントリーがアプリケーションを記述していない (「Type」) ため、統合できません。</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>AppImage のデスクトップエントリーにデスクトップ環境が読み取れないコマンド (「Exec」) があるため、統合できません。</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage %1 は不完全です: ファイルシステムイメージがファイル内に収まっていません。ダウンロードが途中で切れた可能性があります。</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage は統合されず、%1 に戻されました。</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>更新で置き換えられたバージョンに戻す</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>統合済み AppImage の直前の更新で置き換えられたバージョンを、メニュー項目とともに元に戻します。いま置き換えられるバージョンは代わりに保管されるため、もう一度戻すとそのバージョンに戻ります。</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: 以前のバージョンを %2 として戻しました</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: %2 に更新しました。現在の場所: %3 (%4% を古いファイルから再利用、%5 をダウンロード)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>設定ファイルの enable_daemon = false により無効になっています。</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>今すぐ起動するには: %1（ログインのたびに自動でも起動します）</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>使い方: Skiffmate [&lt;AppImage&gt; [引数...]]

AppImage を実行します。その前にシステムへの統合を提案します。
引数なしでは、統合された AppImage と設定のウィンドウを開きます。</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate の設定</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>統合した AppImage のフォルダー:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>AppImage の初回実行時に、そこへ移動するかどうか確認する</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>監視対象フォルダーの AppImage を自動的に統合するデーモンを実行する</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>監視対象フォルダー</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>マウントされたファイルシステムの Applications フォルダーを監視する</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>その他の監視対象フォルダー:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>追加…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>移動先 %1 を作成できません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>設定を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>統合した AppImage のフォルダーを選択</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>監視するフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>署名: 確認中…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>署名: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>%1 による署名</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>署名が無効</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>署名なし</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>現在のバージョン: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>更新を確認しています…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>待機中...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>キャンセルしました。AppImage は変更されていません。</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>新しいバージョン: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>更新があります。</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>すでに最新です。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>%1 に更新しました。</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>すべて更新</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>すべてキャンセル</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>更新中...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>更新を確認しています...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>利用可能な更新: %1 / %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>更新済み: %1、最新: %2、失敗: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>更新を確認しています…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>更新は見つかりませんでした</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>更新情報が見つかりません</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>AppImage に更新情報が見つかりませんでした:
%1

この AppImage は更新に対応していません。簡単に更新できるよう、作者に更新情報の埋め込みを依頼してください。</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>更新の確認に失敗しました</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 は最新です。</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>%1 の更新を確認できませんでした:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>以前のバージョンに戻す</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 をインストールしました。</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>新しいバージョンの保存先:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>以前のバージョンの保存先:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>以前のバージョンに戻せませんでした</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>以前のバージョンに戻しました</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 に戻しました。</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>以前のバージョンを次の場所に戻しました:
%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>application name and version</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotifier</name>
    <message>
        <source>Update available</source>
        <translation>更新があります</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>%1 の新しいバージョンがあります。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>更新があります</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>すべて更新</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 が利用可能です</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 が利用可能です (現在 %3)</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>%1 と %2 の更新</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>%1、%2、%3 の更新</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>%1、%2 ほか %3 件の更新</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>更新あり</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>更新があります: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>更新情報なし</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>未対応の更新情報</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>確認失敗</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>%1 による署名</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>署名が無効</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>署名なし</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>更新済み</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>%1 に更新済み</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>更新を中止しました</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>更新を拒否: 別の鍵で署名されています</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>更新に失敗</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>新しいバージョンを %1 に移動できませんでした。</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>%1 のメニュー項目を書き込めませんでした。</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>%1 の以前のバージョンは保管されていません。</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 はすでに存在します。以前のバージョンは戻していません。</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>以前のバージョンに戻せませんでした。</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>AppImage の更新</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>%1 の更新</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>現在のバージョン: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>更新した AppImage を実行</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>更新があります。</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>この AppImage は最新です。</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>この AppImage には更新情報がありません。</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>更新の確認に失敗しました: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>ダウンロードを開始しています…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 / %2 (%3/秒)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>新しいバージョンの保存先:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>以前のバージョンの保存先:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>更新はありません</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage はすでに最新です。</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage は変更されていません。

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1、更新日時 %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1、公開日時 %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>新しいバージョン: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage はバージョン %1 になりました。</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>署名: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>%1 の新しいバージョンは、お使いのバージョンとは別の鍵で署名されています。

お使いのバージョンの署名者:
%2

新しいバージョンの署名者:
%3

発行者が鍵を変更したことを知っている場合にのみ更新してください。それでも更新しますか?</translation>
    </message>
</context>
</TS>
