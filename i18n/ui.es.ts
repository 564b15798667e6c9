<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>falta el archivo</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>sin comprobar</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>comprobando…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>actualizando… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>actualizando…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>aún no se sabe</translation>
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
        <translation>No se pudo mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>No se pudo escribir la entrada de menú de %1.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>Ejecutar AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Se movería a:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Ejecutar una vez</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Integrar y ejecutar</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versión desconocida</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Esta AppImage todavía no está integrada en su sistema. Al integrarla se mueve a la carpeta indicada abajo y se añade a su menú de aplicaciones.</translation>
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
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Quitar del menú</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Actualizar todas</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>AppImages integradas</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Iniciar el servicio</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Aún no hay AppImages integradas. Abra una AppImage para integrarla o colóquela en %1 mientras el servicio se ejecuta.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Servicio: en ejecución (proceso %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Servicio: detenido</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Servicio: desactivado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>No se pudo ejecutar %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>No se pudo abrir la carpeta %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>No se pudo iniciar la actualización de %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>No se pudo quitar la entrada de menú de %1.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>¿Desea mover %1 a la papelera? También se quitará su entrada de menú.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>La papelera no puede recibir %1: %2
¿Desea eliminarlo definitivamente?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Actualizaciones disponibles: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>No se pudo iniciar el servicio: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Destino cambiado</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>AppImages integradas en el destino anterior %1: %2

¿Desea moverlas a %3 junto con sus entradas de menú?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Estas AppImages permanecen en el destino anterior con sus entradas de menú:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Cancelar la actualización</translation>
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
        <translation>Argumentos:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>No se pudieron leer las traducciones de los archivos desktop:
No se pudo abrir el archivo para lectura:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>No se pudieron leer las traducciones de los archivos desktop:
Sintaxis no válida:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>El archivo %1 pertenece a otro usuario: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>Problema de permisos</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>No se encontró un programa adecuado para obtener los permisos, se cancela</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>El programa para obtener los permisos falló con el código de retorno %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Actualiza AppImages tras su integración en el escritorio, para uso de las distribuciones de Linux</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Actualización de Skiffmate</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>Ruta a la AppImage</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Error: no existe el archivo o directorio: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>No es una AppImage: %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>No se pudo registrar la AppImage en el sistema mediante libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>No se encontró el archivo desktop integrado</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>No se pudo cargar el archivo desktop:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>La AppImage tiene un archivo desktop no válido</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Ya se ha integrado una AppImage con el mismo nombre de archivo.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>¿Desea sobrescribir la AppImage existente?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Si elige No, la AppImage se ejecutará una vez y el sistema quedará en su estado actual.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>No se pudo mover la AppImage a la ubicación de destino.
¿Intentar copiarla en su lugar?</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Falló la llamada a stat() para la ruta:

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>Integra en el escritorio las AppImages de los directorios vigilados a medida que llegan y se van, e informa de sus actualizaciones.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Registrar cada paso.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Esperar a que un archivo nuevo no haya cambiado durante este tiempo antes de integrarlo.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milisegundos</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Comprueba si hay actualizaciones disponibles, sin descargarlas. Muestra una tabla en un terminal y, si no, líneas separadas por tabuladores (ruta, estado, versión actual, versión nueva).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>hay actualizaciones disponibles (y ninguna comprobación ha fallado)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Buscando actualizaciones: %1 de %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ACTUAL</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DISPONIBLE</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Ninguna AppImage integrada contiene información de actualización.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Elimina las entradas de menú y los iconos de las AppImages integradas que ya no existen, con una línea por cada una.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup no admite argumentos</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>interrumpido (Ctrl-C); nada quedó a medias</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Código de salida:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>éxito</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>un error (indicado en la salida de error estándar)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>uso incorrecto</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>Pruebe «%1 %2 --help».</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 ya existe; no se ha tocado (use --force para reemplazarlo)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>no se pudo reemplazar %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>no se pudo mover ni copiar a %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>Integra AppImages en el escritorio sin preguntar: mueve cada una al destino de integración (la copia si no se puede mover) y añade su entrada de menú y sus iconos. Las AppImages que están en el destino o en un directorio vigilado se quedan donde están.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Reemplazar un archivo que ya ocupa la ruta de destino.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>no se ha indicado ninguna AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe el archivo</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: no es una AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: no se pudo instalar la entrada de menú</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 integrada</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1 integrada como copia en %2 (no se pudo mover el original)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 integrada, movida a %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Lista las AppImages integradas.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list no admite argumentos</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSIÓN</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ACTUALIZACIONES</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(falta el archivo)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>integrar AppImages en el menú del escritorio</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>eliminar entradas de menú, conservar los archivos</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>mover AppImages a la papelera y eliminar sus entradas de menú</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>listar las AppImages integradas</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>buscar actualizaciones</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>actualizar AppImages</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>eliminar las entradas de menú de AppImages que ya no están</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>mostrar cómo está configurado Skiffmate</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Uso: %1 &lt;orden&gt; [opciones] [argumentos]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>Gestiona AppImages desde un terminal: integración en el escritorio, actualizaciones, limpieza.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Mostrar esta ayuda; «%1 &lt;orden&gt; --help» muestra la de una orden.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>solo «check»: hay actualizaciones disponibles</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Pruebe «%1 --help».</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>comprobando…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1 % reutilizado</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>Elimina AppImages como «Eliminar esta AppImage» del menú: cada archivo se mueve a la papelera y se eliminan su entrada de menú y sus iconos. Pregunta antes, salvo con --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>No pedir confirmación.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>no se elimina sin confirmación: no hay terminal en el que preguntar (use --yes)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>¿Eliminar esta AppImage?</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Se moverá a la papelera.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 conservada</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 no se puede mover a la papelera. ¿Eliminarla definitivamente?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 eliminada</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 movida a la papelera</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 ya no existe; se ha eliminado su entrada de menú</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: su sistema de archivos no tiene papelera; no se ha eliminado</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: no se pudo mover a la papelera: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Muestra cómo está configurado Skiffmate: el registro binfmt_misc de su intérprete y de cualquier otro gestor de AppImages, el lanzador, el demonio, el archivo de configuración y los directorios vigilados.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Imprimir un objeto JSON en lugar de texto.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status no admite argumentos</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>no disponible (no montado en %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>el intérprete de Skiffmate no está registrado</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>otro gestor de AppImages %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Lanzador %1 instalado: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Demonio en ejecución: sí (proceso %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Demonio en ejecución: no</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Archivo de configuración: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (aún no creado; se aplican los valores predeterminados)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Destino de integración: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>Directorios vigilados:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (no existe)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Todas las AppImages integradas que contienen información de actualización.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Procesar hasta N AppImages a la vez (de 1 a %1, por defecto %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs necesita un número de 1 a %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>indique AppImages o --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>indique AppImages o --all, no ambos</translation>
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
        <translation>Elimina las entradas de menú y los iconos de AppImages; los archivos se conservan.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: no está integrada</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: no se pudo eliminar la entrada de menú</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Eliminada la entrada de menú de %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: ya está al día</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: cancelado</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: actualizada a %2 (%3 % reutilizado del archivo antiguo, %4 descargados)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>la versión antigua se conserva como %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: cancelado; la AppImage no se ha modificado</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>Actualiza AppImages descargando solo las partes que han cambiado cuando el servidor lo permite. Muestra barras de progreso en un terminal y, si no, una línea por AppImage. Ctrl-C cancela limpiamente: los archivos antiguos quedan como estaban y no queda nada descargado a medias.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>interrumpido; las AppImages aún no actualizadas quedaron como estaban</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Escriba «sí» para confirmar (%1): </translation>
    </message>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage no encontrada</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>La AppImage %1 ya no existe. Se ha eliminado su entrada del menú.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>No se puede preguntar si eliminar %1 sin pantalla ni terminal; no se ha eliminado nada.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>¿Desea eliminarla como su propietario?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>¿Eliminar definitivamente?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>La papelera no puede aceptar %1:
%2

¿Eliminarla definitivamente en su lugar? Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate – eliminación</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Mueve una AppImage integrada a la papelera y elimina su entrada del menú</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>No es un archivo normal: %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>No se pudo ejecutar %1: %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>No se pudo integrar la AppImage. ¿Desea ejecutarla una vez de todos modos?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Ejecutar una vez</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>La ventana de configuración necesita una pantalla gráfica.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>El nombre del archivo contiene un carácter de control (como un salto de línea) que una entrada de escritorio no puede contener:
%1
Cambie el nombre del archivo.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>El nombre del archivo no es UTF-8 válido:
%1
Cambie el nombre del archivo.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>La entrada de escritorio del AppImage supera los %1 KiB y no se puede integrar.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>La entrada de escritorio del AppImage no tiene ninguna orden que ejecutar («Exec») y no se puede integrar.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>La acción «%1» de la entrada de escritorio del AppImage no tiene ninguna orden que ejecutar («Exec») y no se puede integrar.</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Imprime un array JSON con un objeto por AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>FIRMA</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Imprime un array JSON con un objeto por AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>indicar dónde se publican los AppImage sin información de actualización</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set necesita un AppImage y una fuente</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: las actualizaciones vienen de %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: no hay ninguna fuente de publicación definida</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>FUENTE</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>No hay ninguna fuente de publicación definida.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: fuente de publicación eliminada</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: imprime un array JSON con un objeto por fuente: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>indique set, show o clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>acción desconocida «%1»; indique set, show o clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>la nueva versión está firmada por %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>la nueva versión no está firmada</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Si el editor anunció una nueva clave de firma, vuelva a actualizar con %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Aceptar una nueva versión firmada con otra clave distinta de la instalada. Sin esta opción, un AppImage firmado solo se sustituye por una versión firmada con la misma clave.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 lleva su propia información de actualización (%2), que tiene prioridad</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Define, muestra o elimina dónde se publican las nuevas versiones de un AppImage sin información de actualización. SOURCE es github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] o forgejo:HOST/OWNER/REPO[/PATTERN]. La fuente acompaña a la aplicación en sus actualizaciones y cambios de nombre.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>Mostrar también en la salida de error estándar lo que informan libappimage y las herramientas de caché del escritorio.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 es un AppImage de 32 bits y este sistema no puede ejecutar programas de 32 bits.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 no es un archivo AppImage; no se ha eliminado nada.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>Las AppImages de tipo %1 no las ejecuta ningún gestor, no Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>Las AppImages de tipo %1 las ejecuta %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>Las AppImages de tipo %1 las ejecuta %2 (%3), no Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>desactivado: ningún gestor ejecuta AppImages</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>La entrada de escritorio del AppImage no describe una aplicación («Type») y no se puede integrar.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>La entrada de escritorio del AppImage tiene una orden («Exec») que los escritorios no pueden leer y no se puede integrar.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>El AppImage %1 está incompleto: su imagen del sistema de archivos no cabe dentro del archivo, quizá porque la descarga se interrumpió.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>El AppImage no se integró y se ha devuelto a %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>recuperar la versión que reemplazó una actualización</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Recupera, con su entrada de menú, la versión de una AppImage integrada que reemplazó su última actualización; la versión reemplazada ahora se conserva en su lugar, de modo que una segunda reversión vuelve a ella.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: la versión anterior ha vuelto como %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: actualizado a %2, ahora en %3 (%4 % reutilizado del archivo antiguo, %5 descargados)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Está desactivado por enable_daemon = false en el archivo de configuración.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Para iniciarlo ahora: %1 (también se inicia solo en cada inicio de sesión)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Uso: Skiffmate [&lt;AppImage&gt; [argumentos...]]

Ejecuta la AppImage, ofreciendo antes integrarla en el sistema.
Sin argumentos, abre la ventana con las AppImages integradas y la configuración.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Configuración de Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integración</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Carpeta para las AppImages integradas:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Preguntar si mover allí una AppImage la primera vez que se ejecuta</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>Ejecutar el servicio que integra automáticamente las AppImages de las carpetas vigiladas</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>Carpetas vigiladas</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Vigilar la carpeta «Applications» de los sistemas de archivos montados</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>Carpetas adicionales que vigilar:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>No se puede crear el destino %1. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>No se pudo guardar la configuración en %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Elegir la carpeta para las AppImages integradas</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>Elegir una carpeta que vigilar</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>Firma: comprobando…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Firma: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>firmado por %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>firma no válida</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>sin firmar</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Versión actual: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>Cancelado; la AppImage no se modificó.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nueva versión: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Hay una actualización disponible.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Ya está actualizada.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>Actualizado a %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Actualizar todas</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Cancelar todo</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Actualizaciones disponibles: %1 de %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Actualizadas: %1, al día: %2, con error: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>No se encontraron actualizaciones</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>No se encontró información de actualización</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>No se encontró información de actualización en la AppImage:
%1

Esta AppImage no admite actualizaciones. Pida a sus autores que incluyan información de actualización para poder actualizarla fácilmente.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falló la búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 está actualizada.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>No se pudo buscar actualizaciones de %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Restaurar la versión anterior</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 está instalada.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>La nueva versión se guardó como:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>La versión anterior se conservó como:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>No se pudo restaurar la versión anterior</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Versión anterior restaurada</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 ha vuelto.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>La versión anterior ha vuelto como:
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
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>Hay una nueva versión de %1 disponible.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Actualizaciones disponibles</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Actualizar todas</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 está disponible</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 está disponible; tiene la %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>Actualizaciones para %1 y %2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>Actualizaciones para %1, %2 y %3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>Actualizaciones para %1, %2 y %3 más</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>actualización disponible</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>actualización disponible: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>al día</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>sin información de actualización</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>información de actualización no admitida</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>comprobación fallida</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>firmado por %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>firma no válida</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>sin firmar</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>actualizado</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>actualizado a %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>actualización cancelada</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>actualización rechazada: firmada con otra clave</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>actualización fallida</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>No se pudo mover la nueva versión a %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>No se pudo escribir la entrada de menú de %1.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>No se conserva ninguna versión anterior de %1.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 ya existe; no se restauró la versión anterior.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>No se pudo restaurar la versión anterior.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>Actualizar AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>Actualización de %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Versión actual: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Ejecutar la AppImage actualizada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Hay una actualización disponible.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Esta AppImage está actualizada.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Esta AppImage no contiene información de actualización.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Falló la búsqueda de actualizaciones: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>Iniciando la descarga…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 de %2 (%3/s)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>La nueva versión se guardó como:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>La versión anterior se conservó como:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>No hay actualizaciones disponibles</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>La AppImage ya está actualizada.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falló la actualización</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>La AppImage no se modificó.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, modificado el %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, publicada el %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nueva versión: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>La AppImage está ahora en la versión %1.</translation>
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
        <translation>La nueva versión de %1 está firmada con una clave distinta de la de la versión que tiene.

Su versión está firmada por:
%2

La nueva versión está firmada por:
%3

Actualice solo si sabe que su editor ha cambiado de claves. ¿Actualizar de todos modos?</translation>
    </message>
</context>
</TS>
