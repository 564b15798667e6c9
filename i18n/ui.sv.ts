<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>filen saknas</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>inte kontrollerad</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>kontrollerar…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>uppdaterar… %1 %</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>uppdaterar…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>inte känt än</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 kunde inte flyttas till %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Menyposten för %1 kunde inte skrivas.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Kör AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Den skulle flyttas till:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Kör en gång</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integrera och kör</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Okänd version</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Denna AppImage har ännu inte integrerats i systemet. Integreringen flyttar den till mappen nedan och lägger till den i programmenyn.</translation>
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
        <translation>Kör</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Öppna mappen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Ta bort från menyn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sök efter uppdateringar nu</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Uppdatera alla</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrera</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Integrerade AppImages</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Starta tjänsten</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Inga AppImages är integrerade ännu. Öppna en AppImage för att integrera den, eller lägg den i %1 medan tjänsten körs.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Tjänsten: körs (process %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Tjänsten: körs inte</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Tjänsten: avstängd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Kunde inte köra %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Kunde inte öppna mappen %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Kunde inte starta uppdateringen av %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Inga uppdateringar finns tillgängliga.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Menyposten för %1 kunde inte tas bort.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Vill du flytta %1 till papperskorgen? Dess menypost tas också bort.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Flytta till papperskorgen</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Papperskorgen kan inte ta emot %1: %2
Vill du ta bort den permanent?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Kunde inte ta bort %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Söker efter uppdateringar…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Uppdateringar tillgängliga: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Tjänsten kunde inte startas: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Målet har ändrats</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImages integrerade i det gamla målet %1: %2

Vill du flytta dem till %3 tillsammans med deras menyposter?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Dessa AppImages stannar i det gamla målet med sina menyposter:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Avbryt uppdateringen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Användning: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argument:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Kunde inte läsa översättningarna av desktop-filer:
Kunde inte öppna filen för läsning:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Kunde inte läsa översättningarna av desktop-filer:
Ogiltig syntax:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Filen %1 ägs av en annan användare: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Behörighetsproblem</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Hittade inget lämpligt program för att få behörighet, avbryter</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Programmet för att få behörighet misslyckades med returkod %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Skriv ”ja” för att bekräfta (%1): </translation>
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
        <translation>AppImage-filen hittades inte</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage-filen %1 finns inte längre. Dess menypost har tagits bort.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Kan inte fråga om %1 ska tas bort utan en skärm eller en terminal; inget togs bort.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Vill du ta bort den som dess ägare?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Ta bort denna AppImage?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Ta bort permanent?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Papperskorgen kan inte ta emot %1:
%2

Ta bort den permanent i stället? Detta kan inte ångras.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Ta bort permanent</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Kunde inte ta bort %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – borttagning</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Flyttar en integrerad AppImage till papperskorgen och tar bort dess menypost</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Sökväg till AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Uppdaterar AppImage-filer efter skrivbordsintegrering, för användning av Linuxdistributioner</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate-uppdatering</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Fel: filen eller katalogen finns inte: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Inte en AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integrerar AppImage-filerna i de bevakade mapparna i skrivbordet allteftersom de kommer och försvinner, och meddelar om deras uppdateringar.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Logga varje steg.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Vänta tills en ny fil har varit oförändrad så här länge innan den integreras.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisekunder</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Kontrollerar om uppdateringar finns, utan att hämta dem. Visar en tabell i en terminal och annars tabbseparerade rader (sökväg, status, nuvarande version, ny version).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>uppdateringar finns (och ingen kontroll misslyckades)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Söker efter uppdateringar: %1 av %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>avbruten</translation>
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
        <translation>NUVARANDE</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Ingen integrerad AppImage innehåller uppdateringsinformation.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Tar bort menyposter och ikoner för integrerade AppImage-filer som inte längre finns, med en rad för varje.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup tar inga argument</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>avbruten (Ctrl-C); inget lämnades halvfärdigt</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Slutstatus:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>lyckades</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>ett fel (rapporterat på standard fel)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>felaktig användning</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Visa denna hjälp.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Prova ”%1 %2 --help”.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 finns redan och lämnades orörd (använd --force för att ersätta den)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>kunde inte ersätta %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>kunde varken flytta eller kopiera den till %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integrerar AppImage-filer i skrivbordet utan att fråga: flyttar var och en till integreringsmålet (en kopia när den inte kan flyttas) och lägger till dess menypost och ikoner. AppImage-filer som ligger i målet eller i en bevakad mapp stannar där de är.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Ersätt en fil som redan upptar målsökvägen.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>ingen AppImage angiven</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: filen finns inte</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: inte en AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: menyposten kunde inte installeras</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Integrerade %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Integrerade %1 som en kopia i %2 (originalet kunde inte flyttas)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Integrerade %1, flyttad till %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Listar de integrerade AppImage-filerna.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list tar inga argument</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAMN</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>UPPDATERINGAR</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>SÖKVÄG</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(filen saknas)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integrera AppImage-filer i skrivbordets meny</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>ta bort menyposter, behåll filerna</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>flytta AppImage-filer till papperskorgen och ta bort deras menyposter</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>lista de integrerade AppImage-filerna</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>sök efter uppdateringar</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>uppdatera AppImage-filer</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>ta bort menyposter för AppImage-filer som inte längre finns</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>visa hur Skiffmate är inställt</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Användning: %1 &lt;kommando&gt; [flaggor] [argument]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Hanterar AppImage-filer från en terminal: integrering i skrivbordet, uppdateringar, städning.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Kommandon:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Visa denna hjälp; ”%1 &lt;kommando&gt; --help” visar ett kommandos hjälp.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Visa versionen.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>endast ”check”: uppdateringar finns</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>okänd flagga %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>okänt kommando ”%1”</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Prova ”%1 --help”.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>kontrollerar...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>väntar</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 kvar</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1 % återanvänt</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Tar bort AppImage-filer som menyns ”Ta bort denna AppImage” gör: varje fil flyttas till papperskorgen och dess menypost och ikoner tas bort. Frågar först om inte --yes anges.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Fråga inte efter bekräftelse.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>tar inte bort något utan bekräftelse: det finns ingen terminal att fråga i (använd --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Den kommer att flyttas till papperskorgen.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Behöll %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 kan inte flyttas till papperskorgen. Ta bort den permanent?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Tog bort %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>Flyttade %1 till papperskorgen</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 finns inte längre; dess menypost har tagits bort</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: dess filsystem har ingen papperskorg; den togs inte bort</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: kunde inte flyttas till papperskorgen: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Visar hur Skiffmate är inställt: binfmt_misc-registreringen av dess tolk och av andra AppImage-hanterare, startprogrammet, tjänsten, konfigurationsfilen och de bevakade mapparna.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Skriv ut ett enda JSON-objekt i stället för text.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status tar inga argument</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>inte tillgängligt (inte monterat på %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>Skiffmates tolk är inte registrerad</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>aktiverad</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>inaktiverad</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>annan AppImage-hanterare %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Startprogrammet %1 installerat: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Tjänsten körs: ja (process %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Tjänsten körs: nej</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Konfigurationsfil: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (inte skapad ännu; standardvärden gäller)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Integreringsmål: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Bevakade mappar:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (finns inte)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Varje integrerad AppImage som innehåller uppdateringsinformation.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Arbeta med upp till N AppImage-filer samtidigt (1 till %1, standard %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs kräver ett tal från 1 till %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>ange AppImage-filer eller --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>ange AppImage-filer eller --all, inte båda</translation>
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
        <translation>Tar bort menyposter och ikoner för AppImage-filer; själva filerna stannar kvar.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: inte integrerad</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: menyposten kunde inte tas bort</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Tog bort menyposten för %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: redan aktuell</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: avbruten</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: uppdaterad till %2 (%3 % återanvänt från den gamla filen, %4 hämtat)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>den gamla versionen sparas som %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: avbruten; AppImage-filen ändrades inte</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Uppdaterar AppImage-filer och hämtar bara de delar som ändrats, där servern tillåter det. Visar förloppsindikatorer i en terminal och annars en rad per AppImage. Ctrl-C avbryter rent: de gamla filerna förblir som de var och inget halvt hämtat lämnas kvar.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>avbruten; AppImage-filer som inte uppdaterats ännu lämnades som de var</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Inte en vanlig fil: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan inte öppna %1: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Kunde inte köra %1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>AppImage-filen kunde inte integreras. Vill du ändå köra den en gång?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Kör en gång</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Inställningsfönstret kräver en grafisk skärm.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Anropet av stat() misslyckades för sökvägen:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Kunde inte registrera AppImage i systemet via libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Kunde inte hitta den integrerade desktop-filen</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Kunde inte läsa in desktop-filen:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage-filen har en ogiltig desktop-fil</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Filnamnet innehåller ett styrtecken (till exempel en radbrytning) som en desktop-post inte kan innehålla:
%1
Byt namn på filen.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Filnamnet är inte giltig UTF-8:
%1
Byt namn på filen.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>AppImage-filens desktop-post är större än %1 KiB och kan inte integreras.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>AppImage-filens desktop-post har inget kommando att köra (”Exec”) och kan inte integreras.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Åtgärden ”%1” i AppImage-filens desktop-post har inget kommando att köra (”Exec”) och kan inte integreras.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>En AppImage med samma filnamn har redan integrerats.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Vill du skriva över den befintliga AppImage-filen?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Om du väljer Nej körs AppImage-filen en gång och systemet lämnas som det är.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Kunde inte flytta AppImage-filen till målplatsen.
Försöka kopiera den i stället?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Skriver ut en JSON-array med ett objekt per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>SIGNATUR</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Skriver ut en JSON-array med ett objekt per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>ange var AppImage-filer utan uppdateringsinformation publiceras</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set kräver en AppImage och en källa</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: uppdateringar kommer från %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: ingen utgivningskälla är angiven</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>KÄLLA</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Ingen utgivningskälla är angiven.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: utgivningskällan togs bort</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: skriv ut en JSON-array med ett objekt per källa: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>ange set, show eller clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>okänd åtgärd ”%1”; ange set, show eller clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>den nya versionen är signerad av %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>den nya versionen är inte signerad</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Om utgivaren har meddelat en ny signeringsnyckel, uppdatera igen med %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Godta en ny version som är signerad med en annan nyckel än den installerade. Utan detta ersätts en signerad AppImage bara av en version som är signerad med samma nyckel.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kunde inte skriva %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 har egen uppdateringsinformation (%2), som har företräde</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Anger, visar eller tar bort var nya versioner av en AppImage utan uppdateringsinformation publiceras. SOURCE är github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] eller forgejo:HOST/OWNER/REPO[/PATTERN]. Källan följer programmet genom uppdateringar och namnbyten.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Visa även på standardfel vad libappimage och skrivbordets cacheverktyg rapporterar.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 är en 32-bitars AppImage, och det här systemet kan inte köra 32-bitarsprogram.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 är ingen AppImage-fil; inget har tagits bort.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImages av typ %1 körs inte av någon hanterare, inte av Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImages av typ %1 körs av %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImages av typ %1 körs av %2 (%3), inte av Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>avstängt: ingen hanterare kör AppImages</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>AppImage-filens desktop-post beskriver inget program (”Type”) och kan inte integreras.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>AppImage-filens desktop-post har ett kommando (”Exec”) som skrivbordsmiljöer inte kan läsa och kan inte integreras.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage-filen %1 är ofullständig: dess filsystemavbild ryms inte i filen, kanske för att nedladdningen avbröts.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage-filen integrerades inte och har flyttats tillbaka till %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>ta tillbaka versionen som en uppdatering ersatte</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Tar tillbaka den version av en integrerad AppImage som dess senaste uppdatering ersatte, med dess menypost; den nu ersatta versionen sparas i dess ställe, så en andra återställning går tillbaka till den.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: den tidigare versionen är tillbaka som %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: uppdaterad till %2, nu i %3 (%4 % återanvänt från den gamla filen, %5 hämtat)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Den är avstängd med enable_daemon = false i konfigurationsfilen.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Starta den nu: %1 (den startar också av sig själv vid varje inloggning)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Användning: Skiffmate [&lt;AppImage&gt; [argument...]]

Kör AppImage-filen och erbjuder först att integrera den i systemet.
Utan argument öppnas fönstret med de integrerade AppImages och inställningarna.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate-inställningar</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrering</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Mapp för integrerade AppImage-filer:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bläddra…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Fråga om en AppImage ska flyttas dit när den körs första gången</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Kör tjänsten som automatiskt integrerar AppImage-filer i de bevakade mapparna</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Bevakade mappar</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Bevaka mappen ”Applications” på monterade filsystem</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Ytterligare mappar att bevaka:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Lägg till…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Målet %1 kan inte skapas. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Kunde inte spara inställningarna i %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Välj mappen för integrerade AppImage-filer</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Välj en mapp att bevaka</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Signatur: kontrolleras…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signatur: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>signerad av %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>ogiltig signatur</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>osignerad</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Nuvarande version: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Väntar...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Avbruten; AppImage-filen ändrades inte.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Ny version: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>En uppdatering finns tillgänglig.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Redan uppdaterad.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Uppdaterad till %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Uppdatera alla</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Uppdaterar...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Uppdateringar tillgängliga: %1 av %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Uppdaterade: %1, aktuella: %2, misslyckade: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Inga uppdateringar hittades</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Ingen uppdateringsinformation hittades</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Kunde inte hitta uppdateringsinformation i AppImage-filen:
%1

AppImage-filen stöder inte uppdatering. Be upphovspersonerna att bädda in uppdateringsinformation så att den enkelt kan uppdateras.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Sökningen efter uppdateringar misslyckades</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 är uppdaterad.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Det gick inte att söka efter uppdateringar för %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Återställ tidigare version</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 är installerad.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Den nya versionen sparades som:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Den tidigare versionen behölls som:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Uppdateringen lyckades</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Den tidigare versionen kunde inte återställas</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Tidigare version återställd</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 är tillbaka.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Den tidigare versionen är tillbaka som:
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
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>En ny version av %1 finns tillgänglig.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Uppdateringar tillgängliga</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Uppdatera alla</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 finns tillgänglig</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 finns tillgänglig; du har %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Uppdateringar för %1 och %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Uppdateringar för %1, %2 och %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Uppdateringar för %1, %2 och %3 till</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>uppdatering tillgänglig: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>ingen uppdateringsinformation</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>uppdateringsinformation som inte stöds</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>avbruten</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>kontrollen misslyckades</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>signerad av %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>ogiltig signatur</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>osignerad</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>uppdaterad</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>uppdaterad till %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>uppdateringen avbröts</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>uppdateringen nekades: signerad med en annan nyckel</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>uppdateringen misslyckades</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Den nya versionen kunde inte flyttas till %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Menyposten för %1 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Ingen tidigare version av %1 finns sparad.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 finns redan; den tidigare versionen återställdes inte.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Den tidigare versionen kunde inte återställas.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Uppdatera AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Uppdatering för %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Nuvarande version: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Kör den uppdaterade AppImage-filen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, ändrad %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, publicerad %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Ny version: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>En uppdatering finns tillgänglig.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Denna AppImage är aktuell.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Denna AppImage innehåller ingen uppdateringsinformation.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Sökningen efter uppdateringar misslyckades: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Startar hämtningen...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 av %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Den nya versionen sparades som:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage-filen har nu version %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Den tidigare versionen behölls som:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Uppdateringen lyckades</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Ingen uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage-filen är redan aktuell.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Uppdateringen misslyckades</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage-filen ändrades inte.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Avbryter...</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signatur: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>Den nya versionen av %1 är signerad med en annan nyckel än den version du har.

Din version är signerad av:
%2

Den nya versionen är signerad av:
%3

Uppdatera bara om du vet att utgivaren har bytt nycklar. Uppdatera ändå?</translation>
    </message>
</context>
</TS>
