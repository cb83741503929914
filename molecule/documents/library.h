#pragma once
// Model-library files: a structure's name, its spheres (name, radii, colour,
// centre) and bonds (name, ends) in library units, four times smaller than
// scene units; every bond takes the file's bond colour and radius 0.22.
#include <string>
#include <string_view>
#include <vector>

#include "molecule/scene/structures.h"

namespace molecule {

inline constexpr const char* LIBRARY_BAD_FILE = "文件的格式不正确，无法打开";

// The first line is the integer 2107 (what the library dialog checks of
// each chosen file before it accepts the choice).
bool has_library_signature(std::string_view bytes);
// One library file; false (and `problem`) when it is not a whole library
// file whose counts fit the tables.
bool read_library_file(std::string_view bytes, ExistingStructure& out, std::string& problem);
// Reads up to four files (the first four) into a fresh table and, only when
// every one has read, replaces `table` and arranges the structures apart.
// `item_count` becomes the sphere and bond count of the last one.
bool load_structures(const std::vector<std::string>& files, StructureTable& table, int& item_count,
                     std::string& problem);
// Moves 2, 3 or 4 structures apart (x and y of the sphere centres and bond
// ends).
void ArrangeStructures(StructureTable& table);

}  // namespace molecule
