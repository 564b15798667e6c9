<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Impossible de lire les traductions des fichiers desktop :
Impossible d&apos;ouvrir le fichier en lecture :

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Impossible de lire les traductions des fichiers desktop :
Syntaxe invalide :

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>Le fichier %1 appartient à un autre utilisateur : %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Problème de permissions</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Aucun programme adapté pour obtenir les permissions n&apos;a été trouvé, abandon</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Le programme d&apos;obtention des permissions a échoué avec le code de retour %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Met à jour les AppImages après leur intégration au bureau, pour les distributions Linux</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Mise à jour Skiffmate</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Chemin de l&apos;AppImage</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Erreur : fichier ou dossier introuvable : %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Ce n&apos;est pas une AppImage : %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Impossible d&apos;enregistrer l&apos;AppImage dans le système via libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Fichier desktop intégré introuvable</translation>
    </message>
    <message>
        <source>Couldn&apos;t find integrated AppImage&apos;s desktop file</source>
        <translation>Impossible de trouver le fichier desktop de l&apos;AppImage intégrée</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Impossible de charger le fichier desktop :</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>L&apos;AppImage contient un fichier desktop invalide</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Une AppImage portant le même nom de fichier a déjà été intégrée.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Voulez-vous remplacer l&apos;AppImage existante ?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Choisir Non lance l&apos;AppImage une fois et laisse le système dans son état actuel.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Impossible de déplacer l&apos;AppImage vers l&apos;emplacement cible.
Essayer plutôt de la copier ?</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>L&apos;appel de stat() a échoué pour le chemin :

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Intègre au bureau les AppImages des dossiers surveillés à mesure qu’elles arrivent et disparaissent, et signale leurs mises à jour.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Journaliser chaque étape.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Attendre qu’un nouveau fichier soit resté inchangé pendant cette durée avant de l’intégrer.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisecondes</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Recherche de mise à jour…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Aucune mise à jour trouvée</translation>
    </message>
    <message>
        <source>Could not find updates for AppImage %1</source>
        <translation>Aucune mise à jour trouvée pour l&apos;AppImage %1</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Aucune information de mise à jour trouvée</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Aucune information de mise à jour dans l&apos;AppImage :
%1

Cette AppImage ne prend pas en charge la mise à jour. Demandez à ses auteurs d&apos;y intégrer des informations de mise à jour pour permettre des mises à jour faciles.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mise à jour</translation>
    </message>
    <message>
        <source>Failed to check for updates:
%1</source>
        <translation>Impossible de rechercher des mises à jour :
%1</translation>
    </message>
</context>
<context>
    <name>UpdateNotifier</name>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Une nouvelle version de %1 est disponible.</translation>
    </message>
    <message>
        <source>Version %2 of %1 is available.</source>
        <translation>La version %2 de %1 est disponible.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Mises à jour disponibles</translation>
    </message>
    <message>
        <source>New versions are available for: %1</source>
        <translation>De nouvelles versions sont disponibles pour : %1</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Tout mettre à jour</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Mettre à jour l&apos;AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Mise à jour de %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Version actuelle : %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Lancer l&apos;AppImage mise à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Une mise à jour est disponible.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Cette AppImage est à jour.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Cette AppImage ne contient aucune information de mise à jour.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>La recherche de mise à jour a échoué : %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Démarrage du téléchargement…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 sur %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>La nouvelle version a été enregistrée sous :
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>La version précédente a été conservée sous :
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>L&apos;AppImage est déjà à jour.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>L&apos;AppImage n&apos;a pas été modifiée.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, modifiée le %2</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, publiée le %2</translation>
    </message>
    <message>
        <source>release %1 (%2)</source>
        <translation>version %1 (%2)</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nouvelle version : %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>L&apos;AppImage est maintenant à la version %1.</translation>
    </message>
</context>
</TS>
