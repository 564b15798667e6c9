<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>λείπει το αρχείο</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>δεν ελέγχθηκε</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>έλεγχος…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ενημερώσεις</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>ενημέρωση… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>ενημέρωση…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>δεν είναι ακόμη γνωστό</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Υπογραφή</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Δεν ήταν δυνατή η μετακίνηση του %1 στο %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της καταχώρισης μενού του %1.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Εκτέλεση AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Θα μετακινηθεί στη θέση:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Εκτέλεση μία φορά</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Ενσωμάτωση και εκτέλεση</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Άγνωστη έκδοση</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Αυτό το AppImage δεν έχει ενσωματωθεί ακόμη στο σύστημά σας. Η ενσωμάτωση το μετακινεί στον παρακάτω φάκελο και το προσθέτει στο μενού εφαρμογών.</translation>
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
        <translation>Εκτέλεση</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Αφαίρεση από το μενού</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Έλεγχος για ενημερώσεις τώρα</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Ενημέρωση όλων</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ρυθμίσεις…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Ενσωματωμένα AppImage</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Εκκίνηση υπηρεσίας</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Δεν υπάρχουν ακόμη ενσωματωμένα AppImage. Ανοίξτε ένα AppImage για να το ενσωματώσετε ή βάλτε το στο %1 όσο τρέχει η υπηρεσία.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Υπηρεσία: εκτελείται (διεργασία %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Υπηρεσία: δεν εκτελείται</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Υπηρεσία: απενεργοποιημένη</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Δεν ήταν δυνατή η εκτέλεση του %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του φακέλου %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Δεν ήταν δυνατή η έναρξη της ενημέρωσης του %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Δεν υπάρχουν διαθέσιμες ενημερώσεις.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Δεν ήταν δυνατή η αφαίρεση της καταχώρισης μενού του %1.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Θέλετε να μετακινήσετε το %1 στα απορρίμματα; Θα αφαιρεθεί και η καταχώρισή του στο μενού.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Μετακίνηση στα απορρίμματα</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Τα απορρίμματα δεν μπορούν να δεχτούν το %1: %2
Θέλετε να διαγραφεί οριστικά;</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Έλεγχος για ενημερώσεις…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Διαθέσιμες ενημερώσεις: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση της υπηρεσίας: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Ο προορισμός άλλαξε</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImage ενσωματωμένα στον παλιό προορισμό %1: %2

Θέλετε να μετακινηθούν στο %3 μαζί με τις καταχωρίσεις μενού τους;</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Αυτά τα AppImage παραμένουν στον παλιό προορισμό με τις καταχωρίσεις μενού τους:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Ακύρωση της ενημέρωσης</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Χρήση: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Ορίσματα:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των μεταφράσεων των αρχείων desktop:
Δεν ήταν δυνατό το άνοιγμα του αρχείου για ανάγνωση:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των μεταφράσεων των αρχείων desktop:
Μη έγκυρη σύνταξη:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Το αρχείο %1 ανήκει σε άλλον χρήστη: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Πρόβλημα δικαιωμάτων</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Δεν βρέθηκε κατάλληλο βοηθητικό πρόγραμμα δικαιωμάτων, ματαίωση</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Η εκτέλεση του βοηθητικού προγράμματος δικαιωμάτων απέτυχε με κωδικό επιστροφής %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Ενημερώνει τα AppImage μετά την ενσωμάτωση στην επιφάνεια εργασίας, για χρήση από διανομές Linux</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Ενημέρωση Skiffmate</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Διαδρομή προς το AppImage</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Σφάλμα: δεν υπάρχει τέτοιο αρχείο ή κατάλογος: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Δεν είναι AppImage: %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Αποτυχία καταχώρισης του AppImage στο σύστημα μέσω libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Δεν βρέθηκε το ενσωματωμένο αρχείο desktop</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Αποτυχία φόρτωσης του αρχείου desktop:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>Το AppImage έχει μη έγκυρο αρχείο desktop</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Ένα AppImage με το ίδιο όνομα αρχείου έχει ήδη ενσωματωθεί.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Θέλετε να αντικαταστήσετε το υπάρχον AppImage;</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Αν επιλέξετε «Όχι», το AppImage θα εκτελεστεί μία φορά και το σύστημα θα μείνει όπως είναι.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Αποτυχία μετακίνησης του AppImage στη θέση προορισμού.
Να γίνει αντιγραφή του AppImage αντί γι&apos; αυτό;</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Αποτυχία κλήσης της stat() για τη διαδρομή:

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Ενσωματώνει στην επιφάνεια εργασίας τα AppImage των παρακολουθούμενων καταλόγων καθώς προστίθενται και αφαιρούνται, και ενημερώνει για τις ενημερώσεις τους.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Καταγραφή κάθε βήματος.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Αναμονή μέχρι ένα νέο αρχείο να μείνει αμετάβλητο για τόσο χρόνο πριν ενσωματωθεί.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>χιλιοστά του δευτερολέπτου</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Ελέγχει αν υπάρχουν διαθέσιμες ενημερώσεις, χωρίς να τις κατεβάζει. Σε τερματικό εμφανίζει πίνακα, αλλιώς γραμμές χωρισμένες με στηλοθέτες (διαδρομή, κατάσταση, τρέχουσα έκδοση, νέα έκδοση).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>υπάρχουν διαθέσιμες ενημερώσεις (και κανένας έλεγχος δεν απέτυχε)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Έλεγχος για ενημερώσεις: %1 από %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>διακόπηκε</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ΚΑΤΑΣΤΑΣΗ</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ΤΡΕΧΟΥΣΑ</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>ΔΙΑΘΕΣΙΜΗ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Κανένα ενσωματωμένο AppImage δεν περιέχει πληροφορίες ενημέρωσης.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Αφαιρεί τις καταχωρίσεις μενού και τα εικονίδια των ενσωματωμένων AppImage που δεν υπάρχουν πια, τυπώνοντας μια γραμμή για το καθένα.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>η cleanup δεν δέχεται ορίσματα</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>διακόπηκε (Ctrl-C)· τίποτα δεν έμεινε μισοτελειωμένο</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Κατάσταση εξόδου:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>επιτυχία</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>σφάλμα (αναφέρεται στην τυπική έξοδο σφαλμάτων)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>λανθασμένη χρήση</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Εμφάνιση αυτής της βοήθειας.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Δοκιμάστε «%1 %2 --help».</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>Το %1 υπάρχει ήδη και δεν άλλαξε (χρησιμοποιήστε --force για αντικατάσταση)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>δεν ήταν δυνατή η αντικατάσταση του %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>δεν ήταν δυνατή ούτε η μετακίνηση ούτε η αντιγραφή στο %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Ενσωματώνει AppImage στην επιφάνεια εργασίας χωρίς ερώτηση: μετακινεί το καθένα στον προορισμό ενσωμάτωσης (ή το αντιγράφει, όταν δεν μπορεί να μετακινηθεί) και προσθέτει την καταχώριση μενού και τα εικονίδιά του. Τα AppImage που βρίσκονται στον προορισμό ή σε παρακολουθούμενο κατάλογο μένουν εκεί που είναι.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Αντικατάσταση αρχείου που ήδη καταλαμβάνει τη διαδρομή προορισμού.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>δεν δόθηκε AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: δεν υπάρχει τέτοιο αρχείο</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: δεν είναι AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: δεν ήταν δυνατή η εγκατάσταση της καταχώρισης μενού</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Ενσωματώθηκε το %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Ενσωματώθηκε το %1 ως αντίγραφο στο %2 (το αρχικό δεν μπόρεσε να μετακινηθεί)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Ενσωματώθηκε το %1 και μετακινήθηκε στο %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Εμφανίζει τα ενσωματωμένα AppImage.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>η list δεν δέχεται ορίσματα</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ΟΝΟΜΑ</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>ΕΚΔΟΣΗ</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ΕΝΗΜΕΡΩΣΕΙΣ</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>ΔΙΑΔΡΟΜΗ</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(λείπει το αρχείο)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>ενσωμάτωση AppImage στο μενού της επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>αφαίρεση καταχωρίσεων μενού, διατήρηση των αρχείων</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>μετακίνηση AppImage στα απορρίμματα και αφαίρεση των καταχωρίσεων μενού τους</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>εμφάνιση των ενσωματωμένων AppImage</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>ενημέρωση AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>αφαίρεση καταχωρίσεων μενού AppImage που δεν υπάρχουν πια</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>εμφάνιση της ρύθμισης του Skiffmate</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Χρήση: %1 &lt;εντολή&gt; [επιλογές] [ορίσματα]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Διαχειρίζεται AppImage από τερματικό: ενσωμάτωση στην επιφάνεια εργασίας, ενημερώσεις, εκκαθάριση.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Εντολές:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Επιλογές:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Εμφάνιση αυτής της βοήθειας· η «%1 &lt;εντολή&gt; --help» εμφανίζει τη βοήθεια μιας εντολής.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Εμφάνιση της έκδοσης.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>μόνο για «check»: υπάρχουν διαθέσιμες ενημερώσεις</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>άγνωστη επιλογή %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>άγνωστη εντολή «%1»</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Δοκιμάστε «%1 --help».</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>έλεγχος…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>σε αναμονή</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>απομένουν %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% επαναχρησιμοποιήθηκε</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Διαγράφει AppImage όπως η επιλογή «Διαγραφή αυτού του AppImage» του μενού: κάθε αρχείο μετακινείται στα απορρίμματα και αφαιρούνται η καταχώριση μενού και τα εικονίδιά του. Ρωτά πρώτα, εκτός αν δοθεί --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Χωρίς αίτημα επιβεβαίωσης.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>δεν γίνεται διαγραφή χωρίς επιβεβαίωση: δεν υπάρχει τερματικό για την ερώτηση (χρησιμοποιήστε --yes)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Διαγραφή αυτού του AppImage;</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Θα μετακινηθεί στα απορρίμματα.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Διατηρήθηκε το %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>Το %1 δεν μπορεί να μετακινηθεί στα απορρίμματα. Να διαγραφεί οριστικά;</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Διαγράφηκε το %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>Το %1 μετακινήθηκε στα απορρίμματα</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>Το %1 δεν υπάρχει πια· η καταχώριση μενού του αφαιρέθηκε</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: το σύστημα αρχείων του δεν έχει απορρίμματα· δεν διαγράφηκε</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: δεν ήταν δυνατή η μετακίνηση στα απορρίμματα: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Δείχνει πώς είναι ρυθμισμένο το Skiffmate: την καταχώριση binfmt_misc του διερμηνέα του και κάθε άλλου χειριστή AppImage, τον εκκινητή, την υπηρεσία παρασκηνίου, το αρχείο ρυθμίσεων και τους παρακολουθούμενους καταλόγους.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Εκτύπωση ενός αντικειμένου JSON αντί για κείμενο.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>η status δεν δέχεται ορίσματα</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>μη διαθέσιμο (δεν έχει προσαρτηθεί στο %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>ο διερμηνέας του Skiffmate δεν έχει καταχωριστεί</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ενεργό</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>ανενεργό</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>άλλος χειριστής AppImage %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Εκκινητής %1 εγκατεστημένος: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Υπηρεσία παρασκηνίου σε λειτουργία: ναι (διεργασία %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Υπηρεσία παρασκηνίου σε λειτουργία: όχι</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Αρχείο ρυθμίσεων: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (δεν έχει δημιουργηθεί ακόμη· ισχύουν οι προεπιλογές)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Προορισμός ενσωμάτωσης: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Παρακολουθούμενοι κατάλογοι:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (δεν υπάρχει)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Κάθε ενσωματωμένο AppImage που περιέχει πληροφορίες ενημέρωσης.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Επεξεργασία έως N AppImage ταυτόχρονα (1 έως %1, προεπιλογή %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>η --jobs χρειάζεται αριθμό από 1 έως %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>δώστε AppImage ή --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>δώστε AppImage ή --all, όχι και τα δύο</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[Ν/ό]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[ν/Ό]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Αφαιρεί τις καταχωρίσεις μενού και τα εικονίδια AppImage· τα ίδια τα αρχεία παραμένουν.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: δεν έχει ενσωματωθεί</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: δεν ήταν δυνατή η αφαίρεση της καταχώρισης μενού</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Αφαιρέθηκε η καταχώριση μενού του %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: ήδη ενημερωμένο</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: ακυρώθηκε</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: ενημερώθηκε στην έκδοση %2 (%3% επαναχρησιμοποιήθηκε από το παλιό αρχείο, λήψη %4)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>η παλιά έκδοση διατηρείται ως %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: ακυρώθηκε· το AppImage δεν άλλαξε</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Ενημερώνει AppImage, κατεβάζοντας μόνο τα τμήματα που άλλαξαν, όπου το επιτρέπει ο διακομιστής. Σε τερματικό εμφανίζει γραμμές προόδου, αλλιώς μία γραμμή ανά AppImage. Το Ctrl-C ακυρώνει με ασφάλεια: τα παλιά αρχεία μένουν όπως ήταν και δεν απομένει τίποτα μισοκατεβασμένο.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>διακόπηκε· τα AppImage που δεν είχαν ακόμη ενημερωθεί έμειναν όπως ήταν</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Πληκτρολογήστε «ναι» για επιβεβαίωση (%1): </translation>
    </message>
    <message>
        <source>y</source>
        <translation>ν</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>Το AppImage δεν βρέθηκε</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>Το AppImage %1 δεν υπάρχει πια. Η καταχώριση μενού του αφαιρέθηκε.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Δεν είναι δυνατό να ερωτηθεί αν θα διαγραφεί το %1 χωρίς οθόνη ή τερματικό· δεν διαγράφηκε τίποτα.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Θέλετε να το διαγράψετε ως ιδιοκτήτης του;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Οριστική διαγραφή;</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Τα απορρίμματα δεν μπορούν να δεχτούν το %1:
%2

Να διαγραφεί οριστικά αντί γι&apos; αυτό; Η ενέργεια δεν αναιρείται.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Οριστική διαγραφή</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Αφαίρεση Skiffmate</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Μετακινεί ένα ενσωματωμένο AppImage στα απορρίμματα και αφαιρεί την καταχώριση μενού του</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Δεν είναι κανονικό αρχείο: %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Δεν ήταν δυνατή η εκτέλεση του %1: %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>Το AppImage δεν ήταν δυνατό να ενσωματωθεί. Θέλετε να το εκτελέσετε μία φορά παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Εκτέλεση μία φορά</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Το παράθυρο ρυθμίσεων χρειάζεται γραφική οθόνη.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Το όνομα αρχείου περιέχει χαρακτήρα ελέγχου (όπως αλλαγή γραμμής), τον οποίο δεν μπορεί να περιέχει μια καταχώριση desktop:
%1
Μετονομάστε το αρχείο.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Το όνομα αρχείου δεν είναι έγκυρο UTF-8:
%1
Μετονομάστε το αρχείο.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Η καταχώριση desktop του AppImage είναι μεγαλύτερη από %1 KiB και δεν μπορεί να ενσωματωθεί.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Η καταχώριση desktop του AppImage δεν έχει εντολή εκτέλεσης («Exec») και δεν μπορεί να ενσωματωθεί.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Η ενέργεια «%1» της καταχώρισης desktop του AppImage δεν έχει εντολή εκτέλεσης («Exec») και δεν μπορεί να ενσωματωθεί.</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Εκτύπωση πίνακα JSON με ένα αντικείμενο ανά AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>ΥΠΟΓΡΑΦΗ</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Εκτύπωση πίνακα JSON με ένα αντικείμενο ανά AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>ορισμός του πού δημοσιεύονται AppImage χωρίς πληροφορίες ενημέρωσης</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>το source set χρειάζεται ένα AppImage και μια πηγή</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: οι ενημερώσεις έρχονται από %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: δεν έχει οριστεί πηγή εκδόσεων</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ΠΗΓΗ</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Δεν έχει οριστεί πηγή εκδόσεων.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: η πηγή εκδόσεων αφαιρέθηκε</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: εκτύπωση πίνακα JSON με ένα αντικείμενο ανά πηγή: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>δώστε set, show ή clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>άγνωστη ενέργεια «%1»· δώστε set, show ή clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>η νέα έκδοση είναι υπογεγραμμένη από %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>η νέα έκδοση δεν είναι υπογεγραμμένη</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Αν ο εκδότης ανακοίνωσε νέο κλειδί υπογραφής, ενημερώστε ξανά με %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Αποδοχή νέας έκδοσης υπογεγραμμένης με διαφορετικό κλειδί από την εγκατεστημένη. Χωρίς αυτό, ένα υπογεγραμμένο AppImage αντικαθίσταται μόνο από έκδοση υπογεγραμμένη με το ίδιο κλειδί.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>αδυναμία εγγραφής του %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>Το %1 περιέχει δικές του πληροφορίες ενημέρωσης (%2), που έχουν προτεραιότητα</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Ορίζει, εμφανίζει ή αφαιρεί το πού δημοσιεύονται οι νέες εκδόσεις ενός AppImage χωρίς πληροφορίες ενημέρωσης. Το SOURCE είναι github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] ή forgejo:HOST/OWNER/REPO[/PATTERN]. Η πηγή μένει με την εφαρμογή μετά από ενημερώσεις και μετονομασίες.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Εμφάνιση επίσης στο τυπικό σφάλμα όσων αναφέρουν η libappimage και τα εργαλεία προσωρινής μνήμης της επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>Το %1 είναι AppImage 32 bit και αυτό το σύστημα δεν μπορεί να εκτελέσει προγράμματα 32 bit.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>Το %1 δεν είναι αρχείο AppImage· δεν διαγράφηκε τίποτα.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>Τα AppImage τύπου %1 δεν εκτελούνται από κανέναν χειριστή, όχι από το Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>Τα AppImage τύπου %1 εκτελούνται από το %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>Τα AppImage τύπου %1 εκτελούνται από το %2 (%3), όχι από το Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>απενεργοποιημένο: κανένας χειριστής δεν εκτελεί AppImage</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Η καταχώριση desktop του AppImage δεν περιγράφει εφαρμογή («Type») και δεν μπορεί να ενσωματωθεί.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>Η καταχώριση desktop του AppImage έχει εντολή («Exec») που τα περιβάλλοντα εργασίας δεν μπορούν να διαβάσουν και δεν μπορεί να ενσωματωθεί.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>Το AppImage %1 είναι ελλιπές: η εικόνα του συστήματος αρχείων του δεν χωρά στο αρχείο, ίσως επειδή η λήψη διακόπηκε.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>Το AppImage δεν ενσωματώθηκε και μετακινήθηκε πίσω στο %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>επαναφορά της έκδοσης που αντικατέστησε μια ενημέρωση</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Επαναφέρει, μαζί με την καταχώριση μενού της, την έκδοση ενός ενσωματωμένου AppImage που αντικατέστησε η τελευταία του ενημέρωση· η έκδοση που αντικαθίσταται τώρα φυλάσσεται στη θέση της, ώστε μια δεύτερη επαναφορά να επιστρέφει σε αυτήν.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: η προηγούμενη έκδοση επανήλθε ως %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: ενημερώθηκε σε %2, τώρα στο %3 (%4% από το παλιό αρχείο, %5 λήψη)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Είναι απενεργοποιημένη με enable_daemon = false στο αρχείο ρυθμίσεων.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Για να ξεκινήσει τώρα: %1 (ξεκινά επίσης μόνη της σε κάθε σύνδεση)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Χρήση: Skiffmate [&lt;AppImage&gt; [ορίσματα...]]

Εκτελεί το AppImage, αφού προτείνει πρώτα την ενσωμάτωσή του στο σύστημα.
Χωρίς ορίσματα ανοίγει το παράθυρο με τα ενσωματωμένα AppImage και τις ρυθμίσεις.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Ρυθμίσεις Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Ενσωμάτωση</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Φάκελος για ενσωματωμένα AppImage:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Περιήγηση…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Ερώτηση αν θα μετακινείται εκεί ένα AppImage όταν εκτελείται για πρώτη φορά</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Εκτέλεση της υπηρεσίας παρασκηνίου που ενσωματώνει αυτόματα τα AppImage των παρακολουθούμενων φακέλων</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Παρακολουθούμενοι φάκελοι</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Παρακολούθηση του φακέλου Applications στα προσαρτημένα συστήματα αρχείων</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Επιπλέον φάκελοι για παρακολούθηση:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Προσθήκη…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Ο προορισμός %1 δεν μπορεί να δημιουργηθεί. Επιλέξτε άλλον φάκελο.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων στο %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Επιλέξτε τον φάκελο για τα ενσωματωμένα AppImage</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Επιλέξτε φάκελο για παρακολούθηση</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Υπογραφή: ελέγχεται…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Υπογραφή: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>υπογεγραμμένο από %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>μη έγκυρη υπογραφή</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>χωρίς υπογραφή</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Τρέχουσα έκδοση: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Έλεγχος για ενημέρωση…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Αναμονή...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Ακυρώθηκε· το AppImage δεν άλλαξε.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Νέα έκδοση: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Υπάρχει διαθέσιμη ενημέρωση.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Ήδη ενημερωμένο.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Απέτυχε: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Ενημερώθηκε σε %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Ενημέρωση όλων</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Ακύρωση όλων</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Ενημέρωση...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Έλεγχος για ενημερώσεις...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Διαθέσιμες ενημερώσεις: %1 από %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Ενημερώθηκαν: %1, ενημερωμένα: %2, απέτυχαν: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Έλεγχος για ενημέρωση…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Δεν βρέθηκαν ενημερώσεις</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Δεν βρέθηκαν πληροφορίες ενημέρωσης</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Δεν βρέθηκαν πληροφορίες ενημέρωσης στο AppImage:
%1

Το AppImage δεν υποστηρίζει ενημέρωση. Ζητήστε από τους δημιουργούς του να ενσωματώσουν πληροφορίες ενημέρωσης, ώστε να ενημερώνεται εύκολα.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Ο έλεγχος για ενημερώσεις απέτυχε</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>Το %1 είναι ενημερωμένο.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Δεν ήταν δυνατός ο έλεγχος για ενημερώσεις του %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Επαναφορά προηγούμενης έκδοσης</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>Το %1 εγκαταστάθηκε.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Η νέα έκδοση αποθηκεύτηκε ως:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Η προηγούμενη έκδοση διατηρήθηκε ως:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Επιτυχής ενημέρωση</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Δεν ήταν δυνατή η επαναφορά της προηγούμενης έκδοσης</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Η προηγούμενη έκδοση επαναφέρθηκε</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>Το %1 επανήλθε.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Η προηγούμενη έκδοση επανήλθε ως:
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
        <translation>Διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Μια νέα έκδοση του %1 είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Διαθέσιμες ενημερώσεις</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Ενημέρωση όλων</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>Το %1 %2 είναι διαθέσιμο</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>Το %1 %2 είναι διαθέσιμο· έχετε την %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Ενημερώσεις για %1 και %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Ενημερώσεις για %1, %2 και %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Ενημερώσεις για %1, %2 και %3 ακόμη</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>διαθέσιμη ενημέρωση: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>ενημερωμένο</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>καμία πληροφορία ενημέρωσης</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>μη υποστηριζόμενες πληροφορίες ενημέρωσης</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>ακυρώθηκε</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>ο έλεγχος απέτυχε</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>υπογεγραμμένο από %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>μη έγκυρη υπογραφή</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>χωρίς υπογραφή</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>ενημερώθηκε</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>ενημερώθηκε σε %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>η ενημέρωση ακυρώθηκε</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>η ενημέρωση απορρίφθηκε: υπογεγραμμένη με άλλο κλειδί</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>η ενημέρωση απέτυχε</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Δεν ήταν δυνατή η μετακίνηση της νέας έκδοσης στο %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της καταχώρισης μενού του %1.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Δεν φυλάσσεται προηγούμενη έκδοση του %1.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>Το %1 υπάρχει ήδη· η προηγούμενη έκδοση δεν επαναφέρθηκε.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Δεν ήταν δυνατή η επαναφορά της προηγούμενης έκδοσης.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Ενημέρωση AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Ενημέρωση για το %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Τρέχουσα έκδοση: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Εκτέλεση του ενημερωμένου AppImage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Υπάρχει διαθέσιμη ενημέρωση.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Αυτό το AppImage είναι ενημερωμένο.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Αυτό το AppImage δεν περιέχει πληροφορίες ενημέρωσης.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Ο έλεγχος για ενημερώσεις απέτυχε: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Έναρξη λήψης…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 από %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Η νέα έκδοση αποθηκεύτηκε ως:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Η προηγούμενη έκδοση διατηρήθηκε ως:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Επιτυχής ενημέρωση</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Δεν υπάρχει διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>Το AppImage είναι ήδη ενημερωμένο.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Η ενημέρωση απέτυχε</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>Το AppImage δεν άλλαξε.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Ακύρωση…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, τροποποιήθηκε %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, δημοσιεύθηκε %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Νέα έκδοση: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>Το AppImage είναι πλέον στην έκδοση %1.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Υπογραφή: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>Η νέα έκδοση του %1 είναι υπογεγραμμένη με άλλο κλειδί από την έκδοση που έχετε.

Η έκδοσή σας είναι υπογεγραμμένη από:
%2

Η νέα έκδοση είναι υπογεγραμμένη από:
%3

Ενημερώστε μόνο αν γνωρίζετε ότι ο εκδότης της άλλαξε κλειδιά. Ενημέρωση παρ&apos; όλα αυτά;</translation>
    </message>
</context>
</TS>
