// The courseware settings dialog driven headless, and the web page written
// from its settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/dialogs/courseware_page.h"
#include "common/dialogs/netbuilder_set.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

using common::ModeChoice;
using common::NetbuilderOptions;
using common::Tnetbuilder_set;

namespace {

struct RecordingHost : common::NetbuilderHost {
  int exports = 0;
  std::string title, introduction, author, width, height;
  bool full_screen = false;
  void save_net(Tnetbuilder_set& s) override {
    ++exports;
    title = s.title.str();
    introduction = s.introduction.str();
    author = s.author.str();
    width = s.width_text().str();
    height = s.height_text().str();
    full_screen = s.full_screen;
  }
};

// Sizes bounded above, with the mode offered (the default options).
NetbuilderOptions bounded() { return {}; }

// Sizes bounded only below, the mode hidden, other defaults and ids.
NetbuilderOptions unbounded() {
  // The zero maxima lift the upper bounds, which is why 5000 by 3000 passes with these options
  // while 49 is still refused. The messages carry other ids and texts, so a dialog that ignored
  // its options would show the wrong wording.
  NetbuilderOptions o;
  o.title_default = "QuenvarTovalin 网络课件";
  o.introduction_default = {};
  o.author_default = "";
  o.width_default = "980";
  o.height_default = "650";
  o.max_width = o.max_height = 0;
  o.width_message = {367, "课件的宽度必须大于50."};
  o.integer_message = {368, "请输入一个整数."};
  o.height_message = {369, "课件的高度必须大于50."};
  o.mode_choice = ModeChoice::hidden;
  return o;
}

// No mode at all; the export runs after the dialog closes.
NetbuilderOptions no_mode() {
  // The maxima are left at their defaults, so a width of 1025 is still refused here. With
  // ModeChoice::none the radio buttons are not created at all, whereas hidden creates them and
  // keeps them invisible.
  NetbuilderOptions o;
  o.title_default = "Melkaron 网络课件";
  o.width_message = {140, "课件的宽度必须大于50,而且小于1024."};
  o.integer_message = {141, "请输入一个整数."};
  o.height_message = {142, "课件的高度必须大于50,而且小于768."};
  o.mode_choice = ModeChoice::none;
  return o;
}

// One pair of sizes typed into a dialog built from the given options. The options come as a
// function pointer, so a fresh set is built for the test instance that uses it.
struct SizeCase {
  NetbuilderOptions (*options)();
  const char* width;
  const char* height;
  const char* message;  // null: accepted
};

class NetbuilderSize : public ::testing::TestWithParam<SizeCase> {};

// Shows the dialog, types both sizes, clicks OK and then compares the outcome with the case. The
// bounds themselves are accepted: 50 by 50 and 1024 by 768 pass, while 49, 1025 and 769 are
// refused.
TEST_P(NetbuilderSize, AcceptsTheBoundsAndRefusesTheRest) {
  const SizeCase& c = GetParam();
  RecordingHost host;
  Tnetbuilder_set dlg(nullptr, c.options());
  dlg.set_host(&host);
  seam::MessageBoxResponder boxes;
  // Starts at a value that is neither mrNone nor mrOk, so a driver that never ran would fail both
  // branches below.
  TModalResult left = -1;
  seam::ModalDriver driver([&](TForm&) {
    dlg.Edit3->Text = c.width;
    dlg.Edit4->Text = c.height;
    dlg.BitBtn1->Click();
    // Read right after the click, while the dialog is still being shown. After a refusal it must
    // still be mrNone, which the value at the end of ShowModal could no longer tell.
    left = dlg.ModalResult;
  });
  dlg.ShowModal();
  if (c.message) {
    // Exactly one box must appear even when both sizes are bad: with 0 and x the width message is
    // shown and the height is not complained about as well.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text.str(), c.message);
    EXPECT_EQ(left, mrNone) << "the dialog stays open";
    EXPECT_EQ(host.exports, 0);
    EXPECT_FALSE(dlg.accepted);
  } else {
    // The conditional keeps Last() from being asked for a box when none was shown.
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().text.str() : "");
    EXPECT_EQ(left, mrOk);
    EXPECT_EQ(host.exports, 1);
    EXPECT_TRUE(dlg.accepted);
    // The host must see the texts as typed, which also shows that the export finds the accepted
    // sizes in the dialog.
    EXPECT_EQ(host.width, c.width);
    EXPECT_EQ(host.height, c.height);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, NetbuilderSize,
    ::testing::Values(SizeCase{bounded, "50", "50", nullptr}, SizeCase{bounded, "1024", "768", nullptr},
                      SizeCase{bounded, "49", "500", "课件的宽度必须大于50,而且小于1024."},
                      SizeCase{bounded, "1025", "500", "课件的宽度必须大于50,而且小于1024."},
                      SizeCase{bounded, "7a0", "500", "请输入一个整数."},
                      SizeCase{bounded, "", "500", "请输入一个整数."},
                      SizeCase{bounded, "700", "769", "课件的高度必须大于50,而且小于768."},
                      SizeCase{bounded, "700", "5.5", "请输入一个整数."},
                      SizeCase{bounded, "0", "x", "课件的宽度必须大于50,而且小于1024."},  // width first
                      SizeCase{unbounded, "5000", "3000", nullptr},
                      SizeCase{unbounded, "49", "650", "课件的宽度必须大于50."},
                      SizeCase{unbounded, "980", "49", "课件的高度必须大于50."},
                      SizeCase{no_mode, "1025", "500", "课件的宽度必须大于50,而且小于1024."}));

// Follows one dialog object through two shows: the defaults, an export with changed texts and full
// screen, then a second export that must start from the texts of the first. RadioButton1 stands
// for full screen and RadioButton2, checked at the start, for the tool bar.
TEST(Netbuilder, OkTakesTheTextsAndTheModeThenExports) {
  RecordingHost host;
  Tnetbuilder_set dlg(nullptr);
  dlg.set_host(&host);
  EXPECT_EQ(dlg.Caption(), "网络课件设置");
  EXPECT_EQ(dlg.Edit1->Text(), "Kestavon 网络课件");
  EXPECT_EQ(dlg.Memo1->Lines->Text(), "课件简介:\r\n");
  EXPECT_EQ(dlg.Edit2->Text(), "制作:");
  EXPECT_EQ(dlg.width_text(), "700");
  EXPECT_EQ(dlg.height_text(), "500");
  // Asserted because the lines below dereference the button, which some options leave null.
  ASSERT_NE(dlg.RadioButton2, nullptr);
  EXPECT_TRUE(dlg.RadioButton2->Checked());
  EXPECT_TRUE(dlg.RadioButton1->Visible());

  seam::ModalDriver driver([&](TForm&) {
    dlg.Edit1->Text = "单摆";
    // The default introduction must be cleared first, or the added lines would follow it and the
    // joined text checked below would differ.
    dlg.Memo1->Lines->Clear();
    dlg.Memo1->Lines->Add("第一行");
    dlg.Memo1->Lines->Add("second");
    dlg.Edit2->Text = "制作:王老师";
    dlg.RadioButton1->Checked = true;
    dlg.BitBtn1->Click();
  });
  EXPECT_EQ(dlg.ShowModal(), mrOk);
  EXPECT_EQ(host.exports, 1);
  EXPECT_EQ(host.title, "单摆");
  // The two memo lines arrive joined with nothing between them, so a line break in the memo does
  // not reach the page.
  EXPECT_EQ(host.introduction, "第一行second");
  EXPECT_EQ(host.author, "制作:王老师");
  EXPECT_TRUE(host.full_screen);

  // The texts stay for the next export; the tool-bar mode gives no full screen.
  seam::ModalDriver again([&](TForm&) {
    // This check runs inside the second show, so it proves that showing the dialog again does not
    // reset its texts to the defaults.
    EXPECT_EQ(dlg.Edit1->Text(), "单摆");
    dlg.RadioButton2->Checked = true;
    dlg.BitBtn1->Click();
  });
  dlg.ShowModal();
  EXPECT_EQ(host.exports, 2);
  EXPECT_FALSE(host.full_screen);
}

// Neither dialog is given a host, so accepting has to work without one. One driver serves both
// dialogs, and each must end accepted and without full screen.
TEST(Netbuilder, HiddenModeIsAlwaysTheToolBarAndNoModeOnlyAccepts) {
  Tnetbuilder_set hidden(nullptr, unbounded());
  ASSERT_NE(hidden.RadioButton1, nullptr);
  EXPECT_FALSE(hidden.RadioButton1->Visible());
  // An empty introduction default must give a memo with no lines rather than one empty line.
  EXPECT_EQ(hidden.Memo1->Lines->Count(), 0);
  EXPECT_EQ(hidden.width_text(), "980");
  seam::ModalDriver driver([&](TForm& f) {
    auto& d = dynamic_cast<Tnetbuilder_set&>(f);
    // The null check is for the second dialog, which has no buttons. For the first, full screen is
    // checked on purpose: while the mode is hidden, that choice must not get through.
    if (d.RadioButton1) d.RadioButton1->Checked = true;
    d.BitBtn1->Click();
  });
  hidden.ShowModal();
  EXPECT_TRUE(hidden.accepted);
  EXPECT_FALSE(hidden.full_screen);

  Tnetbuilder_set plain(nullptr, no_mode());
  EXPECT_EQ(plain.RadioButton1, nullptr);
  EXPECT_EQ(plain.Edit1->Text(), "Melkaron 网络课件");
  plain.ShowModal();  // the same driver clicks OK
  EXPECT_TRUE(plain.accepted);
  EXPECT_FALSE(plain.full_screen);

  // This newer driver has to answer the next show in place of the one above, which would click OK
  // again. The previous show ended accepted, so a flag that was not cleared would be noticed.
  seam::ModalDriver cancel([&](TForm& f) { dynamic_cast<Tnetbuilder_set&>(f).BitBtn2->Click(); });
  EXPECT_EQ(plain.ShowModal(), mrCancel);
  EXPECT_FALSE(plain.accepted) << "each show starts unaccepted";
}

// ---- the web page -------------------------------------------------------------

std::vector<std::string> lines_of(const std::string& text) {
  // Splits on CR LF pairs. A final pair ends the loop without adding an empty entry, and an
  // unterminated last line gets a marker, so "a\r\nb" gives "a" and "b<no CR LF>" and cannot match
  // the expected lines.
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// Pins the whole page, line by line, for a viewer whose object name and link text are left at
// their defaults. The title appears twice, and the sizes are written without quotes or units.
TEST(CoursewarePage, LinesInOrder) {
  const common::CoursewarePage page{"单摆", "第一行second", "制作:王老师", "700", "500"};
  const common::CoursewareViewer viewer{"1111-2222", "http://127.0.0.1/lab/"};
  // A full path goes in, but the script may hold just the file name, because the page is written
  // beside the package.
  const std::string text = common::courseware_page_text(page, "D:\\课件\\lesson.nxp", viewer).str();
  EXPECT_EQ(lines_of(text),
            (std::vector<std::string>{
                "<HTML>",
                "<title>单摆</title>",
                "<H1 align=\"center\">单摆</H1>",
                "<p>第一行second",
                "<P>",
                "<p>制作:王老师",
                "<P>",
                "<OBJECT",
                "  id=\"vorp1\"",
                "    classid=\"clsid:1111-2222\"",
                "    width=700",
                "    height=500",
                "    align=center",
                "    hspace=0",
                "    vspace=0",
                "></OBJECT>",
                "<script>",
                "    vorp1.caption=location.href",
                "    vorp1.filename=\"lesson.nxp\"",
                "</script>",
                "<p align=\"center\"><a href=\"http://127.0.0.1/lab/\">访问：http://127.0.0.1/lab/</a></p>",
                "</HTML>",
            }));
}

// The extension is replaced by .htm, and both slash and backslash end a folder, so a/b\c.nem has
// the name c.nem. A package already ending in .HTM gets .htm appended instead, since a file system
// that ignores case would take both names for the same file.
TEST(CoursewarePage, PathAndPackageName) {
  struct Case {
    const char* package;
    const char* page;
    const char* name;
  } cases[] = {
      {"D:\\课件\\lesson.nxp", "D:\\课件\\lesson.htm", "lesson.nxp"},
      {"/home/t/lesson.nle", "/home/t/lesson.htm", "lesson.nle"},
      {"lesson.exo", "lesson.htm", "lesson.exo"},
      {"a/b\\c.nem", "a/b\\c.htm", "c.nem"},
      {"/t/lesson.HTM", "/t/lesson.HTM.htm", "lesson.HTM"},  // never the package itself
      // A GBK character whose second byte is '\\' does not end the folder.
      {"/t/\x81\x5c.nxp", "/t/\x81\x5c.htm", "\x81\x5c.nxp"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::courseware_page_path(c.package).str(), c.page);
    EXPECT_EQ(common::courseware_package_name(c.package).str(), c.name);
  }
}

// The name lands inside a quoted script string. A bare quote would end that string, and a "<"
// could begin a tag that ends the script element, so they are written as \x22 and \x3c; the ">"
// may stay as it is.
TEST(CoursewarePage, APackageNameCannotBreakTheScript) {
  const std::string text =
      common::courseware_page_text({}, "/t/a\"b<i>.nxp", common::default_courseware_viewer()).str();
  EXPECT_NE(text.find("    vorp1.filename=\"a\\x22b\\x3ci>.nxp\"\r\n"), std::string::npos) << text;
}

// Changing object_id has to change three lines together: the object's id and both script lines
// that address it. If one kept the default name, the script would not reach the object.
TEST(CoursewarePage, ALaboratorysOwnObjectIdAndLinkLine) {
  common::CoursewareViewer viewer{"AB-12", "http://127.0.0.1:8080/lab/"};
  viewer.object_id = "kobr1";
  viewer.link_text = AnsiString("访问:") + common::courseware_site_host(viewer.site);
  // Drops just the closing paragraph tag; the link's own end tag stays, as the last check shows.
  viewer.close_link_paragraph = false;
  const std::vector<std::string> lines =
      lines_of(common::courseware_page_text({"T", "I", "A", "700", "500"}, "/t/a.nem", viewer).str());
  // Asserted because fixed positions are read below. The count equals that of the default page, so
  // these viewer settings alter lines without adding or removing one.
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[8], "  id=\"kobr1\"");
  EXPECT_EQ(lines[17], "    kobr1.caption=location.href");
  EXPECT_EQ(lines[18], "    kobr1.filename=\"a.nem\"");
  EXPECT_EQ(lines[20], "<p align=\"center\"><a href=\"http://127.0.0.1:8080/lab/\">访问:127.0.0.1:8080</a>");
}

// The scheme and everything from the first slash after the host are cut off, while a port is kept.
// A site without a scheme passes through, and an empty one gives an empty host.
TEST(CoursewarePage, SiteHost) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://127.0.0.1/", "127.0.0.1"},
      {"http://localhost:8080/a/b", "localhost:8080"},
      {"127.0.0.1", "127.0.0.1"},
      {"", ""},
  };
  for (const auto& [site, host] : cases) EXPECT_EQ(common::courseware_site_host(site).str(), host) << site;
}

// Gives each test a new folder of its own and removes it with its contents afterwards, so that the
// files in it can be counted.
class CoursewarePageFile : public ::testing::Test {
protected:
  CoursewarePageFile() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "courseware_XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer it is given, so it needs the writable
    // string and not a constant.
    dir = mkdtemp(tmpl.data());
  }
  ~CoursewarePageFile() override { std::filesystem::remove_all(dir); }
  static std::string read(const std::filesystem::path& p) {
    // Binary mode keeps the CR LF pairs as they are on platforms that would otherwise convert
    // them.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir;
};

TEST_F(CoursewarePageFile, WritesBesideThePackageAndReplacesAnOldPage) {
  const std::string package = (dir / "lesson.nxp").string();
  { std::ofstream(dir / "lesson.htm") << "old page, much longer than nothing at all"; }
  const common::CoursewarePage page{"T", "I", "A", "640", "480"};
  AnsiString error;
  ASSERT_TRUE(common::write_courseware_page(page, package.c_str(), &error)) << error.str();
  // The page text is built with the same package path, and the viewer is left to its default in
  // both calls, so the file must match byte for byte.
  EXPECT_EQ(read(dir / "lesson.htm"), common::courseware_page_text(page, package.c_str()).str());
  // Nothing but the page is left beside it.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

// The folder "gone" is never created, so the write has to fail. The error must name the page that
// could not be written, not the package.
TEST_F(CoursewarePageFile, AFolderThatIsNotThereIsReported) {
  const std::string package = (dir / "gone" / "lesson.nxp").string();
  AnsiString error;
  EXPECT_FALSE(common::write_courseware_page({}, package.c_str(), &error));
  EXPECT_NE(error.str().find("lesson.htm"), std::string::npos);
}

}  // namespace
