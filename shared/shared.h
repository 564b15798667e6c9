#pragma once

// The integration library shared by all Skiffmate programs: configuration, watched
// locations, naming, permissions, notifications, private directories, name collisions,
// desktop entries, the integration workflow, stale cleanup, cache refresh, removal, the
// integrated AppImages and whether the daemon runs.
// Each unit has a header of its own; this one includes them all. What needs Qt Widgets is
// in the widgets library (sharedwidgets.h).

#include "actiontranslations.h"
#include "appimagelabel.h"
#include "atomicfile.h"
#include "caches.h"
#include "cleanup.h"
#include "collisions.h"
#include "configuration.h"
#include "daemonstatus.h"
#include "desktopentry.h"
#include "destinationmove.h"
#include "diagnostics.h"
#include "imagecompleteness.h"
#include "integratedappimages.h"
#include "integrationbatch.h"
#include "jsonfile.h"
#include "mounts.h"
#include "naming.h"
#include "notifications.h"
#include "outsidefiles.h"
#include "permissions.h"
#include "previousversions.h"
#include "privatedirs.h"
#include "programmain.h"
#include "registeredentry.h"
#include "releasesources.h"
#include "removal.h"
#include "unintegrated.h"
#include "updateplacement.h"
#include "workflow.h"
