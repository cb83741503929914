// The parts box's pictures, drawn by each class.
#include "lenssim/mainwindow/tool_glyphs.h"

#include <gtest/gtest.h>

#include "lenssim/objects/factory.h"

namespace lenssim {
namespace {

TEST(ToolGlyphs, EveryClassDrawsItselfIntoItsPictureAndAnUnknownOneIsLeftAlone) {
  World w;
  int drawn = 0;
  for (const AnsiString& type : KnownTypeNames()) {
    if (type == "ReferenceFrame") continue;  // not in the parts box
    TBitmap g;
    ASSERT_TRUE(DrawToolGlyph(w, type, g)) << type.c_str();
    ASSERT_EQ(g.Width(), TOOL_GLYPH_SIZE);
    int lit = 0;
    for (int y = 0; y < TOOL_GLYPH_SIZE; ++y)
      for (int x = 0; x < TOOL_GLYPH_SIZE; ++x) lit += (g.Row(y)[x] & 0xFFFFFF) > 0x020202;
    EXPECT_GT(lit, 4) << type.c_str();
    ++drawn;
  }
  EXPECT_GE(drawn, 21);
  TBitmap untouched(3, 3);
  EXPECT_FALSE(DrawToolGlyph(w, "NoSuchClass", untouched));
  EXPECT_EQ(untouched.Width(), 3);
}

}  // namespace
}  // namespace lenssim
