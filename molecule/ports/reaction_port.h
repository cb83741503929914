#pragma once
// The bond reactions the main window's Edit menu runs on the picked bond:
// additions and bond breaking, eliminations and the hydroxyl dehydrogenation.
// They are built in their own library; until the program installs them the
// commands do nothing.
namespace molecule {

// Reagent codes of the additions.
inline constexpr int REAGENT_BREAK = 0;  // bond breaking
inline constexpr int REAGENT_HH = 1;
inline constexpr int REAGENT_HCL = 2;
inline constexpr int REAGENT_HBR = 3;
inline constexpr int REAGENT_CLCL = 4;
inline constexpr int REAGENT_BRBR = 5;
inline constexpr int REAGENT_HOH = 6;

// Elimination codes.
inline constexpr int ELIMINATE_HH = 1;
inline constexpr int ELIMINATE_HX = 2;
inline constexpr int ELIMINATE_HOH = 3;
inline constexpr int ELIMINATE_HYDROXYL_H = 4;

class ReactionPort {
public:
  virtual ~ReactionPort() = default;
  // Adds the reagent across the selected bond (REAGENT_BREAK breaks it).
  virtual void RunAddition(int) {}
  // Removes two atoms or groups from the ends of the selected bond.
  virtual void RunElimination(int) {}
};

}  // namespace molecule
