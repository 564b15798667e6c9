<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>soubor chybí</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nezkontrolováno</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>kontroluje se…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>aktualizuje se… %1 %</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>aktualizuje se…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>zatím neznámé</translation>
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
        <translation>%1 se nepodařilo přesunout do %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Položku nabídky pro %1 se nepodařilo zapsat.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Spustit AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Byl by přesunut do:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Spustit jednou</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integrovat a spustit</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Neznámá verze</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Tento AppImage ještě není integrován do systému. Integrace jej přesune do níže uvedené složky a přidá jej do nabídky aplikací.</translation>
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
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Odebrat z nabídky</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Aktualizovat vše</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Integrované AppImage</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Spustit službu</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Zatím nejsou integrovány žádné AppImage. Otevřete AppImage a integrujte ji, nebo ji vložte do %1, zatímco běží služba.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Služba: běží (proces %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Služba: neběží</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Služba: vypnuta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>%1 nelze spustit.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Složku %1 nelze otevřít.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Aktualizaci %1 nelze spustit: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Nejsou k dispozici žádné aktualizace.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Položku nabídky pro %1 nelze odebrat.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Chcete přesunout %1 do koše? Odebere se také jeho položka v nabídce.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Přesunout do koše</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Koš nemůže přijmout %1: %2
Chcete jej trvale smazat?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 nelze smazat: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Hledají se aktualizace…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Dostupné aktualizace: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Službu nelze spustit: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Cíl změněn</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImage začleněné ve starém cíli %1: %2

Chcete je přesunout do %3 i s jejich položkami nabídky?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Tyto AppImage zůstávají ve starém cíli se svými položkami nabídky:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Zrušit aktualizaci</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použití: %1</translation>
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
        <translation>Nelze načíst překlady souborů desktop:
Soubor nelze otevřít pro čtení:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Nelze načíst překlady souborů desktop:
Neplatná syntaxe:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Soubor %1 patří jinému uživateli: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Problém s oprávněními</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Nebyl nalezen vhodný program pro získání oprávnění, přerušeno</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Program pro získání oprávnění selhal s návratovým kódem %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Pro potvrzení napište „ano“ (%1): </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>y</source>
        <translation>a</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage nebyl nalezen</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage %1 již neexistuje. Jeho položka nabídky byla odstraněna.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Bez obrazovky nebo terminálu se nelze zeptat, zda smazat %1; nic nebylo smazáno.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Chcete jej smazat jako jeho vlastník?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Smazat tento AppImage?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Smazat trvale?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Koš nemůže přijmout %1:
%2

Smazat jej místo toho trvale? Tuto akci nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Smazat trvale</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 nelze smazat: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – mazání</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Přesune integrovaný AppImage do koše a odstraní jeho položku nabídky</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Cesta k AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Aktualizuje AppImage po integraci do pracovního prostředí, pro použití v linuxových distribucích</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Aktualizace Skiffmate</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Chyba: soubor nebo složka neexistuje: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Nejde o AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integruje do pracovního prostředí AppImage ze sledovaných složek, jakmile v nich přibudou nebo z nich zmizí, a oznamuje jejich aktualizace.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Zaznamenávat každý krok.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Počkat, než se nový soubor po tuto dobu nezmění, a teprve potom jej integrovat.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milisekundy</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Zjistí, zda jsou k dispozici aktualizace, aniž by je stahoval. V terminálu zobrazí tabulku, jinak řádky oddělené tabulátory (cesta, stav, současná verze, nová verze).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>jsou k dispozici aktualizace (a žádná kontrola neselhala)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Hledání aktualizací: %1 z %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>přerušeno</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STAV</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>SOUČASNÁ</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DOSTUPNÁ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Žádný integrovaný AppImage neobsahuje informace o aktualizacích.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Odstraní položky nabídky a ikony integrovaných AppImage, které již neexistují, a pro každý vypíše řádek.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup nepřijímá žádné argumenty</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>přerušeno (Ctrl-C); nic nezůstalo napůl hotové</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Návratový kód:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>úspěch</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>chyba (hlášená na standardní chybový výstup)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>nesprávné použití</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Zobrazit tuto nápovědu.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Zkuste „%1 %2 --help“.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 již existuje a zůstal nedotčen (k nahrazení použijte --force)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>%1 nelze nahradit</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>nelze jej přesunout ani zkopírovat do %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integruje AppImage do pracovního prostředí bez ptaní: každý přesune do cíle integrace (nebo vytvoří kopii, pokud jej nelze přesunout) a přidá jeho položku nabídky a ikony. AppImage, které jsou v cíli nebo ve sledované složce, zůstanou na svém místě.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Nahradit soubor, který již zabírá cílovou cestu.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>nebyl zadán žádný AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: soubor neexistuje</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: nejde o AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: položku nabídky nelze nainstalovat</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Integrován %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Integrován %1 jako kopie v %2 (originál nebylo možné přesunout)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Integrován %1, přesunut do %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Vypíše integrované AppImage.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list nepřijímá žádné argumenty</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NÁZEV</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERZE</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>AKTUALIZACE</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>CESTA</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(soubor chybí)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integrovat AppImage do nabídky pracovního prostředí</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>odstranit položky nabídky, soubory ponechat</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>přesunout AppImage do koše a odstranit jejich položky nabídky</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>vypsat integrované AppImage</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>zjistit dostupnost aktualizací</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>aktualizovat AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>odstranit položky nabídky AppImage, které již neexistují</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>zobrazit, jak je Skiffmate nastaven</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Použití: %1 &lt;příkaz&gt; [volby] [argumenty]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Spravuje AppImage z terminálu: integrace do pracovního prostředí, aktualizace, úklid.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Příkazy:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Zobrazit tuto nápovědu; „%1 &lt;příkaz&gt; --help“ zobrazí nápovědu k příkazu.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Zobrazit verzi.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>jen „check“: jsou k dispozici aktualizace</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznámá volba %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>neznámý příkaz „%1“</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Zkuste „%1 --help“.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>kontroluje se...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čeká se</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>zbývá %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1 % znovu použito</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Smaže AppImage stejně jako „Smazat tento AppImage“ v nabídce: každý soubor se přesune do koše a jeho položka nabídky a ikony se odstraní. Nejprve se zeptá, pokud není zadáno --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Neptat se na potvrzení.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>bez potvrzení se nic nesmaže: není k dispozici terminál, kde by se dalo zeptat (použijte --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Bude přesunut do koše.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Ponechán %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 nelze přesunout do koše. Smazat jej trvale?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Smazán %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 přesunut do koše</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 již neexistuje; jeho položka nabídky byla odstraněna</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: jeho souborový systém nemá koš; nebyl smazán</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: nelze přesunout do koše: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Zobrazí, jak je Skiffmate nastaven: registraci jeho interpretu v binfmt_misc a všech dalších obslužných programů AppImage, spouštěč, službu, konfigurační soubor a sledované složky.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Vypsat jeden objekt JSON místo textu.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status nepřijímá žádné argumenty</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>není k dispozici (není připojen v %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>interpret Skiffmate není zaregistrován</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>zapnuto</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>vypnuto</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>jiný obslužný program AppImage %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Spouštěč %1 nainstalován: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Služba běží: ano (proces %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Služba běží: ne</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Konfigurační soubor: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (zatím nevytvořen; platí výchozí hodnoty)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Cíl integrace: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Sledované složky:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (neexistuje)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Každý integrovaný AppImage, který obsahuje informace o aktualizacích.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Zpracovávat až N AppImage najednou (1 až %1, výchozí %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs vyžaduje číslo od 1 do %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>zadejte AppImage nebo --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>zadejte AppImage nebo --all, ne obojí</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[A/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[a/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Odstraní položky nabídky a ikony AppImage; samotné soubory zůstanou.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: není integrován</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: položku nabídky nelze odstranit</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Odstraněna položka nabídky %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: již je aktuální</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: zrušeno</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: aktualizováno na %2 (%3 % znovu použito ze starého souboru, staženo %4)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>stará verze je uchována jako %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: zrušeno; AppImage nebyl změněn</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Aktualizuje AppImage a stahuje jen změněné části, pokud to server umožňuje. V terminálu zobrazuje ukazatele průběhu, jinak jeden řádek pro každý AppImage. Ctrl-C čistě zruší: staré soubory zůstanou beze změny a nic nezůstane napůl stažené.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>přerušeno; dosud neaktualizované AppImage zůstaly beze změny</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Nejde o běžný soubor: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>%1 nelze spustit: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>AppImage nelze integrovat. Chcete jej přesto jednou spustit?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Spustit jednou</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Okno nastavení vyžaduje grafický displej.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Volání stat() pro cestu selhalo:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>AppImage nelze zaregistrovat v systému pomocí libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Integrovaný soubor desktop nebyl nalezen</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Soubor desktop nelze načíst:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage obsahuje neplatný soubor desktop</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Název souboru obsahuje řídicí znak (například konec řádku), který položka desktop nemůže obsahovat:
%1
Soubor prosím přejmenujte.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Název souboru není platné UTF-8:
%1
Soubor prosím přejmenujte.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Položka desktop tohoto AppImage je větší než %1 KiB a nelze ji integrovat.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Položka desktop tohoto AppImage neobsahuje žádný příkaz ke spuštění („Exec“) a nelze ji integrovat.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Akce „%1“ v položce desktop tohoto AppImage neobsahuje žádný příkaz ke spuštění („Exec“) a nelze ji integrovat.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>AppImage se stejným názvem souboru již byl integrován.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Chcete přepsat stávající AppImage?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Volba Ne spustí AppImage jednou a systém ponechá v současném stavu.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>AppImage nelze přesunout do cílového umístění.
Zkusit jej místo toho zkopírovat?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Vypíše pole JSON s jedním objektem pro každý AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>PODPIS</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Vypíše pole JSON s jedním objektem pro každý AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>nastavit, kde se zveřejňují AppImage bez informací o aktualizacích</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set vyžaduje AppImage a zdroj</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: aktualizace přicházejí z %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: není nastaven žádný zdroj vydání</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ZDROJ</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Není nastaven žádný zdroj vydání.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: zdroj vydání odstraněn</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: vypíše pole JSON s jedním objektem pro každý zdroj: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>zadejte set, show nebo clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>neznámá akce „%1“; zadejte set, show nebo clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>nová verze je podepsána klíčem %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>nová verze není podepsána</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Pokud vydavatel oznámil nový podpisový klíč, aktualizujte znovu s %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Přijmout novou verzi podepsanou jiným klíčem než nainstalovaná verze. Bez této volby je podepsaný AppImage nahrazen jen verzí podepsanou stejným klíčem.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 obsahuje vlastní informace o aktualizacích (%2), které mají přednost</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Nastaví, zobrazí nebo odstraní, kde se zveřejňují nové verze AppImage bez informací o aktualizacích. SOURCE je github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] nebo forgejo:HOST/OWNER/REPO[/PATTERN]. Zdroj zůstává u aplikace i po aktualizacích a přejmenování.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Zobrazit na standardním chybovém výstupu také to, co hlásí libappimage a nástroje pro mezipaměti pracovního prostředí.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 je 32bitový AppImage a tento systém nedokáže spouštět 32bitové programy.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 není soubor AppImage; nic nebylo smazáno.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImage typu %1 nespouští žádná obslužná rutina, ne Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImage typu %1 spouští %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImage typu %1 spouští %2 (%3), ne Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>vypnuto: AppImage nespouští žádná obslužná rutina</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Položka desktop tohoto AppImage nepopisuje aplikaci („Type“) a nelze ji integrovat.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>Položka desktop tohoto AppImage obsahuje příkaz („Exec“), který prostředí nedokážou přečíst, a nelze ji integrovat.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage %1 je neúplný: jeho obraz souborového systému se do souboru nevejde, možná bylo stahování přerušeno.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage nebyl integrován a byl přesunut zpět do %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>vrátit verzi nahrazenou aktualizací</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Vrátí verzi integrovaného AppImage, kterou nahradila jeho poslední aktualizace, i s její položkou v nabídce; nyní nahrazená verze se uchová místo ní, takže druhé vrácení se k ní vrátí.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: předchozí verze je zpět jako %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: aktualizováno na %2, nyní v %3 (%4 % převzato ze starého souboru, staženo %5)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Je vypnutý nastavením enable_daemon = false v konfiguračním souboru.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Spuštění hned teď: %1 (spouští se také sám při každém přihlášení)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Použití: Skiffmate [&lt;AppImage&gt; [argumenty...]]

Spustí AppImage a předtím nabídne jeho integraci do systému.
Bez argumentů otevře okno s integrovanými AppImage a nastavením.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Nastavení Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrace</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Složka pro integrované AppImage:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procházet…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Při prvním spuštění se zeptat, zda AppImage přesunout do této složky</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Spouštět službu, která automaticky integruje AppImage ve sledovaných složkách</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Sledované složky</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Sledovat složku „Applications“ připojených souborových systémů</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Další sledované složky:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Přidat…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Cíl %1 nelze vytvořit. Zvolte jinou složku.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Nastavení nelze uložit do %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Zvolte složku pro integrované AppImage</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Zvolte složku ke sledování</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Podpis: ověřování…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Podpis: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>podepsáno klíčem %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>neplatný podpis</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>nepodepsáno</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Současná verze: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Hledání aktualizací...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Čekání...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Zrušeno; AppImage nebyl změněn.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nová verze: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Je k dispozici aktualizace.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Již aktuální.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Selhalo: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Aktualizováno na %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Aktualizovat vše</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Zrušit vše</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizace...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Hledání aktualizací...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Dostupné aktualizace: %1 z %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Aktualizováno: %1, aktuální: %2, selhalo: %3</translation>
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
        <translation>Hledání aktualizací...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Nebyly nalezeny žádné aktualizace</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Nebyly nalezeny informace o aktualizacích</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>V AppImage nebyly nalezeny informace o aktualizacích:
%1

Tento AppImage nepodporuje aktualizace. Požádejte autory, aby do něj vložili informace o aktualizacích a umožnili tak snadnou aktualizaci.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Hledání aktualizací selhalo</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 je aktuální.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Aktualizace pro %1 nelze vyhledat:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Obnovit předchozí verzi</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 je nainstalována.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Nová verze byla uložena jako:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Předchozí verze byla uchována jako:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualizace proběhla úspěšně</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Předchozí verzi nelze obnovit</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Předchozí verze obnovena</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 je zpět.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Předchozí verze je zpět jako:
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
        <translation>Je k dispozici aktualizace</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Je k dispozici nová verze %1.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Jsou k dispozici aktualizace</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Aktualizovat vše</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 je k dispozici</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 je k dispozici; máte %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Aktualizace pro %1 a %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Aktualizace pro %1, %2 a %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Aktualizace pro %1, %2 a další (%3)</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>je k dispozici aktualizace</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>aktualizace k dispozici: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aktuální</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>bez informací o aktualizacích</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>nepodporované informace o aktualizacích</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>zrušeno</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>kontrola selhala</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>podepsáno klíčem %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>neplatný podpis</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>nepodepsáno</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>aktualizováno</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>aktualizováno na %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>aktualizace zrušena</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>aktualizace odmítnuta: podepsána jiným klíčem</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>aktualizace selhala</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Novou verzi nelze přesunout do %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Položku nabídky pro %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Žádná předchozí verze %1 není uchována.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 již existuje; předchozí verze nebyla obnovena.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Předchozí verzi nelze obnovit.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Aktualizovat AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Aktualizace pro %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Současná verze: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Spustit aktualizovaný AppImage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, změněno %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, vydáno %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nová verze: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Je k dispozici aktualizace.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Tento AppImage je aktuální.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Tento AppImage neobsahuje informace o aktualizacích.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Hledání aktualizací selhalo: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Zahajuje se stahování...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 z %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Nová verze byla uložena jako:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage má nyní verzi %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Předchozí verze byla uchována jako:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualizace proběhla úspěšně</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Není k dispozici žádná aktualizace</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage je již aktuální.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizace selhala</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage nebyl změněn.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Ruší se...</translation>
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
        <translation>Nová verze %1 je podepsána jiným klíčem než verze, kterou máte.

Vaše verze je podepsána klíčem:
%2

Nová verze je podepsána klíčem:
%3

Aktualizujte jen tehdy, pokud víte, že vydavatel změnil klíče. Přesto aktualizovat?</translation>
    </message>
</context>
</TS>
