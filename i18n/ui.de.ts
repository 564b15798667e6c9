<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>Couldn&apos;t find integrated AppImage&apos;s desktop file</source>
        <translation>Die Desktop-Datei des integrierten AppImages wurde nicht gefunden</translation>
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
        <source>Could not find updates for AppImage %1</source>
        <translation>Für das AppImage %1 wurden keine Aktualisierungen gefunden</translation>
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
        <source>Failed to check for updates:
%1</source>
        <translation>Die Suche nach Aktualisierungen ist fehlgeschlagen:
%1</translation>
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
        <source>Version %2 of %1 is available.</source>
        <translation>Version %2 von %1 ist verfügbar.</translation>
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
        <source>New versions are available for: %1</source>
        <translation>Neue Versionen sind verfügbar für: %1</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Alle aktualisieren</translation>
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
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, veröffentlicht am %2</translation>
    </message>
    <message>
        <source>release %1 (%2)</source>
        <translation>Release %1 (%2)</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Neue Version: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>Das AppImage hat jetzt die Version %1.</translation>
    </message>
</context>
</TS>
