// Network courseware: the document beside its page, and the page's lines.
#include <cstdio>
#include <fstream>

#include "lenssim/documents/courseware.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

// The three pages cover a name without an extension, which simply gains .exo, a folder with a dot
// of its own, which a cut at the first dot would damage, and the usual .htm.
TEST(Courseware, DocumentPathReplacesOnlyTheLastExtension) {
  const struct {
    const char* page;
    const char* document;
    const char* name;
  } cases[] = {{"c:\\kurs\\page", "c:\\kurs\\page.exo", "page.exo"},
               {"d:\\a.b\\test.html", "d:\\a.b\\test.exo", "test.exo"},
               {"c:\\test.htm", "c:\\test.exo", "test.exo"}};
  for (const auto& c : cases) {
    AnsiString name;
    EXPECT_EQ(CoursewareDocumentPath(c.page, &name), AnsiString(c.document)) << c.page;
    EXPECT_EQ(name, AnsiString(c.name));
  }
}

// Checks the page text on its own first, then writes page and document to the temporary folder and
// loads the document into a second bench, so nothing left in the first world can make the reading
// succeed.
TEST(Courseware, PageLinesAndADocumentThatReadsBack) {
  testing::Bench a;
  a.make<FlatMirror>().Points = {FloatPoint{100, 100}, {300, 100}};
  const std::string page = std::string(TempFolder().c_str()) + "lenssim_course.htm";
  const CoursewareSettings s{"光学课件", "第一行\r\n第二行\r\n第三行", "教师", page.c_str()};
  const common::CoursewareViewer viewer{"ABC-123", "http://127.0.0.1/"};
  const AnsiString text = CoursewarePageText(s, "lenssim_course.exo", 1280, 800, viewer);
  // The 40 bytes are 8 + 17 + 8 + 5 + 2: the first line, the opening tag, four Chinese characters
  // of two bytes each, the closing tag and the line end.
  EXPECT_EQ(text.str().substr(0, 40), std::string("<HTML>\r\n<H1 align=center>光学课件</H1>\r\n"));
  // Pos counts from 1 and gives 0 for a text not found, so any other result means the lines are
  // there.
  EXPECT_NE(text.Pos("<p>课件简介:\r\n第一行\r\n第二行\r\n第三行\r\n\r\n<P>\r\n"), 0);
  // The viewer is smaller than the 1280 by 800 passed in: 80 less in width and 100 less in height.
  EXPECT_NE(text.Pos("  id=\"vorpgx\"\r\n    classid=\"clsid:ABC-123\"\r\n    width=1200\r\n    height=700\r\n"), 0);
  EXPECT_NE(text.Pos("    vorpgx.filename=\"lenssim_course.exo\"\r\n</script>\r\n<p>制作:\r\n教师\r\n"), 0);
  EXPECT_EQ(text.str().substr(text.Length() - 9), "</HTML>\r\n");

  AnsiString message;
  ASSERT_TRUE(WriteCourseware(a.world, s, 1280, 800, message)) << message.c_str();
  const AnsiString document = CoursewareDocumentPath(s.page_path);
  testing::Bench b;
  TMemoryStream in;
  in.LoadFromFile(document);
  AnsiString error;
  ASSERT_TRUE(LoadDocument(b.world, b.image.Canvas, in, error)) << error.c_str();
  EXPECT_EQ(b.world.SceneList.Count(), 1);
  std::ifstream f(page, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string written((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(written.find("vorpgx.filename=\"lenssim_course.exo\""), std::string::npos);
  std::remove(page.c_str());
  std::remove(document.c_str());
}

}  // namespace
}  // namespace lenssim
