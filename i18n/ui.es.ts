<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Ruta al AppImage</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Error: no existe el archivo o directorio: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>No es un AppImage: %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>No se pudo registrar el AppImage en el sistema mediante libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>No se encontró el archivo desktop integrado</translation>
    </message>
    <message>
        <source>Couldn&apos;t find integrated AppImage&apos;s desktop file</source>
        <translation>No se encontró el archivo desktop del AppImage integrado</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>No se pudo cargar el archivo desktop:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>El AppImage tiene un archivo desktop no válido</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Ya se ha integrado un AppImage con el mismo nombre de archivo.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>¿Desea sobrescribir el AppImage existente?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>Si elige No, el AppImage se ejecutará una vez y el sistema quedará en su estado actual.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>No se pudo mover el AppImage a la ubicación de destino.
¿Intentar copiarlo en su lugar?</translation>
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
        <source>Could not find updates for AppImage %1</source>
        <translation>No se encontraron actualizaciones para el AppImage %1</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>No se encontró información de actualización</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>No se encontró información de actualización en el AppImage:
%1

Este AppImage no admite actualizaciones. Pida a sus autores que incluyan información de actualización para poder actualizarlo fácilmente.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falló la búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Failed to check for updates:
%1</source>
        <translation>No se pudo buscar actualizaciones:
%1</translation>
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
        <source>Version %2 of %1 is available.</source>
        <translation>La versión %2 de %1 está disponible.</translation>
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
        <source>New versions are available for: %1</source>
        <translation>Hay nuevas versiones disponibles de: %1</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Actualizar todas</translation>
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
        <translation>Ejecutar el AppImage actualizado</translation>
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
        <translation>Este AppImage está actualizado.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Este AppImage no contiene información de actualización.</translation>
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
        <translation>El AppImage ya está actualizado.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falló la actualización</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>El AppImage no se modificó.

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
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, publicada el %2</translation>
    </message>
    <message>
        <source>release %1 (%2)</source>
        <translation>versión %1 (%2)</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Nueva versión: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>El AppImage está ahora en la versión %1.</translation>
    </message>
</context>
</TS>
