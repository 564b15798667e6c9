<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>bestand ontbreekt</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>niet gecontroleerd</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>controleren…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>bijwerken… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>bijwerken…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>nog niet bekend</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Handtekening</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 kon niet naar %2 worden verplaatst: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Het menu-item van %1 kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>AppImage uitvoeren</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Het zou worden verplaatst naar:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Eenmalig uitvoeren</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integreren en uitvoeren</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versie onbekend</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Deze AppImage is nog niet in uw systeem geïntegreerd. Bij het integreren wordt hij naar de map hieronder verplaatst en aan uw toepassingenmenu toegevoegd.</translation>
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
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Uit het menu verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Nu op updates controleren</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Alles bijwerken</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Geïntegreerde AppImages</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Achtergronddienst starten</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Er zijn nog geen AppImages geïntegreerd. Open een AppImage om het te integreren, of zet het in %1 terwijl de achtergronddienst draait.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Achtergronddienst: actief (proces %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Achtergronddienst: niet actief</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Achtergronddienst: uitgeschakeld</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Kan %1 niet uitvoeren.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Kan de map %1 niet openen.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Kan de update van %1 niet starten: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Er zijn geen updates beschikbaar.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Het menu-item van %1 kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Wilt u %1 naar de prullenbak verplaatsen? Het menu-item wordt ook verwijderd.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Naar de prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>De prullenbak kan %1 niet opnemen: %2
Wilt u het definitief verwijderen?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Updates beschikbaar: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>De achtergronddienst kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Bestemming gewijzigd</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImages geïntegreerd in de oude bestemming %1: %2

Wilt u ze met hun menu-items naar %3 verplaatsen?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Deze AppImages blijven met hun menu-items in de oude bestemming:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Bijwerken annuleren</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenten:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Kan de vertalingen van desktopbestanden niet lezen:
Kan het bestand niet openen om te lezen:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Kan de vertalingen van desktopbestanden niet lezen:
Ongeldige syntaxis:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Bestand %1 is eigendom van een andere gebruiker: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Probleem met rechten</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Geen geschikt programma gevonden om rechten te verkrijgen, afgebroken</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Het programma om rechten te verkrijgen is mislukt met afsluitcode %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Typ &quot;ja&quot; om te bevestigen (%1): </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage niet gevonden</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>De AppImage %1 bestaat niet meer. Het menu-item is verwijderd.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Kan zonder scherm of terminal niet vragen of %1 moet worden verwijderd; er is niets verwijderd.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Wilt u het als eigenaar verwijderen?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Deze AppImage verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Definitief verwijderen?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>De prullenbak kan %1 niet opnemen:
%2

In plaats daarvan definitief verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – verwijderen</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Verplaatst een geïntegreerde AppImage naar de prullenbak en verwijdert het menu-item</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Pad naar de AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Werkt AppImages bij na de integratie in de desktop, voor gebruik door Linux-distributies</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate-update</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Fout: bestand of map bestaat niet: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Geen AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integreert de AppImages in de gevolgde mappen in de desktop zodra ze verschijnen of verdwijnen, en meldt hun updates.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Elke stap vastleggen.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Wachten tot een nieuw bestand zo lang onveranderd is gebleven voordat het wordt geïntegreerd.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milliseconden</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Controleert of er updates beschikbaar zijn, zonder ze te downloaden. Toont in een terminal een tabel en anders door tabs gescheiden regels (pad, status, huidige versie, nieuwe versie).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>er zijn updates beschikbaar (en geen controle is mislukt)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Controleren op updates: %1 van %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>onderbroken</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>HUIDIG</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>BESCHIKBAAR</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Geen enkele geïntegreerde AppImage bevat update-informatie.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Verwijdert de menu-items en pictogrammen van geïntegreerde AppImages die niet meer bestaan, met een regel voor elk.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup accepteert geen argumenten</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>onderbroken (Ctrl-C); niets is half afgemaakt achtergelaten</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Afsluitstatus:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>gelukt</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>een fout (gemeld op de standaardfoutuitvoer)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>onjuist gebruik</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Deze hulp tonen.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Probeer &quot;%1 %2 --help&quot;.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 bestaat al en is ongemoeid gelaten (gebruik --force om het te vervangen)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>kan %1 niet vervangen</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>kan het niet naar %1 verplaatsen of kopiëren</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integreert AppImages in de desktop zonder te vragen: verplaatst elk naar de integratiebestemming (een kopie als verplaatsen niet lukt) en voegt het menu-item en de pictogrammen toe. AppImages in de bestemming of in een gevolgde map blijven waar ze zijn.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Een bestand vervangen dat het doelpad al bezet.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>geen AppImage opgegeven</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: bestand bestaat niet</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: geen AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: het menu-item kan niet worden geïnstalleerd</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 geïntegreerd</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1 geïntegreerd als kopie in %2 (het origineel kon niet worden verplaatst)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 geïntegreerd, verplaatst naar %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Toont de geïntegreerde AppImages.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list accepteert geen argumenten</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSIE</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>UPDATES</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PAD</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(bestand ontbreekt)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>AppImages in het desktopmenu integreren</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>menu-items verwijderen, de bestanden behouden</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>AppImages naar de prullenbak verplaatsen en hun menu-items verwijderen</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>de geïntegreerde AppImages tonen</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>op updates controleren</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>AppImages bijwerken</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>menu-items verwijderen van AppImages die er niet meer zijn</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>tonen hoe Skiffmate is ingesteld</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Gebruik: %1 &lt;opdracht&gt; [opties] [argumenten]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Beheert AppImages vanuit een terminal: integratie in de desktop, updates, opruimen.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Deze hulp tonen; &quot;%1 &lt;opdracht&gt; --help&quot; toont die van een opdracht.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>alleen &quot;check&quot;: er zijn updates beschikbaar</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>onbekende opdracht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Probeer &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>controleren...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wachten</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% hergebruikt</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Verwijdert AppImages zoals &quot;Deze AppImage verwijderen&quot; in het menu: elk bestand wordt naar de prullenbak verplaatst en het menu-item en de pictogrammen worden verwijderd. Vraagt eerst om bevestiging, tenzij --yes is opgegeven.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Niet om bevestiging vragen.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>niets verwijderd zonder bevestiging: er is geen terminal om het te vragen (gebruik --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Hij wordt naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 behouden</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 kan niet naar de prullenbak worden verplaatst. Definitief verwijderen?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 verwijderd</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 naar de prullenbak verplaatst</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 bestaat niet meer; het menu-item is verwijderd</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: het bestandssysteem heeft geen prullenbak; het is niet verwijderd</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: kan niet naar de prullenbak worden verplaatst: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Toont hoe Skiffmate is ingesteld: de binfmt_misc-registratie van de interpreter en van elke andere AppImage-handler, de starter, de achtergronddienst, het configuratiebestand en de gevolgde mappen.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Eén JSON-object tonen in plaats van tekst.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status accepteert geen argumenten</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>niet beschikbaar (niet aangekoppeld op %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>de interpreter van Skiffmate is niet geregistreerd</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ingeschakeld</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>uitgeschakeld</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>andere AppImage-handler %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Starter %1 geïnstalleerd: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Achtergronddienst actief: ja (proces %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Achtergronddienst actief: nee</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Configuratiebestand: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (nog niet aangemaakt; standaardwaarden gelden)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Integratiebestemming: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Gevolgde mappen:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (bestaat niet)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Elke geïntegreerde AppImage die update-informatie bevat.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Aan maximaal N AppImages tegelijk werken (1 tot %1, standaard %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs vereist een getal van 1 tot %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>geef AppImages op of --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>geef AppImages op of --all, niet beide</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[J/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[j/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Verwijdert de menu-items en pictogrammen van AppImages; de bestanden zelf blijven.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: niet geïntegreerd</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: het menu-item kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Menu-item van %1 verwijderd</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: al actueel</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: geannuleerd</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: bijgewerkt naar %2 (%3% hergebruikt uit het oude bestand, %4 gedownload)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>de oude versie is bewaard als %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: geannuleerd; de AppImage is niet gewijzigd</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Werkt AppImages bij en downloadt alleen de gewijzigde delen waar de server dat toestaat. Toont in een terminal voortgangsbalken en anders één regel per AppImage. Ctrl-C annuleert netjes: de oude bestanden blijven zoals ze waren en er blijft niets half gedownload achter.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>onderbroken; nog niet bijgewerkte AppImages zijn gelaten zoals ze waren</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Geen gewoon bestand: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Kan %1 niet uitvoeren: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>De AppImage kon niet worden geïntegreerd. Wilt u hem toch eenmalig uitvoeren?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Eenmalig uitvoeren</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Het instellingenvenster heeft een grafisch scherm nodig.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Aanroep van stat() mislukt voor het pad:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Kan de AppImage niet via libappimage in het systeem registreren</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Kan het geïntegreerde desktopbestand niet vinden</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Kan het desktopbestand niet laden:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>De AppImage heeft een ongeldig desktopbestand</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>De bestandsnaam bevat een stuurteken (zoals een regeleinde) dat een desktopitem niet kan bevatten:
%1
Geef het bestand een andere naam.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>De bestandsnaam is geen geldige UTF-8:
%1
Geef het bestand een andere naam.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Het desktopitem van de AppImage is groter dan %1 KiB en kan niet worden geïntegreerd.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Het desktopitem van de AppImage bevat geen uit te voeren opdracht (&quot;Exec&quot;) en kan niet worden geïntegreerd.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>De actie &quot;%1&quot; in het desktopitem van de AppImage bevat geen uit te voeren opdracht (&quot;Exec&quot;) en kan niet worden geïntegreerd.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Er is al een AppImage met dezelfde bestandsnaam geïntegreerd.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Wilt u de bestaande AppImage overschrijven?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Als u Nee kiest, wordt de AppImage eenmalig uitgevoerd en blijft het systeem zoals het is.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Kan de AppImage niet naar de doellocatie verplaatsen.
In plaats daarvan kopiëren?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Geeft een JSON-array met één object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>HANDTEKENING</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Geeft een JSON-array met één object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>instellen waar AppImages zonder update-informatie worden gepubliceerd</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set verwacht een AppImage en een bron</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: updates komen van %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: geen publicatiebron ingesteld</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>BRON</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Geen publicatiebron ingesteld.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: publicatiebron verwijderd</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: toon een JSON-array met één object per bron: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>geef set, show of clear op</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>onbekende actie &quot;%1&quot;; geef set, show of clear op</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>de nieuwe versie is ondertekend door %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>de nieuwe versie is niet ondertekend</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Als de uitgever een nieuwe ondertekeningssleutel heeft aangekondigd, werk dan opnieuw bij met %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Een nieuwe versie accepteren die met een andere sleutel is ondertekend dan de geïnstalleerde. Zonder deze optie wordt een ondertekende AppImage alleen vervangen door een versie die met dezelfde sleutel is ondertekend.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kon %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 bevat eigen update-informatie (%2), die voorrang heeft</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Stelt in, toont of verwijdert waar nieuwe versies van een AppImage zonder update-informatie worden gepubliceerd. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] of forgejo:HOST/OWNER/REPO[/PATTERN]. De bron blijft bij de toepassing, ook na updates en hernoemen.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Ook op standaardfout tonen wat libappimage en de cachehulpmiddelen van de desktop melden.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 is een 32-bits AppImage en dit systeem kan geen 32-bits programma&apos;s uitvoeren.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 is geen AppImage-bestand; er is niets verwijderd.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImages van type %1 worden door geen enkele handler uitgevoerd, niet door Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImages van type %1 worden uitgevoerd door %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImages van type %1 worden uitgevoerd door %2 (%3), niet door Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>uitgeschakeld: geen handler voert AppImages uit</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Het desktopitem van de AppImage beschrijft geen toepassing (&quot;Type&quot;) en kan niet worden geïntegreerd.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>Het desktopitem van de AppImage bevat een opdracht (&quot;Exec&quot;) die desktops niet kunnen lezen en kan niet worden geïntegreerd.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>De AppImage %1 is onvolledig: de bestandssysteemafbeelding past niet binnen het bestand, misschien omdat de download werd afgebroken.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>De AppImage is niet geïntegreerd en is teruggezet naar %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>de door een update vervangen versie terugzetten</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Zet de versie van een geïntegreerde AppImage die de laatste update verving terug, met haar menu-item; de nu vervangen versie wordt in haar plaats bewaard, zodat een tweede terugzetting ernaar terugkeert.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: de vorige versie is terug als %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: bijgewerkt naar %2, nu in %3 (%4% hergebruikt uit het oude bestand, %5 gedownload)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Hij is uitgeschakeld door enable_daemon = false in het configuratiebestand.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Nu starten: %1 (hij start ook vanzelf bij elke aanmelding)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Gebruik: Skiffmate [&lt;AppImage&gt; [argumenten...]]

Voert de AppImage uit en biedt eerst aan hem in het systeem te integreren.
Zonder argumenten opent het het venster met de geïntegreerde AppImages en de instellingen.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate-instellingen</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integratie</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Map voor geïntegreerde AppImages:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Vragen of een AppImage daarheen moet worden verplaatst als hij voor het eerst wordt uitgevoerd</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>De achtergronddienst uitvoeren die AppImages in de gevolgde mappen automatisch integreert</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Gevolgde mappen</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>De map &quot;Applications&quot; van aangekoppelde bestandssystemen volgen</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Extra te volgen mappen:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Toevoegen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>De bestemming %1 kan niet worden aangemaakt. Kies een andere map.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Kan de instellingen niet opslaan in %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Kies de map voor geïntegreerde AppImages</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Kies een map om te volgen</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Handtekening: wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Handtekening: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>ondertekend door %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>handtekening ongeldig</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>niet ondertekend</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Huidige versie: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Wachten...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Geannuleerd; de AppImage is niet gewijzigd.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nieuwe versie: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Er is een update beschikbaar.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Al up-to-date.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Bijgewerkt naar %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Alles bijwerken</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Bijwerken...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Updates beschikbaar: %1 van %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Bijgewerkt: %1, up-to-date: %2, mislukt: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Geen updates gevonden</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Geen update-informatie gevonden</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Kan geen update-informatie vinden in de AppImage:
%1

Deze AppImage ondersteunt bijwerken niet. Vraag de makers om update-informatie in te sluiten, zodat hij eenvoudig kan worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controle op updates mislukt</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 is up-to-date.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Kan niet zoeken naar updates voor %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Vorige versie terugzetten</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 is geïnstalleerd.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>De nieuwe versie is opgeslagen als:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>De vorige versie is bewaard als:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Bijwerken gelukt</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>De vorige versie kon niet worden teruggezet</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Vorige versie teruggezet</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 is terug.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>De vorige versie is terug als:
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
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Er is een nieuwe versie van %1 beschikbaar.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Updates beschikbaar</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Alles bijwerken</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 is beschikbaar</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 is beschikbaar; u hebt %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Updates voor %1 en %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Updates voor %1, %2 en %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Updates voor %1, %2 en %3 andere</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>update beschikbaar</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>update beschikbaar: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>actueel</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>geen update-informatie</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>niet-ondersteunde update-informatie</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>geannuleerd</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>controle mislukt</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>ondertekend door %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>handtekening ongeldig</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>niet ondertekend</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>bijgewerkt</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>bijgewerkt naar %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>bijwerken geannuleerd</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>bijwerken geweigerd: ondertekend met een andere sleutel</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>bijwerken mislukt</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>De nieuwe versie kon niet naar %1 worden verplaatst.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Het menu-item van %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Er is geen vorige versie van %1 bewaard.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 bestaat al; de vorige versie is niet teruggezet.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>De vorige versie kon niet worden teruggezet.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>AppImage bijwerken</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Update voor %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Huidige versie: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Bijgewerkte AppImage uitvoeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, gewijzigd op %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, gepubliceerd op %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nieuwe versie: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Er is een update beschikbaar.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Deze AppImage is actueel.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Deze AppImage bevat geen update-informatie.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>De controle op updates is mislukt: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Downloaden starten...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 van %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>De nieuwe versie is opgeslagen als:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>De AppImage heeft nu versie %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>De vorige versie is bewaard als:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Bijwerken gelukt</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Geen update beschikbaar</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>De AppImage is al actueel.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Bijwerken mislukt</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>De AppImage is niet gewijzigd.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Handtekening: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>De nieuwe versie van %1 is ondertekend met een andere sleutel dan de versie die u hebt.

Uw versie is ondertekend door:
%2

De nieuwe versie is ondertekend door:
%3

Werk alleen bij als u weet dat de uitgever van sleutel is gewisseld. Toch bijwerken?</translation>
    </message>
</context>
</TS>
