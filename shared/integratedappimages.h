#pragma once

// The AppImages integrated for the user: the desktop entries libappimage wrote
// ("appimagekit_*.desktop" in the user's applications directory) and what they say.

#include <QList>
#include <QString>

struct IntegratedAppImage {
    QString path;              // the AppImage the entry launches
    QString name;              // "Name"
    QString version;           // "X-AppImage-Version", may be empty
    QString icon;              // "Icon": a themed icon's name or a file, may be empty
    QString desktopEntry;      // the entry's path
    bool exists = false;       // whether the AppImage is still there
    QString updateInformation; // read from the AppImage; empty when missing or none
};

// The directory that holds the entries, $XDG_DATA_HOME/applications.
QString integratedEntriesDirectory();

// In the order of the entries' file names; entries that cannot be read or launch nothing are
// left out. readUpdateInformation reads every AppImage.
QList<IntegratedAppImage> integratedAppImages(bool readUpdateInformation);
