// Pictures of a few constructs against stored references. Fonts differ
// between machines, so the comparison allows a few differing pixels; the
// structure tests elsewhere hold the exact layout. Run with
// GEOMSIM_WRITE_REFERENCES=1 to write new references into the data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "geomsim/expr/math_cal.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/responders.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/metafile.h"
#include "platform/vcl/picture.h"

namespace geomsim {
namespace {

// The formula typeset as the editor's picture export does it.
std::unique_ptr<TMetafile> typeset_picture(const char* text) {
  MathCal m;
  m.root = m.parse(m.to_function_notation(text));
  m.link_parents(m.root);
  TMetafile probe;
  TMetafileCanvas measure(&probe, nullptr);
  measure.Font->Name = "Times New Roman";
  measure.Font->SetSize(14);
  m.measure_heights(m.root, &measure);
  m.measure_widths(m.root, &measure);
  auto picture = std::make_unique<TMetafile>();
  picture->SetWidth(m.root->box_width + 10);
  picture->SetHeight(m.root->box_height + 10);
  {
    TMetafileCanvas canvas(picture.get(), nullptr);
    canvas.Font->Name = "Times New Roman";
    canvas.Font->SetSize(14);
    canvas.Brush->Color = clWhite;
    canvas.FillRect(TRect{0, 0, picture->Width(), picture->Height()});
    canvas.Pen->Color = clBlack;
    canvas.Brush->Style = bsClear;
    m.cursor_x = 5;
    m.cursor_y = picture->Height() / 2;
    m.draw_tree(m.root, &canvas);
  }
  m.free_tree(m.root);
  return picture;
}

std::string data_dir() { return LAB_TEST_DATA; }

TEST(ReferencesTest, ConstructsMatchTheirPictures) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"fraction", "div(add(a;1);sub(b;2))"}, {"root", "ext(add(x;1);3)"},
      {"matrix", "matrix(2;3;1:2:3:a:b:c)"},  {"system", "lak(2;eql(add(x;y);1):eql(sub(x;y);3))"},
      {"limit", "lim(x;0;div(sin(x);x))"},
  };
  const bool write = std::getenv("GEOMSIM_WRITE_REFERENCES") != nullptr;
  for (const Case& c : cases) {
    const auto picture = typeset_picture(c.text);
    const std::string path = data_dir() + "/typeset_" + c.name + ".png";
    if (write) {
      const std::vector<std::uint8_t> png = picture->ToPng();
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
      continue;
    }
    TBitmap expected;
    LoadPictureFile(AnsiString(path), &expected);
    ASSERT_NE(picture->PixelSource(), nullptr) << c.name;
    const TBitmap& actual = *picture->PixelSource();
    // Sizes may differ by a pixel or two with another font's metrics.
    EXPECT_NEAR(actual.Width(), expected.Width(), 4) << c.name;
    EXPECT_NEAR(actual.Height(), expected.Height(), 4) << c.name;
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) continue;
    ImageCompareOptions options;
    options.channelTolerance = 64;
    options.allowedDiffering = actual.Width() * actual.Height() / 20;
    options.dumpName = std::string("geomsim_") + c.name;
    const ImageCompareResult r = CompareBitmaps(expected, actual, options);
    EXPECT_TRUE(r.match) << c.name << ": " << r.message;
  }
}

TEST(ClipboardExportTest, PictureSizeAndOutline) {
  seam::MessageBoxResponder boxes;
  MathCal m;
  m.font_size = 12.6;  // the size is cut to whole points
  ASSERT_TRUE(m.copy_to_clipboard("a/b+1", clRed));
  EXPECT_EQ(m.root, nullptr);

  // The same formula measured on its own gives the expected picture size.
  MathCal probe;
  probe.root = probe.parse(probe.to_function_notation("a/b+1"));
  probe.link_parents(probe.root);
  TBitmap b(10, 10);
  b.Canvas->Font->SetSize(12);
  b.Canvas->Font->Name = "Times New Roman";
  probe.measure_heights(probe.root, b.Canvas);
  probe.measure_widths(probe.root, b.Canvas);
  const int w = probe.root->box_width + 10, h = probe.root->box_height + 10;
  probe.free_tree(probe.root);

  TBitmap pasted;
  ASSERT_TRUE(Clipboard()->GetBitmap(&pasted));
  EXPECT_EQ(pasted.Width(), w);
  EXPECT_EQ(pasted.Height(), h);
  const std::vector<std::uint8_t> svg = Clipboard()->GetFormatData("image/svg+xml");
  const std::string text(svg.begin(), svg.end());
  EXPECT_NE(text.find("width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\""), std::string::npos);
  // The white outline, unfilled, and the formula in the given colour.
  EXPECT_NE(text.find("<rect x=\"0.5\" y=\"0.5\" width=\"" + std::to_string(w - 1) + "\" height=\"" +
                      std::to_string(h - 1) + "\" fill=\"none\" stroke=\"#ffffff\""),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("fill=\"#ff0000\""), std::string::npos);
  const std::vector<std::uint8_t> png = Clipboard()->GetFormatData("image/png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(boxes.Count(), 0);
}

TEST(ClipboardExportTest, FailedFormulaLeavesClipboardAlone) {
  Clipboard()->AsText = "keep";
  MathCal m;
  EXPECT_FALSE(m.copy_to_clipboard("matrix(9;9;x)", clBlack));
  EXPECT_EQ(Clipboard()->AsText(), AnsiString("keep"));
}

}  // namespace
}  // namespace geomsim
