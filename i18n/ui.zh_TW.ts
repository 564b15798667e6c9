<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>檔案遺失</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>未檢查</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>正在更新… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>正在更新…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>尚不清楚</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>簽章</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>無法將 %1 移動到 %2:%3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>無法寫入 %1 的選單項目。</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>執行 AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>將會移動到：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>僅執行一次</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>整合並執行</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>版本不明</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>此 AppImage 尚未整合到您的系統中。整合會將它移動到下方的資料夾，並加入應用程式選單。</translation>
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
        <translation>執行</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>開啟所在資料夾</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>從選單中移除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>已整合的 AppImage</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>啟動常駐程式</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>尚未整合任何 AppImage。開啟 AppImage 以整合它，或在常駐程式執行時將其放入 %1。</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>常駐程式：執行中（處理程序 %1）</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>常駐程式：未執行</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>常駐程式：已關閉</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>無法執行 %1。</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>無法開啟資料夾 %1。</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>無法開始更新 %1：%2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>沒有可用的更新。</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>無法移除 %1 的選單項目。</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>要將 %1 移到垃圾桶嗎？其選單項目也會一併移除。</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>垃圾桶無法接收 %1：%2
要永久刪除它嗎？</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>無法刪除 %1：%2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>可用更新：%1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>無法啟動常駐程式：%1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>目標位置已變更</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>整合在舊目標位置 %1 中的 AppImage:%2

是否要將它們連同選單項目一起移動到 %3?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>以下 AppImage 連同其選單項目保留在舊目標位置:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>取消更新</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引數：</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>無法解析桌面檔案的翻譯：
無法開啟檔案以供讀取：

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>無法解析桌面檔案的翻譯：
語法無效：

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>檔案 %1 屬於其他使用者：%2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>權限問題</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>找不到合適的權限輔助程式，正在中止</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>無法執行權限輔助程式，回傳碼 %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>在桌面整合後更新 AppImage，供 Linux 發行版使用</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate 更新</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>AppImage 的路徑</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>錯誤：沒有此檔案或目錄：%1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>不是 AppImage：%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>無法透過 libappimage 在系統中註冊 AppImage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>找不到已整合的桌面檔案</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>無法載入桌面檔案：</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage 的桌面檔案無效</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>已經整合了同檔名的 AppImage。</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>是否要覆寫現有的 AppImage？</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>選擇「否」將只執行一次 AppImage，並維持系統現狀。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>無法將 AppImage 移動到目標位置。
要改為複製 AppImage 嗎？</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>無法對下列路徑呼叫 stat()：

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>在 AppImage 進入或離開監看的目錄時將它整合到桌面，並通知其更新。</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>記錄每個步驟。</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>等待新檔案在這段時間內不再變更後才整合。</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>檢查是否有可用的更新，但不下載。在終端機中顯示表格，否則顯示以 Tab 分隔的行（路徑、狀態、目前版本、新版本）。</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>有可用的更新（且沒有任何檢查失敗）</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>正在檢查更新：第 %1 個，共 %2 個</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>已中斷</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>可用版本</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>沒有任何已整合的 AppImage 帶有更新資訊。</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>移除已不存在的已整合 AppImage 的選單項目與圖示，每個輸出一行。</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup 不接受引數</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>已中斷（Ctrl-C）；沒有留下任何未完成的操作</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>結束狀態：</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>發生錯誤（於標準錯誤輸出回報）</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>用法錯誤</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>顯示此說明。</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>請嘗試「%1 %2 --help」。</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 已存在，未做變更（使用 --force 取代它）</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>無法取代 %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>無法將它移動或複製到 %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>不經詢問即將 AppImage 整合到桌面：將每個 AppImage 移動到整合目的地（無法移動時則複製），並加入其選單項目與圖示。位於目的地或監看目錄中的 AppImage 會留在原處。</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>取代已佔用目標路徑的檔案。</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>未指定 AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1：沒有此檔案</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1：不是 AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1：無法安裝選單項目</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>已整合 %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>已將 %1 以複本形式整合到 %2（無法移動原始檔案）</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>已整合 %1，並移動到 %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>列出已整合的 AppImage。</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list 不接受引數</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>（檔案遺失）</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>將 AppImage 整合到桌面選單</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>移除選單項目，保留檔案</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>將 AppImage 移到垃圾桶並移除其選單項目</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>列出已整合的 AppImage</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>更新 AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>移除已消失 AppImage 的選單項目</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>顯示 Skiffmate 的設定情況</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>用法：%1 &lt;指令&gt; [選項] [引數]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>從終端機管理 AppImage：整合到桌面、更新、清理。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>指令：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>顯示此說明；「%1 &lt;指令&gt; --help」顯示某個指令的說明。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>顯示版本。</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>僅限「check」：有可用的更新</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知的選項 %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知的指令「%1」</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>請嘗試「%1 --help」。</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/秒</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩餘 %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>已重複使用 %1%</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>如同選單中的「刪除此 AppImage」一樣刪除 AppImage：將每個檔案移到垃圾桶，並移除其選單項目與圖示。除非指定 --yes，否則會先詢問。</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>不要求確認。</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>未經確認不會刪除：沒有可用來詢問的終端機（請使用 --yes）</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>要刪除此 AppImage 嗎？</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>它將被移到垃圾桶。</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>已保留 %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>無法將 %1 移到垃圾桶。要永久刪除嗎？</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>已刪除 %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>已將 %1 移到垃圾桶</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 已不存在；已移除其選單項目</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1：其檔案系統沒有垃圾桶；未刪除</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1：無法移到垃圾桶：%2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>顯示 Skiffmate 的設定情況：其直譯器與其他 AppImage 處理程式在 binfmt_misc 中的註冊、啟動器、背景服務、設定檔以及監看的目錄。</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>輸出一個 JSON 物件而非文字。</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status 不接受引數</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>無法使用（未掛載於 %1）</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>Skiffmate 直譯器未註冊</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>其他 AppImage 處理程式 %1：%2（%3）</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>啟動器 %1 已安裝：%2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>背景服務執行中：是（程序 %1）</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>背景服務執行中：否</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>設定檔：%1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation>（尚未建立；使用預設值）</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>整合目的地：%1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>監看的目錄：</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation>（不存在）</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>所有帶有更新資訊的已整合 AppImage。</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>同時處理最多 N 個 AppImage（1 到 %1，預設 %2）。</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs 需要 1 到 %1 之間的數字</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>請指定 AppImage 或 --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>請指定 AppImage 或 --all，但不能同時指定</translation>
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
        <translation>移除 AppImage 的選單項目與圖示；檔案本身會保留。</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1：未整合</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1：無法移除選單項目</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>已移除 %1 的選單項目</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1：已是最新</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1：已取消</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1：已更新到 %2（從舊檔案重複使用 %3%，下載 %4）</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>舊版本已保留為 %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1：已取消；AppImage 未變更</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>更新 AppImage，在伺服器允許時只下載變更的部分。在終端機中顯示進度列，否則每個 AppImage 顯示一行。按 Ctrl-C 可安全取消：舊檔案維持原樣，不會留下下載到一半的檔案。</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>已中斷；尚未更新的 AppImage 維持原樣</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>輸入「是」以確認（%1）：</translation>
    </message>
    <message>
        <source>y</source>
        <translation>是</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>找不到 AppImage</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage %1 已不存在。已移除其選單項目。</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>沒有顯示器或終端機，無法詢問是否刪除 %1；未刪除任何東西。</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>要以其擁有者身分刪除嗎？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>要永久刪除嗎？</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>垃圾桶無法接收 %1：
%2

要改為永久刪除嗎？此動作無法復原。</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>永久刪除</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>無法刪除 %1：%2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate 刪除</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>將已整合的 AppImage 移到垃圾桶並移除其選單項目</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>不是一般檔案：%1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>無法執行 %1：%2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>無法整合此 AppImage。仍要執行一次嗎？</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>僅執行一次</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>設定視窗需要圖形顯示器。</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>檔名包含桌面項目無法容納的控制字元（例如換行）：
%1
請重新命名該檔案。</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>檔名不是有效的 UTF-8：
%1
請重新命名該檔案。</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>此 AppImage 的桌面項目大於 %1 KiB，無法整合。</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>此 AppImage 的桌面項目沒有要執行的指令（「Exec」），無法整合。</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>此 AppImage 桌面項目中的動作「%1」沒有要執行的指令（「Exec」），無法整合。</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>輸出 JSON 陣列，每個 AppImage 一個物件：path、status、message、updateInformation、currentVersion、newVersion、newFileName、newFileSize、newFileDate、signature。</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>簽章</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>輸出 JSON 陣列，每個 AppImage 一個物件：path、name、version、updateInformation、desktopEntry、exists、signature。</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>設定沒有更新資訊的 AppImage 的發布位置</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set 需要一個 AppImage 和一個來源</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1：更新來自 %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1：未設定發布來源</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>未設定任何發布來源。</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1：已移除發布來源</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show：輸出 JSON 陣列，每個來源一個物件：path、source、key。</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>請指定 set、show 或 clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>未知的動作「%1」；請指定 set、show 或 clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>新版本由 %1 簽署</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>新版本未簽署</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>如果發布者宣布了新的簽署金鑰，請加上 %1 再次更新。</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>接受以不同於已安裝版本的金鑰簽署的新版本。沒有此選項時，已簽署的 AppImage 只會被以同一金鑰簽署的版本取代。</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 帶有自己的更新資訊（%2），該資訊優先</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>設定、顯示或移除沒有更新資訊的 AppImage 新版本的發布位置。SOURCE 為 github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] 或 forgejo:HOST/OWNER/REPO[/PATTERN]。來源在更新與重新命名後仍隨應用程式保留。</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>同時在標準錯誤輸出上顯示 libappimage 與桌面快取工具回報的內容。</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 是 32 位元 AppImage，而此系統無法執行 32 位元程式。</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 不是 AppImage 檔案；未刪除任何內容。</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>類型 %1 的 AppImage 沒有任何處理程式執行，不是由 Skiffmate 執行</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>類型 %1 的 AppImage 由 %2 執行</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>類型 %1 的 AppImage 由 %2 (%3) 執行，不是由 Skiffmate 執行</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>已停用：沒有處理程式執行 AppImage</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>此 AppImage 的桌面項目描述的不是應用程式（「Type」），無法整合。</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>此 AppImage 的桌面項目包含桌面環境無法讀取的指令（「Exec」），無法整合。</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage %1 不完整：其檔案系統映像超出檔案範圍，可能是下載被中斷了。</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>此 AppImage 未被整合，已移回 %1。</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>還原被更新取代的版本</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>還原已整合 AppImage 被上次更新取代的版本及其選單項目；現在被取代的版本會代為保留，因此再次復原會回到它。</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1：上一版本已還原為 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1：已更新至 %2，現位於 %3（%4% 沿用自舊檔案，已下載 %5）</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>設定檔中的 enable_daemon = false 已將其關閉。</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>立即啟動：%1（每次登入時也會自動啟動）</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>用法：Skiffmate [&lt;AppImage&gt; [引數...]]

執行 AppImage，執行前先提議將它整合到系統中。
不帶參數時，開啟包含已整合 AppImage 與設定的視窗。</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate 設定</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>整合</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>已整合 AppImage 的資料夾：</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>首次執行 AppImage 時詢問是否將它移到該資料夾</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>執行自動整合監看資料夾中 AppImage 的背景服務</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>監看的資料夾</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>監看已掛載檔案系統中的 Applications 資料夾</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>其他要監看的資料夾：</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>新增…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>無法建立目的地 %1。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>無法將設定儲存到 %1：%2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>選擇已整合 AppImage 的資料夾</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>選擇要監看的資料夾</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>簽章：正在檢查…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>簽章：%1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>由 %1 簽署</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>簽章無效</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>未簽署</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>目前版本：%1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>等待中...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>已取消；AppImage 未變更。</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>新版本：%1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>有可用的更新。</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>已是最新。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>已更新至 %1。</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>可用更新：%1 / %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>已更新：%1，已是最新：%2，失敗：%3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>找不到更新</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>找不到更新資訊</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>在 AppImage 中找不到更新資訊：
%1

此 AppImage 不支援更新。請聯絡作者嵌入更新資訊，以便輕鬆更新。</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 已是最新。</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>無法檢查 %1 的更新：
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>還原上一版本</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 已安裝。</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>新版本已儲存為：
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>先前的版本已保留為：
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>無法還原上一版本</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>已還原上一版本</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>已還原 %1。</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>上一版本已還原為：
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
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>%1 有新版本可用。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 現已推出</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 現已推出；您的版本為 %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>%1 和 %2 有更新</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>%1、%2 和 %3 有更新</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>%1、%2 等另外 %3 項有更新</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>有可用更新：%1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>沒有更新資訊</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>不支援的更新資訊</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>檢查失敗</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>由 %1 簽署</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>簽章無效</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>未簽署</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>已更新至 %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>更新已取消</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>更新遭拒：由另一把金鑰簽署</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>更新失敗</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>無法將新版本移至 %1。</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>無法寫入 %1 的選單項目。</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>未保留 %1 的上一版本。</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 已存在；未還原上一版本。</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>無法還原上一版本。</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>更新 AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>%1 的更新</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>目前版本：%1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>執行更新後的 AppImage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>有可用的更新。</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>此 AppImage 已是最新版本。</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>此 AppImage 不帶有更新資訊。</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>檢查更新失敗：%1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>正在開始下載…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 / %2（%3/秒）</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>新版本已儲存為：
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>先前的版本已保留為：
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>沒有可用的更新</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>此 AppImage 已是最新版本。</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage 未變更。

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1，修改於 %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1，發布於 %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>新版本：%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage 現在是版本 %1。</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>簽章：%1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>%1 的新版本是以與您現有版本不同的金鑰簽署的。

您的版本的簽署者:
%2

新版本的簽署者:
%3

只有在您確定其發布者已更換金鑰時才更新。仍要更新嗎?</translation>
    </message>
</context>
</TS>
