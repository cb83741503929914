// 生成网络课件 from the menu: the page written beside the package reads line
// for line as the courseware page of this laboratory is laid out; a page
// that cannot be written leaves no package without its page.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/dialogs/courseware_page.h"
#include "common/dialogs/netbuilder_set.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {
namespace {

using MainWindowCourseware = MainWindowTest;

std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

void replace_text(TEdit* edit, const AnsiString& text) {
  seam::PressKey(edit, 'A', ssCtrl);
  seam::TypeText(edit, text);
}

TEST_F(MainWindowCourseware, ThePageReadsAsItsLinesGiveIt) {
  TempFolder folder;
  const AnsiString package = folder.file("lesson.nxp");
  place_ball(300, 200);
  seam::DialogResponder files;
  files.FileName(package);
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<common::Tnetbuilder_set&>(form);
    seam::PressKey(d.Memo1, 'A', ssCtrl);  // in place of the proposed "课件简介:"
    seam::TypeText(d.Memo1, "斜面上的滑块");
    replace_text(d.Edit2, "物理组");
    replace_text(d.Edit3, "640");
    replace_text(d.Edit4, "480");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  seam::ChooseMenuItem(f->N28);
  ASSERT_EQ(user.Count(), 1);
  const std::vector<std::string> page = lines_of(folder.file("lesson.htm").str());
  const std::vector<std::string> want = {
      "<HTML>",
      "<title>Kestavon 网络课件</title>",
      "<H1 align=\"center\">Kestavon 网络课件</H1>",
      "<p>斜面上的滑块",
      "<P>",
      "<p>物理组",
      "<P>",
      "<OBJECT",
      "  id=\"vorp1\"",
      "    classid=\"clsid:" + common::default_courseware_viewer().class_id.str() + "\"",
      "    width=640",
      "    height=480",
      "    align=center",
      "    hspace=0",
      "    vspace=0",
      "></OBJECT>",
      "<script>",
      "    vorp1.caption=location.href",
      "    vorp1.filename=\"lesson.nxp\"",
      "</script>",
      "",  // the link's paragraph, below
      "</HTML>",
  };
  ASSERT_EQ(page.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (i == 20) continue;
    EXPECT_EQ(page[i], want[i]) << "line " << i + 1;
  }
  EXPECT_EQ(page[20].rfind("<p align=\"center\">", 0), 0u) << page[20];
  EXPECT_NE(page[20].find("访问：" + common::default_courseware_viewer().site.str()), std::string::npos) << page[20];
}

// Where the page cannot be written (a folder stands at its name), the export
// says which file it could not write, and the package's path holds what it
// held before: nothing, or the earlier package, whole.
TEST_F(MainWindowCourseware, APageThatCannotBeWrittenLeavesNoPackageWithoutIt) {
  place_ball(300, 200);
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "over an earlier package" : "a new package");
    TempFolder folder;
    const AnsiString package = folder.file("课件.nxp");
    if (earlier) WriteFileAtomically(package, "earlier package");
    ASSERT_TRUE(ForceDirectories(folder.file("课件.htm")));
    seam::DialogResponder files;
    files.FileName(package);
    if (earlier) boxes.Answer(IDYES);  // the question about the earlier file
    seam::ModalDriver user(
        [&](TForm& form) { seam::MouseClick(dynamic_cast<common::Tnetbuilder_set&>(form).BitBtn1, 5, 5); });
    const int shown = boxes.Count() + (earlier ? 1 : 0);
    seam::ChooseMenuItem(f->N28);
    ASSERT_EQ(boxes.Count(), shown + 1);
    EXPECT_NE(boxes.Last().text.Pos(folder.file("课件.htm")), 0) << boxes.Last().text.c_str();
    if (earlier) EXPECT_TRUE(ReadFileBytes(package) == "earlier package") << "the earlier package is kept whole";
    else EXPECT_FALSE(FileExists(package));
  }
}

}  // namespace
}  // namespace mechsim
