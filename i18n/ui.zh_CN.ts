<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>文件缺失</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>未检查</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>签名</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>无法将 %1 移动到 %2:%3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>无法写入 %1 的菜单项。</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>运行 AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>它将被移动到：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>仅运行一次</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>集成并运行</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>版本未知</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>此 AppImage 尚未集成到您的系统中。集成会将其移动到下方的文件夹，并添加到应用程序菜单中。</translation>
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
        <translation>运行</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>打开所在文件夹</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>从菜单中移除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>已集成的 AppImage</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>启动守护进程</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>尚未集成任何 AppImage。打开一个 AppImage 以集成它，或在守护进程运行时将其放入 %1。</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>守护进程：正在运行（进程 %1）</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>守护进程：未运行</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>守护进程：已关闭</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>无法运行 %1。</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>无法打开文件夹 %1。</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>无法开始更新 %1：%2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>无法移除 %1 的菜单项。</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>要将 %1 移到回收站吗？其菜单项也会被移除。</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>回收站无法接收 %1：%2
要永久删除它吗？</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>可用更新：%1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>无法启动守护进程：%1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>目标位置已更改</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>集成在旧目标位置 %1 中的 AppImage:%2

是否将它们连同菜单项一起移动到 %3?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>以下 AppImage 连同其菜单项保留在旧目标位置:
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
        <translation>参数：</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>无法解析桌面文件翻译：
无法打开文件进行读取：

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>无法解析桌面文件翻译：
语法无效：

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>文件 %1 属于其他用户：%2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>权限问题</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>找不到合适的权限辅助程序，正在中止</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>运行权限辅助程序失败，返回码 %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>在桌面集成后更新 AppImage，供 Linux 发行版使用</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate 更新</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>AppImage 的路径</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>错误：没有那个文件或目录：%1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>不是 AppImage：%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>无法通过 libappimage 在系统中注册 AppImage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>找不到已集成的桌面文件</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>无法加载桌面文件：</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage 的桌面文件无效</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>已集成了同名的 AppImage。</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>是否覆盖现有的 AppImage？</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>选择“否”将只运行一次 AppImage，并保持系统现状不变。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>无法将 AppImage 移动到目标位置。
改为复制 AppImage 吗？</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>对以下路径调用 stat() 失败：

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>在 AppImage 进入或离开被监视的目录时将其集成到桌面，并通知其更新。</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>记录每一步。</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>等待新文件在这段时间内不再变化后再集成它。</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>检查是否有可用更新，但不下载。在终端中显示表格，否则显示以制表符分隔的行（路径、状态、当前版本、新版本）。</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>有可用更新（且所有检查均未失败）</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>正在检查更新：第 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>当前版本</translation>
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
        <translation>没有已集成的 AppImage 带有更新信息。</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>删除已不存在的已集成 AppImage 的菜单项和图标，每个输出一行。</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup 不接受参数</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>已中断（Ctrl-C）；没有留下任何未完成的操作</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>退出状态：</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>出错（在标准错误输出中报告）</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>用法错误</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>请尝试“%1 %2 --help”。</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 已存在，未作改动（使用 --force 替换它）</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>无法替换 %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>无法将其移动或复制到 %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>不经询问将 AppImage 集成到桌面：将每个 AppImage 移动到集成目标目录（无法移动时则复制），并添加其菜单项和图标。位于目标目录或被监视目录中的 AppImage 保持原位。</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>替换已占用目标路径的文件。</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>未指定 AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1：没有那个文件</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1：不是 AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1：无法安装菜单项</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>已集成 %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>已将 %1 以副本形式集成到 %2（原文件无法移动）</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>已集成 %1，并移动到 %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>列出已集成的 AppImage。</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list 不接受参数</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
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
        <translation>路径</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>（文件缺失）</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>将 AppImage 集成到桌面菜单</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>删除菜单项，保留文件</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>将 AppImage 移到回收站并删除其菜单项</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>列出已集成的 AppImage</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>更新 AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>删除已消失的 AppImage 的菜单项</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>显示 Skiffmate 的设置情况</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>用法：%1 &lt;命令&gt; [选项] [参数]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>在终端中管理 AppImage：集成到桌面、更新、清理。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>显示此帮助；“%1 &lt;命令&gt; --help”显示某个命令的帮助。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>仅用于“check”：有可用更新</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>请尝试“%1 --help”。</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>正在检查…</translation>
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
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>已复用 %1%</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>像菜单中的“删除此 AppImage”一样删除 AppImage：将每个文件移到回收站，并删除其菜单项和图标。除非指定 --yes，否则会先询问。</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>不要求确认。</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>未经确认不会删除：没有可用于询问的终端（请使用 --yes）</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>删除此 AppImage？</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>它将被移到回收站。</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>已保留 %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>无法将 %1 移到回收站。要永久删除吗？</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>已删除 %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>已将 %1 移到回收站</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 已不存在；其菜单项已删除</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1：其所在文件系统没有回收站；未删除</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1：无法移到回收站：%2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>显示 Skiffmate 的设置情况：其解释器及其他 AppImage 处理程序在 binfmt_misc 中的注册、启动器、守护进程、配置文件以及被监视的目录。</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>输出一个 JSON 对象而非文本。</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status 不接受参数</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>不可用（未挂载于 %1）</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>Skiffmate 解释器未注册</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>其他 AppImage 处理程序 %1：%2（%3）</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>启动器 %1 已安装：%2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>守护进程正在运行：是（进程 %1）</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>守护进程正在运行：否</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>配置文件：%1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation>（尚未创建；使用默认值）</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>集成目标目录：%1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>被监视的目录：</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation>（不存在）</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>所有带有更新信息的已集成 AppImage。</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>同时处理最多 N 个 AppImage（1 到 %1，默认 %2）。</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs 需要 1 到 %1 之间的数字</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>请指定 AppImage 或 --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>请指定 AppImage 或 --all，但不能同时指定</translation>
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
        <translation>删除 AppImage 的菜单项和图标；文件本身保留。</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1：未集成</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1：无法删除菜单项</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>已删除 %1 的菜单项</translation>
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
        <translation>%1：已更新到 %2（从旧文件复用 %3%，下载 %4）</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>旧版本已保留为 %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1：已取消；AppImage 未被更改</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>更新 AppImage，在服务器允许时只下载更改过的部分。在终端中显示进度条，否则每个 AppImage 显示一行。按 Ctrl-C 可安全取消：旧文件保持原样，不会留下下载了一半的文件。</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>已中断；尚未更新的 AppImage 保持原样</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>输入“是”以确认（%1）：</translation>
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
        <translation>AppImage %1 已不存在。其菜单项已删除。</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>没有显示器或终端，无法询问是否删除 %1；未删除任何内容。</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>要以其所有者身份删除吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>永久删除？</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>回收站无法接收 %1：
%2

改为永久删除吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate 删除</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>将已集成的 AppImage 移到回收站并删除其菜单项</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>不是普通文件：%1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>无法运行 %1：%2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>无法集成此 AppImage。仍要运行一次吗？</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>仅运行一次</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>设置窗口需要图形显示。</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>文件名包含桌面项无法容纳的控制字符（例如换行符）：
%1
请重命名该文件。</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>文件名不是有效的 UTF-8：
%1
请重命名该文件。</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>此 AppImage 的桌面项大于 %1 KiB，无法集成。</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>此 AppImage 的桌面项没有要运行的命令（“Exec”），无法集成。</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>此 AppImage 桌面项中的动作“%1”没有要运行的命令（“Exec”），无法集成。</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>输出 JSON 数组，每个 AppImage 一个对象：path、status、message、updateInformation、currentVersion、newVersion、newFileName、newFileSize、newFileDate、signature。</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>输出 JSON 数组，每个 AppImage 一个对象：path、name、version、updateInformation、desktopEntry、exists、signature。</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>设置没有更新信息的 AppImage 的发布位置</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set 需要一个 AppImage 和一个来源</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1：更新来自 %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1：未设置发布来源</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>未设置任何发布来源。</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1：已移除发布来源</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show：输出 JSON 数组，每个来源一个对象：path、source、key。</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>请指定 set、show 或 clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>未知操作“%1”；请指定 set、show 或 clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>新版本由 %1 签名</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>新版本未签名</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>如果发布者宣布了新的签名密钥，请使用 %1 再次更新。</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>接受由与已安装版本不同的密钥签名的新版本。没有此选项时，已签名的 AppImage 只会被由同一密钥签名的版本替换。</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 带有自己的更新信息（%2），该信息优先</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>设置、显示或移除没有更新信息的 AppImage 的新版本发布位置。SOURCE 为 github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] 或 forgejo:HOST/OWNER/REPO[/PATTERN]。来源在更新和重命名之后仍随应用程序保留。</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>同时在标准错误输出上显示 libappimage 和桌面缓存工具报告的内容。</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 是 32 位 AppImage，而此系统无法运行 32 位程序。</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 不是 AppImage 文件；未删除任何内容。</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>类型 %1 的 AppImage 没有任何处理程序运行，不是由 Skiffmate 运行</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>类型 %1 的 AppImage 由 %2 运行</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>类型 %1 的 AppImage 由 %2 (%3) 运行，不是由 Skiffmate 运行</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>已禁用：没有处理程序运行 AppImage</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>此 AppImage 的桌面项描述的不是应用程序（“Type”），无法集成。</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>此 AppImage 的桌面项包含桌面环境无法读取的命令（“Exec”），无法集成。</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage %1 不完整：其文件系统映像超出了文件范围，可能是下载被中断了。</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>此 AppImage 未被集成，已移回 %1。</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>恢复被更新替换的版本</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>恢复已集成 AppImage 被上次更新替换的版本及其菜单项；现在被替换的版本会代为保留，因此再次回滚会回到它。</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1：上一版本已恢复为 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1：已更新到 %2，现位于 %3（%4% 复用自旧文件，已下载 %5）</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>配置文件中的 enable_daemon = false 已将其关闭。</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>立即启动：%1（每次登录时也会自动启动）</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>用法：Skiffmate [&lt;AppImage&gt; [参数...]]

运行 AppImage，运行前先提供将其集成到系统中的选项。
不带参数时，打开包含已集成 AppImage 和设置的窗口。</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate 设置</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>集成</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>已集成 AppImage 的文件夹：</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>首次运行 AppImage 时询问是否将其移动到该文件夹</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>运行自动集成被监视文件夹中 AppImage 的守护进程</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>被监视的文件夹</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>监视已挂载文件系统中的 Applications 文件夹</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>其他要监视的文件夹：</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>添加…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>无法创建目标文件夹 %1。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>选择已集成 AppImage 的文件夹</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>选择要监视的文件夹</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>签名：正在检查…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>签名：%1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>由 %1 签名</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>签名无效</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>未签名</translation>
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
        <translation>当前版本：%1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>等待中...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>已取消；AppImage 未更改。</translation>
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
        <translation>有可用更新。</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>已是最新。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>已更新到 %1。</translation>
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
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>可用更新：%1 / %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>已更新：%1，已是最新：%2，失败：%3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>未找到更新</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>未找到更新信息</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>在 AppImage 中未找到更新信息：
%1

此 AppImage 不支持更新。请联系作者嵌入更新信息，以便轻松更新。</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 已是最新。</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>无法检查 %1 的更新：
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>恢复上一版本</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 已安装。</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>新版本已保存为：
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>旧版本已保留为：
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>无法恢复上一版本</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>已恢复上一版本</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>已恢复 %1。</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>上一版本已恢复为：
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
        <translation>有可用更新</translation>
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
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 现已推出</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 现已推出；您的版本为 %3</translation>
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
        <translation>%1、%2 等另外 %3 项有更新</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>有可用更新</translation>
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
        <translation>无更新信息</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>不支持的更新信息</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>检查失败</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>由 %1 签名</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>签名无效</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>未签名</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>已更新到 %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>更新已取消</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>更新被拒绝：由另一个密钥签名</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>更新失败</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>无法将新版本移动到 %1。</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>无法写入 %1 的菜单项。</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>未保留 %1 的上一版本。</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 已存在；未恢复上一版本。</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>无法恢复上一版本。</translation>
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
        <translation>当前版本：%1</translation>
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
        <translation>运行更新后的 AppImage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>有可用更新。</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>此 AppImage 已是最新版本。</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>此 AppImage 不带更新信息。</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>检查更新失败：%1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>正在开始下载…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 / %2（%3/秒）</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>新版本已保存为：
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>旧版本已保留为：
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>没有可用更新</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>此 AppImage 已是最新版本。</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage 未被更改。

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1，修改于 %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1，发布于 %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>新版本：%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage 已更新到版本 %1。</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>签名：%1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>%1 的新版本由与您现有版本不同的密钥签名。

您的版本的签名者:
%2

新版本的签名者:
%3

只有在您确定其发布者已更换密钥时才更新。仍要更新吗?</translation>
    </message>
</context>
</TS>
