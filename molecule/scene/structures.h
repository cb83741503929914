#pragma once
// The model-library structures on show beside the molecules (at most four),
// read from library files and carried by the documents.
#include <string>
#include <vector>

namespace molecule {

inline constexpr int MAX_STRUCTURES = 4;
inline constexpr int MAX_STRUCTURE_ITEMS = 2000;  // spheres, and bonds, of one structure

struct StructureSphere {
  std::string name;
  float fillRadius = 0, ballRadius = 0, x = 0, y = 0, z = 0, r = 0, g = 0, b = 0;
  bool operator==(const StructureSphere&) const = default;
};

struct StructureBond {
  std::string name;
  float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0, r = 0, g = 0, b = 0, radius = 0;
  bool operator==(const StructureBond&) const = default;
};

struct ExistingStructure {
  std::string name;
  std::vector<StructureSphere> spheres;
  std::vector<StructureBond> bonds;
  bool operator==(const ExistingStructure&) const = default;
};

struct StructureTable {
  std::vector<ExistingStructure> structures;  // at most MAX_STRUCTURES
  bool operator==(const StructureTable&) const = default;
};

}  // namespace molecule
