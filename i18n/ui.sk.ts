<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>súbor chýba</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>neskontrolované</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>kontroluje sa…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umiestnenie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizácie</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>aktualizuje sa… %1 %</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>aktualizuje sa…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>zatiaľ neznáme</translation>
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
        <translation>%1 sa nepodarilo presunúť do %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Položku ponuky pre %1 sa nepodarilo zapísať.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Spustiť AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Bol by presunutý do:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Spustiť raz</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integrovať a spustiť</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Neznáma verzia</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzia %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Tento AppImage ešte nie je integrovaný do systému. Integrácia ho presunie do priečinka uvedeného nižšie a pridá ho do ponuky aplikácií.</translation>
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
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Odstrániť z ponuky</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Skontrolovať aktualizácie</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Aktualizovať všetky</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavenia…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Integrované AppImage</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Spustiť službu</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Zatiaľ nie sú integrované žiadne AppImage. Otvorte AppImage a integrujte ju, alebo ju vložte do %1, kým beží služba.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Služba: beží (proces %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Služba: nebeží</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Služba: vypnutá</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>%1 sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Priečinok %1 sa nepodarilo otvoriť.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Aktualizáciu %1 sa nepodarilo spustiť: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Nie sú k dispozícii žiadne aktualizácie.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Položku ponuky pre %1 sa nepodarilo odstrániť.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Chcete presunúť %1 do koša? Odstráni sa aj jeho položka v ponuke.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Presunúť do koša</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Kôš nemôže prijať %1: %2
Chcete ho natrvalo vymazať?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 sa nepodarilo odstrániť: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Hľadajú sa aktualizácie…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Dostupné aktualizácie: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Službu sa nepodarilo spustiť: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Cieľ zmenený</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImage integrované v starom cieli %1: %2

Chcete ich presunúť do %3 aj s ich položkami ponuky?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Tieto AppImage zostávajú v starom cieli so svojimi položkami ponuky:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Zrušiť aktualizáciu</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použitie: %1</translation>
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
        <translation>Nepodarilo sa načítať preklady súborov desktop:
Súbor sa nepodarilo otvoriť na čítanie:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Nepodarilo sa načítať preklady súborov desktop:
Neplatná syntax:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Súbor %1 patrí inému používateľovi: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Problém s oprávneniami</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Nenašiel sa vhodný program na získanie oprávnení, prerušené</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Program na získanie oprávnení zlyhal s návratovým kódom %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Na potvrdenie napíšte „áno“ (%1): </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>áno</translation>
    </message>
    <message>
        <source>y</source>
        <translation>á</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage sa nenašiel</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage %1 už neexistuje. Jeho položka ponuky bola odstránená.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Bez obrazovky alebo terminálu sa nedá spýtať, či odstrániť %1; nič nebolo odstránené.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Chcete ho odstrániť ako jeho vlastník?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Odstrániť tento AppImage?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Odstrániť natrvalo?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Kôš nemôže prijať %1:
%2

Odstrániť ho namiesto toho natrvalo? Túto akciu nemožno vrátiť späť.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Odstrániť natrvalo</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 sa nepodarilo odstrániť: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – odstránenie</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Presunie integrovaný AppImage do koša a odstráni jeho položku ponuky</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Cesta k AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Aktualizuje AppImage po integrácii do pracovného prostredia, na použitie v distribúciách Linuxu</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Aktualizácia Skiffmate</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Chyba: súbor alebo priečinok neexistuje: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Nie je to AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integruje do pracovného prostredia AppImage zo sledovaných priečinkov, keď v nich pribudnú alebo z nich zmiznú, a oznamuje ich aktualizácie.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Zaznamenávať každý krok.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Počkať, kým sa nový súbor počas tejto doby nezmení, a až potom ho integrovať.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milisekundy</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Zistí, či sú dostupné aktualizácie, bez ich sťahovania. V termináli zobrazí tabuľku, inak riadky oddelené tabulátormi (cesta, stav, súčasná verzia, nová verzia).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>sú dostupné aktualizácie (a žiadna kontrola nezlyhala)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Hľadanie aktualizácií: %1 z %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>prerušené</translation>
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
        <translation>SÚČASNÁ</translation>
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
        <translation>Žiadny integrovaný AppImage neobsahuje informácie o aktualizáciách.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Odstráni položky ponuky a ikony integrovaných AppImage, ktoré už neexistujú, a pre každý vypíše riadok.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup neprijíma žiadne argumenty</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>prerušené (Ctrl-C); nič nezostalo urobené napoly</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Návratový kód:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>úspech</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>chyba (hlásená na štandardný chybový výstup)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>nesprávne použitie</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Zobraziť tohto pomocníka.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Skúste „%1 %2 --help“.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 už existuje a zostal nedotknutý (na nahradenie použite --force)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>%1 sa nepodarilo nahradiť</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>nepodarilo sa ho presunúť ani skopírovať do %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integruje AppImage do pracovného prostredia bez pýtania: každý presunie do cieľa integrácie (alebo vytvorí kópiu, ak ho nemožno presunúť) a pridá jeho položku ponuky a ikony. AppImage, ktoré sú v cieli alebo v sledovanom priečinku, zostanú na svojom mieste.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Nahradiť súbor, ktorý už zaberá cieľovú cestu.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>nebol zadaný žiadny AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: súbor neexistuje</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: nie je to AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: položku ponuky sa nepodarilo nainštalovať</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Integrovaný %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Integrovaný %1 ako kópia v %2 (originál sa nepodarilo presunúť)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Integrovaný %1, presunutý do %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Vypíše integrované AppImage.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list neprijíma žiadne argumenty</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NÁZOV</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERZIA</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>AKTUALIZÁCIE</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>CESTA</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(súbor chýba)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integrovať AppImage do ponuky pracovného prostredia</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>odstrániť položky ponuky, súbory ponechať</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>presunúť AppImage do koša a odstrániť ich položky ponuky</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>vypísať integrované AppImage</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>zistiť dostupnosť aktualizácií</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>aktualizovať AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>odstrániť položky ponuky AppImage, ktoré už neexistujú</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>zobraziť, ako je Skiffmate nastavený</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Použitie: %1 &lt;príkaz&gt; [voľby] [argumenty]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Spravuje AppImage z terminálu: integrácia do pracovného prostredia, aktualizácie, upratovanie.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Príkazy:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Zobraziť tohto pomocníka; „%1 &lt;príkaz&gt; --help“ zobrazí pomocníka k príkazu.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Zobraziť verziu.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>len „check“: sú dostupné aktualizácie</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznáma voľba %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>neznámy príkaz „%1“</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Skúste „%1 --help“.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>kontroluje sa...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čaká sa</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>zostáva %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1 % znovu použité</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Odstráni AppImage rovnako ako „Odstrániť tento AppImage“ v ponuke: každý súbor sa presunie do koša a jeho položka ponuky a ikony sa odstránia. Najprv sa spýta, ak nie je zadané --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Nepýtať sa na potvrdenie.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>bez potvrdenia sa nič neodstráni: nie je k dispozícii terminál, kde by sa dalo spýtať (použite --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Bude presunutý do koša.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Ponechaný %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 sa nedá presunúť do koša. Odstrániť ho natrvalo?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Odstránený %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 presunutý do koša</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 už neexistuje; jeho položka ponuky bola odstránená</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: jeho systém súborov nemá kôš; nebol odstránený</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: nepodarilo sa presunúť do koša: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Zobrazí, ako je Skiffmate nastavený: registráciu jeho interpretera v binfmt_misc a všetkých ďalších obslužných programov AppImage, spúšťač, službu, konfiguračný súbor a sledované priečinky.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Vypísať jeden objekt JSON namiesto textu.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status neprijíma žiadne argumenty</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>nie je k dispozícii (nie je pripojený v %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>interpreter Skiffmate nie je zaregistrovaný</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>zapnutý</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>vypnutý</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>iný obslužný program AppImage %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Spúšťač %1 nainštalovaný: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Služba beží: áno (proces %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Služba beží: nie</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Konfiguračný súbor: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (zatiaľ nevytvorený; platia predvolené hodnoty)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Cieľ integrácie: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Sledované priečinky:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (neexistuje)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Každý integrovaný AppImage, ktorý obsahuje informácie o aktualizáciách.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Spracúvať naraz najviac N AppImage (1 až %1, predvolene %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs vyžaduje číslo od 1 do %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>zadajte AppImage alebo --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>zadajte AppImage alebo --all, nie oboje</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[Á/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[á/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Odstráni položky ponuky a ikony AppImage; samotné súbory zostanú.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: nie je integrovaný</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: položku ponuky sa nepodarilo odstrániť</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Odstránená položka ponuky %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: už je aktuálny</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: zrušené</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: aktualizovaný na %2 (%3 % znovu použité zo starého súboru, stiahnuté %4)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>stará verzia je uchovaná ako %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: zrušené; AppImage sa nezmenil</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Aktualizuje AppImage a sťahuje len zmenené časti, ak to server umožňuje. V termináli zobrazuje indikátory priebehu, inak jeden riadok pre každý AppImage. Ctrl-C čisto zruší: staré súbory zostanú bez zmeny a nič nezostane stiahnuté napoly.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>prerušené; ešte neaktualizované AppImage zostali bez zmeny</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Nie je to bežný súbor: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 sa nedá otvoriť: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>%1 sa nepodarilo spustiť: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>AppImage sa nepodarilo integrovať. Chcete ho napriek tomu raz spustiť?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Spustiť raz</translation>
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
        <translation>Volanie stat() pre cestu zlyhalo:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>AppImage sa nepodarilo zaregistrovať v systéme pomocou libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Integrovaný súbor desktop sa nenašiel</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Súbor desktop sa nepodarilo načítať:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage obsahuje neplatný súbor desktop</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Názov súboru obsahuje riadiaci znak (napríklad koniec riadka), ktorý položka desktop nemôže obsahovať:
%1
Premenujte, prosím, súbor.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Názov súboru nie je platné UTF-8:
%1
Premenujte, prosím, súbor.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Položka desktop tohto AppImage je väčšia ako %1 KiB a nemožno ju integrovať.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Položka desktop tohto AppImage neobsahuje žiadny príkaz na spustenie („Exec“) a nemožno ju integrovať.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Akcia „%1“ v položke desktop tohto AppImage neobsahuje žiadny príkaz na spustenie („Exec“) a nemožno ju integrovať.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>AppImage s rovnakým názvom súboru už bol integrovaný.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Chcete prepísať existujúci AppImage?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Voľba Nie spustí AppImage raz a systém ponechá v súčasnom stave.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>AppImage sa nepodarilo presunúť do cieľového umiestnenia.
Skúsiť ho namiesto toho skopírovať?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Vypíše pole JSON s jedným objektom pre každý AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>PODPIS</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Vypíše pole JSON s jedným objektom pre každý AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>nastaviť, kde sa zverejňujú AppImage bez informácií o aktualizáciách</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set vyžaduje AppImage a zdroj</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: aktualizácie prichádzajú z %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: nie je nastavený žiadny zdroj vydaní</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ZDROJ</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Nie je nastavený žiadny zdroj vydaní.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: zdroj vydaní odstránený</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: vypíše pole JSON s jedným objektom pre každý zdroj: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>zadajte set, show alebo clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>neznáma akcia „%1“; zadajte set, show alebo clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>nová verzia je podpísaná kľúčom %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>nová verzia nie je podpísaná</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Ak vydavateľ oznámil nový podpisový kľúč, aktualizujte znova s %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Prijať novú verziu podpísanú iným kľúčom ako nainštalovaná verzia. Bez tejto voľby sa podpísaný AppImage nahradí len verziou podpísanou rovnakým kľúčom.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>nedá sa zapísať %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 obsahuje vlastné informácie o aktualizáciách (%2), ktoré majú prednosť</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Nastaví, zobrazí alebo odstráni, kde sa zverejňujú nové verzie AppImage bez informácií o aktualizáciách. SOURCE je github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] alebo forgejo:HOST/OWNER/REPO[/PATTERN]. Zdroj zostáva pri aplikácii aj po aktualizáciách a premenovaní.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Zobraziť na štandardnom chybovom výstupe aj to, čo hlásia libappimage a nástroje vyrovnávacej pamäte pracovného prostredia.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 je 32-bitový AppImage a tento systém nedokáže spúšťať 32-bitové programy.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 nie je súbor AppImage; nič nebolo vymazané.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImage typu %1 nespúšťa žiadna obslužná rutina, nie Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImage typu %1 spúšťa %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImage typu %1 spúšťa %2 (%3), nie Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>vypnuté: AppImage nespúšťa žiadna obslužná rutina</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Položka desktop tohto AppImage neopisuje aplikáciu („Type“) a nemožno ju integrovať.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>Položka desktop tohto AppImage obsahuje príkaz („Exec“), ktorý prostredia nedokážu prečítať, a nemožno ju integrovať.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage %1 je neúplný: jeho obraz súborového systému sa do súboru nezmestí, možno bolo sťahovanie prerušené.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage nebol integrovaný a bol presunutý späť do %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>vrátiť verziu nahradenú aktualizáciou</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Vráti verziu integrovaného AppImage, ktorú nahradila jeho posledná aktualizácia, aj s jej položkou v ponuke; teraz nahradená verzia sa uchová namiesto nej, takže druhé vrátenie sa k nej vráti.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: predchádzajúca verzia je späť ako %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: aktualizované na %2, teraz v %3 (%4 % prevzaté zo starého súboru, stiahnuté %5)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Je vypnutý nastavením enable_daemon = false v konfiguračnom súbore.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Spustenie hneď teraz: %1 (spúšťa sa aj sám pri každom prihlásení)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Použitie: Skiffmate [&lt;AppImage&gt; [argumenty...]]

Spustí AppImage a predtým ponúkne jeho integráciu do systému.
Bez argumentov otvorí okno s integrovanými AppImage a nastaveniami.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Nastavenia Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrácia</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Priečinok pre integrované AppImage:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Prehľadávať…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Pri prvom spustení sa spýtať, či AppImage presunúť do tohto priečinka</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Spúšťať službu, ktorá automaticky integruje AppImage v sledovaných priečinkoch</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Sledované priečinky</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Sledovať priečinok „Applications“ pripojených systémov súborov</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Ďalšie sledované priečinky:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Pridať…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Cieľ %1 nemožno vytvoriť. Vyberte iný priečinok.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Nastavenia sa nepodarilo uložiť do %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Vyberte priečinok pre integrované AppImage</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Vyberte priečinok na sledovanie</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Podpis: overuje sa…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Podpis: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>podpísané kľúčom %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>neplatný podpis</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>nepodpísané</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Súčasná verzia: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Hľadanie aktualizácií...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Čaká sa...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Zrušené; AppImage sa nezmenil.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nová verzia: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Je dostupná aktualizácia.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Už je aktuálna.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Zlyhalo: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Aktualizované na %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Aktualizovať všetky</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Zrušiť všetko</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizuje sa...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Hľadajú sa aktualizácie...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Dostupné aktualizácie: %1 z %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Aktualizované: %1, aktuálne: %2, zlyhalo: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Hľadanie aktualizácií...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Nenašli sa žiadne aktualizácie</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Nenašli sa informácie o aktualizáciách</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>V AppImage sa nenašli informácie o aktualizáciách:
%1

Tento AppImage nepodporuje aktualizácie. Požiadajte autorov, aby doň vložili informácie o aktualizáciách a umožnili tak jednoduchú aktualizáciu.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Hľadanie aktualizácií zlyhalo</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 je aktuálna.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Aktualizácie pre %1 sa nedajú vyhľadať:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Obnoviť predchádzajúcu verziu</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 je nainštalovaná.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Nová verzia bola uložená ako:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Predchádzajúca verzia bola uchovaná ako:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualizácia bola úspešná</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Predchádzajúcu verziu nemožno obnoviť</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Predchádzajúca verzia obnovená</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 je späť.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Predchádzajúca verzia je späť ako:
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
        <translation>Dostupná aktualizácia</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Je dostupná nová verzia %1.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Dostupné aktualizácie</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Aktualizovať všetky</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 je k dispozícii</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 je k dispozícii; máte %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Aktualizácie pre %1 a %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Aktualizácie pre %1, %2 a %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Aktualizácie pre %1, %2 a ďalšie (%3)</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>dostupná aktualizácia</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>aktualizácia k dispozícii: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aktuálny</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>bez informácií o aktualizáciách</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>nepodporované informácie o aktualizáciách</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>zrušené</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>kontrola zlyhala</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>podpísané kľúčom %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>neplatný podpis</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>nepodpísané</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>aktualizované</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>aktualizované na %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>aktualizácia zrušená</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>aktualizácia odmietnutá: podpísaná iným kľúčom</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>aktualizácia zlyhala</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Novú verziu nemožno presunúť do %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Položku ponuky pre %1 nemožno zapísať.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Žiadna predchádzajúca verzia %1 nie je uchovaná.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 už existuje; predchádzajúca verzia nebola obnovená.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Predchádzajúcu verziu nemožno obnoviť.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Aktualizovať AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Aktualizácia pre %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Súčasná verzia: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Spustiť aktualizovaný AppImage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, zmenené %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, vydané %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nová verzia: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Je dostupná aktualizácia.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Tento AppImage je aktuálny.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Tento AppImage neobsahuje informácie o aktualizáciách.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Hľadanie aktualizácií zlyhalo: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Spúšťa sa sťahovanie...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 z %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Nová verzia bola uložená ako:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage má teraz verziu %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Predchádzajúca verzia bola uchovaná ako:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualizácia bola úspešná</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Nie je dostupná žiadna aktualizácia</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage je už aktuálny.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizácia zlyhala</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage sa nezmenil.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Ruší sa...</translation>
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
        <translation>Nová verzia %1 je podpísaná iným kľúčom ako verzia, ktorú máte.

Vaša verzia je podpísaná kľúčom:
%2

Nová verzia je podpísaná kľúčom:
%3

Aktualizujte len vtedy, ak viete, že vydavateľ zmenil kľúče. Napriek tomu aktualizovať?</translation>
    </message>
</context>
</TS>
