<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>filen mangler</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>ikke sjekket</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>sjekker…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>oppdaterer… %1 %</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>oppdaterer…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>ikke kjent ennå</translation>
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
        <translation>%1 kunne ikke flyttes til %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Menyoppføringen for %1 kunne ikke skrives.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Kjør AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Den ville blitt flyttet til:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Kjør én gang</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integrer og kjør</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Ukjent versjon</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Denne AppImage-fila er ennå ikke integrert i systemet. Integreringen flytter den til mappa nedenfor og legger den til i programmenyen.</translation>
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
        <translation>Kjør</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Åpne mappen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Fjern fra menyen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Se etter oppdateringer nå</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Oppdater alle</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Innstillinger…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Integrerte AppImages</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Start tjenesten</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Ingen AppImages er integrert ennå. Åpne en AppImage for å integrere den, eller legg den i %1 mens tjenesten kjører.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Tjenesten: kjører (prosess %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Tjenesten: kjører ikke</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Tjenesten: slått av</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Kunne ikke kjøre %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Kunne ikke åpne mappen %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Kunne ikke starte oppdateringen av %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Ingen oppdateringer er tilgjengelige.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Menyoppføringen for %1 kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Vil du flytte %1 til papirkurven? Menyoppføringen fjernes også.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Flytt til papirkurven</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Papirkurven kan ikke ta imot %1: %2
Vil du slette den permanent?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Klarte ikke å slette %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Ser etter oppdateringer…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Oppdateringer tilgjengelig: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Tjenesten kunne ikke startes: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Målet er endret</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImages integrert i det gamle målet %1: %2

Vil du flytte dem til %3 sammen med menyoppføringene deres?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Disse AppImages blir værende i det gamle målet med menyoppføringene sine:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Avbryt oppdateringen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Bruk: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenter:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Klarte ikke å lese oversettelsene av desktop-filer:
Klarte ikke å åpne fila for lesing:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Klarte ikke å lese oversettelsene av desktop-filer:
Ugyldig syntaks:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Fila %1 eies av en annen bruker: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Problem med tillatelser</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Fant ikke noe egnet program for å få tillatelser, avbryter</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Programmet for å få tillatelser mislyktes med returkode %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Skriv «ja» for å bekrefte (%1): </translation>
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
        <translation>Fant ikke AppImage-fila</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage-fila %1 finnes ikke lenger. Menyoppføringen er fjernet.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Kan ikke spørre om %1 skal slettes uten en skjerm eller en terminal; ingenting ble slettet.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Vil du slette den som eieren?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Slette denne AppImage-fila?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Slette permanent?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Papirkurven kan ikke ta imot %1:
%2

Slette den permanent i stedet? Dette kan ikke angres.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Slett permanent</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Klarte ikke å slette %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – sletting</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Flytter en integrert AppImage til papirkurven og fjerner menyoppføringen</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Sti til AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Oppdaterer AppImage-filer etter integrering i skrivebordet, til bruk for Linux-distribusjoner</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate-oppdatering</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Feil: fila eller mappa finnes ikke: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Ikke en AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integrerer AppImage-filene i de overvåkede mappene i skrivebordet etter hvert som de kommer og forsvinner, og varsler om oppdateringene deres.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Logg hvert trinn.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Vent til en ny fil har vært uendret så lenge før den integreres.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisekunder</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Sjekker om oppdateringer er tilgjengelige, uten å laste dem ned. Viser en tabell i en terminal og ellers tabulatorseparerte linjer (sti, status, nåværende versjon, ny versjon).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>oppdateringer er tilgjengelige (og ingen sjekk mislyktes)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Ser etter oppdateringer: %1 av %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>avbrutt</translation>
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
        <translation>NÅVÆRENDE</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>TILGJENGELIG</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Ingen integrert AppImage inneholder oppdateringsinformasjon.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Fjerner menyoppføringer og ikoner for integrerte AppImage-filer som ikke lenger finnes, med én linje for hver.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup tar ingen argumenter</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>avbrutt (Ctrl-C); ingenting ble liggende halvferdig</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Avslutningsstatus:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>vellykket</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>en feil (rapportert på standard feilutgang)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>feil bruk</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Vis denne hjelpen.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Prøv «%1 %2 --help».</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 finnes allerede og ble ikke rørt (bruk --force for å erstatte den)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>klarte ikke å erstatte %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>klarte verken å flytte eller kopiere den til %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integrerer AppImage-filer i skrivebordet uten å spørre: flytter hver til integreringsmålet (en kopi når den ikke kan flyttes) og legger til menyoppføringen og ikonene. AppImage-filer som ligger i målet eller i en overvåket mappe, blir der de er.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Erstatt en fil som allerede ligger på målstien.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>ingen AppImage oppgitt</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: fila finnes ikke</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: ikke en AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: menyoppføringen kunne ikke installeres</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Integrerte %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Integrerte %1 som en kopi i %2 (originalen kunne ikke flyttes)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Integrerte %1, flyttet til %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Viser de integrerte AppImage-filene.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list tar ingen argumenter</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAVN</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSJON</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>OPPDATERINGER</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>STI</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(fila mangler)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integrer AppImage-filer i skrivebordsmenyen</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>fjern menyoppføringer, behold filene</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>flytt AppImage-filer til papirkurven og fjern menyoppføringene deres</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>vis de integrerte AppImage-filene</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>se etter oppdateringer</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>oppdater AppImage-filer</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>fjern menyoppføringer for AppImage-filer som ikke lenger finnes</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>vis hvordan Skiffmate er satt opp</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Bruk: %1 &lt;kommando&gt; [valg] [argumenter]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Håndterer AppImage-filer fra en terminal: integrering i skrivebordet, oppdateringer, opprydding.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Kommandoer:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valg:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Vis denne hjelpen; «%1 &lt;kommando&gt; --help» viser hjelpen til en kommando.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Vis versjonen.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>bare «check»: oppdateringer er tilgjengelige</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>ukjent valg %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ukjent kommando «%1»</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Prøv «%1 --help».</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>sjekker...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>venter</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 igjen</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1 % gjenbrukt</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Sletter AppImage-filer slik menyens «Slett denne AppImage-fila» gjør: hver fil flyttes til papirkurven, og menyoppføringen og ikonene fjernes. Spør først, med mindre --yes er oppgitt.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Ikke be om bekreftelse.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>sletter ikke uten bekreftelse: det finnes ingen terminal å spørre i (bruk --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Den blir flyttet til papirkurven.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Beholdt %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 kan ikke flyttes til papirkurven. Slette den permanent?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Slettet %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>Flyttet %1 til papirkurven</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 finnes ikke lenger; menyoppføringen er fjernet</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: filsystemet har ingen papirkurv; den ble ikke slettet</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: kunne ikke flyttes til papirkurven: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Viser hvordan Skiffmate er satt opp: binfmt_misc-registreringen av tolken og av alle andre AppImage-håndterere, oppstarteren, tjenesten, oppsettsfila og de overvåkede mappene.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Skriv ut ett JSON-objekt i stedet for tekst.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status tar ingen argumenter</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>ikke tilgjengelig (ikke montert på %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>Skiffmate-tolken er ikke registrert</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>slått på</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>slått av</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>annen AppImage-håndterer %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Oppstarteren %1 installert: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Tjenesten kjører: ja (prosess %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Tjenesten kjører: nei</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Oppsettsfil: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (ikke opprettet ennå; standardverdier gjelder)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Integreringsmål: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Overvåkede mapper:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (finnes ikke)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Hver integrerte AppImage som inneholder oppdateringsinformasjon.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Arbeid med opptil N AppImage-filer om gangen (1 til %1, standard %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs krever et tall fra 1 til %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>oppgi AppImage-filer eller --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>oppgi AppImage-filer eller --all, ikke begge</translation>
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
        <translation>Fjerner menyoppføringer og ikoner for AppImage-filer; selve filene blir liggende.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: ikke integrert</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: menyoppføringen kunne ikke fjernes</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Fjernet menyoppføringen til %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: allerede oppdatert</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: avbrutt</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: oppdatert til %2 (%3 % gjenbrukt fra den gamle fila, %4 lastet ned)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>den gamle versjonen er beholdt som %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: avbrutt; AppImage-fila ble ikke endret</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Oppdaterer AppImage-filer og laster bare ned de delene som er endret, der tjeneren tillater det. Viser framdriftsindikatorer i en terminal og ellers én linje per AppImage. Ctrl-C avbryter ryddig: de gamle filene blir som de var, og ingenting halvveis nedlastet blir liggende igjen.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>avbrutt; AppImage-filer som ennå ikke var oppdatert, ble latt være som de var</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Ikke en vanlig fil: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan ikke åpne %1: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Klarte ikke å kjøre %1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>AppImage-fila kunne ikke integreres. Vil du kjøre den én gang likevel?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Kjør én gang</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Innstillingsvinduet krever en grafisk skjerm.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Kallet til stat() mislyktes for stien:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Klarte ikke å registrere AppImage-fila i systemet via libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Fant ikke den integrerte desktop-fila</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Klarte ikke å laste inn desktop-fila:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage-fila har en ugyldig desktop-fil</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Filnavnet inneholder et kontrolltegn (for eksempel et linjeskift) som en desktop-oppføring ikke kan inneholde:
%1
Gi fila et nytt navn.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Filnavnet er ikke gyldig UTF-8:
%1
Gi fila et nytt navn.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Desktop-oppføringen til AppImage-fila er større enn %1 KiB og kan ikke integreres.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Desktop-oppføringen til AppImage-fila har ingen kommando å kjøre («Exec») og kan ikke integreres.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Handlingen «%1» i desktop-oppføringen til AppImage-fila har ingen kommando å kjøre («Exec») og kan ikke integreres.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>En AppImage med samme filnavn er allerede integrert.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Vil du overskrive den eksisterende AppImage-fila?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Velger du Nei, kjøres AppImage-fila én gang, og systemet blir stående som det er.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Klarte ikke å flytte AppImage-fila til målplasseringen.
Prøve å kopiere den i stedet?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Skriver ut en JSON-tabell med ett objekt per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>SIGNATUR</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Skriver ut en JSON-tabell med ett objekt per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>angi hvor AppImage-filer uten oppdateringsinformasjon publiseres</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set krever en AppImage og en kilde</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: oppdateringer kommer fra %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: ingen utgivelseskilde er angitt</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>KILDE</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Ingen utgivelseskilde er angitt.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: utgivelseskilden er fjernet</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: skriv ut en JSON-tabell med ett objekt per kilde: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>angi set, show eller clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>ukjent handling «%1»; angi set, show eller clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>den nye versjonen er signert av %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>den nye versjonen er ikke signert</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Hvis utgiveren har kunngjort en ny signeringsnøkkel, oppdater på nytt med %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Godta en ny versjon som er signert med en annen nøkkel enn den installerte. Uten dette erstattes en signert AppImage bare av en versjon signert med samme nøkkel.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kunne ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 har egen oppdateringsinformasjon (%2), som går foran</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Angir, viser eller fjerner hvor nye versjoner av en AppImage uten oppdateringsinformasjon publiseres. SOURCE er github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] eller forgejo:HOST/OWNER/REPO[/PATTERN]. Kilden følger programmet gjennom oppdateringer og navneendringer.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Vis også på standardfeil hva libappimage og skrivebordets hurtigbufferverktøy rapporterer.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 er en 32-biters AppImage, og dette systemet kan ikke kjøre 32-biters programmer.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 er ikke en AppImage-fil; ingenting ble slettet.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImages av type %1 kjøres ikke av noen behandler, ikke av Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImages av type %1 kjøres av %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImages av type %1 kjøres av %2 (%3), ikke av Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>slått av: ingen behandler kjører AppImages</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Desktop-oppføringen til AppImage-fila beskriver ikke et program («Type») og kan ikke integreres.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>Desktop-oppføringen til AppImage-fila har en kommando («Exec») som skrivebordsmiljøer ikke kan lese, og kan ikke integreres.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage-fila %1 er ufullstendig: filsystemavbildningen ligger ikke innenfor fila, kanskje fordi nedlastingen ble avbrutt.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage-fila ble ikke integrert og er flyttet tilbake til %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>hent tilbake versjonen en oppdatering erstattet</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Henter tilbake versjonen av et integrert AppImage som den siste oppdateringen erstattet, med menyoppføringen; versjonen som nå erstattes, tas vare på i stedet, så en ny tilbakerulling går tilbake til den.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: den forrige versjonen er tilbake som %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: oppdatert til %2, nå i %3 (%4 % gjenbrukt fra den gamle filen, %5 lastet ned)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Den er slått av med enable_daemon = false i konfigurasjonsfilen.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Start den nå: %1 (den starter også av seg selv ved hver innlogging)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Bruk: Skiffmate [&lt;AppImage&gt; [argumenter...]]

Kjører AppImage-fila og tilbyr først å integrere den i systemet.
Uten argumenter åpnes vinduet med de integrerte AppImages og innstillingene.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate-innstillinger</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrering</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Mappe for integrerte AppImage-filer:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bla gjennom…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Spør om en AppImage skal flyttes dit første gang den kjøres</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Kjør tjenesten som automatisk integrerer AppImage-filer i de overvåkede mappene</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Overvåkede mapper</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Overvåk mappa «Applications» på monterte filsystemer</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Flere mapper å overvåke:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Legg til…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Målet %1 kan ikke opprettes. Velg en annen mappe.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Klarte ikke å lagre innstillingene i %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Velg mappa for integrerte AppImage-filer</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Velg en mappe å overvåke</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Signatur: kontrolleres…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signatur: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>signert av %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>ugyldig signatur</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>usignert</translation>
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
        <translation>Nåværende versjon: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Ser etter oppdateringer...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Venter...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Avbrutt; AppImage-filen ble ikke endret.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Ny versjon: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>En oppdatering er tilgjengelig.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Allerede oppdatert.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislyktes: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Oppdatert til %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Oppdater alle</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Avbryt alle</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Oppdaterer...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ser etter oppdateringer...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Tilgjengelige oppdateringer: %1 av %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Oppdatert: %1, oppdaterte fra før: %2, mislyktes: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogvindu</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Ser etter oppdateringer...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Fant ingen oppdateringer</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Fant ingen oppdateringsinformasjon</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Fant ingen oppdateringsinformasjon i AppImage-fila:
%1

AppImage-fila støtter ikke oppdatering. Be utviklerne om å bygge inn oppdateringsinformasjon, slik at den enkelt kan oppdateres.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Søket etter oppdateringer mislyktes</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 er oppdatert.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Kunne ikke se etter oppdateringer for %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Gjenopprett forrige versjon</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 er installert.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Den nye versjonen ble lagret som:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Den forrige versjonen ble beholdt som:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Oppdateringen var vellykket</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Den forrige versjonen kunne ikke gjenopprettes</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Forrige versjon gjenopprettet</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 er tilbake.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Den forrige versjonen er tilbake som:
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
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>En ny versjon av %1 er tilgjengelig.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Oppdateringer tilgjengelige</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Oppdater alle</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 er tilgjengelig</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 er tilgjengelig; du har %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Oppdateringer for %1 og %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Oppdateringer for %1, %2 og %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Oppdateringer for %1, %2 og %3 til</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>oppdatering tilgjengelig: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>oppdatert</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>ingen oppdateringsinformasjon</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>oppdateringsinformasjon som ikke støttes</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>avbrutt</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>sjekken mislyktes</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>signert av %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>ugyldig signatur</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>usignert</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>oppdatert</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>oppdatert til %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>oppdatering avbrutt</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>oppdatering avvist: signert med en annen nøkkel</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>oppdatering mislyktes</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Den nye versjonen kunne ikke flyttes til %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Menyoppføringen for %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Ingen tidligere versjon av %1 er tatt vare på.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 finnes allerede; den forrige versjonen ble ikke gjenopprettet.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Den forrige versjonen kunne ikke gjenopprettes.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Oppdater AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Oppdatering for %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Nåværende versjon: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Kjør den oppdaterte AppImage-fila</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, endret %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, publisert %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Ny versjon: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>En oppdatering er tilgjengelig.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Denne AppImage-fila er oppdatert.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Denne AppImage-fila inneholder ingen oppdateringsinformasjon.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Søket etter oppdateringer mislyktes: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Starter nedlastingen...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 av %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Den nye versjonen ble lagret som:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage-fila har nå versjon %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Den forrige versjonen ble beholdt som:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Oppdateringen var vellykket</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Ingen oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage-fila er allerede oppdatert.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Oppdateringen mislyktes</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage-fila ble ikke endret.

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
        <translation>Den nye versjonen av %1 er signert med en annen nøkkel enn versjonen du har.

Din versjon er signert av:
%2

Den nye versjonen er signert av:
%3

Oppdater bare hvis du vet at utgiveren har byttet nøkler. Oppdatere likevel?</translation>
    </message>
</context>
</TS>
