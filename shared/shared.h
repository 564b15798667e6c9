#pragma once

// The integration library shared by all Skiffmate programs: configuration, naming,
// desktop entries, collisions, cleanup, caches, permissions, notifications.

// Qt
#include <QDir>
#include <QIcon>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QWidget>

// system
#include <memory>
#include <set>

// ==== foundations: configuration, watched locations, naming and digest, permissions,
// ==== notifications, private directories and icons, name collisions

// ==== end of foundations

// ==== desktop integration: desktop entries, action name translations, integration
// ==== workflow, stale cleanup, cache refresh

// ==== end of desktop integration
