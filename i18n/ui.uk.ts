<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>файл відсутній</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>не перевірено</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>перевірка…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>оновлення… %1 %</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>оновлення…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>поки невідомо</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Підпис</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Не вдалося перемістити %1 до %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Не вдалося записати пункт меню для %1.</translation>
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
        <translation>Його буде переміщено до:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Запустити один раз</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Інтегрувати і запустити</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Версія невідома</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Цей AppImage ще не інтегровано в систему. Під час інтеграції його буде переміщено до вказаної нижче теки і додано до меню програм.</translation>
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
        <translation>Запустити</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Прибрати з меню</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Оновити все</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Інтегровані AppImage</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Запустити службу</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Інтегрованих AppImage ще немає. Відкрийте AppImage, щоб інтегрувати його, або покладіть його в %1, поки працює служба.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Служба: працює (процес %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Служба: не працює</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Служба: вимкнена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Не вдалося запустити %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Не вдалося відкрити теку %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Не вдалося почати оновлення %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Оновлень немає.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Не вдалося прибрати пункт меню для %1.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Перемістити %1 до смітника? Його пункт меню також буде видалено.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Перемістити до смітника</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Смітник не може прийняти %1: %2
Видалити його остаточно?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Не вдалося вилучити %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Пошук оновлень…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Доступно оновлень: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Не вдалося запустити службу: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Теку призначення змінено</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImage, інтегровані в попередній теці призначення %1: %2

Перемістити їх до %3 разом із пунктами меню?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Ці AppImage залишаються в попередній теці призначення разом із пунктами меню:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Скасувати оновлення</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Використання: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументи:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Не вдалося прочитати переклади для desktop-файлів:
Не вдалося відкрити файл для читання:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Не вдалося прочитати переклади для desktop-файлів:
Неправильний синтаксис:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Файл %1 належить іншому користувачеві: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Проблема з правами доступу</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Не знайдено придатної програми для отримання прав, дію перервано</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Не вдалося запустити програму для отримання прав, код повернення %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Оновлює AppImage після інтеграції в робоче середовище, для використання в дистрибутивах Linux</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Оновлення Skiffmate</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Шлях до AppImage</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Помилка: немає такого файла або каталогу: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Не є AppImage: %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Не вдалося зареєструвати AppImage у системі за допомогою libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Не вдалося знайти desktop-файл інтегрованої програми</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Не вдалося завантажити desktop-файл:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage має неправильний desktop-файл</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>AppImage з такою самою назвою файла вже інтегровано.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Перезаписати наявний AppImage?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Якщо вибрати «Ні», AppImage буде запущено один раз, а система залишиться без змін.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Не вдалося перемістити AppImage до місця призначення.
Скопіювати AppImage натомість?</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Не вдалося виконати stat() для шляху:

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Інтегрує AppImage зі спостережуваних каталогів у робоче середовище, щойно вони з&apos;являються чи зникають, і повідомляє про їхні оновлення.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Записувати до журналу кожен крок.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Інтегрувати новий файл лише тоді, коли він не змінювався протягом цього часу.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>мілісекунди</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Перевіряє наявність оновлень, не завантажуючи їх. У терміналі показує таблицю, інакше — рядки, розділені табуляцією (шлях, стан, поточна версія, нова версія).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>доступні оновлення (і жодна перевірка не завершилася помилкою)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Перевірка оновлень: %1 з %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>перервано</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>СТАН</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ПОТОЧНА</translation>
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
        <translation>Жоден інтегрований AppImage не містить даних для оновлення.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Вилучає пункти меню і піктограми інтегрованих AppImage, яких більше немає, і виводить рядок для кожного з них.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup не приймає аргументів</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>перервано (Ctrl-C); нічого не залишилося незавершеним</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Код повернення:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>успіх</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>помилка (повідомляється у стандартний потік помилок)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>неправильне використання</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показати цю довідку.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Спробуйте «%1 %2 --help».</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 вже існує і його залишено без змін (щоб замінити, скористайтеся --force)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>не вдалося замінити %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>не вдалося ні перемістити, ні скопіювати його до %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Інтегрує AppImage в робоче середовище без запитань: переміщує кожен до каталогу інтеграції (або копіює, якщо перемістити неможливо) і додає пункт меню та піктограми. AppImage у каталозі інтеграції або у спостережуваному каталозі залишаються на місці.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Замінити файл, який уже займає цільовий шлях.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>не вказано AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: немає такого файла</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: не є AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: не вдалося встановити пункт меню</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 інтегровано</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1 інтегровано як копію в %2 (оригінал не вдалося перемістити)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 інтегровано й переміщено до %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Виводить список інтегрованих AppImage.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list не приймає аргументів</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>НАЗВА</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>ВЕРСІЯ</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ОНОВЛЕННЯ</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>ШЛЯХ</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(файл відсутній)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>інтегрувати AppImage до меню робочого середовища</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>вилучити пункти меню, зберігши файли</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>перемістити AppImage до смітника і вилучити їхні пункти меню</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>показати список інтегрованих AppImage</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>перевірити наявність оновлень</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>оновити AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>вилучити пункти меню зниклих AppImage</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>показати, як налаштовано Skiffmate</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Використання: %1 &lt;команда&gt; [параметри] [аргументи]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Керує AppImage з термінала: інтеграція в робоче середовище, оновлення, очищення.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команди:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Показати цю довідку; «%1 &lt;команда&gt; --help» показує довідку щодо команди.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показати версію.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>лише для «check»: доступні оновлення</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>невідома команда «%1»</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Спробуйте «%1 --help».</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>перевірка…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>очікування</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>залишилося %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% використано повторно</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Вилучає AppImage так само, як пункт меню «Вилучити цей AppImage»: кожен файл переміщується до смітника, а його пункт меню і піктограми вилучаються. Спочатку запитує, якщо не вказано --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Не запитувати підтвердження.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>без підтвердження нічого не вилучається: немає термінала, щоб запитати (скористайтеся --yes)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Вилучити цей AppImage?</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Його буде переміщено до смітника.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 збережено</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 неможливо перемістити до смітника. Вилучити його остаточно?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 вилучено</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 переміщено до смітника</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 більше не існує; його пункт меню вилучено</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: у його файловій системі немає смітника; файл не вилучено</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: не вдалося перемістити до смітника: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Показує, як налаштовано Skiffmate: реєстрацію його інтерпретатора в binfmt_misc та інші обробники AppImage, засіб запуску, службу, файл налаштувань і спостережувані каталоги.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Вивести один об&apos;єкт JSON замість тексту.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status не приймає аргументів</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>недоступно (не змонтовано в %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>інтерпретатор Skiffmate не зареєстровано</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>інший обробник AppImage %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Засіб запуску %1 встановлено: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Служба працює: так (процес %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Служба працює: ні</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Файл налаштувань: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (ще не створено; діють типові значення)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Каталог інтеграції: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Спостережувані каталоги:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (не існує)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Усі інтегровані AppImage, що містять дані для оновлення.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Обробляти до N AppImage одночасно (від 1 до %1, типово %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>для --jobs потрібне число від 1 до %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>вкажіть AppImage або --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>вкажіть AppImage або --all, але не обидва</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[Т/н]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[т/Н]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Вилучає пункти меню і піктограми AppImage; самі файли залишаються.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: не інтегровано</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: не вдалося вилучити пункт меню</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Пункт меню %1 вилучено</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: вже оновлено</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: скасовано</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: оновлено до %2 (%3% узято зі старого файла, завантажено %4)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>стару версію збережено як %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: скасовано; AppImage не змінено</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Оновлює AppImage, завантажуючи лише змінені частини, якщо сервер це дозволяє. У терміналі показує індикатори поступу, інакше — по одному рядку на кожен AppImage. Ctrl-C коректно скасовує роботу: старі файли залишаються незмінними, і недозавантажених файлів не лишається.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>перервано; ще не оновлені AppImage залишилися без змін</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Введіть «так» для підтвердження (%1): </translation>
    </message>
    <message>
        <source>y</source>
        <translation>т</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage не знайдено</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage %1 більше не існує. Його пункт меню вилучено.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Неможливо запитати, чи вилучати %1, без дисплея або термінала; нічого не вилучено.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Вилучити його від імені власника?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Вилучити остаточно?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Файл %1 неможливо перемістити до смітника:
%2

Вилучити його остаточно? Цю дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Вилучити остаточно</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Не вдалося вилучити %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Вилучення Skiffmate</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Переміщує інтегрований AppImage до смітника і вилучає його пункт меню</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Неможливо відкрити %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Не є звичайним файлом: %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Не вдалося запустити %1: %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>Не вдалося інтегрувати AppImage. Все одно запустити його один раз?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Запустити один раз</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Для вікна налаштувань потрібен графічний дисплей.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Назва файла містить керівний символ (наприклад, розрив рядка), який не може зберігатися в desktop-файлі:
%1
Перейменуйте файл.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Назва файла не є коректним рядком UTF-8:
%1
Перейменуйте файл.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Desktop-файл цього AppImage більший за %1 КіБ, тому його неможливо інтегрувати.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>У desktop-файлі цього AppImage немає команди для запуску («Exec»), тому його неможливо інтегрувати.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Дія «%1» у desktop-файлі цього AppImage не має команди для запуску («Exec»), тому його неможливо інтегрувати.</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Вивести масив JSON з одним об&amp;apos;єктом на кожен AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>ПІДПИС</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Вивести масив JSON з одним об&amp;apos;єктом на кожен AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>вказати, де публікуються AppImage без відомостей про оновлення</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set потребує AppImage і джерела</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: оновлення надходять з %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: джерело випусків не задано</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ДЖЕРЕЛО</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Джерело випусків не задано.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: джерело випусків вилучено</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: вивести масив JSON з одним об’єктом на джерело: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>вкажіть set, show або clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>невідома дія «%1»; вкажіть set, show або clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>нову версію підписано ключем %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>нову версію не підписано</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Якщо видавець оголосив новий ключ підпису, оновіть ще раз з %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Прийняти нову версію, підписану іншим ключем, ніж встановлена. Без цього параметра підписаний AppImage замінюється лише версією, підписаною тим самим ключем.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 містить власні відомості про оновлення (%2), вони мають пріоритет</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Задає, показує або вилучає місце, де публікуються нові версії AppImage без відомостей про оновлення. SOURCE — це github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] або forgejo:HOST/OWNER/REPO[/PATTERN]. Джерело лишається за програмою після оновлень і перейменувань.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Також показувати в стандартному потоці помилок те, що повідомляють libappimage та інструменти кешу робочого середовища.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 — 32-бітний AppImage, а ця система не може запускати 32-бітні програми.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 не є файлом AppImage; нічого не видалено.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImage типу %1 не запускає жоден обробник, а не Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImage типу %1 запускає %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImage типу %1 запускає %2 (%3), а не Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>вимкнено: жоден обробник не запускає AppImage</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Desktop-файл цього AppImage не описує програму («Type»), тому його неможливо інтегрувати.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>У desktop-файлі цього AppImage є команда («Exec»), яку стільниці не можуть прочитати, тому його неможливо інтегрувати.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage %1 неповний: образ його файлової системи не вміщується у файлі — можливо, звантаження було перервано.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage не було інтегровано, його повернуто до %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>повернути версію, замінену оновленням</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Повертає версію інтегрованого AppImage, замінену його останнім оновленням, разом із її пунктом меню; версія, що тепер замінюється, зберігається замість неї, тож повторний відкат повертає до неї.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: попередню версію повернуто як %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: оновлено до %2, тепер у %3 (%4% взято зі старого файлу, завантажено %5)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Його вимкнено параметром enable_daemon = false у файлі налаштувань.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Щоб запустити його зараз: %1 (він також запускається сам під час кожного входу)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Використання: Skiffmate [&lt;AppImage&gt; [аргументи...]]

Запускає AppImage, спершу запропонувавши інтегрувати його в систему.
Без аргументів відкриває вікно з інтегрованими AppImage та налаштуваннями.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Налаштування Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Інтеграція</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Тека для інтегрованих AppImage:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Запитувати під час першого запуску AppImage, чи переміщувати його туди</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Запускати службу, яка автоматично інтегрує AppImage зі спостережуваних тек</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Спостережувані теки</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Спостерігати за текою Applications на змонтованих файлових системах</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Додаткові теки для спостереження:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Додати…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Неможливо створити теку призначення %1. Виберіть іншу теку.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Не вдалося зберегти налаштування до %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Виберіть теку для інтегрованих AppImage</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Виберіть теку для спостереження</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Підпис: перевіряється…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Підпис: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>підписано ключем %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>недійсний підпис</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>без підпису</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Поточна версія: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Перевірка оновлень…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Очікування...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Скасовано; AppImage не змінено.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Нова версія: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Доступне оновлення.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Уже оновлено.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Оновлено до %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Оновити все</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Скасувати все</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Оновлення...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Пошук оновлень...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Доступні оновлення: %1 з %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Оновлено: %1, актуальні: %2, з помилкою: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Діалог</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Перевірка оновлень…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Оновлень не знайдено</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Даних для оновлення не знайдено</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Не вдалося знайти дані для оновлення в AppImage:
%1

Цей AppImage не підтримує оновлення. Попросіть авторів вбудувати дані для оновлення, щоб його було легко оновлювати.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Помилка перевірки оновлень</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1: встановлено останню версію.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Не вдалося перевірити оновлення %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Відновити попередню версію</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1: встановлено.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Нову версію збережено як:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Попередню версію збережено як:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Оновлення виконано</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Не вдалося відновити попередню версію</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Попередню версію відновлено</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1: версію повернуто.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Попередню версію повернуто як:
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
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Доступна нова версія %1.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Доступні оновлення</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Оновити все</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>Доступна версія %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>Доступна версія %1 %2; у вас %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Оновлення для %1 і %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Оновлення для %1, %2 і %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Оновлення для %1, %2 і ще %3</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>доступне оновлення</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>доступне оновлення: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>актуальна версія</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>немає даних для оновлення</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>непідтримувані дані для оновлення</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>скасовано</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>помилка перевірки</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>підписано ключем %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>недійсний підпис</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>без підпису</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>оновлено</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>оновлено до %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>оновлення скасовано</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>оновлення відхилено: підписано іншим ключем</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>помилка оновлення</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Не вдалося перемістити нову версію до %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Не вдалося записати пункт меню для %1.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Попередню версію %1 не збережено.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 уже існує; попередню версію не відновлено.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Не вдалося відновити попередню версію.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Оновлення AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Оновлення для %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Поточна версія: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Запустити оновлений AppImage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Доступне оновлення.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Цей AppImage має найновішу версію.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Цей AppImage не містить даних для оновлення.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Помилка перевірки оновлень: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Початок завантаження…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 з %2 (%3/с)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Нову версію збережено як:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Попередню версію збережено як:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Оновлення виконано</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Оновлень немає</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage вже має найновішу версію.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Помилка оновлення</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage не змінено.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, змінено %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, опубліковано %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Нова версія: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage оновлено до версії %1.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Підпис: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>Нова версія %1 підписана іншим ключем, ніж наявна у вас версія.

Вашу версію підписано ключем:
%2

Нову версію підписано ключем:
%3

Оновлюйте, лише якщо знаєте, що видавець змінив ключі. Все одно оновити?</translation>
    </message>
</context>
</TS>
