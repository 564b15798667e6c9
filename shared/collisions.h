#pragma once

// Numbered names for desktop entries whose name another installed entry already starts with.

#include <QString>

#include <map>
#include <optional>
#include <string>

// Desktop entry path -> raw "Name", ordered byte-wise.
using CollisionMap = std::map<std::string, std::string>;

// Every desktop entry in "/usr/share/applications/" and the user's applications directory
// whose trimmed name starts with the trimmed currentNameEntry.
CollisionMap findCollisions(const QString& currentNameEntry);

// The numbered name for nameEntry ("Name (n)", n above every number in use) when an entry
// other than desktopFilePath collides; nothing otherwise.
std::optional<QString> resolveNameCollision(const char* nameEntry, const char* desktopFilePath);
