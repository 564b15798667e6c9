<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>filen mangler</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>ikke kontrolleret</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>kontrollerer…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Opdateringer</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>opdaterer… %1 %</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>opdaterer…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>endnu ukendt</translation>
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
        <translation>Menupunktet for %1 kunne ikke skrives.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Kør AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Den ville blive flyttet til:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Kør én gang</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integrer og kør</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Ukendt version</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Denne AppImage er endnu ikke integreret i systemet. Integrationen flytter den til mappen nedenfor og tilføjer den til programmenuen.</translation>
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
        <translation>Kør</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Åbn mappen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Fjern fra menuen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Søg efter opdateringer nu</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Opdater alle</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Indstillinger…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrér</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Integrerede AppImages</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Start tjenesten</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Der er endnu ingen integrerede AppImages. Åbn en AppImage for at integrere den, eller læg den i %1, mens tjenesten kører.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Tjenesten: kører (proces %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Tjenesten: kører ikke</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Tjenesten: slået fra</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Kunne ikke køre %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Kunne ikke åbne mappen %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Kunne ikke starte opdateringen af %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Der er ingen tilgængelige opdateringer.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Menupunktet for %1 kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Vil du flytte %1 til papirkurven? Dens menupunkt fjernes også.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Flyt til papirkurven</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Papirkurven kan ikke modtage %1: %2
Vil du slette den permanent?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Kunne ikke slette %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Søger efter opdateringer…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Opdateringer tilgængelige: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Tjenesten kunne ikke startes: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Destination ændret</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImages integreret i den gamle destination %1: %2

Vil du flytte dem til %3 sammen med deres menupunkter?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Disse AppImages bliver i den gamle destination med deres menupunkter:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Annuller opdateringen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Brug: %1</translation>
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
        <translation>Kunne ikke læse oversættelserne af desktop-filer:
Kunne ikke åbne filen til læsning:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Kunne ikke læse oversættelserne af desktop-filer:
Ugyldig syntaks:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Filen %1 ejes af en anden bruger: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Problem med tilladelser</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Fandt intet egnet program til at opnå tilladelser, afbryder</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Programmet til at opnå tilladelser mislykkedes med returkode %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Skriv &quot;ja&quot; for at bekræfte (%1): </translation>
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
        <translation>AppImage ikke fundet</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage %1 findes ikke længere. Dens menupunkt er blevet fjernet.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Kan ikke spørge, om %1 skal slettes, uden en skærm eller en terminal; intet blev slettet.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Vil du slette den som dens ejer?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Slet denne AppImage?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Slet permanent?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Papirkurven kan ikke modtage %1:
%2

Slet den permanent i stedet? Dette kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Slet permanent</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Kunne ikke slette %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – sletning</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Flytter en integreret AppImage til papirkurven og fjerner dens menupunkt</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Sti til AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Opdaterer AppImages efter integration i skrivebordet, til brug for Linux-distributioner</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate-opdatering</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Fejl: filen eller mappen findes ikke: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Ikke en AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integrerer AppImages i de overvågede mapper i skrivebordet, efterhånden som de kommer og forsvinder, og giver besked om deres opdateringer.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Log hvert trin.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Vent, indtil en ny fil har været uændret så længe, før den integreres.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisekunder</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Undersøger, om der er opdateringer, uden at hente dem. Viser en tabel i en terminal og ellers tabulatorseparerede linjer (sti, status, nuværende version, ny version).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>der er opdateringer (og ingen undersøgelse mislykkedes)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Søger efter opdateringer: %1 af %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>afbrudt</translation>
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
        <translation>NUVÆRENDE</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>TILGÆNGELIG</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Ingen integreret AppImage indeholder opdateringsinformation.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Fjerner menupunkter og ikoner for integrerede AppImages, som ikke længere findes, med en linje for hver.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup tager ingen argumenter</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>afbrudt (Ctrl-C); intet blev efterladt halvfærdigt</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Afslutningsstatus:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>gennemført</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>en fejl (rapporteret på standardfejl)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>forkert brug</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Vis denne hjælp.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Prøv &quot;%1 %2 --help&quot;.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 findes allerede og blev ikke rørt (brug --force for at erstatte den)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>kunne ikke erstatte %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>kunne hverken flytte eller kopiere den til %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integrerer AppImages i skrivebordet uden at spørge: flytter hver til integrationsdestinationen (en kopi, når den ikke kan flyttes) og tilføjer dens menupunkt og ikoner. AppImages i destinationen eller i en overvåget mappe bliver, hvor de er.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Erstat en fil, der allerede optager destinationsstien.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>ingen AppImage angivet</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: filen findes ikke</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: ikke en AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: menupunktet kunne ikke installeres</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Integrerede %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Integrerede %1 som en kopi i %2 (originalen kunne ikke flyttes)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Integrerede %1, flyttet til %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Viser de integrerede AppImages.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list tager ingen argumenter</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAVN</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>OPDATERINGER</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>STI</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(filen mangler)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integrer AppImages i skrivebordets menu</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>fjern menupunkter, behold filerne</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>flyt AppImages til papirkurven og fjern deres menupunkter</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>vis de integrerede AppImages</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>søg efter opdateringer</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>opdater AppImages</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>fjern menupunkter for AppImages, der ikke længere findes</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>vis hvordan Skiffmate er sat op</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Brug: %1 &lt;kommando&gt; [tilvalg] [argumenter]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Håndterer AppImages fra en terminal: integration i skrivebordet, opdateringer, oprydning.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Kommandoer:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tilvalg:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Vis denne hjælp; &quot;%1 &lt;kommando&gt; --help&quot; viser en kommandos hjælp.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Vis versionen.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>kun &quot;check&quot;: der er opdateringer</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>ukendt tilvalg %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ukendt kommando &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Prøv &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>undersøger...</translation>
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
        <translation>%1 tilbage</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1 % genbrugt</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Sletter AppImages, som menuens &quot;Slet denne AppImage&quot; gør: hver fil flyttes til papirkurven, og dens menupunkt og ikoner fjernes. Spørger først, medmindre --yes er angivet.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Spørg ikke om bekræftelse.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>sletter ikke uden bekræftelse: der er ingen terminal at spørge i (brug --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Den vil blive flyttet til papirkurven.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Beholdt %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 kan ikke flyttes til papirkurven. Slet den permanent?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Slettede %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>Flyttede %1 til papirkurven</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 findes ikke længere; dens menupunkt blev fjernet</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: dens filsystem har ingen papirkurv; den blev ikke slettet</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: kunne ikke flyttes til papirkurven: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Viser, hvordan Skiffmate er sat op: binfmt_misc-registreringen af dens fortolker og af enhver anden AppImage-håndtering, starteren, tjenesten, konfigurationsfilen og de overvågede mapper.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Udskriv ét JSON-objekt i stedet for tekst.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status tager ingen argumenter</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>ikke tilgængelig (ikke monteret på %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>Skiffmates fortolker er ikke registreret</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>aktiveret</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiveret</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>anden AppImage-håndtering %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Starteren %1 installeret: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Tjenesten kører: ja (proces %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Tjenesten kører: nej</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Konfigurationsfil: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (ikke oprettet endnu; standardværdier gælder)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Integrationsdestination: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Overvågede mapper:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (findes ikke)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Hver integreret AppImage, der indeholder opdateringsinformation.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Arbejd på op til N AppImages ad gangen (1 til %1, standard %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs kræver et tal fra 1 til %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>angiv AppImages eller --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>angiv AppImages eller --all, ikke begge</translation>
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
        <translation>Fjerner menupunkter og ikoner for AppImages; selve filerne bliver.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: ikke integreret</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: menupunktet kunne ikke fjernes</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Fjernede menupunktet for %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: allerede ajourført</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: annulleret</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: opdateret til %2 (%3 % genbrugt fra den gamle fil, %4 hentet)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>den gamle version er gemt som %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: annulleret; AppImage blev ikke ændret</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Opdaterer AppImages og henter kun de dele, der er ændret, hvor serveren tillader det. Viser statuslinjer i en terminal og ellers én linje pr. AppImage. Ctrl-C annullerer rent: de gamle filer forbliver, som de var, og intet halvt hentet efterlades.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>afbrudt; AppImages, der endnu ikke var opdateret, blev efterladt, som de var</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Ikke en almindelig fil: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan ikke åbne %1: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Kunne ikke køre %1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>AppImage kunne ikke integreres. Vil du alligevel køre den én gang?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Kør én gang</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Indstillingsvinduet kræver en grafisk skærm.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Kaldet af stat() mislykkedes for stien:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Kunne ikke registrere AppImage i systemet via libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Kunne ikke finde den integrerede desktop-fil</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Kunne ikke indlæse desktop-filen:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage har en ugyldig desktop-fil</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Filnavnet indeholder et kontroltegn (f.eks. et linjeskift), som en desktop-post ikke kan indeholde:
%1
Omdøb filen.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Filnavnet er ikke gyldig UTF-8:
%1
Omdøb filen.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>AppImage-filens desktop-post er større end %1 KiB og kan ikke integreres.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>AppImage-filens desktop-post har ingen kommando at køre (&quot;Exec&quot;) og kan ikke integreres.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Handlingen &quot;%1&quot; i AppImage-filens desktop-post har ingen kommando at køre (&quot;Exec&quot;) og kan ikke integreres.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>En AppImage med samme filnavn er allerede blevet integreret.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Vil du overskrive den eksisterende AppImage?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Hvis du vælger Nej, køres AppImage én gang, og systemet forbliver uændret.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Kunne ikke flytte AppImage til destinationen.
Forsøge at kopiere den i stedet?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Udskriver et JSON-array med ét objekt pr. AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>SIGNATUR</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Udskriver et JSON-array med ét objekt pr. AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>angiv, hvor AppImages uden opdateringsoplysninger udgives</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set kræver en AppImage og en kilde</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: opdateringer kommer fra %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: der er ikke angivet nogen udgivelseskilde</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>KILDE</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Der er ikke angivet nogen udgivelseskilde.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: udgivelseskilden er fjernet</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: udskriv et JSON-array med ét objekt pr. kilde: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>angiv set, show eller clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>ukendt handling &quot;%1&quot;; angiv set, show eller clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>den nye version er signeret af %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>den nye version er ikke signeret</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Hvis udgiveren har annonceret en ny signeringsnøgle, så opdater igen med %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Accepter en ny version, der er signeret med en anden nøgle end den installerede. Uden denne indstilling erstattes en signeret AppImage kun af en version, der er signeret med samme nøgle.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kunne ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 har sine egne opdateringsoplysninger (%2), som har forrang</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Angiver, viser eller fjerner, hvor nye versioner af en AppImage uden opdateringsoplysninger udgives. SOURCE er github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] eller forgejo:HOST/OWNER/REPO[/PATTERN]. Kilden følger programmet gennem opdateringer og omdøbninger.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Vis også på standardfejl, hvad libappimage og skrivebordets cache-værktøjer rapporterer.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 er en 32-bit-AppImage, og dette system kan ikke køre 32-bit-programmer.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 er ikke en AppImage-fil; intet blev slettet.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImages af type %1 køres ikke af nogen håndtering, ikke af Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImages af type %1 køres af %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImages af type %1 køres af %2 (%3), ikke af Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>slået fra: ingen håndtering kører AppImages</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>AppImage-filens desktop-post beskriver ikke et program (&quot;Type&quot;) og kan ikke integreres.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>AppImage-filens desktop-post har en kommando (&quot;Exec&quot;), som skrivebordsmiljøer ikke kan læse, og kan ikke integreres.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage-filen %1 er ufuldstændig: dens filsystemaftryk ligger ikke inden for filen, måske fordi overførslen blev afbrudt.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage-filen blev ikke integreret og er flyttet tilbage til %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>hent den version tilbage, som en opdatering erstattede</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Henter den version af en integreret AppImage, som dens seneste opdatering erstattede, tilbage med dens menupunkt; den nu erstattede version gemmes i stedet, så en anden tilbagerulning vender tilbage til den.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: den forrige version er tilbage som %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: opdateret til %2, nu i %3 (%4 % genbrugt fra den gamle fil, %5 hentet)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Den er slået fra med enable_daemon = false i konfigurationsfilen.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Start den nu: %1 (den starter også af sig selv ved hvert login)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Brug: Skiffmate [&lt;AppImage&gt; [argumenter...]]

Kører AppImage og tilbyder først at integrere den i systemet.
Uden argumenter åbnes vinduet med de integrerede AppImages og indstillingerne.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate-indstillinger</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Mappe til integrerede AppImages:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gennemse…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Spørg, om en AppImage skal flyttes dertil, første gang den køres</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Kør tjenesten, der automatisk integrerer AppImages i de overvågede mapper</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Overvågede mapper</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Overvåg mappen &quot;Applications&quot; på monterede filsystemer</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Yderligere mapper at overvåge:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Tilføj…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Destinationen %1 kan ikke oprettes. Vælg en anden mappe.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Kunne ikke gemme indstillingerne i %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Vælg mappen til integrerede AppImages</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Vælg en mappe at overvåge</translation>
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
        <translation>signeret af %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>ugyldig signatur</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>ikke signeret</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Nuværende version: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Søger efter opdateringer...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Venter...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Annulleret; AppImage-filen blev ikke ændret.</translation>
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
        <translation>En opdatering er tilgængelig.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Allerede opdateret.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislykkedes: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Opdateret til %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Opdater alle</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Annuller alle</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Opdaterer...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Søger efter opdateringer...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Tilgængelige opdateringer: %1 af %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Opdateret: %1, aktuelle: %2, mislykkede: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Søger efter opdateringer...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Ingen opdateringer fundet</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Ingen opdateringsinformation fundet</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Kunne ikke finde opdateringsinformation i AppImage:
%1

Denne AppImage understøtter ikke opdatering. Bed ophavspersonerne om at indlejre opdateringsinformation, så den let kan opdateres.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Søgningen efter opdateringer mislykkedes</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 er opdateret.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Kunne ikke søge efter opdateringer til %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Gendan forrige version</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 er installeret.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Den nye version blev gemt som:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Den tidligere version blev beholdt som:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Opdateringen lykkedes</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Den forrige version kunne ikke gendannes</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Forrige version gendannet</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 er tilbage.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Den forrige version er tilbage som:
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
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>En ny version af %1 er tilgængelig.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Opdateringer tilgængelige</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Opdater alle</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 er tilgængelig</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 er tilgængelig; du har %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Opdateringer til %1 og %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Opdateringer til %1, %2 og %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Opdateringer til %1, %2 og %3 mere</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>opdatering tilgængelig</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>opdatering tilgængelig: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>ajourført</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>ingen opdateringsinformation</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>opdateringsinformation, der ikke understøttes</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulleret</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>undersøgelsen mislykkedes</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>signeret af %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>ugyldig signatur</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>ikke signeret</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>opdateret</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>opdateret til %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>opdatering annulleret</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>opdatering afvist: signeret med en anden nøgle</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>opdatering mislykkedes</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Den nye version kunne ikke flyttes til %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Menupunktet for %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Der er ikke gemt nogen tidligere version af %1.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 findes allerede; den forrige version blev ikke gendannet.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Den forrige version kunne ikke gendannes.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Opdater AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Opdatering til %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Nuværende version: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Kør den opdaterede AppImage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, ændret %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, udgivet %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Ny version: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>En opdatering er tilgængelig.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Denne AppImage er ajourført.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Denne AppImage indeholder ingen opdateringsinformation.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Søgningen efter opdateringer mislykkedes: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Starter hentning...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 af %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Den nye version blev gemt som:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage har nu version %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Den tidligere version blev beholdt som:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Opdateringen lykkedes</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Ingen opdatering tilgængelig</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage er allerede ajourført.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Opdateringen mislykkedes</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage blev ikke ændret.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullerer...</translation>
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
        <translation>Den nye version af %1 er signeret med en anden nøgle end den version, du har.

Din version er signeret af:
%2

Den nye version er signeret af:
%3

Opdater kun, hvis du ved, at udgiveren har skiftet nøgler. Opdater alligevel?</translation>
    </message>
</context>
</TS>
