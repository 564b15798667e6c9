#pragma once

// Whether the launcher asks before running an AppImage.

#include <QString>

// True when the AppImage is run at once: it is integrated already, lies in the destination
// or a watched directory, the configuration says not to ask, or there is no display to ask
// on. headless is the caller's isHeadless() answer.
bool runsWithoutQuestion(const QString& pathToAppImage, bool headless);

// Writes the default configuration file when there is none yet (the very first start).
void createConfigFileOnFirstStart();
