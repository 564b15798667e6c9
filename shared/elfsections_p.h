#pragma once

// Structural checks of an ELF file's section header table, made before it is handed to
// libappimage, whose section lookup trusts every offset it reads.

#include "common/elffile.h"

// True when the section header table and the section name string table lie inside the file,
// in the host's byte order and record size, and every section name ends inside that table.
bool elfSectionTableIsSound(const skiffmate::ElfFile& file);
