#pragma once
// Position marks, centring and the molecular formula over the molecule tables.
#include <string>
#include <vector>

#include "molecule/model/world.h"

namespace molecule {

// Sets Drawn of every entry (row position, slot neighbour position) of the
// molecule that lies at (x, y, z) within 0.00001 per coordinate.
void MarkDrawn(World& w, int molecule, float x, float y, float z);
// The same with the Moved marks.
void MarkMoved(World& w, int molecule, float x, float y, float z);

// MarkDrawn for many points of one molecule in a row, as a scene build makes
// them: the same marks, found through the entries sorted by x instead of a
// walk over every row for each point. Valid while no position of the
// molecule changes (the marks may).
class DrawnMarks {
public:
  DrawnMarks(World& w, int molecule);
  void Mark(float x, float y, float z);

private:
  Molecule* m_ = nullptr;
  // (x, entry): entry = row * 5, plus 1 + k for slot k's neighbour.
  std::vector<std::pair<float, int>> by_x_;
};
// Moves all molecules so that the box of their slot ends, which always holds
// the origin, is centred; the z minimum counts only with projection style 2.
// Nothing moves while fewer than five slots are in use.
void CentreMolecules(World& w, int projection_style);
// CentreMolecules, then clears Picked in every slot of every row in use; one
// walk over the tables instead of two.
void CentreMoleculesClearingPicks(World& w, int projection_style);

// The formula of the scene's atoms from their object names in list order
// (bond objects begin with B); kinds per element letter and molecule digit,
// carbon first, hydrogen next and the others alphabetically in a molecule
// with carbon, molecules set apart by three spaces. Empty when no atom is
// named.
std::string molecular_formula(const std::vector<std::string>& object_names);
// The same with the atoms of the tables' molecules grouped by what is bonded
// together: the two pieces a broken bond leaves in one molecule read as two
// formulas (ethane broken: CH4   CH4). Names the tables do not hold go by
// their molecule digit.
std::string molecular_formula(const std::vector<std::string>& object_names, const World& w);
// A library structure's element counts from its sphere names (the part of
// each before its first '(', one element however many letters it has).
std::string structure_formula(const std::vector<std::string>& sphere_names);

}  // namespace molecule
