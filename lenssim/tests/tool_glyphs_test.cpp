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

// The picture as a fresh object drawn twice over the black makes it (a class
// skipping its first drawing shows at the second): a class whose drawing
// over itself changed pixels would show here.
TEST(ToolGlyphs, EachPictureIsTheClassDrawnTwice) {
  World w;
  for (const AnsiString& type : KnownTypeNames()) {
    if (type == "ReferenceFrame") continue;
    SCOPED_TRACE(type.c_str());
    TBitmap work(TOOL_GLYPH_SIZE, TOOL_GLYPH_SIZE);
    auto obj = CreateObjectByName(type, work.Canvas, w);
    ASSERT_TRUE(obj);
    obj->LineWidth = 1;
    if (type == "Protractor") obj->Scale(0, 0, 0.06f);
    else if (type == "ImagingSystem") obj->Scale(0, 0, 0.03f);
    else {
      obj->BeginCreate(5, 18);
      obj->DragCreate(19, 6);
      obj->EndCreate(19, 6);
    }
    work.Canvas->Brush->Style = bsSolid;
    work.Canvas->Brush->Color = clBlack;
    work.Canvas->FillRect(TRect{0, 0, TOOL_GLYPH_SIZE, TOOL_GLYPH_SIZE});
    obj->Draw(2);
    obj->Draw(2);
    TBitmap g;
    ASSERT_TRUE(DrawToolGlyph(w, type, g));
    int differing = 0;
    for (int y = 0; y < TOOL_GLYPH_SIZE; ++y)
      for (int x = 0; x < TOOL_GLYPH_SIZE; ++x) {
        if (x == 0 && y == TOOL_GLYPH_SIZE - 1) continue;  // the transparent colour's pixel
        differing += (g.Row(y)[x] & 0xFFFFFF) != (work.Row(y)[x] & 0xFFFFFF);
      }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace lenssim
