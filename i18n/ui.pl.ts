<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>brak pliku</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nie sprawdzono</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>sprawdzanie…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>aktualizowanie… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>aktualizowanie…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>jeszcze nieznane</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Podpis</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Nie udało się przenieść %1 do %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Nie udało się zapisać pozycji menu dla %1.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Uruchom plik AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Zostałby przeniesiony do:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Uruchom raz</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Zintegruj i uruchom</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Wersja nieznana</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Ten plik AppImage nie został jeszcze zintegrowany z systemem. Integracja przeniesie go do poniższego katalogu i doda go do menu programów.</translation>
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
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zaktualizuj</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Usuń z menu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sprawdź aktualizacje teraz</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Zaktualizuj wszystkie</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Zintegrowane AppImage</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Uruchom usługę</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Nie zintegrowano jeszcze żadnego AppImage. Otwórz AppImage, aby go zintegrować, lub umieść go w %1, gdy usługa działa.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Usługa: działa (proces %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Usługa: nie działa</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Usługa: wyłączona</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Nie można uruchomić %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Nie można otworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Nie można rozpocząć aktualizacji %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Brak dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Nie można usunąć pozycji menu dla %1.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Czy przenieść %1 do kosza? Jego pozycja w menu również zostanie usunięta.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Kosz nie może przyjąć %1: %2
Czy usunąć go trwale?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Nie można usunąć %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Dostępne aktualizacje: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Nie można uruchomić usługi: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Zmieniono miejsce docelowe</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>Pliki AppImage zintegrowane w poprzednim miejscu docelowym %1: %2

Czy przenieść je do %3 razem z ich pozycjami menu?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Te pliki AppImage pozostają w poprzednim miejscu docelowym wraz z pozycjami menu:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Anuluj aktualizację</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Nie można odczytać tłumaczeń plików desktop:
Nie można otworzyć pliku do odczytu:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Nie można odczytać tłumaczeń plików desktop:
Nieprawidłowa składnia:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Plik %1 należy do innego użytkownika: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Problem z uprawnieniami</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Nie znaleziono odpowiedniego programu do uzyskania uprawnień, przerwano</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Program do uzyskania uprawnień zakończył się niepowodzeniem z kodem %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Proszę wpisać „tak”, aby potwierdzić (%1): </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>y</source>
        <translation>t</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>Nie odnaleziono pliku AppImage</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>Plik AppImage %1 już nie istnieje. Jego element menu został usunięty.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Bez ekranu i terminala nie można zapytać, czy usunąć %1; nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Usunąć go jako jego właściciel?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Usunąć ten plik AppImage?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Usunąć trwale?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Kosz nie może przyjąć %1:
%2

Usunąć go trwale? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Usuń trwale</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Nie można usunąć %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – usuwanie</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Przenosi zintegrowany plik AppImage do kosza i usuwa jego element menu</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Ścieżka do pliku AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Aktualizuje pliki AppImage po integracji ze środowiskiem, do użytku przez dystrybucje Linuksa</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Aktualizacja Skiffmate</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Błąd: nie ma takiego pliku ani katalogu: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>To nie jest plik AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integruje ze środowiskiem pliki AppImage z obserwowanych katalogów, gdy się w nich pojawiają i z nich znikają, oraz informuje o ich aktualizacjach.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Zapisywanie w dzienniku każdego kroku.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Czekanie, aż nowy plik przez tyle czasu pozostanie niezmieniony, zanim zostanie zintegrowany.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milisekundy</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Sprawdza, czy są dostępne aktualizacje, bez ich pobierania. W terminalu wyświetla tabelę, w przeciwnym razie wiersze rozdzielone tabulatorami (ścieżka, stan, bieżąca wersja, nowa wersja).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>są dostępne aktualizacje (i żadne sprawdzenie się nie powiodło)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Wyszukiwanie aktualizacji: %1 z %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STAN</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>BIEŻĄCA</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DOSTĘPNA</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Żaden zintegrowany plik AppImage nie zawiera informacji o aktualizacji.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Usuwa elementy menu i ikony zintegrowanych plików AppImage, które już nie istnieją, wypisując wiersz dla każdego z nich.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>polecenie cleanup nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>przerwano (Ctrl-C); nic nie zostało wykonane w połowie</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Kod wyjścia:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>powodzenie</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>błąd (zgłoszony na standardowym wyjściu błędów)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>nieprawidłowe użycie</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Proszę spróbować „%1 %2 --help”.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 już istnieje i pozostawiono go bez zmian (--force go zastępuje)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>nie można zastąpić %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>nie można go przenieść ani skopiować do %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integruje pliki AppImage ze środowiskiem bez pytania: przenosi każdy do miejsca docelowego integracji (lub kopiuje, gdy nie da się go przenieść) i dodaje jego element menu oraz ikony. Pliki AppImage znajdujące się w miejscu docelowym lub w obserwowanym katalogu pozostają na miejscu.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Zastępuje plik, który już zajmuje ścieżkę docelową.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>nie podano pliku AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: nie ma takiego pliku</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: to nie jest plik AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: nie można zainstalować elementu menu</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Zintegrowano %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Zintegrowano %1 jako kopię w %2 (nie można było przenieść oryginału)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Zintegrowano %1, przeniesiono do %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Wyświetla zintegrowane pliki AppImage.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>polecenie list nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>WERSJA</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>AKTUALIZACJE</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>ŚCIEŻKA</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(brak pliku)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integruje pliki AppImage z menu środowiska</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>usuwa elementy menu, zachowuje pliki</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>przenosi pliki AppImage do kosza i usuwa ich elementy menu</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>wyświetla zintegrowane pliki AppImage</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>sprawdza dostępność aktualizacji</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>aktualizuje pliki AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>usuwa elementy menu plików AppImage, których już nie ma</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>pokazuje konfigurację Skiffmate</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Użycie: %1 &lt;polecenie&gt; [opcje] [argumenty]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Zarządza plikami AppImage z terminala: integracja ze środowiskiem, aktualizacje, porządkowanie.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Wyświetla tę pomoc; „%1 &lt;polecenie&gt; --help” wyświetla pomoc polecenia.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Wyświetla wersję.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>tylko „check”: są dostępne aktualizacje</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Proszę spróbować „%1 --help”.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>sprawdzanie...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>oczekiwanie</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>pozostało %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>ponownie użyto %1%</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Usuwa pliki AppImage tak jak „Usuń ten plik AppImage” w menu: każdy plik zostaje przeniesiony do kosza, a jego element menu i ikony są usuwane. Najpierw pyta o potwierdzenie, chyba że podano --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Bez pytania o potwierdzenie.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>bez potwierdzenia nic nie zostanie usunięte: brak terminala, w którym można zapytać (proszę użyć --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Zostanie przeniesiony do kosza.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Zachowano %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>Nie można przenieść %1 do kosza. Usunąć go trwale?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Usunięto %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>Przeniesiono %1 do kosza</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 już nie istnieje; jego element menu został usunięty</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: jego system plików nie ma kosza; nie został usunięty</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: nie można przenieść do kosza: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Pokazuje konfigurację Skiffmate: rejestrację binfmt_misc jego interpretera i wszelkich innych programów obsługujących pliki AppImage, program uruchamiający, usługę, plik konfiguracyjny i obserwowane katalogi.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Wypisuje jeden obiekt JSON zamiast tekstu.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>polecenie status nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>niedostępne (nie zamontowano w %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>interpreter Skiffmate nie jest zarejestrowany</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>włączony</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>inny program obsługujący pliki AppImage %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Program uruchamiający %1 zainstalowany: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Usługa działa: tak (proces %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Usługa działa: nie</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Plik konfiguracyjny: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (jeszcze nie utworzony; obowiązują wartości domyślne)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Miejsce docelowe integracji: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Obserwowane katalogi:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (nie istnieje)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Każdy zintegrowany plik AppImage, który zawiera informacje o aktualizacji.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Przetwarza jednocześnie do N plików AppImage (od 1 do %1, domyślnie %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs wymaga liczby od 1 do %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>proszę podać pliki AppImage lub --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>proszę podać pliki AppImage lub --all, nie jedno i drugie</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[T/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[t/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Usuwa elementy menu i ikony plików AppImage; same pliki pozostają.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: nie jest zintegrowany</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: nie można usunąć elementu menu</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Usunięto element menu %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: już jest aktualny</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: anulowano</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: zaktualizowano do %2 (ponownie użyto %3% starego pliku, pobrano %4)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>stara wersja została zachowana jako %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: anulowano; plik AppImage nie został zmieniony</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Aktualizuje pliki AppImage, pobierając tylko zmienione części, jeśli serwer na to pozwala. W terminalu wyświetla paski postępu, w przeciwnym razie jeden wiersz na plik AppImage. Ctrl-C anuluje bezpiecznie: stare pliki pozostają bez zmian i nie zostaje nic pobranego w połowie.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>przerwano; pliki AppImage, których jeszcze nie zaktualizowano, pozostały bez zmian</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>To nie jest zwykły plik: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>Nie można zintegrować pliku AppImage. Uruchomić go mimo to jeden raz?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Uruchom raz</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Okno ustawień wymaga ekranu graficznego.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Wywołanie stat() dla ścieżki się nie powiodło:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Nie można zarejestrować pliku AppImage w systemie za pomocą libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Nie można odnaleźć zintegrowanego pliku desktop</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Nie można wczytać pliku desktop:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>Plik AppImage ma nieprawidłowy plik desktop</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Nazwa pliku zawiera znak sterujący (na przykład znak nowego wiersza), którego nie może zawierać wpis desktop:
%1
Proszę zmienić nazwę pliku.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Nazwa pliku nie jest poprawnym tekstem UTF-8:
%1
Proszę zmienić nazwę pliku.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Wpis desktop pliku AppImage jest większy niż %1 KiB i nie może zostać zintegrowany.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Wpis desktop pliku AppImage nie zawiera polecenia do wykonania („Exec”) i nie może zostać zintegrowany.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Działanie „%1” we wpisie desktop pliku AppImage nie zawiera polecenia do wykonania („Exec”) i nie może zostać zintegrowane.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Plik AppImage o tej samej nazwie został już zintegrowany.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Zastąpić istniejący plik AppImage?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Wybranie „Nie” uruchomi plik AppImage jeden raz i pozostawi system bez zmian.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Nie można przenieść pliku AppImage do miejsca docelowego.
Spróbować go skopiować?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Wypisuje tablicę JSON z jednym obiektem na plik AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>PODPIS</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Wypisuje tablicę JSON z jednym obiektem na plik AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>ustaw, gdzie publikowane są AppImage bez informacji o aktualizacjach</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set wymaga pliku AppImage i źródła</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: aktualizacje pochodzą z %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: nie ustawiono źródła wydań</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ŹRÓDŁO</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Nie ustawiono źródła wydań.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: usunięto źródło wydań</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: wypisz tablicę JSON z jednym obiektem na źródło: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>podaj set, show lub clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>nieznana czynność „%1”; podaj set, show lub clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>nowa wersja jest podpisana przez %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>nowa wersja nie jest podpisana</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Jeśli wydawca ogłosił nowy klucz podpisu, zaktualizuj ponownie z %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Akceptuj nową wersję podpisaną innym kluczem niż zainstalowana. Bez tej opcji podpisany AppImage jest zastępowany tylko wersją podpisaną tym samym kluczem.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 zawiera własne informacje o aktualizacjach (%2), które mają pierwszeństwo</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Ustawia, pokazuje lub usuwa miejsce, w którym publikowane są nowe wersje AppImage bez informacji o aktualizacjach. SOURCE to github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] lub forgejo:HOST/OWNER/REPO[/PATTERN]. Źródło pozostaje przypisane do aplikacji po aktualizacjach i zmianach nazwy.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Pokazuj także na standardowym wyjściu błędów to, co zgłaszają libappimage i narzędzia pamięci podręcznej pulpitu.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 to 32-bitowy AppImage, a ten system nie może uruchamiać programów 32-bitowych.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 nie jest plikiem AppImage; nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImage typu %1 nie są uruchamiane przez żaden program obsługi, nie przez Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImage typu %1 są uruchamiane przez %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImage typu %1 są uruchamiane przez %2 (%3), nie przez Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>wyłączone: żaden program obsługi nie uruchamia AppImage</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Wpis desktop pliku AppImage nie opisuje aplikacji („Type”) i nie może zostać zintegrowany.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>Wpis desktop pliku AppImage zawiera polecenie („Exec”), którego środowiska graficzne nie potrafią odczytać, i nie może zostać zintegrowany.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>Plik AppImage %1 jest niekompletny: jego obraz systemu plików nie mieści się w pliku, być może pobieranie zostało przerwane.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>Plik AppImage nie został zintegrowany i został przeniesiony z powrotem do %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>przywróć wersję zastąpioną przez aktualizację</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Przywraca wersję zintegrowanego AppImage zastąpioną przez ostatnią aktualizację, wraz z jej pozycją w menu; zastąpiona teraz wersja jest przechowywana w jej miejsce, więc drugie przywrócenie do niej wraca.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: poprzednia wersja wróciła jako %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: zaktualizowano do %2, teraz w %3 (%4% użyte ze starego pliku, pobrano %5)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Jest wyłączony przez enable_daemon = false w pliku konfiguracyjnym.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Aby uruchomić go teraz: %1 (uruchamia się też sam przy każdym logowaniu)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Użycie: Skiffmate [&lt;AppImage&gt; [argumenty...]]

Uruchamia plik AppImage, proponując najpierw jego integrację z systemem.
Bez argumentów otwiera okno ze zintegrowanymi AppImage i ustawieniami.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Ustawienia Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integracja</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Katalog zintegrowanych plików AppImage:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Pytanie, czy przenieść tam plik AppImage przy pierwszym uruchomieniu</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Uruchamianie usługi, która automatycznie integruje pliki AppImage z obserwowanych katalogów</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Obserwowane katalogi</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Obserwowanie katalogu „Applications” zamontowanych systemów plików</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Dodatkowe obserwowane katalogi:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Dodaj…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Nie można utworzyć miejsca docelowego %1. Proszę wybrać inny katalog.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Nie można zapisać ustawień w %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Wybór katalogu zintegrowanych plików AppImage</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Wybór katalogu do obserwowania</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Podpis: sprawdzanie…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Podpis: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>podpisane przez %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>nieprawidłowy podpis</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>niepodpisane</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Bieżąca wersja: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Wyszukiwanie aktualizacji...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Oczekiwanie...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Anulowano; AppImage nie został zmieniony.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nowa wersja: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Dostępna jest aktualizacja.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Już aktualna.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Niepowodzenie: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Zaktualizowano do %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Zaktualizuj wszystkie</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizowanie...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Dostępne aktualizacje: %1 z %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Zaktualizowane: %1, aktualne: %2, nieudane: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Wyszukiwanie aktualizacji...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Nie odnaleziono aktualizacji</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Nie odnaleziono informacji o aktualizacji</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Nie można odnaleźć informacji o aktualizacji w pliku AppImage:
%1

Ten plik AppImage nie obsługuje aktualizacji. Proszę poprosić autorów o osadzenie informacji o aktualizacji, aby umożliwić łatwą aktualizację.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Wyszukiwanie aktualizacji się nie powiodło</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 jest aktualna.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Nie można sprawdzić aktualizacji %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Przywróć poprzednią wersję</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 została zainstalowana.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Nowa wersja została zapisana jako:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Poprzednia wersja została zachowana jako:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Pomyślnie zaktualizowano</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Nie można przywrócić poprzedniej wersji</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Przywrócono poprzednią wersję</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 wróciła.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Poprzednia wersja wróciła jako:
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
        <translation>Dostępna jest aktualizacja</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Dostępna jest nowa wersja %1.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zaktualizuj</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Dostępne są aktualizacje</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Zaktualizuj wszystkie</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 jest dostępna</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 jest dostępna; masz %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Aktualizacje dla %1 i %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Aktualizacje dla %1, %2 i %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Aktualizacje dla %1, %2 i jeszcze: %3</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>dostępna aktualizacja</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>dostępna aktualizacja: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aktualny</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>brak informacji o aktualizacji</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>nieobsługiwane informacje o aktualizacji</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>sprawdzenie się nie powiodło</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>podpisane przez %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>nieprawidłowy podpis</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>niepodpisane</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>zaktualizowano</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>zaktualizowano do %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>aktualizacja anulowana</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>aktualizacja odrzucona: podpisana innym kluczem</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>aktualizacja nie powiodła się</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Nie można przenieść nowej wersji do %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Nie można zapisać pozycji menu dla %1.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Nie przechowano żadnej poprzedniej wersji %1.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 już istnieje; nie przywrócono poprzedniej wersji.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Nie można przywrócić poprzedniej wersji.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Aktualizacja pliku AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Aktualizacja %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Bieżąca wersja: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zaktualizuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Uruchom zaktualizowany plik AppImage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, zmodyfikowano %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, opublikowano %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nowa wersja: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Dostępna jest aktualizacja.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Ten plik AppImage jest aktualny.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Ten plik AppImage nie zawiera informacji o aktualizacji.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Wyszukiwanie aktualizacji się nie powiodło: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Rozpoczynanie pobierania...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 z %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Nowa wersja została zapisana jako:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>Plik AppImage ma teraz wersję %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Poprzednia wersja została zachowana jako:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Pomyślnie zaktualizowano</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Brak dostępnych aktualizacji</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>Plik AppImage jest już aktualny.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizacja się nie powiodła</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>Plik AppImage nie został zmieniony.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Podpis: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>Nowa wersja %1 jest podpisana innym kluczem niż posiadana przez Ciebie wersja.

Twoja wersja jest podpisana przez:
%2

Nowa wersja jest podpisana przez:
%3

Aktualizuj tylko wtedy, gdy wiesz, że wydawca zmienił klucze. Czy mimo to zaktualizować?</translation>
    </message>
</context>
</TS>
