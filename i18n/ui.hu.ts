<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>a fájl hiányzik</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nincs ellenőrizve</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>ellenőrzés…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Hely</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Frissítések</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>frissítés… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>frissítés…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>még nem ismert</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Aláírás</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 nem helyezhető át ide: %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>%1 menübejegyzése nem írható.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>AppImage futtatása</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Ide kerülne át:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Futtatás egyszer</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integrálás és futtatás</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Ismeretlen verzió</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Ez az AppImage még nincs integrálva a rendszerbe. Az integrálás áthelyezi az alábbi mappába, és felveszi az alkalmazásmenübe.</translation>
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
        <translation>Futtatás</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Eltávolítás a menüből</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Frissítések keresése most</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Összes frissítése</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Beállítások…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrés</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Integrált AppImage-ek</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Szolgáltatás indítása</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Még nincs integrált AppImage. Nyisson meg egy AppImage-et az integráláshoz, vagy tegye a(z) %1 mappába, amíg a szolgáltatás fut.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Szolgáltatás: fut (folyamat: %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Szolgáltatás: nem fut</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Szolgáltatás: kikapcsolva</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>A(z) %1 nem futtatható.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>A(z) %1 mappa nem nyitható meg.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>A(z) %1 frissítése nem indítható: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Nincs elérhető frissítés.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>A(z) %1 menübejegyzése nem távolítható el.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Áthelyezi a(z) %1 fájlt a kukába? A menübejegyzése is eltávolításra kerül.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Áthelyezés a kukába</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>A kuka nem tudja fogadni: %1: %2
Véglegesen törli?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Nem törölhető: %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Frissítések keresése…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Elérhető frissítések: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>A szolgáltatás nem indítható: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>A cél megváltozott</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>A régi célban (%1) integrált AppImage-ek: %2

Áthelyezi őket a menübejegyzéseikkel együtt ide: %3?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Ezek az AppImage-ek a menübejegyzéseikkel a régi célban maradnak:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Frissítés megszakítása</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Használat: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentumok:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Nem olvashatók a desktop fájlok fordításai:
A fájl nem nyitható meg olvasásra:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Nem olvashatók a desktop fájlok fordításai:
Érvénytelen szintaxis:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>A(z) %1 fájl egy másik felhasználó tulajdona: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Jogosultsági probléma</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Nem található megfelelő program a jogosultságok megszerzéséhez, megszakítva</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>A jogosultságokat megszerző program hibával leállt, visszatérési kód: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>A megerősítéshez írja be: „igen” (%1): </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>y</source>
        <translation>i</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>Az AppImage nem található</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>A(z) %1 AppImage már nem létezik. A menübejegyzése eltávolítva.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Kijelző vagy terminál nélkül nem lehet rákérdezni a(z) %1 törlésére; semmi sem lett törölve.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Törli a tulajdonosaként?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Törli ezt az AppImage-et?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Végleges törlés?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>A Kuka nem tudja befogadni ezt: %1
%2

Inkább véglegesen törli? Ez nem vonható vissza.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Végleges törlés</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Nem törölhető: %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – törlés</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Áthelyez egy integrált AppImage-et a Kukába, és eltávolítja a menübejegyzését</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Az AppImage elérési útja</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Frissíti az AppImage-eket az asztali integrálás után, Linux-disztribúciók számára</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate-frissítés</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Hiba: nincs ilyen fájl vagy könyvtár: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Nem AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integrálja az asztalba a figyelt mappákban lévő AppImage-eket, amint megjelennek vagy eltűnnek, és értesít a frissítéseikről.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Minden lépés naplózása.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Egy új fájl integrálása előtt ennyi ideig kell változatlannak maradnia.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>ezredmásodperc</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Ellenőrzi, hogy vannak-e elérhető frissítések, letöltés nélkül. Terminálban táblázatot jelenít meg, egyébként tabulátorral tagolt sorokat (útvonal, állapot, jelenlegi verzió, új verzió).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>frissítések érhetők el (és egyetlen ellenőrzés sem hiúsult meg)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Frissítések keresése: %1 / %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>megszakítva</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ÁLLAPOT</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>JELENLEGI</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>ELÉRHETŐ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Egyik integrált AppImage sem tartalmaz frissítési információt.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Eltávolítja a már nem létező integrált AppImage-ek menübejegyzéseit és ikonjait, mindegyikről egy sort kiírva.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>a cleanup nem fogad argumentumokat</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>megszakítva (Ctrl-C); semmi sem maradt félbe</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Kilépési kód:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>siker</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>hiba (a szabványos hibakimeneten jelezve)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>helytelen használat</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Ez a súgó.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Próbálja: „%1 %2 --help”.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 már létezik, érintetlenül maradt (a --force lecseréli)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>nem cserélhető le: %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>nem helyezhető át és nem másolható ide: %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Kérdés nélkül integrálja az AppImage-eket az asztalba: mindegyiket áthelyezi az integrálás céljába (másolatot készít, ha nem helyezhető át), és felveszi a menübejegyzését és az ikonjait. A célhelyen vagy figyelt mappában lévő AppImage-ek a helyükön maradnak.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>A célútvonalat már elfoglaló fájl lecserélése.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>nincs megadva AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: nincs ilyen fájl</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: nem AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: a menübejegyzés nem telepíthető</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Integrálva: %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Integrálva: %1, másolatként itt: %2 (az eredeti nem volt áthelyezhető)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Integrálva: %1, áthelyezve ide: %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Kilistázza az integrált AppImage-eket.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>a list nem fogad argumentumokat</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NÉV</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERZIÓ</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>FRISSÍTÉSEK</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>ÚTVONAL</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(a fájl hiányzik)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nem</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>AppImage-ek integrálása az asztal menüjébe</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>menübejegyzések eltávolítása, a fájlok megtartásával</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>AppImage-ek áthelyezése a Kukába és menübejegyzéseik eltávolítása</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>az integrált AppImage-ek listázása</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>frissítések keresése</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>AppImage-ek frissítése</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>a már nem létező AppImage-ek menübejegyzéseinek eltávolítása</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>a Skiffmate beállításainak megjelenítése</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Használat: %1 &lt;parancs&gt; [kapcsolók] [argumentumok]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>AppImage-ek kezelése terminálból: integrálás az asztalba, frissítések, takarítás.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Parancsok:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Ez a súgó; a „%1 &lt;parancs&gt; --help” egy parancs súgóját mutatja.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>A verzió megjelenítése.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>csak „check”: frissítések érhetők el</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>ismeretlen kapcsoló: %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ismeretlen parancs: „%1”</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Próbálja: „%1 --help”.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>ellenőrzés...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>várakozás</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 van hátra</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% újrahasznosítva</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Törli az AppImage-eket úgy, mint a menü „Az AppImage törlése” parancsa: minden fájl a Kukába kerül, menübejegyzése és ikonjai törlődnek. Előbb rákérdez, hacsak nincs megadva a --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Ne kérjen megerősítést.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>megerősítés nélkül nincs törlés: nincs terminál, ahol rá lehetne kérdezni (használja a --yes kapcsolót)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>A Kukába kerül.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Megtartva: %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 nem helyezhető át a Kukába. Véglegesen törli?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Törölve: %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>A Kukába helyezve: %1</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 már nem létezik; a menübejegyzése eltávolítva</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: a fájlrendszerén nincs Kuka; nem lett törölve</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: nem helyezhető át a Kukába: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Megmutatja a Skiffmate beállításait: az értelmező és minden más AppImage-kezelő binfmt_misc-regisztrációját, az indítót, a szolgáltatást, a beállítófájlt és a figyelt mappákat.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Egyetlen JSON-objektum kiírása szöveg helyett.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>a status nem fogad argumentumokat</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>nem érhető el (nincs csatolva ide: %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>a Skiffmate értelmezője nincs regisztrálva</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>engedélyezve</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>letiltva</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>másik AppImage-kezelő, %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Indító (%1) telepítve: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>A szolgáltatás fut: igen (folyamat: %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>A szolgáltatás fut: nem</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Beállítófájl: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (még nincs létrehozva; az alapértékek érvényesek)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Az integrálás célja: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Figyelt mappák:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (nem létezik)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Minden integrált AppImage, amely frissítési információt tartalmaz.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Legfeljebb N AppImage egyidejű feldolgozása (1–%1, alapértelmezés: %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>a --jobs után 1 és %1 közötti szám kell</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>adjon meg AppImage-eket vagy a --all kapcsolót</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>adjon meg AppImage-eket vagy a --all kapcsolót, de ne mindkettőt</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[I/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[i/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Eltávolítja az AppImage-ek menübejegyzéseit és ikonjait; maguk a fájlok megmaradnak.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: nincs integrálva</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: a menübejegyzés nem távolítható el</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Menübejegyzés eltávolítva: %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: már naprakész</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: megszakítva</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: frissítve erre: %2 (%3% újrahasznosítva a régi fájlból, %4 letöltve)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>a régi verzió megmaradt ezen a néven: %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: megszakítva; az AppImage nem változott</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Frissíti az AppImage-eket, csak a megváltozott részeket töltve le, ahol a kiszolgáló ezt lehetővé teszi. Terminálban folyamatjelzőket mutat, egyébként AppImage-enként egy sort. A Ctrl-C tisztán megszakít: a régi fájlok változatlanok maradnak, és nem marad félig letöltött fájl.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>megszakítva; a még nem frissített AppImage-ek változatlanok maradtak</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Nem szabályos fájl: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nem nyitható meg: %1: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Nem futtatható: %1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>Az AppImage nem integrálható. Ennek ellenére egyszer futtatja?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Futtatás egyszer</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>A beállítások ablakához grafikus megjelenítő szükséges.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>A stat() hívás sikertelen az elérési útra:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Az AppImage nem regisztrálható a rendszerben a libappimage segítségével</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Az integrált desktop fájl nem található</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>A desktop fájl nem tölthető be:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>Az AppImage desktop fájlja érvénytelen</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>A fájlnév vezérlőkaraktert tartalmaz (például sortörést), amelyet egy desktop bejegyzés nem tartalmazhat:
%1
Nevezze át a fájlt.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>A fájlnév nem érvényes UTF-8:
%1
Nevezze át a fájlt.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Az AppImage desktop bejegyzése nagyobb, mint %1 KiB, ezért nem integrálható.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Az AppImage desktop bejegyzésében nincs futtatandó parancs („Exec”), ezért nem integrálható.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Az AppImage desktop bejegyzésének „%1” műveletében nincs futtatandó parancs („Exec”), ezért nem integrálható.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Egy azonos fájlnevű AppImage már integrálva van.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Felülírja a meglévő AppImage-et?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>A Nem választása egyszer futtatja az AppImage-et, a rendszer pedig változatlan marad.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Az AppImage nem helyezhető át a célhelyre.
Megpróbálja inkább átmásolni?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>JSON-tömböt ír ki, AppImage-enként egy objektummal: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>ALÁÍRÁS</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>JSON-tömböt ír ki, AppImage-enként egy objektummal: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>annak megadása, hol jelennek meg a frissítési információ nélküli AppImage-ek</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>a source set egy AppImage-et és egy forrást vár</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: a frissítések forrása %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: nincs beállítva kiadási forrás</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>FORRÁS</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Nincs beállítva kiadási forrás.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: a kiadási forrás eltávolítva</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: JSON-tömb kiírása forrásonként egy objektummal: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>adja meg: set, show vagy clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>ismeretlen művelet: „%1”; adja meg: set, show vagy clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>az új verziót aláírta: %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>az új verzió nincs aláírva</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Ha a kiadó új aláírókulcsot jelentett be, frissítsen újra ezzel: %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>A telepítettől eltérő kulccsal aláírt új verzió elfogadása. Enélkül egy aláírt AppImage-et csak ugyanazzal a kulccsal aláírt verzió válthat fel.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 nem írható: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>A(z) %1 saját frissítési információt tartalmaz (%2), amely elsőbbséget élvez</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Beállítja, megjeleníti vagy eltávolítja, hol jelennek meg egy frissítési információ nélküli AppImage új verziói. A SOURCE értéke github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] vagy forgejo:HOST/OWNER/REPO[/PATTERN]. A forrás frissítések és átnevezések után is az alkalmazásnál marad.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>A szabványos hibakimeneten azt is megjeleníti, amit a libappimage és az asztali környezet gyorsítótár-eszközei jelentenek.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>A(z) %1 egy 32 bites AppImage, ez a rendszer pedig nem tud 32 bites programokat futtatni.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 nem AppImage-fájl; semmi sem lett törölve.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>A(z) %1 típusú AppImage-eket egyetlen kezelő sem futtatja, nem a Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>A(z) %1 típusú AppImage-eket a(z) %2 futtatja</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>A(z) %1 típusú AppImage-eket a(z) %2 (%3) futtatja, nem a Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>kikapcsolva: egyetlen kezelő sem futtat AppImage-eket</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Az AppImage desktop bejegyzése nem alkalmazást ír le („Type”), ezért nem integrálható.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>Az AppImage desktop bejegyzése olyan parancsot („Exec”) tartalmaz, amelyet az asztali környezetek nem tudnak értelmezni, ezért nem integrálható.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>A(z) %1 AppImage hiányos: a fájlrendszer-képe nem fér el a fájlban, talán megszakadt a letöltés.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>Az AppImage nem lett integrálva, és visszakerült ide: %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>a frissítés által lecserélt verzió visszaállítása</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Visszaállítja egy integrált AppImage azon verzióját a menübejegyzésével együtt, amelyet a legutóbbi frissítése lecserélt; a most lecserélt verzió a helyén megmarad, így egy második visszaállítás ahhoz tér vissza.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: az előző verzió visszakerült ide: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: frissítve erre: %2, helye most: %3 (%4% a régi fájlból, %5 letöltve)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Ki van kapcsolva a konfigurációs fájl enable_daemon = false beállításával.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Azonnali indítás: %1 (minden bejelentkezéskor magától is elindul)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Használat: Skiffmate [&lt;AppImage&gt; [argumentumok...]]

Futtatja az AppImage-et, előbb felajánlva a rendszerbe való integrálását.
Argumentumok nélkül megnyitja az integrált AppImage-ek és a beállítások ablakát.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate beállításai</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrálás</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Az integrált AppImage-ek mappája:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Tallózás…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Első futtatáskor kérdezzen rá, hogy áthelyezze-e oda az AppImage-et</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Az AppImage-eket a figyelt mappákból automatikusan integráló szolgáltatás futtatása</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Figyelt mappák</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>A csatolt fájlrendszerek „Applications” mappájának figyelése</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>További figyelt mappák:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hozzáadás…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>A(z) %1 cél nem hozható létre. Válasszon másik mappát.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>A beállítások nem menthetők ide: %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Válassza ki az integrált AppImage-ek mappáját</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Válasszon figyelendő mappát</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Aláírás: ellenőrzés…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Aláírás: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>aláírta: %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>érvénytelen aláírás</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>aláíratlan</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Jelenlegi verzió: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Frissítések keresése...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Várakozás...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Megszakítva; az AppImage nem változott.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Új verzió: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Frissítés érhető el.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Már naprakész.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Sikertelen: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Frissítve erre: %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Összes frissítése</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Összes megszakítása</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Frissítés...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Frissítések keresése...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Elérhető frissítések: %1 / %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Frissítve: %1, naprakész: %2, sikertelen: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Frissítések keresése...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Nem található frissítés</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Nem található frissítési információ</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Az AppImage nem tartalmaz frissítési információt:
%1

Az AppImage nem támogatja a frissítést. Kérje meg a szerzőket, hogy ágyazzanak be frissítési információt az egyszerű frissítéshez.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>A frissítések keresése sikertelen</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 naprakész.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Nem sikerült frissítéseket keresni ehhez: %1
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Előző verzió visszaállítása</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 telepítve.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Az új verzió mentve ezen a néven:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Az előző verzió megmaradt ezen a néven:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Sikeres frissítés</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Az előző verziót nem sikerült visszaállítani</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Az előző verzió visszaállítva</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 visszaállt.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Az előző verzió visszakerült ide:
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
        <translation>Frissítés érhető el</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Elérhető a(z) %1 új verziója.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Frissítések érhetők el</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Összes frissítése</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>Elérhető: %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>Elérhető: %1 %2; az Önénél: %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Frissítések: %1 és %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Frissítések: %1, %2 és %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Frissítések: %1, %2 és további %3</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>frissítés érhető el</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>frissítés érhető el: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>naprakész</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>nincs frissítési információ</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>nem támogatott frissítési információ</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>megszakítva</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>az ellenőrzés sikertelen</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>aláírta: %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>érvénytelen aláírás</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>aláíratlan</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>frissítve</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>frissítve erre: %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>frissítés megszakítva</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>frissítés elutasítva: más kulccsal aláírva</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>a frissítés sikertelen</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Az új verziót nem sikerült áthelyezni ide: %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>A(z) %1 menübejegyzését nem sikerült megírni.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>A(z) %1 előző verziója nincs megőrizve.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 már létezik; az előző verzió nem lett visszaállítva.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Az előző verziót nem sikerült visszaállítani.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>AppImage frissítése</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Frissítés: %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Jelenlegi verzió: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>A frissített AppImage futtatása</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, módosítva: %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, kiadva: %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Új verzió: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Frissítés érhető el.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Ez az AppImage naprakész.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Ez az AppImage nem tartalmaz frissítési információt.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>A frissítések keresése sikertelen: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Letöltés indítása...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 / %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Az új verzió mentve ezen a néven:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>Az AppImage verziója most: %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Az előző verzió megmaradt ezen a néven:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Sikeres frissítés</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Nincs elérhető frissítés</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>Az AppImage már naprakész.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>A frissítés sikertelen</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>Az AppImage nem változott.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Megszakítás...</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Aláírás: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>A(z) %1 új verzióját más kulcs írta alá, mint a meglévő verzióját.

Az Ön verzióját aláírta:
%2

Az új verziót aláírta:
%3

Csak akkor frissítsen, ha tudja, hogy a kiadó kulcsot váltott. Mégis frissít?</translation>
    </message>
</context>
</TS>
