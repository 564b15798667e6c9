<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>fichier manquant</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>vérification…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>mise à jour… %1 %</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>mise à jour…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>pas encore connu</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 n&apos;a pas pu être déplacé vers %2 : %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>L&apos;entrée de menu de %1 n&apos;a pas pu être écrite.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Exécuter l’AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Il serait déplacé vers :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Exécuter une fois</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Intégrer et exécuter</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Version inconnue</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Cette AppImage n’est pas encore intégrée à votre système. L’intégration la déplace dans le dossier ci-dessous et l’ajoute à votre menu d’applications.</translation>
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
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Retirer du menu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Tout mettre à jour</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>AppImages intégrées</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Démarrer le service</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Aucune AppImage n&apos;est encore intégrée. Ouvrez une AppImage pour l&apos;intégrer, ou placez-la dans %1 pendant que le service tourne.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Service : en cours (processus %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Service : arrêté</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Service : désactivé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>Impossible de lancer %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Impossible d&apos;ouvrir le dossier %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>Impossible de démarrer la mise à jour de %1 : %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>L&apos;entrée de menu de %1 n&apos;a pas pu être retirée.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>Voulez-vous mettre %1 à la corbeille ? Son entrée de menu sera aussi retirée.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>La corbeille ne peut pas recevoir %1 : %2
Voulez-vous le supprimer définitivement ?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Mises à jour disponibles : %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Le service n&apos;a pas pu être démarré : %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Destination modifiée</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImages intégrées dans l&apos;ancienne destination %1 : %2

Voulez-vous les déplacer vers %3 avec leurs entrées de menu ?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Ces AppImages restent dans l&apos;ancienne destination avec leurs entrées de menu :
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Annuler la mise à jour</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage : %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Impossible de lire les traductions des fichiers desktop :
Impossible d’ouvrir le fichier en lecture :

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
        <translation>Aucun programme adapté pour obtenir les permissions n’a été trouvé, abandon</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Le programme d’obtention des permissions a échoué avec le code de retour %1</translation>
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
        <translation>Chemin de l’AppImage</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Erreur : fichier ou dossier introuvable : %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>Ce n’est pas une AppImage : %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>Impossible d’enregistrer l’AppImage dans le système via libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Fichier desktop intégré introuvable</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Impossible de charger le fichier desktop :</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>L’AppImage contient un fichier desktop invalide</translation>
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
        <translation>Voulez-vous remplacer l’AppImage existante ?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Choisir Non lance l’AppImage une fois et laisse le système dans son état actuel.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>Impossible de déplacer l’AppImage vers l’emplacement cible.
Essayer plutôt de la copier ?</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>L’appel de stat() a échoué pour le chemin :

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
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Vérifie si des mises à jour sont disponibles, sans les télécharger. Affiche un tableau dans un terminal, sinon des lignes séparées par des tabulations (chemin, état, version actuelle, nouvelle version).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>des mises à jour sont disponibles (et aucune vérification n’a échoué)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Recherche de mises à jour : %1 sur %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ÉTAT</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ACTUELLE</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DISPONIBLE</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Aucune AppImage intégrée ne contient d’informations de mise à jour.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Supprime les entrées de menu et les icônes des AppImages intégrées qui n’existent plus, en affichant une ligne pour chacune.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup ne prend pas d’arguments</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>interrompu (Ctrl-C) ; rien n’est resté à moitié fait</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Code de sortie :</translation>
    </message>
    <message>
        <source>success</source>
        <translation>succès</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>une erreur (signalée sur la sortie d’erreur standard)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>mauvaise utilisation</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Essayez « %1 %2 --help ».</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 existe déjà ; il n’a pas été touché (utilisez --force pour le remplacer)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>impossible de remplacer %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>impossible de le déplacer ou de le copier vers %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Intègre des AppImages au bureau sans poser de question : déplace chacune vers la destination d’intégration (la copie si elle ne peut pas être déplacée) et ajoute son entrée de menu et ses icônes. Les AppImages situées dans la destination ou dans un dossier surveillé restent où elles sont.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Remplacer un fichier qui occupe déjà le chemin cible.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>aucune AppImage indiquée</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1 : pas une AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1 : l’entrée de menu n’a pas pu être installée</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 intégrée</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1 intégrée sous forme de copie dans %2 (l’original n’a pas pu être déplacé)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 intégrée, déplacée vers %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Liste les AppImages intégrées.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list ne prend pas d’arguments</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>MISES À JOUR</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>CHEMIN</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(fichier manquant)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>intégrer des AppImages au menu du bureau</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>supprimer les entrées de menu, garder les fichiers</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>mettre des AppImages à la corbeille et supprimer leurs entrées de menu</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>lister les AppImages intégrées</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>rechercher des mises à jour</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>mettre à jour des AppImages</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>supprimer les entrées de menu des AppImages disparues</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>afficher la configuration de Skiffmate</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Usage : %1 &lt;commande&gt; [options] [arguments]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Gère les AppImages depuis un terminal : intégration au bureau, mises à jour, nettoyage.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Afficher cette aide ; « %1 &lt;commande&gt; --help » affiche celle d’une commande.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>« check » seulement : des mises à jour sont disponibles</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Essayez « %1 --help ».</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>vérification…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restant</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1 % réutilisés</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Supprime des AppImages comme « Supprimer cette AppImage » dans le menu : chaque fichier est mis à la corbeille et son entrée de menu et ses icônes sont supprimées. Demande d’abord, sauf avec --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Ne pas demander de confirmation.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>pas de suppression sans confirmation : aucun terminal pour poser la question (utilisez --yes)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Supprimer cette AppImage ?</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Elle sera mise à la corbeille.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 conservée</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 ne peut pas être mise à la corbeille. La supprimer définitivement ?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 supprimée</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 mise à la corbeille</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 n’existe plus ; son entrée de menu a été supprimée</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1 : son système de fichiers n’a pas de corbeille ; il n’a pas été supprimé</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1 : impossible de mettre à la corbeille : %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Affiche la configuration de Skiffmate : l’enregistrement binfmt_misc de son interpréteur et de tout autre gestionnaire d’AppImage, le lanceur, le démon, le fichier de configuration et les dossiers surveillés.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Afficher un objet JSON au lieu de texte.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status ne prend pas d’arguments</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc :</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>non disponible (non monté sur %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>l’interpréteur de Skiffmate n’est pas enregistré</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1 : %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>autre gestionnaire d’AppImage %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Lanceur %1 installé : %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Démon en cours d’exécution : oui (processus %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Démon en cours d’exécution : non</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Fichier de configuration : %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (pas encore créé ; les valeurs par défaut s’appliquent)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Destination d’intégration : %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Dossiers surveillés :</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (n’existe pas)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Toutes les AppImages intégrées qui contiennent des informations de mise à jour.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Traiter jusqu’à N AppImages à la fois (1 à %1, par défaut %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs demande un nombre de 1 à %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>indiquez des AppImages ou --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>indiquez des AppImages ou --all, pas les deux</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[O/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[o/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>Supprime les entrées de menu et les icônes d’AppImages ; les fichiers eux-mêmes restent.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1 : non intégrée</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1 : l’entrée de menu n’a pas pu être supprimée</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Entrée de menu de %1 supprimée</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1 : déjà à jour</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1 : annulé</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1 : mise à jour vers %2 (%3 % réutilisés de l’ancien fichier, %4 téléchargés)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>l’ancienne version est conservée sous %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1 : annulé ; l’AppImage n’a pas été modifiée</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Met à jour des AppImages en ne téléchargeant que les parties modifiées quand le serveur le permet. Affiche des barres de progression dans un terminal, sinon une ligne par AppImage. Ctrl-C annule proprement : les anciens fichiers restent tels quels et rien de téléchargé à moitié ne subsiste.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>interrompu ; les AppImages pas encore mises à jour sont restées telles quelles</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Tapez « oui » pour confirmer (%1) : </translation>
    </message>
    <message>
        <source>y</source>
        <translation>o</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage introuvable</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>L’AppImage %1 n’existe plus. Son entrée de menu a été supprimée.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Impossible de demander s’il faut supprimer %1 sans écran ni terminal ; rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Voulez-vous la supprimer en tant que son propriétaire ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Supprimer définitivement ?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>La corbeille ne peut pas accueillir %1 :
%2

Le supprimer définitivement à la place ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – suppression</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Déplace une AppImage intégrée dans la corbeille et supprime son entrée de menu</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Pas un fichier ordinaire : %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Impossible d’exécuter %1 : %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>L’AppImage n’a pas pu être intégrée. Voulez-vous quand même l’exécuter une fois ?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Exécuter une fois</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>La fenêtre des paramètres nécessite un affichage graphique.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Le nom du fichier contient un caractère de contrôle (par exemple un saut de ligne), qu’une entrée de bureau ne peut pas contenir :
%1
Veuillez renommer le fichier.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Le nom du fichier n’est pas en UTF-8 valide :
%1
Veuillez renommer le fichier.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>L’entrée de bureau de l’AppImage dépasse %1 Kio et ne peut pas être intégrée.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>L’entrée de bureau de l’AppImage n’a aucune commande à exécuter (« Exec ») et ne peut pas être intégrée.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>L’action « %1 » de l’entrée de bureau de l’AppImage n’a aucune commande à exécuter (« Exec ») et ne peut pas être intégrée.</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Affiche un tableau JSON avec un objet par AppImage : path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>SIGNATURE</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Affiche un tableau JSON avec un objet par AppImage : path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>indiquer où sont publiés les AppImages sans informations de mise à jour</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set attend un AppImage et une source</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1 : les mises à jour viennent de %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1 : aucune source de publication définie</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Aucune source de publication définie.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1 : source de publication supprimée</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show : affiche un tableau JSON avec un objet par source : path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>indiquez set, show ou clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>action inconnue « %1 » ; indiquez set, show ou clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>la nouvelle version est signée par %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>la nouvelle version n’est pas signée</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Si l’éditeur a annoncé une nouvelle clé de signature, relancez la mise à jour avec %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Accepter une nouvelle version signée par une autre clé que la version installée. Sans cette option, un AppImage signé n’est remplacé que par une version signée par la même clé.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 contient ses propres informations de mise à jour (%2), qui sont prioritaires</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Définit, affiche ou supprime l’endroit où sont publiées les nouvelles versions d’un AppImage sans informations de mise à jour. SOURCE vaut github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] ou forgejo:HOST/OWNER/REPO[/PATTERN]. La source suit l’application à travers ses mises à jour et ses renommages.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Afficher aussi sur la sortie d’erreur standard ce que signalent libappimage et les outils de cache du bureau.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 est un AppImage 32 bits, et ce système ne peut pas exécuter de programmes 32 bits.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 n&apos;est pas un fichier AppImage ; rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>Les AppImages de type %1 ne sont exécutées par aucun gestionnaire, pas par Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>Les AppImages de type %1 sont exécutées par %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>Les AppImages de type %1 sont exécutées par %2 (%3), pas par Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>désactivé : aucun gestionnaire n&apos;exécute les AppImages</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>L’entrée de bureau de l’AppImage ne décrit pas une application (« Type ») et ne peut pas être intégrée.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>L’entrée de bureau de l’AppImage contient une commande (« Exec ») que les bureaux ne peuvent pas lire et ne peut pas être intégrée.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>L’AppImage %1 est incomplète : son image de système de fichiers ne tient pas dans le fichier, peut-être parce que le téléchargement a été interrompu.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>L’AppImage n’a pas été intégrée et a été remise à sa place : %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>restaurer la version remplacée par une mise à jour</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Restaure, avec son entrée de menu, la version d&apos;une AppImage intégrée que sa dernière mise à jour a remplacée ; la version remplacée est conservée à sa place, si bien qu&apos;un second retour en arrière y revient.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1 : la version précédente est de retour sous %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1 : mis à jour en %2, désormais dans %3 (%4 % repris de l&apos;ancien fichier, %5 téléchargés)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Il est désactivé par enable_daemon = false dans le fichier de configuration.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Pour le démarrer maintenant : %1 (il démarre aussi tout seul à chaque connexion)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Utilisation : Skiffmate [&lt;AppImage&gt; [arguments...]]

Exécute l’AppImage en proposant d’abord de l’intégrer au système.
Sans argument, ouvre la fenêtre des AppImages intégrées et des paramètres.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Paramètres de Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Intégration</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Dossier des AppImages intégrées :</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Demander s’il faut y déplacer une AppImage lors de sa première exécution</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Exécuter le service qui intègre automatiquement les AppImages des dossiers surveillés</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Dossiers surveillés</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Surveiller le dossier « Applications » des systèmes de fichiers montés</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Autres dossiers à surveiller :</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>La destination %1 ne peut pas être créée. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Impossible d’enregistrer les paramètres dans %1 : %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Choisir le dossier des AppImages intégrées</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Choisir un dossier à surveiller</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Signature : vérification…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signature : %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>signé par %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>signature invalide</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>non signé</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Version actuelle : %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Recherche de mise à jour…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>En attente...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Annulé ; l&apos;AppImage n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nouvelle version : %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Une mise à jour est disponible.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Déjà à jour.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Mis à jour en %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Tout mettre à jour</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Mises à jour disponibles : %1 sur %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Mis à jour : %1, à jour : %2, échecs : %3</translation>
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
        <source>No update information found</source>
        <translation>Aucune information de mise à jour trouvée</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>Aucune information de mise à jour dans l’AppImage :
%1

Cette AppImage ne prend pas en charge la mise à jour. Demandez à ses auteurs d’y intégrer des informations de mise à jour pour permettre des mises à jour faciles.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mise à jour</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 est à jour.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>Impossible de rechercher des mises à jour pour %1 :
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Restaurer la version précédente</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 est installée.</translation>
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
        <source>The previous version could not be restored</source>
        <translation>Impossible de restaurer la version précédente</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Version précédente restaurée</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 est de retour.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>La version précédente est de retour sous :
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
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Une nouvelle version de %1 est disponible.</translation>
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
        <source>Update all</source>
        <translation>Tout mettre à jour</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 est disponible</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 est disponible ; vous avez la %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Mises à jour pour %1 et %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Mises à jour pour %1, %2 et %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Mises à jour pour %1, %2 et %3 autres</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>mise à jour disponible</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>mise à jour disponible : %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>à jour</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>pas d’informations de mise à jour</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>informations de mise à jour non prises en charge</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>échec de la vérification</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>signé par %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>signature invalide</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>non signé</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>mis à jour</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>mis à jour vers %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>mise à jour annulée</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>mise à jour refusée : signée par une autre clé</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>La nouvelle version n&apos;a pas pu être déplacée vers %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>L&apos;entrée de menu de %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>Aucune version précédente de %1 n&apos;est conservée.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 existe déjà ; la version précédente n&apos;a pas été restaurée.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Impossible de restaurer la version précédente.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Mettre à jour l’AppImage</translation>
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
        <translation>Lancer l’AppImage mise à jour</translation>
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
        <translation>L’AppImage est déjà à jour.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>L’AppImage n’a pas été modifiée.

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
        <source>%1, published %2</source>
        <translation>%1, publiée le %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nouvelle version : %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>L’AppImage est maintenant à la version %1.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signature : %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>La nouvelle version de %1 est signée avec une autre clé que la version dont vous disposez.

Votre version est signée par :
%2

La nouvelle version est signée par :
%3

Ne mettez à jour que si vous savez que son éditeur a changé de clés. Mettre à jour quand même ?</translation>
    </message>
</context>
</TS>
