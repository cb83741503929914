// Network courseware and the text font: the ".nlm" document is the open
// document and the two size texts, the web page beside it takes the table
// layout with the viewer "jvqud", the export changes nothing of the
// document; 字体 gives the selected labels and buttons the chosen font.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/dialogs/netbuilder_set.h"
#include "geomsim/commands/style_commands.h"
#include "geomsim/dialogs/pages/page_setup.h"
#include "geomsim/documents/courseware.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/process_obj.h"
#include "geomsim/tests/main_window_fixture.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/stringlist.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

// Cuts at each CR LF and keeps empty lines, so "a\r\n\r\nb\r\n" gives "a", "", "b". A tail without
// CR LF fails the running test, but not fatally, and is dropped from the result; empty text gives
// no lines and no failure.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// Reads in binary so that CR LF reaches the comparisons unchanged. A file that cannot be opened
// comes back as an empty string, so a missing file shows up as a failed content check rather than
// an error here.
std::string file_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Courseware, PageInTheTableLayout) {
  const common::CoursewarePage page{"三角形", "内角和", "李老师", "980", "650"};
  // The class id and the site are overwritten with fixed values, so the text expected below does
  // not depend on the ones courseware_viewer() supplies.
  common::CoursewareViewer viewer = courseware_viewer();
  viewer.class_id = "AB-12";
  viewer.site = "http://127.0.0.1/";
  const std::vector<std::string> lines =
      split_lines(common::courseware_page_text(page, "D:\\课件\\lesson.nlm", viewer).str());
  // The whole vector is compared, so the order of the lines and their leading spaces count. Of the
  // path "D:\课件\lesson.nlm" only "lesson.nlm" may reach the script, which keeps the page and its
  // document movable together.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "<HTML>",
                       "<H1 align=center>三角形</H1>",
                       "<table width=\"100\" border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"0\">",
                       "  <tr>",
                       "    <td>",
                       "<p>课件简介:",
                       "内角和",
                       "<P>",
                       "<OBJECT",
                       "    id=\"jvqud\"",
                       "    classid=\"clsid:AB-12\"",
                       "    align=\"center\"",
                       "    width=980",
                       "    height=650",
                       "    hspace=0",
                       "    vspace=0",
                       "></OBJECT>",
                       "<script>",
                       "    jvqud.caption=location.href",
                       "    jvqud.filename=\"lesson.nlm\"",
                       "</script>",
                       "<p>制作:",
                       "李老师",
                       "<P>",
                       "</td>",
                       "  </tr>",
                       "</table>",
                       "<p align=\"center\"><a href=\"http://127.0.0.1/\">访问：http://127.0.0.1/</a></p>",
                       "</HTML>",
                   }));
  // Without a site the link line is left out.
  viewer.site = "";
  // One line fewer than the 29 above: "</table>" stays at index 26 and "</HTML>" moves up from 28
  // to 27. The path uses forward slashes this time.
  const std::vector<std::string> bare = split_lines(common::courseware_page_text(page, "/t/a.nlm", viewer).str());
  ASSERT_EQ(bare.size(), 28u);
  EXPECT_EQ(bare[26], "</table>");
  EXPECT_EQ(bare[27], "</HTML>");
}

// The folder is cut off after either kind of slash, and one ".jvq" at most is removed:
// "/t/a.jvq.jvq" still proposes "a.jvq". A document without a name proposes nothing, and one
// without an extension keeps its name whole.
TEST(Courseware, ProposedNames) {
  const struct {
    const char* document;
    const char* proposed;
  } cases[] = {{"", ""},
               {"/home/t/lesson.jvq", "lesson"},
               {"D:\\课件\\三角形.jvq", "三角形"},
               {"/t/a.jvq.jvq", "a.jvq"},
               {"/t/plain", "plain"}};
  for (const auto& c : cases) EXPECT_EQ(courseware_proposed_name(c.document), AnsiString(c.proposed)) << c.document;
}

// Gives each test a folder of its own under the temporary directory. The process id in its name
// keeps test processes running at the same time from removing each other's files.
class CoursewareFiles : public ::testing::Test {
protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("geomsim_courseware_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(CoursewareFiles, DocumentOfEveryPageAndItsPage) {
  // Two pages, the second shown with a point on it.
  testing::Page p;
  reset_to_blank_page(*p.w, 800, 600);
  World& w = *p.w;
  // The second page starts as a copy of the first one's stored text, with string 0 replaced by its
  // name. The pages vector counts from 0 but current_page counts from 1, so pages[1] goes with
  // current_page 2.
  auto second = std::make_unique<TStringList>();
  second->Assign(*w.page_list.pages[0]);
  second->SetStrings(0, "第2页");
  w.page_list.pages.push_back(std::move(second));
  w.page_list.current_page = 2;
  w.page_list.current_page_name = "第2页";
  // The point goes into the live objects after the page text was copied, so the stored text of
  // page 2 lacks it. Finding "点A" in the assembled document further down shows that the shown page
  // is taken from the live objects.
  p.point("点A", 1, 2);
  // Cleared so that the check after the export can tell whether saving set it.
  w.document_modified = false;

  const std::filesystem::path target = dir / "lesson.nlm";
  AnsiString error;
  ASSERT_TRUE(save_courseware(w, target.string().c_str(), {"T", "I", "A", "980", "650"}, error)) << error.str();
  TStringList expected;
  // The expectation is built with the program's own assemble_document, then the width and the
  // height as the last two lines. The checks on single strings below pin the parts that this
  // comparison alone would take on trust.
  assemble_document(w, &expected);
  expected.Add("980");
  expected.Add("650");
  EXPECT_EQ(file_bytes(target), expected.Text().str());
  EXPECT_EQ(expected.Strings(0), AnsiString("Tovalin2"));
  // String 1 is the number of pages and string 2 the page shown, counted from 1. Both are 2 here;
  // the two-page lesson exported from its first page, further down, gives 2 and 1.
  EXPECT_EQ(expected.Strings(1), AnsiString("2"));
  EXPECT_EQ(expected.Strings(2), AnsiString("2"));
  EXPECT_NE(expected.Text().str().find("点A"), std::string::npos);
  EXPECT_FALSE(w.document_modified);

  const std::string page = file_bytes(dir / "lesson.htm");
  EXPECT_NE(page.find("    jvqud.filename=\"lesson.nlm\"\r\n"), std::string::npos);

  // The last three characters give way to "htm", whatever the extension.
  ASSERT_TRUE(save_courseware(w, (dir / "a.xx").string().c_str(), {"T", "I", "A", "980", "650"}, error));
  // "a.xx" loses ".xx", which leaves "a", and "htm" is added without a dot.
  EXPECT_TRUE(std::filesystem::exists(dir / "ahtm"));

  // An unwritable target is named; nothing is written beside it.
  const std::filesystem::path nowhere = dir / "missing" / "x.nlm";
  // The folder "missing" is never created, so the file cannot be opened for writing.
  EXPECT_FALSE(save_courseware(w, nowhere.string().c_str(), {"T", "I", "A", "980", "650"}, error));
  EXPECT_NE(error.str().find("x.nlm"), std::string::npos);
}

class CoursewareWindowTest : public MainWindowFixture {};

// Both dialogs open inside the single ChooseMenuItem call, so the responder for the file dialog
// and the driver for the settings form must exist before it. The checks on what was written run
// once that call has returned.
TEST_F(CoursewareWindowTest, SettingsDialogHandsOverToSaveNet) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_courseware_window_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MousePress(f->Image1, 100, 100);
  seam::MouseRelease(f->Image1, 100, 100);
  // Drawing the point may already have changed both flags, so they are recorded here and compared
  // with themselves after the export, not with fixed values.
  const bool undo_before = f->Undo1->Enabled;
  const bool modified_before = f->world->document_modified;

  seam::DialogResponder dialogs;
  dialogs.FileName((dir / "page.nlm").string().c_str());
  int shown = 0;
  seam::ModalDriver driver([&](TForm& form) {
    // A cast to a reference throws if some other form is shown, so a wrong dialog cannot pass
    // unnoticed.
    auto& d = dynamic_cast<common::Tnetbuilder_set&>(form);
    ++shown;
    EXPECT_EQ(d.Edit3->Text, AnsiString("980"));
    EXPECT_EQ(d.Edit4->Text, AnsiString("650"));
    d.Edit1->Text = "圆的切线";
    d.Edit3->Text = "40";  // below 50: refused, the dialog stays
    {
      // The message box responder lives only for the refused press, so its count of 1 belongs to
      // the width of 40 alone.
      seam::MessageBoxResponder boxes;
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(boxes.Count(), 1);
    }
    d.Edit3->Text = "800";
    d.BitBtn1Click(nullptr);
  });
  seam::ChooseMenuItem(f->SaveNet1);
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].title, AnsiString("生成网络课件"));
  const std::string doc = file_bytes(dir / "page.nlm");
  const std::vector<std::string> lines = split_lines(doc);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Tovalin2");
  // The typed width comes before the height, which was left at its default of 650.
  EXPECT_EQ(lines[lines.size() - 2], "800");
  EXPECT_EQ(lines.back(), "650");
  EXPECT_NE(file_bytes(dir / "page.htm").find("<H1 align=center>圆的切线</H1>"), std::string::npos);
  // The export is no change of the document.
  EXPECT_EQ(f->Undo1->Enabled, undo_before);
  EXPECT_EQ(f->world->document_modified, modified_before);
  std::filesystem::remove_all(dir);
}

// A page that cannot be written (a folder of its name is there) leaves no
// courseware document behind without it, and says which file failed.
TEST_F(CoursewareWindowTest, APageThatCannotBeWrittenLeavesNoDocument) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_courseware_folder_" + std::to_string(getpid()));
  // A folder stands where the web page would go, so writing "page.htm" must fail while "page.nlm"
  // itself could still be written.
  std::filesystem::create_directories(dir / "page.htm");
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MousePress(f->Image1, 100, 100);
  seam::MouseRelease(f->Image1, 100, 100);
  seam::DialogResponder dialogs;
  dialogs.FileName((dir / "page.nlm").string().c_str());
  seam::MessageBoxResponder boxes;
  // The settings are accepted as the dialog proposes them; only the files matter in this test.
  seam::ModalDriver driver([&](TForm& form) { dynamic_cast<common::Tnetbuilder_set&>(form).BitBtn1Click(nullptr); });
  seam::ChooseMenuItem(f->SaveNet1);
  ASSERT_EQ(driver.Count(), 1);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("page.htm"), std::string::npos) << boxes.Last().text.str();
  EXPECT_FALSE(std::filesystem::exists(dir / "page.nlm"));
  std::filesystem::remove_all(dir);
}

// A lesson of two pages, drawn with the tools and saved, exported from the
// first page with the settings typed into the dialog: the save dialog
// proposes the lesson's name, the courseware holds both pages,
// the first one with the point drawn on it just before, and the web page
// the typed title, introduction and author.
TEST_F(CoursewareWindowTest, ALessonOfTwoPagesIsExportedWhole) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_courseware_pages_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Everything is selected first so that the typed text replaces the proposed one instead of being
  // added to it.
  auto retype = [](TEdit* e, const char* text) {
    e->SetFocus();
    e->SelectAll();
    seam::TypeText(e, text);
  };
  auto click_at = [&](int x, int y) {
    seam::MousePress(f->Image1, x, y);
    seam::MouseRelease(f->Image1, x, y);
  };
  {
    // Each driver has a block of its own, because the next modal form is of another class and this
    // callback's cast would throw on it.
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TPageSetForm&>(form);
      seam::MouseClick(d.RadioButton1, 5, 5);  // blank page
      retype(d.Edit1, "切线");
      seam::MouseClick(d.BitBtn3, 5, 5);  // 添加
      seam::MouseClick(d.BitBtn4, 5, 5);  // 关闭
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N164"));  // 项目页设置
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(f->world->page_list.current_page, 2);
  f->ToolButtons[TOOL_SEGMENT]->Click();
  click_at(100, 100);
  click_at(200, 100);
  // The segment joins the list after its end points, so it is the last object. Its name has to be
  // read before the tab is clicked, since object_list then holds the first page.
  const std::string segment = f->world->object_list.back()->name.str();
  seam::MouseClick(f->page_tabs[0], 5, 5);
  ASSERT_EQ(f->world->page_list.current_page, 1);
  f->ToolButtons[TOOL_POINT]->Click();
  click_at(150, 150);
  const std::string point = f->world->object_list.back()->name.str();
  // Saved first as a lesson: the export proposes its name without ".jvq".
  seam::DialogResponder dialogs;
  dialogs.FileName((dir / "lesson.jvq").string().c_str());
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "S1"));  // 保存
  ASSERT_TRUE(std::filesystem::exists(dir / "lesson.jvq"));
  // Taken after the lesson is saved, so the comparison at the end covers the export alone.
  const bool modified_before = f->world->document_modified;
  // The same responder answers both file dialogs: request 0 is the save of the lesson, request 1
  // the export.
  dialogs.FileName((dir / "lesson.nlm").string().c_str());
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<common::Tnetbuilder_set&>(form);
      retype(d.Edit1, "圆的切线");
      d.Memo1->SetFocus();
      seam::PressKey(d.Memo1, 'A', TShiftState(ssCtrl));  // all of it, typed over
      seam::TypeText(d.Memo1, "第一行");
      seam::PressKey(d.Memo1, VK_RETURN);
      seam::TypeText(d.Memo1, "第二行");
      retype(d.Edit2, "李老师");
      seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(f->SaveNet1);
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(dialogs.Requests().size(), 2u);
  EXPECT_EQ(dialogs.Requests()[1].file_name, AnsiString("lesson"));
  const std::vector<std::string> lines = split_lines(file_bytes(dir / "lesson.nlm"));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1], "2");
  EXPECT_EQ(lines[2], "1");
  // Gives the index of the first line equal to the text, or lines.size() if there is none. That is
  // why the upper bounds below are needed: without them a missing segment would still count as
  // standing after the second page's name.
  const auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
  const auto second_page = at("切线");
  EXPECT_LT(second_page, std::ptrdiff_t(lines.size()));
  EXPECT_LT(at(point), second_page) << "the point drawn last stands in the first page";
  EXPECT_GT(at(segment), second_page);
  EXPECT_LT(at(segment), std::ptrdiff_t(lines.size()));
  EXPECT_EQ(lines[lines.size() - 2], "980");
  EXPECT_EQ(lines.back(), "650");

  const std::vector<std::string> page = split_lines(file_bytes(dir / "lesson.htm"));
  ASSERT_EQ(page.size(), 29u);
  EXPECT_EQ(page[1], "<H1 align=center>圆的切线</H1>");
  // The two lines typed into the memo are joined with nothing between them, so the introduction
  // fills one line and the indexes after it hold.
  EXPECT_EQ(page[6], "第一行第二行");
  EXPECT_EQ(page[19], "    jvqud.filename=\"lesson.nlm\"");
  EXPECT_EQ(page[22], "李老师");
  EXPECT_EQ(f->world->document_modified, modified_before);
  std::filesystem::remove_all(dir);
}

// ---- 字体 -------------------------------------------------------------------------------

TEST(TextFont, SelectedLabelsAndButtonsTakeIt) {
  testing::Page p;
  World& w = *p.w;
  Dot* a = p.point("A", 0, 0);
  a->font = std::make_unique<TFont>();
  auto* chosen = p.add(new Labels(w, {1, 1}, "文字", LABEL_TEXT), "标签1");
  auto* other = p.add(new Labels(w, {1, 2}, "其他", LABEL_TEXT), "标签2");
  auto* button = p.add(new Active_Button(w, {5, 5}, 1, 0, "按钮"), "按钮1");
  auto* process = p.add(new Process_Obj(w), "过程1");
  // This label is handed to the process and is neither added to the page nor selected. It can take
  // the font only through the selected process that owns it.
  auto* made = new Labels(w, {2, 2}, "过程中的文字", LABEL_TEXT);
  process->owned_objects.push_back(made);
  for (Base_Transfer* o : std::vector<Base_Transfer*>{chosen, other, button, made})
    if (!o->font) o->font = std::make_unique<TFont>();
  // A copy, not a reference, so that a change to the label's font would show in the comparison.
  const TFont before = *other->font;
  testing::select(w, {chosen, a, button, process});

  TFont font;
  font.Name = "SimSun";
  font.Height = -24;
  font.Color = clRed;
  // The three are the selected label, the button and the label inside the process. The selected
  // point is not counted, and its font stays as it was.
  EXPECT_EQ(set_text_font(w, font), 3);
  for (Base_Transfer* o : std::vector<Base_Transfer*>{chosen, button, made}) {
    EXPECT_EQ(o->font->Name, AnsiString("SimSun")) << o->name.str();
    EXPECT_EQ(o->font->Height, -24) << o->name.str();
  }
  EXPECT_EQ(other->font->Name, before.Name);       // not selected
  EXPECT_NE(a->font->Name, AnsiString("SimSun"));  // a point's name label is no text
  // The chosen font is also kept in the world's text_font, besides being given to the selected
  // objects.
  EXPECT_EQ(w.text_font.Name, AnsiString("SimSun"));
  EXPECT_EQ(w.text_font.Color, clRed);
}

class TextFontWindowTest : public MainWindowFixture {};

TEST_F(TextFontWindowTest, FontCommandIsNoUndoStep) {
  TFont font;
  font.Name = "SimHei";
  font.Height = -20;
  {
    // The cancelling responder ends with this block, before the one that supplies a font is set
    // up. The request count of 1 further down is therefore that of the second dialog alone.
    seam::DialogResponder dialogs;
    dialogs.Cancel();
    seam::ChooseMenuItem(f->N112);
  }
  EXPECT_NE(f->world->text_font.Name, AnsiString("SimHei"));
  seam::DialogResponder dialogs;
  dialogs.Font(font);
  seam::ChooseMenuItem(f->N112);
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(f->world->text_font.Name, AnsiString("SimHei"));
  // Only text_font has changed by now, and that alone must not enable undo.
  EXPECT_FALSE(f->Undo1->Enabled);
  // Nothing selected took it: the document is as it was.
  EXPECT_FALSE(f->world->document_modified);
}

}  // namespace
}  // namespace geomsim
