#pragma once

// Where an update leaves its files: every program that updates an AppImage (the update
// window, the notification's action, "Update all", skiffmate-cli) calls this once the new
// version is downloaded. When the AppImage was integrated, the new version takes its place:
// one file beside where the old one was, named as every integrated file is, with the menu
// entry moved to it; the previous version is kept once, out of sight (previousversions.h).
// An AppImage that was not integrated keeps what the updater did.

#include <QString>

struct PlacedUpdate {
    bool integrated = false; // the updated AppImage had a menu entry
    QString appImagePath;    // where the new version (or, after a failure, the old one) is now
    QString previousPath;    // where the previous version is kept; empty when none is
    QString failure;         // empty when all went well; otherwise why, in words for the user
};

// updatedPath: the AppImage that was updated; newFilePath and keptOldPath: where the updater
// put the new version and kept the old one (empty when it did not). Holds SIGINT, SIGTERM
// and SIGHUP back until done, so that an interruption leaves either the old AppImage with
// its old entry or the new one with one complete entry. Safe to call from several threads.
// The caller refreshes the desktop's caches afterwards.
PlacedUpdate placeUpdatedAppImage(const QString& updatedPath, const QString& newFilePath, const QString& keptOldPath);

// Brings back the previous version kept for the application of this AppImage, with its
// menu entry when the AppImage is integrated; the version given is kept in its stead, so
// doing it again returns to it. appImagePath of the result names the version now in use.
PlacedUpdate restorePreviousVersion(const QString& pathToAppImage);
