#include "lenssim/mainwindow/tool_glyphs.h"

#include <iterator>

#include "lenssim/mainwindow/tool_rows.h"
#include "lenssim/objects/factory.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {

namespace {
bool AllBlack(const TBitmap& b) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if ((b.Row(y)[x] & 0xFFFFFF) != 0) return false;
  return true;
}
}  // namespace

bool DrawToolGlyph(World& w, const AnsiString& type_name, TBitmap& out) {
  TBitmap work(TOOL_GLYPH_SIZE, TOOL_GLYPH_SIZE);
  auto obj = CreateObjectByName(type_name, work.Canvas, w);
  if (!obj) return false;
  obj->LineWidth = 1;
  // The classes placed at once have their own large default shape: scaled
  // down about the origin to fit.
  if (type_name == "Protractor") {
    obj->Scale(0, 0, 0.06f);
  } else if (type_name == "ImagingSystem") {
    obj->Scale(0, 0, 0.03f);
  } else {
    obj->BeginCreate(5, 18);
    obj->DragCreate(19, 6);
    obj->EndCreate(19, 6);
  }
  work.Canvas->Pen->Mode = pmCopy;
  work.Canvas->Brush->Style = bsSolid;
  work.Canvas->Brush->Color = clBlack;
  work.Canvas->FillRect(TRect{0, 0, TOOL_GLYPH_SIZE, TOOL_GLYPH_SIZE});
  // A fresh object of some classes skips its first normal drawing: only a
  // picture left blank is drawn again (drawing over itself changes nothing).
  obj->Draw(2);
  if (AllBlack(work)) obj->Draw(2);
  out.SetSize(TOOL_GLYPH_SIZE, TOOL_GLYPH_SIZE);
  out.Canvas->Draw(0, 0, &work);
  // A button takes its glyph's lower-left colour as transparent: one pixel
  // of a colour nothing else uses keeps the scene's black behind the shape.
  out.Canvas->Pixels[0][TOOL_GLYPH_SIZE - 1] = TColor(0x010101);
  return true;
}

namespace {
constexpr int kStripWidth = int(std::size(TOOL_ROWS)) * TOOL_GLYPH_SIZE;
}  // namespace

bool DrawToolStrip(World& w, TBitmap& strip, AnsiString& failed) {
  strip.SetSize(kStripWidth, TOOL_GLYPH_SIZE);
  for (std::size_t i = 0; i < std::size(TOOL_ROWS); ++i) {
    TBitmap glyph;
    if (!DrawToolGlyph(w, TOOL_ROWS[i].type_name, glyph)) {
      failed = TOOL_ROWS[i].type_name;
      return false;
    }
    strip.Canvas->Draw(int(i) * TOOL_GLYPH_SIZE, 0, &glyph);
  }
  return true;
}

bool ReadToolStrip(const AnsiString& path, TBitmap& strip) {
  if (!FileExists(path)) return false;
  try {
    strip.LoadFromFile(path);
  } catch (const std::exception&) { return false; }
  return strip.Width() == kStripWidth && strip.Height() == TOOL_GLYPH_SIZE;
}

void TakeToolGlyph(const TBitmap& strip, std::size_t slot, TBitmap& out) {
  out.SetSize(TOOL_GLYPH_SIZE, TOOL_GLYPH_SIZE);
  const int x = int(slot) * TOOL_GLYPH_SIZE;
  out.Canvas->CopyRect(TRect{0, 0, TOOL_GLYPH_SIZE, TOOL_GLYPH_SIZE}, strip.Canvas,
                       TRect{x, 0, x + TOOL_GLYPH_SIZE, TOOL_GLYPH_SIZE});
}

FolderPictures::FolderPictures(const AnsiString& folder) : folder_(folder) {
  const AnsiString file = folder + "tool0.bmp";
  if (!FileExists(file)) return;
  try {
    tool0_.LoadFromFile(file);
    have_tool0_ = true;
  } catch (const std::exception&) { have_tool0_ = false; }
}

void DrawArrowGlyph(TBitmap& out) {
  out.SetSize(16, 16);
  TCanvas* c = out.Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = clBtnFace;
  c->FillRect(TRect{0, 0, 16, 16});
  c->Pen->Color = clBlack;
  c->Brush->Color = clBlack;
  const TPoint arrow[] = {{4, 1}, {4, 13}, {7, 10}, {9, 15}, {11, 14}, {9, 9}, {13, 9}};
  c->Polygon(arrow, 7);
}

}  // namespace lenssim
