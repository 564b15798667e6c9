#pragma once

// The subcommands of skiffmate-cli. Each gets its own arguments (after the subcommand's
// name) and returns the exit status.

#include <QStringList>

int runIntegrateCommand(const QStringList& arguments);
int runUnintegrateCommand(const QStringList& arguments);
int runRemoveCommand(const QStringList& arguments);
int runListCommand(const QStringList& arguments);
int runCheckCommand(const QStringList& arguments);
int runUpdateCommand(const QStringList& arguments);
int runRollbackCommand(const QStringList& arguments);
int runCleanupCommand(const QStringList& arguments);
int runStatusCommand(const QStringList& arguments);
int runSourceCommand(const QStringList& arguments);
