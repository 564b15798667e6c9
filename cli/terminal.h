#pragma once

// The terminal side of skiffmate-cli: where output goes, whether it is a terminal, and
// questions asked on it.

#include <QString>

#include <ostream>

// Standard output for the program's own text. Not std::cout: the integration library takes
// std::cout's buffer over while libappimage, which writes to it, runs on an update job's
// thread, and lines printed meanwhile would go with it.
std::ostream& standardOutput();

// A line on standard output / standard error, in the locale's encoding.
void printLine(const QString& line);
void printError(const QString& message);   // "[Skiffmate] Error: " + message
void printWarning(const QString& message); // "[Skiffmate] Warning: " + message

// Standard output is a terminal that understands cursor movement (TERM is not "dumb").
bool stdoutIsInteractiveTerminal();
bool stdinIsTerminal();
// Columns of the terminal on standard output; 80 when unknown.
int terminalColumns();

// Asks a yes/no question on the terminal; Enter alone gives defaultAnswer. False at the
// end of input.
bool askYesNo(const QString& question, bool defaultAnswer);

// "12.3 MB", "512 KB": sizes in decimal units, as file managers show them.
QString formatBytes(quint64 bytes);
// "1:05", "1:02:03".
QString formatDuration(qint64 seconds);
