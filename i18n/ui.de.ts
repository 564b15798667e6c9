<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>wird geprüft …</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>wird aktualisiert … %1 %</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>wird aktualisiert …</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>noch nicht bekannt</translation>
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
        <translation>%1 konnte nicht nach %2 verschoben werden: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Der Menüeintrag von %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>AppImage ausführen</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Es würde verschoben nach:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Einmal ausführen</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integrieren und ausführen</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Version unbekannt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Dieses AppImage ist noch nicht in Ihr System integriert. Beim Integrieren wird es in den unten genannten Ordner verschoben und in Ihr Anwendungsmenü aufgenommen.</translation>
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
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Aus dem Menü entfernen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Alle aktualisieren</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Integrierte AppImages</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Dienst starten</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Es sind noch keine AppImages integriert. Öffnen Sie ein AppImage, um es zu integrieren, oder legen Sie es nach %1, während der Dienst läuft.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Dienst: läuft (Prozess %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Dienst: läuft nicht</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Dienst: ausgeschaltet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>%1 konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Die Aktualisierung von %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Es sind keine Aktualisierungen verfügbar.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>Der Menüeintrag von %1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Möchten Sie %1 in den Papierkorb verschieben? Sein Menüeintrag wird ebenfalls entfernt.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Der Papierkorb kann %1 nicht aufnehmen: %2
Möchten Sie es endgültig löschen?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Aktualisierungen …</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Aktualisierungen verfügbar: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Der Dienst konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Ziel geändert</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>Im alten Ziel %1 integrierte AppImages: %2

Möchten Sie sie mit ihren Menüeinträgen nach %3 verschieben?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Diese AppImages bleiben mit ihren Menüeinträgen im alten Ziel:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Aktualisierung abbrechen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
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
        <translation>Die Übersetzungen für Desktop-Dateien konnten nicht gelesen werden:
Die Datei konnte nicht zum Lesen geöffnet werden:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Die Übersetzungen für Desktop-Dateien konnten nicht gelesen werden:
Ungültige Syntax:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Die Datei %1 gehört einem anderen Benutzer: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Berechtigungsproblem</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Kein geeignetes Programm zum Erlangen der Berechtigungen gefunden, Abbruch</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Das Programm zum Erlangen der Berechtigungen ist fehlgeschlagen, Rückgabewert %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Aktualisiert AppImages nach der Desktop-Integration, zur Verwendung durch Linux-Distributionen</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate-Aktualisierung</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Pfad zum AppImage</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Fehler: Datei oder Verzeichnis nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Kein AppImage: %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Das AppImage konnte nicht über libappimage im System registriert werden</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Die integrierte Desktop-Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Die Desktop-Datei konnte nicht geladen werden:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>Das AppImage hat eine ungültige Desktop-Datei</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Ein AppImage mit demselben Dateinamen wurde bereits integriert.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Möchten Sie das vorhandene AppImage überschreiben?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Mit „Nein“ wird das AppImage einmal ausgeführt und das System bleibt unverändert.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Das AppImage konnte nicht an den Zielort verschoben werden.
Stattdessen kopieren?</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>stat() ist für diesen Pfad fehlgeschlagen:

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integriert die AppImages in den überwachten Verzeichnissen in die Arbeitsumgebung, sobald sie hinzukommen oder verschwinden, und meldet ihre Aktualisierungen.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Jeden Schritt protokollieren.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Eine neue Datei erst integrieren, wenn sie sich so lange nicht mehr verändert hat.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Prüft, ob Aktualisierungen verfügbar sind, ohne sie herunterzuladen. Zeigt im Terminal eine Tabelle, sonst durch Tabulatoren getrennte Zeilen (Pfad, Status, aktuelle Version, neue Version).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>Aktualisierungen sind verfügbar (und keine Prüfung ist fehlgeschlagen)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Suche nach Aktualisierungen: %1 von %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>abgebrochen</translation>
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
        <translation>AKTUELL</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>VERFÜGBAR</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Kein integriertes AppImage enthält Aktualisierungsinformationen.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Entfernt die Menüeinträge und Symbole integrierter AppImages, die es nicht mehr gibt, und gibt für jedes eine Zeile aus.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup nimmt keine Argumente</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>abgebrochen (Strg-C); nichts blieb halb erledigt</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Rückgabewert:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>ein Fehler (auf der Standardfehlerausgabe gemeldet)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>falscher Aufruf</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Siehe „%1 %2 --help“.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 existiert bereits und wurde nicht angetastet (--force ersetzt es)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>%1 konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>konnte weder nach %1 verschoben noch kopiert werden</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integriert AppImages ohne Rückfrage in die Arbeitsumgebung: verschiebt jedes in das Integrationsziel (kopiert es, wenn es sich nicht verschieben lässt) und legt Menüeintrag und Symbole an. AppImages im Ziel oder in einem überwachten Verzeichnis bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Eine Datei ersetzen, die den Zielpfad bereits belegt.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>kein AppImage angegeben</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: kein AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: der Menüeintrag konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 integriert</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1 als Kopie unter %2 integriert (das Original ließ sich nicht verschieben)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 integriert, verschoben nach %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Listet die integrierten AppImages auf.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list nimmt keine Argumente</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>AKTUALISIERUNGEN</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PFAD</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(Datei fehlt)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>AppImages ins Menü der Arbeitsumgebung aufnehmen</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>Menüeinträge entfernen, Dateien behalten</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>AppImages in den Papierkorb verschieben und ihre Menüeinträge entfernen</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>die integrierten AppImages auflisten</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>AppImages aktualisieren</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>Menüeinträge verschwundener AppImages entfernen</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>zeigen, wie Skiffmate eingerichtet ist</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Aufruf: %1 &lt;Befehl&gt; [Optionen] [Argumente]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Verwaltet AppImages im Terminal: Integration in die Arbeitsumgebung, Aktualisierungen, Aufräumen.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Diese Hilfe anzeigen; „%1 &lt;Befehl&gt; --help“ zeigt die eines Befehls.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>nur „check“: Aktualisierungen sind verfügbar</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Siehe „%1 --help“.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>wird geprüft …</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1 % wiederverwendet</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Löscht AppImages wie „Dieses AppImage löschen“ im Menü: jede Datei wandert in den Papierkorb, ihr Menüeintrag und ihre Symbole werden entfernt. Fragt vorher, außer mit --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Nicht nach Bestätigung fragen.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>ohne Bestätigung wird nicht gelöscht: es gibt kein Terminal für die Rückfrage (--yes verwenden)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Dieses AppImage löschen?</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Es wird in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 kann nicht in den Papierkorb verschoben werden. Endgültig löschen?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 existiert nicht mehr; sein Menüeintrag wurde entfernt</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: sein Dateisystem hat keinen Papierkorb; es wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Zeigt, wie Skiffmate eingerichtet ist: die binfmt_misc-Registrierung seines Interpreters und anderer AppImage-Handler, den Starter, den Dienst, die Konfigurationsdatei und die überwachten Verzeichnisse.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Ein JSON-Objekt statt Text ausgeben.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status nimmt keine Argumente</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>nicht verfügbar (nicht unter %1 eingehängt)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>der Skiffmate-Interpreter ist nicht registriert</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>anderer AppImage-Handler %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Starter %1 installiert: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Dienst läuft: ja (Prozess %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Dienst läuft: nein</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Konfigurationsdatei: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (noch nicht angelegt; es gelten die Voreinstellungen)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Integrationsziel: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Überwachte Verzeichnisse:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (existiert nicht)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Jedes integrierte AppImage mit Aktualisierungsinformationen.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Bis zu N AppImages gleichzeitig bearbeiten (1 bis %1, Voreinstellung %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs braucht eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>AppImages oder --all angeben</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>AppImages oder --all angeben, nicht beides</translation>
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
        <translation>Entfernt die Menüeinträge und Symbole von AppImages; die Dateien selbst bleiben.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: nicht integriert</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: der Menüeintrag konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Menüeintrag von %1 entfernt</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: bereits aktuell</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: abgebrochen</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: aktualisiert auf %2 (%3 % aus der alten Datei übernommen, %4 heruntergeladen)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>die alte Version bleibt als %1 erhalten</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: abgebrochen; das AppImage wurde nicht verändert</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Aktualisiert AppImages und lädt, wo der Server es erlaubt, nur die geänderten Teile herunter. Zeigt im Terminal Fortschrittsbalken, sonst eine Zeile je AppImage. Strg-C bricht sauber ab: die alten Dateien bleiben unverändert und nichts halb Heruntergeladenes bleibt zurück.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>abgebrochen; noch nicht aktualisierte AppImages blieben unverändert</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Zum Bestätigen „ja“ eingeben (%1): </translation>
    </message>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage nicht gefunden</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>Das AppImage %1 existiert nicht mehr. Sein Menüeintrag wurde entfernt.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Ohne Bildschirm oder Terminal kann nicht gefragt werden, ob %1 gelöscht werden soll; es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Möchten Sie die Datei als deren Eigentümer löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Endgültig löschen?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Der Papierkorb kann %1 nicht aufnehmen:
%2

Stattdessen endgültig löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – Löschen</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Verschiebt ein integriertes AppImage in den Papierkorb und entfernt seinen Menüeintrag</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Keine reguläre Datei: %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>%1 konnte nicht ausgeführt werden: %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>Das AppImage konnte nicht integriert werden. Möchten Sie es trotzdem einmal ausführen?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Einmal ausführen</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Das Einstellungsfenster benötigt eine grafische Anzeige.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Der Dateiname enthält ein Steuerzeichen (etwa einen Zeilenumbruch), das ein Desktop-Eintrag nicht aufnehmen kann:
%1
Bitte benennen Sie die Datei um.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Der Dateiname ist kein gültiges UTF-8:
%1
Bitte benennen Sie die Datei um.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>Der Desktop-Eintrag des AppImages ist größer als %1 KiB und kann nicht integriert werden.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Der Desktop-Eintrag des AppImages enthält keinen auszuführenden Befehl („Exec“) und kann nicht integriert werden.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>Die Aktion „%1“ im Desktop-Eintrag des AppImages enthält keinen auszuführenden Befehl („Exec“) und kann nicht integriert werden.</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Gibt ein JSON-Array mit einem Objekt je AppImage aus: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>SIGNATUR</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Gibt ein JSON-Array mit einem Objekt je AppImage aus: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>festlegen, wo AppImages ohne Aktualisierungsinformationen veröffentlicht werden</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set erwartet ein AppImage und eine Quelle</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: Aktualisierungen kommen von %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: keine Veröffentlichungsquelle festgelegt</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>QUELLE</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Keine Veröffentlichungsquelle festgelegt.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: Veröffentlichungsquelle entfernt</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: gibt ein JSON-Array mit einem Objekt je Quelle aus: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>set, show oder clear angeben</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>unbekannte Aktion „%1“; set, show oder clear angeben</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>die neue Version ist von %1 signiert</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>die neue Version ist nicht signiert</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Wenn der Herausgeber einen neuen Signaturschlüssel angekündigt hat, erneut mit %1 aktualisieren.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Eine neue Version akzeptieren, die mit einem anderen Schlüssel als die installierte signiert ist. Ohne diese Option wird ein signiertes AppImage nur durch eine mit demselben Schlüssel signierte Version ersetzt.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 enthält eigene Aktualisierungsinformationen (%2), die Vorrang haben</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Legt fest, zeigt oder entfernt, wo neue Versionen eines AppImages ohne Aktualisierungsinformationen veröffentlicht werden. SOURCE ist github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] oder forgejo:HOST/OWNER/REPO[/PATTERN]. Die Quelle bleibt der Anwendung über Aktualisierungen und Umbenennungen hinweg erhalten.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Auf der Standardfehlerausgabe auch anzeigen, was libappimage und die Cache-Werkzeuge der Arbeitsumgebung melden.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 ist ein 32-Bit-AppImage, und dieses System kann keine 32-Bit-Programme ausführen.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 ist keine AppImage-Datei; es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>AppImages vom Typ %1 werden von keinem Handler ausgeführt, nicht von Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>AppImages vom Typ %1 werden von %2 ausgeführt</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>AppImages vom Typ %1 werden von %2 (%3) ausgeführt, nicht von Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>deaktiviert: kein Handler führt AppImages aus</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>Der Desktop-Eintrag des AppImages beschreibt keine Anwendung („Type“) und kann nicht integriert werden.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>Der Desktop-Eintrag des AppImages enthält einen Befehl („Exec“), den Desktops nicht lesen können, und kann nicht integriert werden.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>Das AppImage %1 ist unvollständig: Sein Dateisystemabbild liegt nicht vollständig in der Datei, vielleicht wurde der Download abgebrochen.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>Das AppImage wurde nicht integriert und wieder nach %1 zurückgelegt.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>die von einem Update ersetzte Version zurückholen</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Holt die Version eines integrierten AppImages zurück, die sein letztes Update ersetzt hat, mit ihrem Menüeintrag; die jetzt ersetzte Version wird an ihrer Stelle aufbewahrt, sodass ein zweites Zurücksetzen zu ihr zurückkehrt.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: die vorherige Version ist zurück als %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: auf %2 aktualisiert, jetzt unter %3 (%4 % aus der alten Datei übernommen, %5 heruntergeladen)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Er ist durch enable_daemon = false in der Konfigurationsdatei ausgeschaltet.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Jetzt starten: %1 (er startet außerdem bei jeder Anmeldung von selbst)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Aufruf: Skiffmate [&lt;AppImage&gt; [Argumente...]]

Führt das AppImage aus und bietet zuvor an, es in das System zu integrieren.
Ohne Argumente öffnet es das Fenster mit den integrierten AppImages und den Einstellungen.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate-Einstellungen</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Ordner für integrierte AppImages:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Beim ersten Start eines AppImages fragen, ob es dorthin verschoben werden soll</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Den Dienst ausführen, der AppImages in den überwachten Ordnern automatisch integriert</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Überwachte Ordner</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Den Ordner „Applications“ eingehängter Dateisysteme überwachen</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Weitere zu überwachende Ordner:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>Das Ziel %1 kann nicht angelegt werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Ordner für integrierte AppImages wählen</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Zu überwachenden Ordner wählen</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Signatur: wird geprüft …</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signatur: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>signiert von %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>Signatur ungültig</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>nicht signiert</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Aktuelle Version: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Suche nach Aktualisierungen …</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Warten...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Abgebrochen; das AppImage wurde nicht verändert.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Neue Version: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Eine Aktualisierung ist verfügbar.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Bereits auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Auf %1 aktualisiert.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Alle aktualisieren</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualisierung läuft...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Aktualisierungen verfügbar: %1 von %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Aktualisiert: %1, aktuell: %2, fehlgeschlagen: %3</translation>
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
        <translation>Suche nach Aktualisierungen …</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Keine Aktualisierungen gefunden</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Keine Aktualisierungsinformationen gefunden</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Im AppImage wurden keine Aktualisierungsinformationen gefunden:
%1

Dieses AppImage unterstützt keine Aktualisierung. Bitten Sie die Autoren, Aktualisierungsinformationen einzubetten, um einfache Aktualisierungen zu ermöglichen.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Die Suche nach Aktualisierungen für %1 ist fehlgeschlagen:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Vorherige Version wiederherstellen</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 ist installiert.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Die neue Version wurde gespeichert als:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Die vorherige Version wurde aufbewahrt als:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualisierung erfolgreich</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Die vorherige Version konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Vorherige Version wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 ist zurück.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Die vorherige Version ist zurück als:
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
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Eine neue Version von %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Aktualisierungen verfügbar</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Alle aktualisieren</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 ist verfügbar</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 ist verfügbar; Sie haben %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Aktualisierungen für %1 und %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Aktualisierungen für %1, %2 und %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Aktualisierungen für %1, %2 und %3 weitere</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>Aktualisierung verfügbar: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>keine Aktualisierungsinformationen</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>nicht unterstützte Aktualisierungsinformationen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>signiert von %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>Signatur ungültig</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>nicht signiert</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>aktualisiert</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>aktualisiert auf %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>Aktualisierung abgebrochen</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>Aktualisierung abgelehnt: mit einem anderen Schlüssel signiert</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Die neue Version konnte nicht nach %1 verschoben werden.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>Der Menüeintrag von %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Von %1 wird keine vorherige Version aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 existiert bereits; die vorherige Version wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Die vorherige Version konnte nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>AppImage aktualisieren</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Aktualisierung für %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Aktuelle Version: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Aktualisiertes AppImage starten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Eine Aktualisierung ist verfügbar.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Dieses AppImage ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Dieses AppImage enthält keine Aktualisierungsinformationen.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Die Suche nach Aktualisierungen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Download wird gestartet …</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 von %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Die neue Version wurde gespeichert als:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Die vorherige Version wurde aufbewahrt als:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualisierung erfolgreich</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Keine Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>Das AppImage ist bereits auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>Das AppImage wurde nicht verändert.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, geändert am %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, veröffentlicht am %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Neue Version: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>Das AppImage hat jetzt die Version %1.</translation>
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
        <translation>Die neue Version von %1 ist mit einem anderen Schlüssel signiert als die Version, die Sie haben.

Ihre Version ist signiert von:
%2

Die neue Version ist signiert von:
%3

Aktualisieren Sie nur, wenn Sie wissen, dass der Herausgeber seine Schlüssel gewechselt hat. Trotzdem aktualisieren?</translation>
    </message>
</context>
</TS>
