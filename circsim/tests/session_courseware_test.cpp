// The network courseware as the user makes it from the file menu.
#include <gtest/gtest.h>

#include <string>

#include "circsim/documents/courseware.h"
#include "circsim/tests/session_fixture.h"
#include "common/dialogs/courseware_page.h"
#include "common/dialogs/netbuilder_set.h"
#include "platform/vcl/fileutils.h"

namespace circsim::testing {
namespace {

TEST_F(Session, TheCoursewarePageReadsAsTheCircuitsViewerWantsIt) {
  place("电源", "1.5 V 干电池", 300, 200);
  const AnsiString package = dir + "欧姆 定律.nle";
  dialogs.FileName(package);
  seam::ModalDriver driver([&](TForm& form) {
    auto& s = dynamic_cast<common::Tnetbuilder_set&>(form);
    s.Edit1->Text = "欧姆定律";
    s.Memo1->Lines->Clear();
    s.Memo1->Lines->Add("电流与电压");
    s.Memo1->Lines->Add("成正比");
    s.Edit2->Text = "王老师";
    s.BitBtn1->Click();
  });
  choose({"文件(&F)", "生成网络课件"});
  ASSERT_EQ(driver.Count(), 1);
  ASSERT_TRUE(FileExists(package));
  const std::string host = common::courseware_site_host(circuit_courseware_viewer().site).str();
  const std::string expected = std::string() +
                               "<HTML>\r\n"
                               "<title>欧姆定律</title>\r\n"
                               "<H1 align=\"center\">欧姆定律</H1>\r\n"
                               "<p>电流与电压成正比\r\n"
                               "<P>\r\n"
                               "<p>王老师\r\n"
                               "<P>\r\n"
                               "<OBJECT\r\n"
                               "  id=\"vorpdx1\"\r\n"
                               "    classid=\"clsid:" +
                               circuit_courseware_viewer().class_id.str() +
                               "\"\r\n"
                               "    width=800\r\n"
                               "    height=600\r\n"
                               "    align=center\r\n"
                               "    hspace=0\r\n"
                               "    vspace=0\r\n"
                               "></OBJECT>\r\n"
                               "<script>\r\n"
                               "    vorpdx1.caption=location.href\r\n"
                               "    vorpdx1.filename=\"欧姆 定律.nle\"\r\n"
                               "</script>\r\n"
                               "<p align=\"center\"><a href=\"" +
                               circuit_courseware_viewer().site.str() + "\">访问：" + host +
                               "</a>\r\n"
                               "</HTML>\r\n";
  EXPECT_EQ(ReadFileBytes(dir + "欧姆 定律.htm"), expected);
  EXPECT_EQ(host.find("//"), std::string::npos);
  EXPECT_FALSE(host.empty());
  EXPECT_EQ(boxes.Count(), 0);
}

// A page that cannot be written (a folder of its name stands beside the
// package) is reported, and leaves no package without its page: none where
// there was none, an older one as it was.
TEST_F(Session, APageThatCannotBeWrittenLeavesNoPackageWithoutIt) {
  place("电源", "1.5 V 干电池", 300, 200);
  const struct {
    const char* name;
    const char* older;  // the package there before, or null
  } cases[] = {{"新课件", nullptr}, {"旧课件", "older package"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AnsiString package = dir + c.name + ".nle";
    ASSERT_TRUE(ForceDirectories(dir + c.name + ".htm"));
    if (c.older) {
      WriteFileAtomically(package, c.older);
      boxes.Answer(IDYES);  // it is to be replaced
    }
    dialogs.FileName(package);
    const int shown = boxes.Count() + (c.older ? 1 : 0);
    seam::ModalDriver driver([&](TForm& form) {
      auto& s = dynamic_cast<common::Tnetbuilder_set&>(form);
      s.BitBtn1->Click();
      if (form.ModalResult == mrNone) form.ModalResult = mrCancel;
    });
    choose({"文件(&F)", "生成网络课件"});
    ASSERT_EQ(driver.Count(), 1);
    ASSERT_EQ(boxes.Count(), shown + 1);
    EXPECT_NE(boxes.Last().text.Pos(".htm"), 0) << shown_texts();
    if (c.older) {
      EXPECT_EQ(ReadFileBytes(package), c.older);
    } else {
      EXPECT_FALSE(FileExists(package));
    }
  }
}

// A page of the package's name that no package stands beside is the
// teacher's own: it is replaced only when the user agrees. The page made
// with a package goes with it when the package is replaced, unasked again.
TEST_F(Session, AnOwnPageBesideTheCoursewareIsReplacedOnlyWhenTheUserAgrees) {
  place("电源", "1.5 V 干电池", 300, 200);
  const struct {
    const char* name;
    const char* older;  // the package there before, or null
    int answer;         // to the one question asked
    bool written;
  } cases[] = {
      {"自己的网页", nullptr, IDNO, false},
      {"自己的网页", nullptr, IDYES, true},
      {"旧课件", "older package", IDYES, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.answer == IDYES ? " 是" : " 否"));
    const AnsiString package = dir + c.name + ".nle", page = dir + c.name + ".htm";
    WriteFileAtomically(page, "<p>my lesson</p>");
    if (c.older) WriteFileAtomically(package, c.older);
    boxes.Answer(c.answer);
    dialogs.FileName(dir + c.name);  // typed without the extension
    const int shown = boxes.Count();
    seam::ModalDriver driver([&](TForm& form) { dynamic_cast<common::Tnetbuilder_set&>(form).BitBtn1->Click(); });
    choose({"文件(&F)", "生成网络课件"});
    ASSERT_EQ(driver.Count(), 1);
    ASSERT_EQ(boxes.Count(), shown + 1);
    EXPECT_NE(boxes.Last().text.Pos(AnsiString(c.name) + (c.older ? ".nle" : ".htm")), 0) << shown_texts();
    EXPECT_EQ(ReadFileBytes(page) != "<p>my lesson</p>", c.written);
    EXPECT_EQ(FileExists(package) && ReadFileBytes(package) != (c.older ? c.older : ""), c.written);
  }
}

}  // namespace
}  // namespace circsim::testing
