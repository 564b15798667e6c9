#pragma once

// The configuration file's own INI form for QSettings: UTF-8 text, "#" and ";" comment
// lines, a value taken whole to the end of its line. Writing changes only the lines of values
// that really changed and keeps everything else of the file as it was, comments included.

#include <QSettings>

QSettings::Format configFileFormat();
