#pragma once

// Structural checks of an ELF file's section header table, made before it is handed to
// libappimage, whose section lookup trusts every offset it reads.

#include <QByteArray>
#include <QtGlobal>

// True when the ELF header, the section header table and the section name string table
// all lie inside the file and every section name ends inside that string table.
bool elfSectionTableIsSound(const QByteArray& path);
