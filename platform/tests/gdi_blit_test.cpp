/*
 * Checks the GDI-style drawing calls against small bitmaps whose resulting pixels can be worked
 * out by hand. The blit tests fill a source and a destination, copy through a device context or a
 * canvas method, and compare single pixels, colour counts or the bounds of what was painted. The
 * later tests treat a canvas and its Handle as two ways to the same state: what is set through one
 * is read back through the other. Bitmaps are made anew wherever an earlier copy would spoil the
 * expected result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/testing/image_compare.h"
#include "platform/tests/canvas_test_util.h"
#include "platform/win/gdi.h"

namespace {
// Distinct test values per pixel, so every bit combination occurs.
const TColor kSrc[] = {0x000000, 0xFFFFFF, 0x0F0F0F, 0x3355AA, 0xC3A50F};
// Paired with kSrc by index: pixel 0 puts black on white, pixel 1 white on black, and the rest mix
// bits within each channel.
const TColor kDst[] = {0xFFFFFF, 0x000000, 0x00FF0F, 0x55AA33, 0x1234E8};
constexpr int kN = 5;

// Makes a one-row bitmap; values must hold at least kN colours.
std::unique_ptr<TBitmap> Row(const TColor* values) {
  auto b = std::make_unique<TBitmap>(kN, 1);
  for (int i = 0; i < kN; ++i) b->Canvas->Pixels[i][0] = values[i];
  return b;
}
}  // namespace

TEST(GdiBlit, RasterOperationsCombineSourcePatternAndDestination) {
  using F = std::function<std::uint32_t(std::uint32_t s, std::uint32_t p, std::uint32_t d)>;
  // f is the expected result worked out bit by bit from source, pattern and destination,
  // independently of BitBlt.
  struct Case {
    const char* name;
    DWORD rop;
    F f;
  };
  const Case cases[] = {
      {"SRCCOPY", SRCCOPY, [](auto s, auto, auto) { return s; }},
      {"SRCAND", SRCAND, [](auto s, auto, auto d) { return s & d; }},
      {"SRCPAINT", SRCPAINT, [](auto s, auto, auto d) { return s | d; }},
      {"SRCINVERT", SRCINVERT, [](auto s, auto, auto d) { return s ^ d; }},
      {"SRCERASE", SRCERASE, [](auto s, auto, auto d) { return s & ~d; }},
      {"NOTSRCCOPY", NOTSRCCOPY, [](auto s, auto, auto) { return ~s; }},
      {"NOTSRCERASE", NOTSRCERASE, [](auto s, auto, auto d) { return ~(s | d); }},
      {"MERGECOPY", MERGECOPY, [](auto s, auto p, auto) { return s & p; }},
      {"MERGEPAINT", MERGEPAINT, [](auto s, auto, auto d) { return ~s | d; }},
      {"PATCOPY", PATCOPY, [](auto, auto p, auto) { return p; }},
      {"PATPAINT", PATPAINT, [](auto s, auto p, auto d) { return p | ~s | d; }},
      {"PATINVERT", PATINVERT, [](auto, auto p, auto d) { return p ^ d; }},
      {"DSTINVERT", DSTINVERT, [](auto, auto, auto d) { return ~d; }},
      {"BLACKNESS", BLACKNESS, [](auto, auto, auto) { return 0u; }},
      {"WHITENESS", WHITENESS, [](auto, auto, auto) { return 0xFFFFFFu; }},
  };
  const TColor pattern = 0x6A5AC9;
  auto src = Row(kSrc);
  for (const Case& c : cases) {
    // The destination is an operand as well as the result, so each operation needs a fresh one;
    // src is only read and can be shared.
    auto dst = Row(kDst);
    // The pattern operand comes from the brush of the destination canvas, not of the source.
    dst->Canvas->Brush->Color = pattern;
    ASSERT_TRUE(BitBlt(dst->Canvas->Handle, 0, 0, kN, 1, src->Canvas->Handle, 0, 0, c.rop)) << c.name;
    // The operations with ~ also set the top byte, which is no part of the colour: NOTSRCCOPY on
    // pixel 0 gives 0xFFFFFFFF, masked to 0xFFFFFF.
    for (int i = 0; i < kN; ++i)
      EXPECT_EQ(dst->Canvas->Pixel(i, 0),
                TColor(c.f(std::uint32_t(kSrc[i]), std::uint32_t(pattern), std::uint32_t(kDst[i])) & 0xFFFFFF))
          << c.name << " pixel " << i;
  }
}

TEST(GdiBlit, BlitsClipAndOverlappingCopiesReadTheOldPixels) {
  auto src = MakeBitmap(4, 4, clRed);
  auto dst = MakeBitmap(6, 6);
  // The target spans x 4 to 8 and y -2 to 2; cut to the 6x6 bitmap, x 4 to 6 and y 0 to 2 remain.
  BitBlt(dst->Canvas->Handle, 4, -2, 4, 4, src->Canvas->Handle, 0, 0, SRCCOPY);
  EXPECT_EQ(InkBounds(*dst), (TRect{4, 0, 6, 2}));
  // Source partly outside its bitmap: those destination pixels stay.
  auto d2 = MakeBitmap(6, 6);
  // From (2, 2) the 4x4 source has only 2x2 pixels left of the 6x6 asked for.
  BitBlt(d2->Canvas->Handle, 0, 0, 6, 6, src->Canvas->Handle, 2, 2, SRCCOPY);
  EXPECT_EQ(InkBounds(*d2), (TRect{0, 0, 2, 2}));

  // Scrolling a picture by one pixel within itself.
  auto b = std::make_unique<TBitmap>(8, 1);
  for (int i = 0; i < 8; ++i) b->Canvas->Pixels[i][0] = RGB(i * 30, 0, 0);
  // A plain left-to-right copy would read pixels it had just written and smear pixel 0 over the
  // row. Read from the old picture, pixel 7 gets 6 * 30 = 180, and pixel 0 lies outside the target
  // and stays.
  BitBlt(b->Canvas->Handle, 1, 0, 7, 1, b->Canvas->Handle, 0, 0, SRCCOPY);
  EXPECT_EQ(b->Canvas->Pixel(0, 0), RGB(0, 0, 0));
  for (int i = 1; i < 8; ++i) EXPECT_EQ(b->Canvas->Pixel(i, 0), RGB((i - 1) * 30, 0, 0)) << i;
}

TEST(GdiBlit, StretchScalesAndMirrors) {
  auto src = std::make_unique<TBitmap>(2, 2);
  const TColor c[2][2] = {{clRed, clLime}, {clBlue, clYellow}};  // [y][x]
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) src->Canvas->Pixels[x][y] = c[y][x];
  auto dst = MakeBitmap(4, 4);
  StretchBlt(dst->Canvas->Handle, 0, 0, 4, 4, src->Canvas->Handle, 0, 0, 2, 2, SRCCOPY);
  // Doubling turns each source pixel into a 2x2 block, so x 2 and 3 both read source column 1.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst->Canvas->Pixel(x, y), c[y / 2][x / 2]) << x << "," << y;
  auto m = MakeBitmap(2, 2);
  // A negative width runs leftwards from x = 2, covering columns 1 and 0, so the picture comes out
  // mirrored.
  StretchBlt(m->Canvas->Handle, 2, 0, -2, 2, src->Canvas->Handle, 0, 0, 2, 2, SRCCOPY);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(m->Canvas->Pixel(x, y), c[y][1 - x]) << x << "," << y;
  auto s = MakeBitmap(1, 1);
  s->Canvas->StretchDraw(TRect{0, 0, 1, 1}, src.get());  // shrinking samples the picture
  // None of the four source colours is white, so the check does not depend on which one is
  // sampled.
  EXPECT_NE(s->Canvas->Pixel(0, 0), clWhite);
}

TEST(GdiBlit, TransparentBlitsAndDrawLeaveOutTheKeyColour) {
  auto src = MakeBitmap(3, 3, clBlack);
  src->Canvas->Pixels[1][1] = clRed;
  src->Canvas->Pixels[2][0] = clBlue;
  auto dst = MakeBitmap(3, 3, clLime);
  ASSERT_TRUE(TransparentBlt(dst->Canvas->Handle, 0, 0, 3, 3, src->Canvas->Handle, 0, 0, 3, 3, clBlack));
  // Nine pixels less the red and the blue one leave seven black, where the lime must survive.
  EXPECT_EQ(CountColour(*dst, clLime), 7);
  EXPECT_EQ(dst->Canvas->Pixel(1, 1), clRed);

  // Canvas->Draw honours the bitmap's own transparency.
  auto d2 = MakeBitmap(5, 5, clLime);
  // src is not marked transparent yet, so its seven black pixels are painted; this has to come
  // before SetTransparent.
  d2->Canvas->Draw(1, 1, src.get());
  EXPECT_EQ(CountColour(*d2, clBlack), 7);
  src->SetTransparent(true);
  src->SetTransparentColor(clBlack);
  auto d3 = MakeBitmap(5, 5, clLime);
  d3->Canvas->Draw(1, 1, src.get());
  EXPECT_EQ(CountColour(*d3, clBlack), 0);
  // Drawing at (1, 1) shifts the source's red from (1, 1) to (2, 2) and its blue from (2, 0) to
  // (3, 1).
  EXPECT_EQ(d3->Canvas->Pixel(2, 2), clRed);
  EXPECT_EQ(d3->Canvas->Pixel(3, 1), clBlue);
  // Stretched, too.
  auto d4 = MakeBitmap(6, 6, clLime);
  d4->Canvas->StretchDraw(TRect{0, 0, 6, 6}, src.get());
  // Scaled from 3x3 to 6x6, the single red pixel becomes a 2x2 block.
  EXPECT_EQ(CountColour(*d4, clRed), 4);
  EXPECT_EQ(CountColour(*d4, clBlack), 0);
}

// DrawPart paints what Draw paints, only inside the part (cut to the
// picture), the transparent colour left out alike.
TEST(GdiBlit, DrawPartPaintsOnlyItsPartOfWhatDrawPaints) {
  auto src = MakeBitmap(4, 4, clBlack);
  src->Canvas->Pixels[0][0] = clRed;
  src->Canvas->Pixels[2][1] = clBlue;
  src->Canvas->Pixels[3][3] = clYellow;
  src->SetTransparent(true);
  src->SetTransparentColor(clBlack);
  // Parts are in picture coordinates: the whole, the middle, one past the right edge, one starting
  // before the top left corner, and an inverted one that holds no pixel and must paint nothing.
  const TRect parts[] = {{0, 0, 4, 4}, {1, 1, 3, 3}, {2, 0, 9, 2}, {-5, -5, 1, 1}, {3, 3, 2, 2}};
  for (const TRect& part : parts) {
    auto whole = MakeBitmap(8, 8, clLime);
    whole->Canvas->Draw(2, 3, src.get());
    auto cut = MakeBitmap(8, 8, clLime);
    cut->Canvas->DrawPart(2, 3, src.get(), part);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        // Takes off the drawing position (2, 3). Where a part reaches past the picture, inside can
        // still be true, but whole is lime there, so the cut to the picture is checked too.
        const int sx = x - 2, sy = y - 3;
        const bool inside = sx >= part.Left && sx < part.Right && sy >= part.Top && sy < part.Bottom;
        EXPECT_EQ(cut->Canvas->Pixel(x, y), inside ? whole->Canvas->Pixel(x, y) : clLime)
            << part.Left << "," << part.Top << " at " << x << "," << y;
      }
  }
}

TEST(GdiBlit, CopyRectUsesTheCopyMode) {
  auto src = Row(kSrc);
  auto dst = Row(kDst);
  // The mode is read from the canvas copied to. Pixel 2 becomes 0x0F0F0F & 0x00FF0F = 0x000F0F.
  dst->Canvas->CopyMode = cmSrcAnd;
  dst->Canvas->CopyRect(TRect{0, 0, kN, 1}, src->Canvas, TRect{0, 0, kN, 1});
  for (int i = 0; i < kN; ++i) EXPECT_EQ(dst->Canvas->Pixel(i, 0), kSrc[i] & kDst[i]) << i;
}

TEST(GdiCalls, DeviceContextStateAndChangeHooks) {
  auto b = MakeBitmap(10, 10);
  HDC dc = b->Canvas->Handle;
  // The setters return the previous value, so these lines check the defaults as well as the
  // change.
  EXPECT_EQ(SetROP2(dc, R2_XORPEN), R2_COPYPEN);
  EXPECT_EQ(b->Canvas->Pen->Mode, pmXor);
  EXPECT_EQ(GetROP2(dc), R2_XORPEN);
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  // The default is a system colour, while GDI reports plain RGB, hence the conversion.
  EXPECT_EQ(SetTextColor(dc, clRed), ColorToRGB(clWindowText));
  EXPECT_EQ(b->Canvas->Font->Color, clRed);

  int canvasChanges = 0, bitmapChanges = 0;
  b->Canvas->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, b->Canvas);
    ++canvasChanges;
  };
  b->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, b.get());
    ++bitmapChanges;
  };
  // Back from XOR, under which a black pen would leave the pixels as they were and the check for
  // black would fail.
  SetROP2(dc, R2_COPYPEN);
  POINT old{};
  MoveToEx(dc, 1, 1, &old);
  LineTo(dc, 8, 1);
  EXPECT_EQ(GetPixel(dc, 4, 1), clBlack);
  EXPECT_EQ(SetPixel(dc, 2, 5, clBlue), clBlue);
  EXPECT_EQ(SetPixel(dc, 20, 5, clBlue), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, -1, 0), CLR_INVALID);
  // Two changes: the line and the one SetPixel that hit the bitmap. The calls outside it and the
  // position move report none.
  EXPECT_EQ(canvasChanges, 2);
  EXPECT_EQ(bitmapChanges, 2);
  b->SetSize(12, 12);
  EXPECT_EQ(bitmapChanges, 3);
}

TEST(GdiCalls, SelectedFontDrawsAndIsPutBack) {
  auto viaCanvas = MakeBitmap(120, 40), viaGdi = MakeBitmap(120, 40);
  viaCanvas->Canvas->Font->Name = "宋体";
  viaCanvas->Canvas->Font->Height = -18;
  viaCanvas->Canvas->Font->Style = TFontStyles() << fsBold;
  viaCanvas->Canvas->Font->Color = clBlue;
  viaCanvas->Canvas->Brush->Style = bsClear;
  viaCanvas->Canvas->TextOut(4, 6, "U=1.5V");

  HDC dc = viaGdi->Canvas->Handle;
  // Unlike the font selected below, so that the checks at the end can tell whether the canvas got
  // its own font back.
  viaGdi->Canvas->Font->Name = "Arial";
  viaGdi->Canvas->Font->Height = -11;
  const COLORREF oldText = GetTextColor(dc), oldBk = GetBkColor(dc);
  const int oldMode = GetBkMode(dc);
  HFONT font = CreateFont(-18, 0, 0, 0, FW_BOLD, 0, 0, 0, 1, 0, 0, 0, 0, "宋体");
  HFONT previous = SelectObject(dc, font);
  EXPECT_FALSE(DeleteObject(previous));  // owned by the canvas's selection
  SetTextColor(dc, clBlue);
  // Must not show, since the mode set next is TRANSPARENT; a painted yellow background would make
  // the two pictures differ.
  SetBkColor(dc, clYellow);
  SetBkMode(dc, TRANSPARENT);
  const WCHAR text[] = u"U=1.5V";
  ASSERT_TRUE(TextOutW(dc, 4, 6, text, 6));
  // The font has to be deselected before it is deleted: a selected one is refused, as with
  // previous above.
  SelectObject(dc, previous);
  EXPECT_TRUE(DeleteObject(font));
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBk);
  SetBkMode(dc, oldMode);

  const ImageCompareResult r = CompareBitmaps(*viaCanvas, *viaGdi, {0, 0, "font_object"});
  EXPECT_TRUE(r) << r.message;
  // Two empty pictures would also compare equal, so some text must really have been drawn.
  EXPECT_GT(CountColour(*viaGdi, clBlue), 0);
  EXPECT_EQ(viaGdi->Canvas->Font->Name, "Arial");
  EXPECT_EQ(viaGdi->Canvas->Font->Height, -11);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetBkColor(dc), oldBk);
}
