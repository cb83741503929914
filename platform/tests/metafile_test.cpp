// Recorded pictures: what a metafile canvas records, its playback, its SVG
// and the clipboard formats; and the math-call check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/testing/image_compare.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/math_check.h"
#include "platform/vcl/metafile.h"

namespace {

// Makes four drawing calls: line, rectangle, polyline, text. MoveTo and the pen, brush and font
// changes between them add no record of their own, so the tests index records 0 to 3 in this
// order; a drawing call added here shifts them.
void draw_scene(TCanvas& c) {
  c.Pen->Color = clRed;
  c.MoveTo(2, 3);
  c.LineTo(30, 3);
  c.Brush->Color = clBlue;
  c.Rectangle(5, 6, 20, 18);
  c.Brush->Style = bsClear;
  c.Pen->Color = clBlack;
  c.Polyline(std::vector<TPoint>{{1, 1}, {10, 20}, {20, 1}});
  c.Font->Color = clGreen;
  c.SetBkMode(TRANSPARENT);
  c.TextOut(12, 4, "x+1 速度");
}

TEST(MetafileTest, RecordsCallsWithTheirState) {
  TMetafile mf;
  mf.SetWidth(40);
  mf.SetHeight(30);
  {
    TMetafileCanvas canvas(&mf, nullptr);
    draw_scene(canvas);
  }
  ASSERT_EQ(mf.Records().size(), 4u);
  EXPECT_EQ(mf.Records()[0].call.kind, CanvasCall::Line);
  // MoveTo(2, 3) only sets the start; LineTo(30, 3) yields one record with both ends.
  EXPECT_EQ(mf.Records()[0].call.points, (std::vector<TPoint>{{2, 3}, {30, 3}}));
  // A record carries the tools as they were at its call: the pen is red here though the scene
  // later turns it black.
  EXPECT_EQ(mf.Records()[0].pen.Color, clRed);
  EXPECT_EQ(mf.Records()[1].brush.Color, clBlue);
  EXPECT_EQ(mf.Records()[3].call.text, AnsiString("x+1 速度"));
  EXPECT_EQ(mf.Records()[3].font.Color, clGreen);
  // A new canvas starts a new recording.
  { TMetafileCanvas again(&mf, nullptr); }
  EXPECT_TRUE(mf.Records().empty());
}

TEST(MetafileTest, PlaybackMatchesDirectDrawing) {
  TMetafile mf;
  mf.SetWidth(40);
  mf.SetHeight(30);
  {
    TMetafileCanvas canvas(&mf, nullptr);
    draw_scene(canvas);
  }
  TBitmap direct(40, 30);
  // The playback is compared as a picture on white ground, so the bitmap needs the same before the
  // scene is drawn on it.
  direct.Canvas->Brush->Color = clWhite;
  direct.Canvas->FillRect(TRect{0, 0, 40, 30});
  draw_scene(*direct.Canvas);
  ASSERT_NE(mf.PixelSource(), nullptr);
  const ImageCompareResult r = CompareBitmaps(direct, *mf.PixelSource());
  EXPECT_TRUE(r.match) << r.message;
}

TEST(MetafileTest, SvgAndClipboardFormats) {
  TMetafile mf;
  mf.SetWidth(40);
  mf.SetHeight(30);
  {
    TMetafileCanvas canvas(&mf, nullptr);
    draw_scene(canvas);
    canvas.Font->Color = clBlack;
    canvas.TextOut(0, 0, "a<b&c");
  }
  const std::string svg = mf.ToSvg();
  EXPECT_NE(svg.find("width=\"40\" height=\"30\""), std::string::npos);
  // Whole coordinates move by half to the pixel's centre, so (2, 3) becomes 2.5,3.5.
  EXPECT_NE(svg.find("<polyline points=\"2.5,3.5 30.5,3.5\" fill=\"none\" stroke=\"#ff0000\""), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#0000ff\""), std::string::npos);
  EXPECT_NE(svg.find(">x+1 \xe9\x80\x9f\xe5\xba\xa6</text>"), std::string::npos);  // UTF-8
  EXPECT_NE(svg.find(">a&lt;b&amp;c</text>"), std::string::npos);

  Clipboard()->Assign(&mf);
  const std::vector<std::uint8_t> s = Clipboard()->GetFormatData("image/svg+xml");
  EXPECT_EQ(std::string(s.begin(), s.end()), svg);
  const std::vector<std::uint8_t> png = Clipboard()->GetFormatData("image/png");
  // More than 8 bytes, so the slice at 1 to 3, where a PNG signature has its letters, is in range.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  TBitmap pasted;
  ASSERT_TRUE(Clipboard()->GetBitmap(&pasted));
  EXPECT_EQ(pasted.Width(), 40);
  EXPECT_EQ(pasted.Height(), 30);
  EXPECT_THROW(mf.LoadFromFile("x.emf"), EInvalidGraphic);
}

TEST(MathCheckTest, ReportsTheLibrarysErrors) {
  double r = 0;
  EXPECT_TRUE(CheckedMathCall(r, [] { return std::exp(1.0); }));
  EXPECT_DOUBLE_EQ(r, std::exp(1.0));
  // volatile makes these values be read at run time; with plain constants the compiler could work
  // out the results itself and the library would have no error to report.
  volatile double big = 1000, tiny = -1000, neg = -8, third = 1.0 / 3;
  EXPECT_FALSE(CheckedMathCall(r, [&] { return std::exp(big); }));         // overflow
  EXPECT_FALSE(CheckedMathCall(r, [&] { return std::exp(tiny); }));        // underflow
  // 1.0 / 3 is not a whole number, so this power of -8 is a domain error and not -2; the exponent
  // 2.0 below is whole and gives 64.
  EXPECT_FALSE(CheckedMathCall(r, [&] { return std::pow(neg, third); }));  // domain
  EXPECT_FALSE(CheckedMathCall(r, [&] { return std::log(0.0 * big); }));   // singularity
  EXPECT_TRUE(CheckedMathCall(r, [&] { return std::pow(neg, 2.0); }));
}

}  // namespace
