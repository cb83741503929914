// The canvas saved as a picture by its extension, and printed on one page.
#include "mechsim/documents/canvas_export.h"
#include "mechsim/tests/documents_fixture.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/printer.h"

namespace mechsim {
namespace {

// The bitmap is 40 x 30 while the control is 735 x 296, so a test can tell which of the two sizes
// was used.
struct CanvasWindow : RecordingDocumentWindow {
  TBitmap canvas{40, 30};
  int control_w = 735, control_h = 296;
  const TBitmap* canvas_picture() const override { return &canvas; }
  int canvas_control_width() const override { return control_w; }
  int canvas_control_height() const override { return control_h; }
};

class CanvasExport : public ::testing::Test {
protected:
  // A missing file gives an empty string, so the comparison with the expected signature fails
  // normally instead of the read going wrong.
  std::string head(const AnsiString& path, std::size_t n) {
    if (!FileExists(path)) return "";
    return ReadFileBytes(path).substr(0, n);
  }

  TempFolder dir;
  RecordingPrompts prompts;
  CanvasWindow window;
  // The world keeps pointers to prompts and window, so it is declared after them and destroyed
  // before them.
  std::unique_ptr<World> w = new_document_world(&prompts, &window);
  seam::DialogResponder dialogs;
};

TEST_F(CanvasExport, TheExtensionChoosesTheFormat) {
  struct Case {
    const char* name;
    const char* starts;
  };
  const Case cases[] = {{"scene.bmp", "BM"},        {"SCENE.BMP", "BM"},       {"scene.jpg", "\xFF\xD8"},
                        {"scene.jpeg", "\xFF\xD8"}, {"SCENE.JPG", "\xFF\xD8"}, {"scene.png", "\x89PNG"}};
  for (const Case& c : cases) {
    dialogs.FileName(dir.file(c.name));
    N86Click(*w);
    // The expected starts hold no zero byte, so strlen gives their full length.
    EXPECT_EQ(head(dir.file(c.name), std::strlen(c.starts)), c.starts) << c.name;
  }
  EXPECT_TRUE(prompts.shown.empty());
  TBitmap back;
  back.LoadFromFile(dir.file("scene.bmp"));
  EXPECT_EQ(back.Width(), 40);
  EXPECT_EQ(back.Height(), 30);
}

TEST_F(CanvasExport, ANameItCannotWriteIsReported) {
  dialogs.FileName(dir.file("scene.gif"));
  N86Click(*w);
  EXPECT_FALSE(FileExists(dir.file("scene.gif")));
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_NE(prompts.shown[0].text.find("scene.gif"), std::string::npos);
  // A name without an extension takes the chosen file type's.
  dialogs.FileName(dir.file("plain"));
  N86Click(*w);
  EXPECT_EQ(head(dir.file("plain.bmp"), 2), "BM");
  dialogs.Cancel();
  N86Click(*w);
  // Still the one box from the .gif name: neither the completed name nor the cancelled dialog
  // added another.
  EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST_F(CanvasExport, ThePrintedPictureFillsThePageWidth) {
  const TRect r = print_rect(4800, 6000, 735, 296);
  EXPECT_EQ(r.Right, 4800);
  EXPECT_EQ(r.Bottom, 1933);  // 4800 x 296 / 735, truncated
  // A control of no width gives an empty height instead of a division by zero.
  EXPECT_EQ(print_rect(100, 100, 0, 50).Bottom, 0);

  // StretchBltBitmap covers its rectangle with the whole bitmap.
  TBitmap source(2, 1);
  source.Row(0)[0] = 0xFF0000;
  source.Row(0)[1] = 0x0000FF;
  TBitmap page(10, 4);
  // Two pixels over ten columns give five columns each, so column 1 shows the first pixel and
  // column 8 the second. Only rows 0 and 1 are covered.
  StretchBltBitmap(page.Canvas, 0, 0, 10, 2, &source);
  EXPECT_EQ(page.Row(1)[1] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(page.Row(1)[8] & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(page.Row(3)[8] & 0xFFFFFF, 0xFFFFFFu);  // below it the page stays blank
}

TEST_F(CanvasExport, PrintingWritesOnePage) {
  const AnsiString pdf = dir.file("print.pdf");
  // Printer() is shared by the whole program, so the output file is set back below before the
  // checks, and later tests do not print into this folder.
  Printer()->SetOutputFile(pdf);
  dialogs.Cancel();
  N89Click(*w);
  EXPECT_FALSE(FileExists(pdf));
  dialogs.Confirm();
  N89Click(*w);
  Printer()->SetOutputFile(AnsiString());
  EXPECT_EQ(head(pdf, 4), "%PDF");
  EXPECT_TRUE(prompts.shown.empty());
}

}  // namespace
}  // namespace mechsim
