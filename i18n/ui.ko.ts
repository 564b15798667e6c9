<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>파일 없음</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>확인 안 함</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>업데이트 중… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>업데이트 중…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>아직 알 수 없음</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>서명</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1을(를) %2(으)로 옮길 수 없습니다: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>%1의 메뉴 항목을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>AppImage 실행</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>이동할 위치:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>한 번만 실행</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>통합 후 실행</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>버전 알 수 없음</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>이 AppImage는 아직 시스템에 통합되지 않았습니다. 통합하면 아래 폴더로 옮겨지고 프로그램 메뉴에 추가됩니다.</translation>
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
        <translation>실행</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>메뉴에서 제거</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>모두 업데이트</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>통합된 AppImage</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>데몬 시작</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>아직 통합된 AppImage가 없습니다. AppImage를 열어 통합하거나, 데몬이 실행 중일 때 %1에 넣으십시오.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>데몬: 실행 중 (프로세스 %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>데몬: 실행 안 함</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>데몬: 꺼짐</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>%1을(를) 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>%1 폴더를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>%1의 업데이트를 시작할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>사용 가능한 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>%1의 메뉴 항목을 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>%1을(를) 휴지통으로 옮기시겠습니까? 메뉴 항목도 함께 제거됩니다.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>휴지통이 %1을(를) 받을 수 없습니다: %2
영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1을(를) 삭제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>사용 가능한 업데이트: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>데몬을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>대상 폴더가 바뀜</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>이전 대상 폴더 %1에 통합된 AppImage: %2

메뉴 항목과 함께 %3(으)로 옮기시겠습니까?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>다음 AppImage는 메뉴 항목과 함께 이전 대상 폴더에 남습니다:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>업데이트 취소</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>인수:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>데스크톱 파일 번역을 읽을 수 없습니다:
파일을 읽기용으로 열 수 없습니다:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>데스크톱 파일 번역을 읽을 수 없습니다:
구문이 잘못되었습니다:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>%1 파일은 다른 사용자의 소유입니다: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>권한 문제</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>적절한 권한 도우미를 찾을 수 없어 중단합니다</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>권한 도우미를 실행하지 못했습니다. 반환 코드 %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>데스크톱 통합 후 AppImage를 업데이트합니다. 리눅스 배포판용입니다</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate 업데이트</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>AppImage 경로</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>오류: 해당 파일이나 디렉터리가 없습니다: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>AppImage가 아닙니다: %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>libappimage를 통해 AppImage를 시스템에 등록하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>통합된 데스크톱 파일을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>데스크톱 파일을 불러오지 못했습니다:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage의 데스크톱 파일이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>같은 파일 이름의 AppImage가 이미 통합되어 있습니다.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>기존 AppImage를 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>&apos;아니요&apos;를 선택하면 AppImage를 한 번만 실행하고 시스템은 현재 상태로 둡니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>AppImage를 대상 위치로 옮기지 못했습니다.
대신 AppImage를 복사하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>다음 경로에서 stat() 호출에 실패했습니다:

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>감시하는 디렉터리의 AppImage를 들어오고 나갈 때마다 데스크톱에 통합하고, 업데이트를 알려 줍니다.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>모든 단계를 기록합니다.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>새 파일이 이 시간 동안 바뀌지 않을 때까지 기다린 뒤 통합합니다.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>업데이트가 있는지 다운로드하지 않고 확인합니다. 터미널에서는 표를, 그 밖에는 탭으로 구분한 줄(경로, 상태, 현재 버전, 새 버전)을 표시합니다.</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>업데이트가 있음(실패한 확인 없음)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>업데이트 확인 중: %1/%2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>업데이트 정보가 있는 통합된 AppImage가 없습니다.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>더 이상 존재하지 않는 통합된 AppImage의 메뉴 항목과 아이콘을 제거하고, 각각 한 줄씩 출력합니다.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup은 인수를 받지 않습니다</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>중단됨(Ctrl-C). 중간에 멈춘 작업은 없습니다</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>종료 상태:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>오류(표준 오류로 보고)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>잘못된 사용법</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>이 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>&quot;%1 %2 --help&quot;를 실행해 보십시오.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1이(가) 이미 있어 그대로 두었습니다(바꾸려면 --force 사용)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>%1을(를) 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>%1(으)로 옮기거나 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>묻지 않고 AppImage를 데스크톱에 통합합니다: 각각을 통합 위치로 옮기고(옮길 수 없으면 복사) 메뉴 항목과 아이콘을 추가합니다. 통합 위치나 감시하는 디렉터리에 있는 AppImage는 그 자리에 둡니다.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>대상 경로를 이미 차지하고 있는 파일을 바꿉니다.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>AppImage를 지정하지 않았습니다</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: 해당 파일이 없습니다</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: AppImage가 아닙니다</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: 메뉴 항목을 설치할 수 없습니다</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 통합됨</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1을(를) %2에 복사본으로 통합함(원본을 옮길 수 없음)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 통합됨, %2(으)로 옮김</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>통합된 AppImage 목록을 표시합니다.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list는 인수를 받지 않습니다</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(파일 없음)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>AppImage를 데스크톱 메뉴에 통합</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>메뉴 항목 제거, 파일은 유지</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>AppImage를 휴지통으로 옮기고 메뉴 항목 제거</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>통합된 AppImage 목록 표시</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>AppImage 업데이트</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>사라진 AppImage의 메뉴 항목 제거</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>Skiffmate 설정 상태 표시</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>사용법: %1 &lt;명령&gt; [옵션] [인수]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>터미널에서 AppImage를 관리합니다: 데스크톱 통합, 업데이트, 정리.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>이 도움말을 표시합니다. &quot;%1 &lt;명령&gt; --help&quot;는 명령의 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>버전을 표시합니다.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>&quot;check&quot; 전용: 업데이트가 있음</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>알 수 없는 옵션 %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>알 수 없는 명령 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>&quot;%1 --help&quot;를 실행해 보십시오.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/초</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% 재사용</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>메뉴의 &quot;이 AppImage 삭제&quot;와 같은 방식으로 AppImage를 삭제합니다: 각 파일을 휴지통으로 옮기고 메뉴 항목과 아이콘을 제거합니다. --yes를 지정하지 않으면 먼저 묻습니다.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>확인을 묻지 않습니다.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>확인 없이는 삭제하지 않습니다: 물어볼 터미널이 없습니다(--yes 사용)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>이 AppImage를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>휴지통으로 옮겨집니다.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 유지함</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1을(를) 휴지통으로 옮길 수 없습니다. 영구히 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 삭제함</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1을(를) 휴지통으로 옮김</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1이(가) 더 이상 없습니다. 메뉴 항목을 제거했습니다</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: 파일 시스템에 휴지통이 없어 삭제하지 않았습니다</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: 휴지통으로 옮길 수 없습니다: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Skiffmate 설정 상태를 표시합니다: 인터프리터와 다른 AppImage 처리기의 binfmt_misc 등록, 실행기, 데몬, 설정 파일, 감시하는 디렉터리.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>텍스트 대신 JSON 객체 하나를 출력합니다.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status는 인수를 받지 않습니다</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>사용할 수 없음(%1에 마운트되지 않음)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>Skiffmate 인터프리터가 등록되지 않았습니다</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>다른 AppImage 처리기 %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>실행기 %1 설치됨: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>데몬 실행 중: 예(프로세스 %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>데몬 실행 중: 아니요</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>설정 파일: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (아직 만들지 않음, 기본값 사용)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>통합 위치: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>감시하는 디렉터리:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (없음)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>업데이트 정보가 있는 모든 통합된 AppImage.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>AppImage를 최대 N개까지 동시에 처리합니다(1부터 %1까지, 기본값 %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs에는 1부터 %1까지의 숫자가 필요합니다</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>AppImage 또는 --all을 지정하십시오</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>AppImage와 --all 중 하나만 지정하십시오</translation>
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
        <translation>AppImage의 메뉴 항목과 아이콘을 제거합니다. 파일 자체는 남습니다.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: 통합되지 않음</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: 메뉴 항목을 제거할 수 없습니다</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>%1의 메뉴 항목을 제거함</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: 이미 최신 상태입니다</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: 취소됨</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: %2(으)로 업데이트함(기존 파일에서 %3% 재사용, %4 다운로드)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>이전 버전은 %1(으)로 보관됩니다</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: 취소됨. AppImage는 바뀌지 않았습니다</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>AppImage를 업데이트합니다. 서버가 허용하면 바뀐 부분만 다운로드합니다. 터미널에서는 진행 막대를, 그 밖에는 AppImage마다 한 줄을 표시합니다. Ctrl-C로 안전하게 취소할 수 있습니다: 이전 파일은 그대로 남고 다운로드하다 만 파일은 남지 않습니다.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>중단됨. 아직 업데이트하지 않은 AppImage는 그대로 두었습니다</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>확인하려면 &quot;예&quot;를 입력하십시오(%1): </translation>
    </message>
    <message>
        <source>y</source>
        <translation>예</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage를 찾을 수 없음</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage %1이(가) 더 이상 없습니다. 메뉴 항목을 제거했습니다.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>디스플레이나 터미널이 없어 %1을(를) 삭제할지 물어볼 수 없습니다. 아무것도 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>소유자 권한으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>영구히 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>%1을(를) 휴지통으로 옮길 수 없습니다:
%2

대신 영구히 삭제하시겠습니까? 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>영구히 삭제</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1을(를) 삭제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate 제거</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>통합된 AppImage를 휴지통으로 옮기고 메뉴 항목을 제거합니다</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>일반 파일이 아닙니다: %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>%1을(를) 실행할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>AppImage를 통합할 수 없습니다. 그래도 한 번 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>한 번만 실행</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>설정 창을 표시하려면 그래픽 디스플레이가 필요합니다.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>파일 이름에 데스크톱 항목에 넣을 수 없는 제어 문자(줄바꿈 등)가 있습니다:
%1
파일 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>파일 이름이 올바른 UTF-8이 아닙니다:
%1
파일 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>AppImage의 데스크톱 항목이 %1KiB보다 커서 통합할 수 없습니다.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>AppImage의 데스크톱 항목에 실행할 명령(&quot;Exec&quot;)이 없어 통합할 수 없습니다.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>AppImage 데스크톱 항목의 &quot;%1&quot; 동작에 실행할 명령(&quot;Exec&quot;)이 없어 통합할 수 없습니다.</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>AppImage마다 객체 하나가 든 JSON 배열을 출력합니다: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>AppImage마다 객체 하나가 든 JSON 배열을 출력합니다: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>업데이트 정보가 없는 AppImage가 게시되는 위치 설정</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set에는 AppImage와 소스가 필요합니다</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: 업데이트 출처는 %2입니다</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: 릴리스 소스가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>설정된 릴리스 소스가 없습니다.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: 릴리스 소스를 제거했습니다</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: 소스마다 객체 하나를 담은 JSON 배열을 출력합니다: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>set, show 또는 clear를 지정하세요</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>알 수 없는 동작 &quot;%1&quot;; set, show 또는 clear를 지정하세요</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>새 버전은 %1(으)로 서명되었습니다</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>새 버전은 서명되지 않았습니다</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>게시자가 새 서명 키를 알렸다면 %1 옵션으로 다시 업데이트하세요.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>설치된 버전과 다른 키로 서명된 새 버전을 허용합니다. 이 옵션이 없으면 서명된 AppImage는 같은 키로 서명된 버전으로만 교체됩니다.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1에는 자체 업데이트 정보(%2)가 있으며 그것이 우선합니다</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>업데이트 정보가 없는 AppImage의 새 버전이 게시되는 위치를 설정, 표시 또는 제거합니다. SOURCE는 github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] 또는 forgejo:HOST/OWNER/REPO[/PATTERN]입니다. 소스는 업데이트와 이름 변경 후에도 애플리케이션에 유지됩니다.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>libappimage와 데스크톱 캐시 도구가 보고하는 내용도 표준 오류에 표시합니다.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1은(는) 32비트 AppImage이며, 이 시스템은 32비트 프로그램을 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1은(는) AppImage 파일이 아닙니다. 아무것도 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>유형 %1의 AppImage를 실행하는 처리기가 없습니다(Skiffmate가 아님)</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>유형 %1의 AppImage는 %2이(가) 실행합니다</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>유형 %1의 AppImage는 %2(%3)이(가) 실행합니다(Skiffmate가 아님)</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>비활성화됨: AppImage를 실행하는 처리기가 없습니다</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>AppImage 데스크톱 항목이 응용 프로그램을 설명하지 않아(&quot;Type&quot;) 통합할 수 없습니다.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>AppImage 데스크톱 항목에 데스크톱 환경이 읽을 수 없는 명령(&quot;Exec&quot;)이 있어 통합할 수 없습니다.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage %1이(가) 불완전합니다: 파일 시스템 이미지가 파일 안에 들어 있지 않습니다. 다운로드가 중간에 끊겼을 수 있습니다.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage가 통합되지 않았으며 %1(으)로 다시 옮겨졌습니다.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>업데이트로 교체된 버전 되돌리기</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>통합된 AppImage의 마지막 업데이트로 교체된 버전을 메뉴 항목과 함께 되돌립니다. 지금 교체되는 버전은 대신 보관되므로 한 번 더 되돌리면 그 버전으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: 이전 버전이 %2(으)로 돌아왔습니다</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: %2(으)로 업데이트됨, 현재 위치 %3 (%4%는 이전 파일에서 재사용, %5 다운로드됨)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>설정 파일의 enable_daemon = false로 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>지금 시작하려면: %1 (로그인할 때마다 자동으로도 시작됩니다)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>사용법: Skiffmate [&lt;AppImage&gt; [인수...]]

AppImage를 실행합니다. 실행하기 전에 시스템에 통합할지 먼저 묻습니다.
인수 없이 실행하면 통합된 AppImage와 설정이 있는 창을 엽니다.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate 설정</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>통합</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>통합한 AppImage 폴더:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>AppImage를 처음 실행할 때 그 폴더로 옮길지 묻기</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>감시하는 폴더의 AppImage를 자동으로 통합하는 데몬 실행</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>감시하는 폴더</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>마운트된 파일 시스템의 Applications 폴더 감시</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>추가로 감시할 폴더:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>추가…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>대상 폴더 %1을(를) 만들 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>설정을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>통합한 AppImage 폴더 선택</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>감시할 폴더 선택</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>서명: 확인 중…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>서명: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>%1(으)로 서명됨</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>서명이 유효하지 않음</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>서명되지 않음</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>현재 버전: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>대기 중...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>취소됨. AppImage는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>새 버전: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>업데이트가 있습니다.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>이미 최신입니다.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>%1(으)로 업데이트되었습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>모두 업데이트</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>업데이트 중...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>사용 가능한 업데이트: %1 / %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>업데이트됨: %1, 최신: %2, 실패: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>업데이트를 찾지 못함</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>업데이트 정보를 찾지 못함</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>AppImage에서 업데이트 정보를 찾을 수 없습니다:
%1

이 AppImage는 업데이트를 지원하지 않습니다. 쉽게 업데이트할 수 있도록 제작자에게 업데이트 정보를 넣어 달라고 요청하십시오.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1은(는) 최신입니다.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>%1의 업데이트를 확인할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>이전 버전 복원</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1이(가) 설치되었습니다.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>새 버전을 다음 이름으로 저장했습니다:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>이전 버전을 다음 이름으로 보관했습니다:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>이전 버전을 복원할 수 없습니다</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>이전 버전이 복원되었습니다</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1(으)로 돌아왔습니다.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>이전 버전이 다음으로 돌아왔습니다:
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
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>%1의 새 버전이 있습니다.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>모두 업데이트</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2을(를) 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2을(를) 사용할 수 있습니다. 현재 버전: %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>%1 및 %2 업데이트</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>%1, %2 및 %3 업데이트</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>%1, %2 외 %3개 업데이트</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>업데이트 있음: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>업데이트 정보 없음</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>지원하지 않는 업데이트 정보</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>확인 실패</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>%1(으)로 서명됨</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>서명이 유효하지 않음</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>서명되지 않음</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>업데이트됨</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>%1(으)로 업데이트됨</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>업데이트 취소됨</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>업데이트 거부됨: 다른 키로 서명됨</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>업데이트 실패</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>새 버전을 %1(으)로 옮길 수 없습니다.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>%1의 메뉴 항목을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>%1의 이전 버전이 보관되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1이(가) 이미 있습니다. 이전 버전을 복원하지 않았습니다.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>이전 버전을 복원할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>AppImage 업데이트</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>%1 업데이트</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>현재 버전: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>업데이트한 AppImage 실행</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>업데이트가 있습니다.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>이 AppImage는 최신 상태입니다.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>이 AppImage에는 업데이트 정보가 없습니다.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>업데이트 확인 실패: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>다운로드 시작 중…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1/%2 (%3/초)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>새 버전을 다음 이름으로 저장했습니다:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>이전 버전을 다음 이름으로 보관했습니다:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>업데이트 없음</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage가 이미 최신 상태입니다.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage는 바뀌지 않았습니다.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소 중…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, 수정 %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, 게시 %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>새 버전: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage가 이제 버전 %1입니다.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>서명: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>%1의 새 버전은 현재 가지고 있는 버전과 다른 키로 서명되어 있습니다.

현재 버전의 서명 키:
%2

새 버전의 서명 키:
%3

게시자가 키를 변경했다는 것을 알고 있는 경우에만 업데이트하십시오. 그래도 업데이트하시겠습니까?</translation>
    </message>
</context>
</TS>
