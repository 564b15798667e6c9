<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>файл отсутствует</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>не проверено</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>проверка…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>обновление… %1 %</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>обновление…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>пока неизвестно</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Не удалось переместить %1 в %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Не удалось записать пункт меню для %1.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Запуск AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Он будет перемещён в:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Запустить один раз</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Интегрировать и запустить</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Версия неизвестна</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Этот AppImage ещё не интегрирован в систему. При интеграции он будет перемещён в указанную ниже папку и добавлен в меню приложений.</translation>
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
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Убрать из меню</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Обновить все</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Интегрированные AppImage</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Запустить службу</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Интегрированных AppImage пока нет. Откройте AppImage, чтобы интегрировать его, или положите его в %1, пока работает служба.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Служба: работает (процесс %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Служба: не работает</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Служба: выключена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Не удалось запустить %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Не удалось открыть папку %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Не удалось начать обновление %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Обновлений нет.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Не удалось убрать пункт меню для %1.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Переместить %1 в корзину? Его пункт меню тоже будет удалён.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Корзина не может принять %1: %2
Удалить его безвозвратно?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Поиск обновлений…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Доступно обновлений: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Не удалось запустить службу: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Папка назначения изменена</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImage, интегрированные в прежней папке назначения %1: %2

Переместить их в %3 вместе с пунктами меню?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Эти AppImage остаются в прежней папке назначения вместе с пунктами меню:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Отменить обновление</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументы:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Не удалось прочитать переводы для desktop-файлов:
Не удалось открыть файл для чтения:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Не удалось прочитать переводы для desktop-файлов:
Неверный синтаксис:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Файл %1 принадлежит другому пользователю: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Проблема с правами доступа</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Не найдена подходящая программа для получения прав, операция прервана</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Не удалось запустить программу для получения прав, код возврата %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Обновляет AppImage после интеграции в рабочее окружение, для использования в дистрибутивах Linux</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Обновление Skiffmate</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Путь к AppImage</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Ошибка: нет такого файла или каталога: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Не является AppImage: %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Не удалось зарегистрировать AppImage в системе через libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Не удалось найти desktop-файл интегрированного приложения</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Не удалось загрузить desktop-файл:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>У AppImage неверный desktop-файл</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>AppImage с таким же именем файла уже интегрирован.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Перезаписать существующий AppImage?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Если выбрать «Нет», AppImage будет запущен один раз, а система останется без изменений.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Не удалось переместить AppImage в целевое расположение.
Скопировать AppImage вместо этого?</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Не удалось выполнить stat() для пути:

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Интегрирует AppImage из отслеживаемых каталогов в рабочее окружение по мере их появления и удаления и сообщает об их обновлениях.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Записывать в журнал каждый шаг.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Интегрировать новый файл только после того, как он не изменялся в течение этого времени.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>миллисекунды</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Проверяет наличие обновлений, не загружая их. В терминале выводит таблицу, иначе — строки, разделённые табуляцией (путь, состояние, текущая версия, новая версия).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>доступны обновления (и ни одна проверка не завершилась ошибкой)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Проверка обновлений: %1 из %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>прервано</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>СОСТОЯНИЕ</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ТЕКУЩАЯ</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>ДОСТУПНА</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Ни один интегрированный AppImage не содержит сведений об обновлениях.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Удаляет пункты меню и значки интегрированных AppImage, которых больше нет, и выводит строку для каждого из них.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup не принимает аргументов</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>прервано (Ctrl-C); ничего не осталось незавершённым</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Код возврата:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>успешное выполнение</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>ошибка (сообщается в стандартный поток ошибок)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>неверное использование</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Попробуйте «%1 %2 --help».</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 уже существует и оставлен без изменений (чтобы заменить его, используйте --force)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>не удалось заменить %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>не удалось ни переместить, ни скопировать его в %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Интегрирует AppImage в рабочее окружение без вопросов: перемещает каждый в каталог интеграции (или копирует, если переместить невозможно) и добавляет пункт меню и значки. AppImage в каталоге интеграции или в отслеживаемом каталоге остаются на месте.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Заменить файл, который уже занимает целевой путь.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>не указан AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: нет такого файла</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: не является AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: не удалось установить пункт меню</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 интегрирован</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1 интегрирован как копия в %2 (оригинал не удалось переместить)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 интегрирован и перемещён в %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Выводит список интегрированных AppImage.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list не принимает аргументов</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>ВЕРСИЯ</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ОБНОВЛЕНИЯ</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>ПУТЬ</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(файл отсутствует)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>интегрировать AppImage в меню рабочего окружения</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>удалить пункты меню, сохранив файлы</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>переместить AppImage в корзину и удалить их пункты меню</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>показать список интегрированных AppImage</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>проверить наличие обновлений</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>обновить AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>удалить пункты меню исчезнувших AppImage</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>показать, как настроен Skiffmate</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Использование: %1 &lt;команда&gt; [параметры] [аргументы]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Управляет AppImage из терминала: интеграция в рабочее окружение, обновления, очистка.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Показать эту справку; «%1 &lt;команда&gt; --help» показывает справку по команде.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>только для «check»: доступны обновления</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Попробуйте «%1 --help».</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>проверка…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ожидание</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% использовано повторно</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Удаляет AppImage так же, как пункт меню «Удалить этот AppImage»: каждый файл перемещается в корзину, а его пункт меню и значки удаляются. Сначала задаёт вопрос, если не указан --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Не запрашивать подтверждение.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>удаление без подтверждения не выполняется: нет терминала, чтобы задать вопрос (используйте --yes)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Удалить этот AppImage?</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Он будет перемещён в корзину.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 сохранён</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 невозможно переместить в корзину. Удалить его безвозвратно?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 удалён</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 перемещён в корзину</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 больше не существует; его пункт меню удалён</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: в его файловой системе нет корзины; файл не удалён</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: не удалось переместить в корзину: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Показывает, как настроен Skiffmate: регистрацию его интерпретатора в binfmt_misc и любые другие обработчики AppImage, программу запуска, службу, файл конфигурации и отслеживаемые каталоги.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Вывести один объект JSON вместо текста.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status не принимает аргументов</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>недоступно (не смонтировано в %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>интерпретатор Skiffmate не зарегистрирован</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>отключено</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>другой обработчик AppImage %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Программа запуска %1 установлена: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Служба запущена: да (процесс %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Служба запущена: нет</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Файл конфигурации: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (ещё не создан; действуют значения по умолчанию)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Каталог интеграции: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Отслеживаемые каталоги:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (не существует)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Все интегрированные AppImage, содержащие сведения об обновлениях.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Обрабатывать до N AppImage одновременно (от 1 до %1, по умолчанию %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>для --jobs нужно число от 1 до %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>укажите AppImage или --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>укажите AppImage или --all, но не то и другое</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[Д/н]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[д/Н]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Удаляет пункты меню и значки AppImage; сами файлы остаются.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: не интегрирован</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: не удалось удалить пункт меню</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Пункт меню %1 удалён</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: уже обновлён</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: отменено</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: обновлён до %2 (%3% взято из старого файла, загружено %4)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>старая версия сохранена как %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: отменено; AppImage не изменён</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Обновляет AppImage, загружая только изменившиеся части, если сервер это позволяет. В терминале показывает индикаторы выполнения, иначе — по одной строке на каждый AppImage. Ctrl-C корректно отменяет работу: старые файлы остаются прежними, и недозагруженных файлов не остаётся.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>прервано; ещё не обновлённые AppImage остались без изменений</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Введите «да» для подтверждения (%1): </translation>
    </message>
    <message>
        <source>y</source>
        <translation>д</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage не найден</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage %1 больше не существует. Его пункт меню удалён.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Невозможно спросить, удалять ли %1, без дисплея или терминала; ничего не удалено.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Удалить его от имени владельца?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Удалить безвозвратно?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Файл %1 невозможно поместить в корзину:
%2

Удалить его безвозвратно? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Удаление Skiffmate</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Перемещает интегрированный AppImage в корзину и удаляет его пункт меню</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Невозможно открыть %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Не является обычным файлом: %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Не удалось запустить %1: %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>Не удалось интегрировать AppImage. Всё равно запустить его один раз?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Запустить один раз</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Для окна настроек нужен графический дисплей.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Имя файла содержит управляющий символ (например, перевод строки), который не может храниться в desktop-файле:
%1
Переименуйте файл.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Имя файла не является корректной строкой UTF-8:
%1
Переименуйте файл.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Desktop-файл этого AppImage больше %1 КиБ, поэтому его невозможно интегрировать.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>В desktop-файле этого AppImage нет команды для запуска («Exec»), поэтому его невозможно интегрировать.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>У действия «%1» в desktop-файле этого AppImage нет команды для запуска («Exec»), поэтому его невозможно интегрировать.</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Вывести массив JSON с одним объектом на каждый AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>ПОДПИСЬ</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Вывести массив JSON с одним объектом на каждый AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>указать, где публикуются AppImage без сведений об обновлениях</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set требует AppImage и источник</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: обновления поступают из %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: источник выпусков не задан</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ИСТОЧНИК</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Источник выпусков не задан.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: источник выпусков удалён</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: вывести массив JSON с одним объектом на источник: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>укажите set, show или clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>неизвестное действие «%1»; укажите set, show или clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>новая версия подписана ключом %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>новая версия не подписана</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Если издатель объявил о новом ключе подписи, обновите ещё раз с %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Принять новую версию, подписанную другим ключом, чем установленная. Без этого параметра подписанный AppImage заменяется только версией, подписанной тем же ключом.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 содержит собственные сведения об обновлениях (%2), они имеют приоритет</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Задаёт, показывает или удаляет место, где публикуются новые версии AppImage без сведений об обновлениях. SOURCE — это github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] или forgejo:HOST/OWNER/REPO[/PATTERN]. Источник остаётся за приложением после обновлений и переименований.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Также показывать в стандартном потоке ошибок то, что сообщают libappimage и инструменты кэша рабочего стола.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 — 32-битный AppImage, а эта система не может запускать 32-битные программы.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 не является файлом AppImage; ничего не удалено.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImage типа %1 не запускает ни один обработчик, а не Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImage типа %1 запускает %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImage типа %1 запускает %2 (%3), а не Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>отключено: ни один обработчик не запускает AppImage</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Desktop-файл этого AppImage не описывает приложение («Type»), поэтому его невозможно интегрировать.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>В desktop-файле этого AppImage есть команда («Exec»), которую окружения рабочего стола не могут прочитать, поэтому его невозможно интегрировать.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage %1 неполон: образ его файловой системы не умещается в файле — возможно, загрузка была прервана.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage не был интегрирован и перемещён обратно в %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>вернуть версию, заменённую обновлением</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Возвращает версию интегрированного AppImage, заменённую его последним обновлением, вместе с её пунктом меню; заменяемая теперь версия сохраняется вместо неё, так что повторный откат возвращает к ней.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: предыдущая версия возвращена как %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: обновлено до %2, теперь в %3 (%4% взято из старого файла, загружено %5)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Он отключён параметром enable_daemon = false в файле конфигурации.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Чтобы запустить его сейчас: %1 (он также запускается сам при каждом входе в систему)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Использование: Skiffmate [&lt;AppImage&gt; [аргументы...]]

Запускает AppImage, предварительно предложив интегрировать его в систему.
Без аргументов открывает окно с интегрированными AppImage и настройками.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Настройки Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Интеграция</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Папка для интегрированных AppImage:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Спрашивать при первом запуске AppImage, переместить ли его туда</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Запускать службу, которая автоматически интегрирует AppImage из отслеживаемых папок</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Отслеживаемые папки</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Отслеживать папку Applications на подключённых файловых системах</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Другие отслеживаемые папки:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Добавить…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Невозможно создать папку назначения %1. Выберите другую папку.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Не удалось сохранить настройки в %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Выберите папку для интегрированных AppImage</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Выберите папку для отслеживания</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Подпись: проверяется…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Подпись: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>подписано ключом %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>недействительная подпись</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>без подписи</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Текущая версия: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Ожидание...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Отменено; AppImage не изменён.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Новая версия: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Доступно обновление.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Уже обновлено.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Обновлено до %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Обновить все</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Отменить все</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Поиск обновлений...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Доступны обновления: %1 из %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Обновлено: %1, актуальны: %2, с ошибкой: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Обновления не найдены</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Сведения об обновлениях не найдены</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Не удалось найти сведения об обновлениях в AppImage:
%1

Этот AppImage не поддерживает обновление. Попросите авторов встроить сведения об обновлениях, чтобы его было легко обновлять.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Ошибка проверки обновлений</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1: установлена последняя версия.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Не удалось проверить обновления %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Восстановить предыдущую версию</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1: установлено.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Новая версия сохранена как:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Предыдущая версия сохранена как:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Не удалось восстановить предыдущую версию</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Предыдущая версия восстановлена</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1: версия возвращена.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Предыдущая версия возвращена как:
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
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Доступна новая версия %1.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Доступны обновления</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Обновить все</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>Доступна версия %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>Доступна версия %1 %2; у вас %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Обновления для %1 и %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Обновления для %1, %2 и %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Обновления для %1, %2 и ещё %3</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>доступно обновление</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>доступно обновление: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>актуальная версия</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>нет сведений об обновлениях</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>неподдерживаемые сведения об обновлениях</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>ошибка проверки</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>подписано ключом %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>недействительная подпись</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>без подписи</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>обновлено</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>обновлено до %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>обновление отменено</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>обновление отклонено: подписано другим ключом</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>ошибка обновления</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Не удалось переместить новую версию в %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Не удалось записать пункт меню для %1.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Предыдущая версия %1 не сохранена.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 уже существует; предыдущая версия не восстановлена.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Не удалось восстановить предыдущую версию.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Обновление AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Обновление для %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Текущая версия: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Запустить обновлённый AppImage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Доступно обновление.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Этот AppImage обновлён до последней версии.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Этот AppImage не содержит сведений об обновлениях.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Ошибка проверки обновлений: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Начало загрузки…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 из %2 (%3/с)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Новая версия сохранена как:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Предыдущая версия сохранена как:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Обновлений нет</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage уже обновлён до последней версии.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage не изменён.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, изменён %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, опубликован %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Новая версия: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage обновлён до версии %1.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Подпись: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>Новая версия %1 подписана другим ключом, чем установленная у вас версия.

Ваша версия подписана ключом:
%2

Новая версия подписана ключом:
%3

Обновляйте, только если знаете, что издатель сменил ключи. Всё равно обновить?</translation>
    </message>
</context>
</TS>
