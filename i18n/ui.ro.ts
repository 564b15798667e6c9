<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>fișier lipsă</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>neverificat</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>se verifică…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locație</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizări</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>se actualizează… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>se actualizează…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>încă necunoscut</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Semnătură</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 nu a putut fi mutat în %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Intrarea de meniu pentru %1 nu a putut fi scrisă.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Rulează AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Ar fi mutat în:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Rulează o dată</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integrează și rulează</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versiune necunoscută</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Acest AppImage nu este încă integrat în sistem. Integrarea îl mută în dosarul de mai jos și îl adaugă în meniul de aplicații.</translation>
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
        <translation>Rulează</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Deschide dosarul</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Elimină din meniu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Caută actualizări acum</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Actualizează tot</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Setări…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrează</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>AppImage-uri integrate</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Pornește serviciul</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Încă nu este integrat niciun AppImage. Deschideți un AppImage pentru a-l integra sau puneți-l în %1 cât timp serviciul rulează.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Serviciu: rulează (procesul %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Serviciu: nu rulează</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Serviciu: oprit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>%1 nu a putut fi rulat.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Dosarul %1 nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Actualizarea pentru %1 nu a putut fi pornită: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Nu există actualizări disponibile.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Intrarea din meniu pentru %1 nu a putut fi eliminată.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Doriți să mutați %1 la coșul de gunoi? Intrarea sa din meniu va fi eliminată și ea.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mută la coșul de gunoi</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Coșul de gunoi nu poate primi %1: %2
Doriți să îl ștergeți definitiv?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 nu a putut fi șters: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Se caută actualizări…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Actualizări disponibile: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Serviciul nu a putut fi pornit: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Destinație schimbată</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImage-uri integrate în destinația veche %1: %2

Doriți să le mutați în %3 împreună cu intrările lor de meniu?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Aceste AppImage-uri rămân în destinația veche cu intrările lor de meniu:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Anulează actualizarea</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizare: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Nu s-au putut citi traducerile fișierelor desktop:
Fișierul nu a putut fi deschis pentru citire:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Nu s-au putut citi traducerile fișierelor desktop:
Sintaxă nevalidă:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Fișierul %1 aparține altui utilizator: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Problemă de permisiuni</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Nu s-a găsit niciun program potrivit pentru obținerea permisiunilor, se renunță</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Programul pentru obținerea permisiunilor a eșuat cu codul de ieșire %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Tastați „da” pentru a confirma (%1): </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>da</translation>
    </message>
    <message>
        <source>y</source>
        <translation>d</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage-ul nu a fost găsit</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>AppImage-ul %1 nu mai există. Intrarea lui de meniu a fost eliminată.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Fără ecran sau terminal nu se poate întreba dacă %1 trebuie șters; nu s-a șters nimic.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Doriți să-l ștergeți ca proprietar al lui?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Ștergeți acest AppImage?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Ștergeți definitiv?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Coșul de gunoi nu poate primi %1:
%2

Îl ștergeți definitiv în schimb? Acțiunea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Șterge definitiv</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 nu a putut fi șters: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – ștergere</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Mută un AppImage integrat la coșul de gunoi și îi elimină intrarea de meniu</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Calea către AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Actualizează AppImage-urile după integrarea în mediul desktop, pentru distribuțiile Linux</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Actualizare Skiffmate</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Eroare: fișierul sau directorul nu există: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Nu este un AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integrează în mediul desktop AppImage-urile din dosarele urmărite pe măsură ce apar și dispar și anunță actualizările lor.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Înregistrează fiecare pas în jurnal.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Așteaptă ca un fișier nou să rămână nemodificat atât timp înainte de a-l integra.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milisecunde</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Verifică dacă sunt disponibile actualizări, fără a le descărca. Într-un terminal afișează un tabel, altfel rânduri separate prin tabulatori (cale, stare, versiune curentă, versiune nouă).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>sunt disponibile actualizări (și nicio verificare nu a eșuat)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Se caută actualizări: %1 din %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>întrerupt</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STARE</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>CURENTĂ</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DISPONIBILĂ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Niciun AppImage integrat nu conține informații de actualizare.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Elimină intrările de meniu și pictogramele AppImage-urilor integrate care nu mai există, afișând câte un rând pentru fiecare.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup nu acceptă argumente</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>întrerupt (Ctrl-C); nimic nu a rămas făcut pe jumătate</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Cod de ieșire:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>succes</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>o eroare (raportată la ieșirea de erori standard)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>utilizare greșită</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afișează acest ajutor.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Încercați „%1 %2 --help”.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 există deja și a fost lăsat neatins (folosiți --force pentru a-l înlocui)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>%1 nu a putut fi înlocuit</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>nu a putut fi nici mutat, nici copiat în %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integrează AppImage-uri în mediul desktop fără a întreba: îl mută pe fiecare în destinația de integrare (o copie, când nu poate fi mutat) și adaugă intrarea de meniu și pictogramele lui. AppImage-urile aflate în destinație sau într-un dosar urmărit rămân unde sunt.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Înlocuiește un fișier care ocupă deja calea de destinație.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>niciun AppImage indicat</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: fișierul nu există</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: nu este un AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: intrarea de meniu nu a putut fi instalată</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 a fost integrat</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1 a fost integrat ca o copie în %2 (originalul nu a putut fi mutat)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 a fost integrat, mutat în %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Listează AppImage-urile integrate.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list nu acceptă argumente</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NUME</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSIUNE</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ACTUALIZĂRI</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>CALE</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(fișier lipsă)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integrează AppImage-uri în meniul mediului desktop</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>elimină intrările de meniu, păstrează fișierele</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>mută AppImage-uri la coșul de gunoi și elimină intrările lor de meniu</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>listează AppImage-urile integrate</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>caută actualizări</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>actualizează AppImage-uri</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>elimină intrările de meniu ale AppImage-urilor care nu mai există</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>arată cum este configurat Skiffmate</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Utilizare: %1 &lt;comandă&gt; [opțiuni] [argumente]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Gestionează AppImage-uri dintr-un terminal: integrare în mediul desktop, actualizări, curățenie.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comenzi:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opțiuni:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Afișează acest ajutor; „%1 &lt;comandă&gt; --help” îl afișează pe al unei comenzi.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afișează versiunea.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>doar „check”: sunt disponibile actualizări</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opțiune necunoscută %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comandă necunoscută „%1”</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Încercați „%1 --help”.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>se verifică...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>în așteptare</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>au mai rămas %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% refolosit</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Șterge AppImage-uri la fel ca „Șterge acest AppImage” din meniu: fiecare fișier este mutat la coșul de gunoi, iar intrarea de meniu și pictogramele lui sunt eliminate. Întreabă mai întâi, dacă nu este dat --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Nu cere confirmare.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>nu se șterge nimic fără confirmare: nu există niciun terminal în care să se întrebe (folosiți --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Va fi mutat la coșul de gunoi.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 a fost păstrat</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 nu poate fi mutat la coșul de gunoi. Îl ștergeți definitiv?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 a fost șters</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 a fost mutat la coșul de gunoi</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 nu mai există; intrarea lui de meniu a fost eliminată</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: sistemul lui de fișiere nu are coș de gunoi; nu a fost șters</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: nu a putut fi mutat la coșul de gunoi: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Arată cum este configurat Skiffmate: înregistrarea binfmt_misc a interpretorului său și a oricărui alt program de gestionare a AppImage-urilor, lansatorul, serviciul, fișierul de configurare și dosarele urmărite.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Afișează un singur obiect JSON în loc de text.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status nu acceptă argumente</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>indisponibil (nu este montat în %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>interpretorul Skiffmate nu este înregistrat</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activat</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>dezactivat</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>alt program de gestionare a AppImage-urilor %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Lansatorul %1 este instalat: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Serviciul rulează: da (procesul %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Serviciul rulează: nu</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Fișier de configurare: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (încă necreat; se aplică valorile implicite)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Destinația integrării: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Dosare urmărite:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (nu există)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Fiecare AppImage integrat care conține informații de actualizare.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Lucrează cu cel mult N AppImage-uri odată (între 1 și %1, implicit %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs necesită un număr între 1 și %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>indicați AppImage-uri sau --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>indicați AppImage-uri sau --all, nu pe amândouă</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[D/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[d/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Elimină intrările de meniu și pictogramele AppImage-urilor; fișierele rămân.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: nu este integrat</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: intrarea de meniu nu a putut fi eliminată</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Intrarea de meniu a lui %1 a fost eliminată</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: este deja la zi</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: anulat</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: actualizat la %2 (%3% refolosit din fișierul vechi, %4 descărcați)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>versiunea veche este păstrată ca %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: anulat; AppImage-ul nu a fost modificat</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Actualizează AppImage-uri, descărcând doar părțile care s-au schimbat, acolo unde serverul permite. Într-un terminal afișează bare de progres, altfel câte un rând pentru fiecare AppImage. Ctrl-C anulează curat: fișierele vechi rămân cum erau și nu rămâne nimic descărcat pe jumătate.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>întrerupt; AppImage-urile neactualizate încă au rămas cum erau</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Nu este un fișier obișnuit: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 nu poate fi deschis: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>%1 nu a putut fi rulat: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>AppImage-ul nu a putut fi integrat. Doriți totuși să-l rulați o dată?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Rulează o dată</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Fereastra de configurări necesită un ecran grafic.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Apelul stat() a eșuat pentru calea:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>AppImage-ul nu a putut fi înregistrat în sistem prin libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Fișierul desktop integrat nu a fost găsit</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Fișierul desktop nu a putut fi încărcat:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage-ul are un fișier desktop nevalid</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Numele fișierului conține un caracter de control (de exemplu un salt la linie nouă), pe care o intrare desktop nu îl poate conține:
%1
Redenumiți fișierul.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Numele fișierului nu este UTF-8 valid:
%1
Redenumiți fișierul.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Intrarea desktop a AppImage-ului depășește %1 KiB și nu poate fi integrată.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Intrarea desktop a AppImage-ului nu are nicio comandă de rulat („Exec”) și nu poate fi integrată.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Acțiunea „%1” din intrarea desktop a AppImage-ului nu are nicio comandă de rulat („Exec”) și nu poate fi integrată.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Un AppImage cu același nume de fișier a fost deja integrat.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Doriți să suprascrieți AppImage-ul existent?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Dacă alegeți Nu, AppImage-ul va rula o dată, iar sistemul va rămâne neschimbat.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>AppImage-ul nu a putut fi mutat în locația de destinație.
Încercați să-l copiați în schimb?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Afișează o matrice JSON cu un obiect pentru fiecare AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>SEMNĂTURĂ</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Afișează o matrice JSON cu un obiect pentru fiecare AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>stabilește unde sunt publicate AppImage-urile fără informații de actualizare</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set necesită un AppImage și o sursă</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: actualizările vin de la %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: nu este setată nicio sursă de lansări</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SURSĂ</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Nu este setată nicio sursă de lansări.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: sursa de lansări a fost eliminată</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: afișează un tablou JSON cu un obiect pentru fiecare sursă: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>indicați set, show sau clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>acțiune necunoscută „%1”; indicați set, show sau clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>versiunea nouă este semnată de %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>versiunea nouă nu este semnată</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Dacă editorul a anunțat o nouă cheie de semnare, actualizați din nou cu %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Acceptă o versiune nouă semnată cu altă cheie decât cea instalată. Fără această opțiune, un AppImage semnat este înlocuit doar de o versiune semnată cu aceeași cheie.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>nu s-a putut scrie %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 conține propriile informații de actualizare (%2), care au prioritate</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Setează, afișează sau elimină locul unde sunt publicate versiunile noi ale unui AppImage fără informații de actualizare. SOURCE este github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] sau forgejo:HOST/OWNER/REPO[/PATTERN]. Sursa rămâne la aplicație după actualizări și redenumiri.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Afișează și pe ieșirea de eroare standard ce raportează libappimage și instrumentele de cache ale mediului desktop.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 este un AppImage pe 32 de biți, iar acest sistem nu poate rula programe pe 32 de biți.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 nu este un fișier AppImage; nu s-a șters nimic.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImage-urile de tipul %1 nu sunt rulate de niciun handler, nu de Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImage-urile de tipul %1 sunt rulate de %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImage-urile de tipul %1 sunt rulate de %2 (%3), nu de Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>dezactivat: niciun handler nu rulează AppImage-uri</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Intrarea desktop a AppImage-ului nu descrie o aplicație („Type”) și nu poate fi integrată.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>Intrarea desktop a AppImage-ului conține o comandă („Exec”) pe care mediile desktop nu o pot citi și nu poate fi integrată.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>AppImage-ul %1 este incomplet: imaginea sistemului său de fișiere nu încape în fișier, poate pentru că descărcarea a fost întreruptă.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage-ul nu a fost integrat și a fost mutat înapoi în %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>readuce versiunea înlocuită de o actualizare</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Readuce, împreună cu intrarea sa din meniu, versiunea unui AppImage integrat pe care ultima sa actualizare a înlocuit-o; versiunea înlocuită acum este păstrată în locul ei, astfel încât o a doua revenire se întoarce la ea.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: versiunea anterioară a revenit ca %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: actualizat la %2, acum în %3 (%4% refolosit din fișierul vechi, %5 descărcați)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Este oprit prin enable_daemon = false în fișierul de configurare.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Pentru a-l porni acum: %1 (pornește și singur la fiecare autentificare)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Utilizare: Skiffmate [&lt;AppImage&gt; [argumente...]]

Rulează AppImage-ul, oferind mai întâi integrarea lui în sistem.
Fără argumente, deschide fereastra cu AppImage-urile integrate și setările.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Configurări Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrare</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Dosarul pentru AppImage-urile integrate:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Răsfoiește…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Întreabă dacă un AppImage trebuie mutat acolo la prima rulare</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Rulează serviciul care integrează automat AppImage-urile din dosarele urmărite</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Dosare urmărite</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Urmărește dosarul „Applications” al sistemelor de fișiere montate</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Dosare suplimentare de urmărit:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Adaugă…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Destinația %1 nu poate fi creată. Alegeți alt dosar.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Configurările nu au putut fi salvate în %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Alegeți dosarul pentru AppImage-urile integrate</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Alegeți un dosar de urmărit</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Semnătură: se verifică…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Semnătură: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>semnat de %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>semnătură nevalidă</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>nesemnat</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Versiunea curentă: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Se caută actualizări...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Se așteaptă...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Anulat; AppImage-ul nu a fost modificat.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Versiune nouă: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Este disponibilă o actualizare.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Deja actualizat.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Eșuat: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 din %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Actualizat la %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Actualizează tot</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Anulează tot</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Se actualizează...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Se caută actualizări...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Actualizări disponibile: %1 din %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Actualizate: %1, la zi: %2, eșuate: %3</translation>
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
        <translation>Se caută actualizări...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Nu s-au găsit actualizări</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Nu s-au găsit informații de actualizare</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Nu s-au găsit informații de actualizare în AppImage:
%1

Acest AppImage nu poate fi actualizat. Rugați autorii să includă informații de actualizare pentru o actualizare ușoară.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Căutarea actualizărilor a eșuat</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 este la zi.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Nu s-au putut căuta actualizări pentru %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Restaurează versiunea anterioară</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 este instalat.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Versiunea nouă a fost salvată ca:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Versiunea anterioară a fost păstrată ca:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Actualizare reușită</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Versiunea anterioară nu a putut fi restaurată</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Versiunea anterioară a fost restaurată</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 a revenit.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Versiunea anterioară a revenit ca:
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
        <translation>Actualizare disponibilă</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Este disponibilă o versiune nouă a %1.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Actualizări disponibile</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Actualizează tot</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 este disponibil</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 este disponibil; aveți %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Actualizări pentru %1 și %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Actualizări pentru %1, %2 și %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Actualizări pentru %1, %2 și încă %3</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>actualizare disponibilă</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>actualizare disponibilă: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>la zi</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>fără informații de actualizare</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>informații de actualizare nesuportate</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulat</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>verificarea a eșuat</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>semnat de %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>semnătură nevalidă</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>nesemnat</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>actualizat</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>actualizat la %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>actualizare anulată</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>actualizare refuzată: semnată cu altă cheie</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>actualizarea a eșuat</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Versiunea nouă nu a putut fi mutată în %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Intrarea din meniu pentru %1 nu a putut fi scrisă.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Nu este păstrată nicio versiune anterioară a %1.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 există deja; versiunea anterioară nu a fost restaurată.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Versiunea anterioară nu a putut fi restaurată.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Actualizare AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Actualizare pentru %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Versiunea curentă: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Rulează AppImage-ul actualizat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, modificat la %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, publicat la %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Versiune nouă: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Este disponibilă o actualizare.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Acest AppImage este la zi.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Acest AppImage nu conține informații de actualizare.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Căutarea actualizărilor a eșuat: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Se pornește descărcarea...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 din %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Versiunea nouă a fost salvată ca:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage-ul are acum versiunea %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Versiunea anterioară a fost păstrată ca:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Actualizare reușită</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Nicio actualizare disponibilă</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage-ul este deja la zi.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Actualizarea a eșuat</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage-ul nu a fost modificat.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Se anulează...</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Semnătură: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>Noua versiune a %1 este semnată cu altă cheie decât versiunea pe care o aveți.

Versiunea dumneavoastră este semnată de:
%2

Noua versiune este semnată de:
%3

Actualizați doar dacă știți că editorul și-a schimbat cheile. Actualizați oricum?</translation>
    </message>
</context>
</TS>
