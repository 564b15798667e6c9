<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>file mancante</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non verificato</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>verifica in corso…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>aggiornamento in corso… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>aggiornamento in corso…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>non ancora noto</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Impossibile spostare %1 in %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Impossibile scrivere la voce di menu di %1.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Esegui AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Verrebbe spostata in:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Esegui una volta</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integra ed esegui</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versione sconosciuta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Questa AppImage non è ancora integrata nel sistema. L’integrazione la sposta nella cartella qui sotto e la aggiunge al menu delle applicazioni.</translation>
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
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Rimuovi dal menu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Cerca aggiornamenti ora</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Aggiorna tutte</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>AppImage integrate</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Avvia il servizio</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Nessuna AppImage è ancora integrata. Apri un&apos;AppImage per integrarla, oppure mettila in %1 mentre il servizio è in esecuzione.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Servizio: in esecuzione (processo %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Servizio: non in esecuzione</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Servizio: disattivato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Impossibile eseguire %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Impossibile aprire la cartella %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Impossibile avviare l&apos;aggiornamento di %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Non ci sono aggiornamenti disponibili.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Impossibile rimuovere la voce di menu di %1.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Vuoi spostare %1 nel cestino? Verrà rimossa anche la sua voce di menu.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Il cestino non può accogliere %1: %2
Vuoi eliminarlo definitivamente?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Impossibile eliminare %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Aggiornamenti disponibili: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Impossibile avviare il servizio: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Destinazione modificata</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImage integrate nella destinazione precedente %1: %2

Vuoi spostarle in %3 insieme alle loro voci di menu?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Queste AppImage restano nella destinazione precedente con le loro voci di menu:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Annulla l&apos;aggiornamento</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Impossibile leggere le traduzioni dei file desktop:
Impossibile aprire il file in lettura:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Impossibile leggere le traduzioni dei file desktop:
Sintassi non valida:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Il file %1 appartiene a un altro utente: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Problema di permessi</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Nessun programma adatto per ottenere i permessi, operazione interrotta</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Il programma per ottenere i permessi non è riuscito, codice di uscita %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Digitare «sì» per confermare (%1): </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage non trovata</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>L’AppImage %1 non esiste più. La sua voce di menu è stata rimossa.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Impossibile chiedere se eliminare %1 senza uno schermo o un terminale; non è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Eliminarla come suo proprietario?</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Eliminare questa AppImage?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Eliminare definitivamente?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Il cestino non può accogliere %1:
%2

Eliminarla definitivamente invece? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Impossibile eliminare %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – eliminazione</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Sposta un’AppImage integrata nel cestino e ne rimuove la voce di menu</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Percorso dell’AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Aggiorna le AppImage dopo l’integrazione nel desktop, per l’uso da parte delle distribuzioni Linux</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Aggiornamento di Skiffmate</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Errore: file o cartella inesistente: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Non è un’AppImage: %1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integra nel desktop le AppImage delle cartelle monitorate man mano che arrivano e se ne vanno, e segnala i loro aggiornamenti.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Registra ogni passaggio.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Attende che un nuovo file resti invariato per questo tempo prima di integrarlo.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisecondi</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Controlla se sono disponibili aggiornamenti, senza scaricarli. In un terminale mostra una tabella, altrimenti righe separate da tabulazioni (percorso, stato, versione attuale, nuova versione).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>sono disponibili aggiornamenti (e nessun controllo è fallito)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Ricerca di aggiornamenti: %1 di %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATO</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ATTUALE</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DISPONIBILE</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Nessuna AppImage integrata contiene informazioni di aggiornamento.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Rimuove le voci di menu e le icone delle AppImage integrate che non esistono più, stampando una riga per ciascuna.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup non accetta argomenti</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>interrotto (Ctrl-C); nulla è rimasto a metà</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Stato di uscita:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>successo</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>un errore (segnalato sullo standard error)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>uso errato</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Prova «%1 %2 --help».</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 esiste già ed è stato lasciato com’è (usare --force per sostituirlo)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>impossibile sostituire %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>impossibile spostarla o copiarla in %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integra le AppImage nel desktop senza chiedere: sposta ciascuna nella destinazione di integrazione (ne fa una copia se non si può spostare) e aggiunge la sua voce di menu e le sue icone. Le AppImage che si trovano nella destinazione o in una cartella monitorata restano dove sono.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Sostituisce un file che occupa già il percorso di destinazione.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>nessuna AppImage indicata</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: file inesistente</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: non è un’AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: impossibile installare la voce di menu</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Integrata %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Integrata %1 come copia in %2 (non è stato possibile spostare l’originale)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Integrata %1, spostata in %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Elenca le AppImage integrate.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list non accetta argomenti</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSIONE</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>AGGIORNAMENTI</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PERCORSO</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(file mancante)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integra le AppImage nel menu del desktop</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>rimuove le voci di menu, conserva i file</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>sposta le AppImage nel cestino e rimuove le loro voci di menu</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>elenca le AppImage integrate</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>controlla gli aggiornamenti</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>aggiorna le AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>rimuove le voci di menu delle AppImage che non ci sono più</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>mostra come è configurato Skiffmate</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Uso: %1 &lt;comando&gt; [opzioni] [argomenti]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Gestisce le AppImage da un terminale: integrazione nel desktop, aggiornamenti, pulizia.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Mostra questo aiuto; «%1 &lt;comando&gt; --help» mostra quello di un comando.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>solo «check»: sono disponibili aggiornamenti</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Prova «%1 --help».</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>controllo...</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 rimanenti</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% riutilizzato</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Elimina le AppImage come fa «Elimina questa AppImage» del menu: ogni file viene spostato nel cestino e la sua voce di menu e le sue icone vengono rimosse. Chiede prima conferma, a meno che non sia indicato --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Non chiedere conferma.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>nessuna eliminazione senza conferma: non c’è un terminale su cui chiedere (usare --yes)</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Verrà spostata nel cestino.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Conservata %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>Impossibile spostare %1 nel cestino. Eliminarla definitivamente?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Eliminata %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 spostata nel cestino</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 non esiste più; la sua voce di menu è stata rimossa</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: il suo file system non ha un cestino; non è stata eliminata</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: impossibile spostarla nel cestino: %2</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Mostra come è configurato Skiffmate: la registrazione binfmt_misc del suo interprete e di ogni altro gestore di AppImage, il launcher, il servizio, il file di configurazione e le cartelle monitorate.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Stampa un unico oggetto JSON invece del testo.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status non accetta argomenti</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>non disponibile (non montato in %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>l’interprete di Skiffmate non è registrato</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>attivato</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>altro gestore di AppImage %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Launcher %1 installato: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Servizio in esecuzione: sì (processo %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Servizio in esecuzione: no</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>File di configurazione: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (non ancora creato; valgono i valori predefiniti)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Destinazione dell’integrazione: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Cartelle monitorate:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (non esiste)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Ogni AppImage integrata che contiene informazioni di aggiornamento.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Lavora su un massimo di N AppImage alla volta (da 1 a %1, predefinito %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs richiede un numero da 1 a %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>indicare delle AppImage oppure --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>indicare delle AppImage oppure --all, non entrambi</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[S/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[s/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Rimuove le voci di menu e le icone delle AppImage; i file restano.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: non integrata</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: impossibile rimuovere la voce di menu</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Rimossa la voce di menu di %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: già aggiornata</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: annullato</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: aggiornata a %2 (%3% riutilizzato dal vecchio file, %4 scaricati)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>la vecchia versione è conservata come %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: annullato; l’AppImage non è stata modificata</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Aggiorna le AppImage scaricando solo le parti cambiate, dove il server lo consente. In un terminale mostra barre di avanzamento, altrimenti una riga per AppImage. Ctrl-C annulla in modo pulito: i vecchi file restano com’erano e non rimane nulla di scaricato a metà.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>interrotto; le AppImage non ancora aggiornate sono rimaste com’erano</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Non è un file normale: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Impossibile eseguire %1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>Impossibile integrare l’AppImage. Eseguirla comunque una volta?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Esegui una volta</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>La finestra delle impostazioni richiede un display grafico.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Chiamata a stat() non riuscita per il percorso:

%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Impossibile registrare l’AppImage nel sistema tramite libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Impossibile trovare il file desktop integrato</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Impossibile caricare il file desktop:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>L’AppImage contiene un file desktop non valido</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Il nome del file contiene un carattere di controllo (per esempio un a capo), che una voce desktop non può contenere:
%1
Rinominare il file.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Il nome del file non è UTF-8 valido:
%1
Rinominare il file.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>La voce desktop dell’AppImage supera %1 KiB e non può essere integrata.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>La voce desktop dell’AppImage non ha un comando da eseguire («Exec») e non può essere integrata.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>L’azione «%1» della voce desktop dell’AppImage non ha un comando da eseguire («Exec») e non può essere integrata.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Un’AppImage con lo stesso nome file è già stata integrata.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Sovrascrivere l’AppImage esistente?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Scegliendo No l’AppImage verrà eseguita una volta e il sistema resterà com’è.</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Impossibile spostare l’AppImage nella posizione di destinazione.
Copiarla invece?</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Stampa un array JSON con un oggetto per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>FIRMA</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Stampa un array JSON con un oggetto per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>indicare dove vengono pubblicati gli AppImage senza informazioni di aggiornamento</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set richiede un AppImage e una sorgente</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: gli aggiornamenti arrivano da %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: nessuna sorgente di pubblicazione impostata</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SORGENTE</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Nessuna sorgente di pubblicazione impostata.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: sorgente di pubblicazione rimossa</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: stampa un array JSON con un oggetto per sorgente: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>indicare set, show o clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>azione sconosciuta «%1»; indicare set, show o clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>la nuova versione è firmata da %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>la nuova versione non è firmata</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Se l’editore ha annunciato una nuova chiave di firma, aggiornare di nuovo con %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Accettare una nuova versione firmata con una chiave diversa da quella installata. Senza questa opzione, un AppImage firmato viene sostituito solo da una versione firmata con la stessa chiave.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 contiene informazioni di aggiornamento proprie (%2), che hanno la precedenza</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Imposta, mostra o rimuove il luogo in cui vengono pubblicate le nuove versioni di un AppImage senza informazioni di aggiornamento. SOURCE è github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] o forgejo:HOST/OWNER/REPO[/PATTERN]. La sorgente resta legata all’applicazione attraverso aggiornamenti e cambi di nome.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Mostra anche sullo standard error ciò che segnalano libappimage e gli strumenti di cache del desktop.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 è un AppImage a 32 bit e questo sistema non può eseguire programmi a 32 bit.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 non è un file AppImage; non è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>Le AppImage di tipo %1 non sono eseguite da alcun gestore, non da Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>Le AppImage di tipo %1 sono eseguite da %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>Le AppImage di tipo %1 sono eseguite da %2 (%3), non da Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>disattivato: nessun gestore esegue le AppImage</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>La voce desktop dell’AppImage non descrive un’applicazione («Type») e non può essere integrata.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>La voce desktop dell’AppImage contiene un comando («Exec») che i desktop non possono leggere e non può essere integrata.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>L’AppImage %1 è incompleta: la sua immagine del file system non è contenuta nel file, forse perché il download è stato interrotto.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>L’AppImage non è stata integrata ed è stata riportata in %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>ripristinare la versione sostituita da un aggiornamento</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Ripristina, con la sua voce di menu, la versione di un&apos;AppImage integrata sostituita dal suo ultimo aggiornamento; la versione ora sostituita viene conservata al suo posto, così un secondo ripristino vi ritorna.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: la versione precedente è tornata come %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: aggiornato a %2, ora in %3 (%4% riutilizzato dal vecchio file, %5 scaricati)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>È disattivato da enable_daemon = false nel file di configurazione.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Per avviarlo ora: %1 (si avvia anche da solo a ogni accesso)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Uso: Skiffmate [&lt;AppImage&gt; [argomenti...]]

Esegue l’AppImage, proponendo prima di integrarla nel sistema.
Senza argomenti, apre la finestra con le AppImage integrate e le impostazioni.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Impostazioni di Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrazione</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Cartella per le AppImage integrate:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Chiedere se spostarvi un’AppImage alla prima esecuzione</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Eseguire il servizio che integra automaticamente le AppImage delle cartelle monitorate</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Cartelle monitorate</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Monitorare la cartella «Applications» dei file system montati</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Altre cartelle da monitorare:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Impossibile creare la destinazione %1. Scegliere un’altra cartella.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Impossibile salvare le impostazioni in %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Scegli la cartella per le AppImage integrate</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Scegli una cartella da monitorare</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Firma: verifica in corso…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Firma: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>firmato da %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>firma non valida</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>non firmato</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Versione attuale: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>In attesa...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Annullato; l&apos;AppImage non è stata modificata.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nuova versione: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>È disponibile un aggiornamento.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Già aggiornata.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Aggiornato a %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Aggiorna tutte</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Annulla tutto</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Aggiornamenti disponibili: %1 di %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Aggiornate: %1, già aggiornate: %2, non riuscite: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Nessun aggiornamento trovato</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Nessuna informazione di aggiornamento trovata</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Impossibile trovare informazioni di aggiornamento nell’AppImage:
%1

L’AppImage non supporta l’aggiornamento. Chiedere agli autori di includere le informazioni di aggiornamento per aggiornarla facilmente.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controllo degli aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 è aggiornata.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Impossibile cercare aggiornamenti per %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Ripristina la versione precedente</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 è installata.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>La nuova versione è stata salvata come:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>La versione precedente è stata conservata come:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Impossibile ripristinare la versione precedente</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Versione precedente ripristinata</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 è tornata.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>La versione precedente è tornata come:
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
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>È disponibile una nuova versione di %1.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Aggiornamenti disponibili</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Aggiorna tutte</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 è disponibile</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 è disponibile; hai la %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Aggiornamenti per %1 e %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Aggiornamenti per %1, %2 e %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Aggiornamenti per %1, %2 e altre %3</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>aggiornamento disponibile</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>aggiornamento disponibile: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aggiornata</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>nessuna informazione di aggiornamento</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>informazioni di aggiornamento non supportate</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>controllo fallito</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>firmato da %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>firma non valida</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>non firmato</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>aggiornato</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>aggiornato a %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>aggiornamento annullato</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>aggiornamento rifiutato: firmato con un&apos;altra chiave</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>aggiornamento fallito</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Impossibile spostare la nuova versione in %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Impossibile scrivere la voce di menu di %1.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Non è conservata alcuna versione precedente di %1.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 esiste già; la versione precedente non è stata ripristinata.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Impossibile ripristinare la versione precedente.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Aggiorna AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Aggiornamento di %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Versione attuale: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Esegui l’AppImage aggiornata</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, modificata il %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, pubblicata il %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nuova versione: %1</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>È disponibile un aggiornamento.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Questa AppImage è aggiornata.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Questa AppImage non contiene informazioni di aggiornamento.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Controllo degli aggiornamenti non riuscito: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Avvio dello scaricamento...</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 di %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>La nuova versione è stata salvata come:
%1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>L’AppImage è ora alla versione %1.</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>La versione precedente è stata conservata come:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>L’AppImage è già aggiornata.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>L’AppImage non è stata modificata.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento...</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Firma: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>La nuova versione di %1 è firmata con una chiave diversa da quella della versione che hai.

La tua versione è firmata da:
%2

La nuova versione è firmata da:
%3

Aggiorna solo se sai che il suo editore ha cambiato chiavi. Aggiornare comunque?</translation>
    </message>
</context>
</TS>
