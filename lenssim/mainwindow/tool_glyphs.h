#pragma once
// The parts box's pictures: each class drawn by its own Draw, small, as a
// mouse drag would make it.
#include <cstddef>

#include "lenssim/model/world.h"
#include "platform/vcl/graphics.h"

namespace lenssim {

inline constexpr int TOOL_GLYPH_SIZE = 24;

// Draws the class into the 24 x 24 picture (on the scene's black); false,
// leaving it unchanged, for a class the factory does not know.
bool DrawToolGlyph(World& w, const AnsiString& type_name, TBitmap& out);

// The arrow of the parts box's selection button, 16 x 16.
void DrawArrowGlyph(TBitmap& out);

// The pictures of all the parts box's classes, drawn into one strip when the
// program is built (lenssim_make_tool_glyphs), lie beside the program under
// this name: a start reads one file instead of setting up the fonts and
// drawing of every class. Slot i is the i-th button's class, at x = 24 i.
inline constexpr const char* TOOL_STRIP_FILE = "dat/tools.bmp";

// Draws the parts box's classes (TOOL_ROWS) into the strip, one slot each;
// false, naming the class in `failed`, when one cannot be drawn.
bool DrawToolStrip(World& w, TBitmap& strip, AnsiString& failed);

// Reads the strip; false when the file is missing, unreadable or of another
// size (a strip of other classes).
bool ReadToolStrip(const AnsiString& path, TBitmap& strip);

// Slot i of the strip as a button's picture.
void TakeToolGlyph(const TBitmap& strip, std::size_t slot, TBitmap& out);

// The program folder and the picture the imaging system takes from the
// main window's image list ("tool0.bmp" in the folder), for the scene
// classes' drawing. A missing or unreadable picture leaves the imaging
// system without one.
class FolderPictures : public ProgramFolder, public ToolImageList {
public:
  explicit FolderPictures(const AnsiString& folder);
  AnsiString Path() const override { return folder_; }
  const TBitmap* Picture(int i) const override { return i == 0 && have_tool0_ ? &tool0_ : nullptr; }

private:
  AnsiString folder_;
  TBitmap tool0_;
  bool have_tool0_ = false;
};

}  // namespace lenssim
