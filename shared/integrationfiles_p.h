#pragma once

// The files libappimage writes for one AppImage below the user's data directory: the desktop
// entry in "applications", icons below "icons" and MIME packages in "mime/packages", each
// named with the prefix "appimagekit_<id>", where the id is the MD5 digest of the
// AppImage's path.

#include <QSet>
#include <QString>

// The integration id of the AppImage at that path (the file need not exist); empty when
// libappimage cannot be loaded.
QString integrationIdOf(const QString& pathToAppImage);

// Removes every file (or symbolic link, never its target) whose name starts with
// "appimagekit_<id>" in the applications and MIME package directories and anywhere below
// the icon directory, except the paths in keep. The count removed.
int removeIntegrationFiles(const QString& id, const QSet<QString>& keep = {});
