// Lessons made on another classroom's machine: a link button naming its
// companion lesson by that machine's path (a drive letter, backslashes, the
// name in other letters' case, or a path relative to the lesson) opens the
// companion lying beside the lesson; one that is missing says so and leaves
// the lesson open as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "geomsim/objects/active_button.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

// The Chinese texts the files hold (the build writes literals in GBK).
const std::string kPage1 = "第1页";
const std::string kNextLesson = "下一课";
const std::string kCourseware = "课件";
const std::string kSecondLesson = "第二课.jvq";
const std::string kButtonName = "按钮1";
const std::string kSong = "宋体";

// One page of a document as another machine wrote it, lines ended by CR LF:
// the page header with origin (ox, oy), no event program, the two fonts,
// the timers and the objects' lines.
std::string page(int ox, int oy, const std::string& objects) {
  const std::string font = "1##-16777208##-12##9##0##0##0##0##0##" + kSong + "\r\n";
  return kPage1 + "\r\n1\r\n" + std::to_string(ox) + "\r\n" + std::to_string(oy) +
         "\r\n50\r\n50\r\n0\r\n0\r\n16777215\r\n0\r\n0\r\n0\r\n0\r\n"
         "0\r\n0\r\n0\r\n0\r\n1;0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
         "0\r\n" +
         font + font + "20\r\n20\r\n0\r\n" + objects + "quenvar fenge ye biaoji chu\r\n";
}

std::string document(const std::string& one_page) { return "Tovalin2\r\n1\r\n1\r\n" + one_page; }

// A link button 下一课 at pixel (300, 200) opening the document `link`.
std::string link_button(const std::string& link) {
  return "1\r\n12\r\n" + kButtonName +
         "\r\n300;200;\r\n\r\n0\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\r\n0\r\n\r\n0\r\n\r\n" + kNextLesson +
         "\r\n\r\n\r\n\r\n1##-16777208##-12##9##0##0##0##0##0##" + kSong +
         "\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
         "1\r\n3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n36\r\n20\r\n" +
         link + "\r\n0\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
}

class MainWindowCompanionLessonsTest : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    folder = TempFolder() + "companion " + IntToStr(int(getpid())) + "/";
    ASSERT_TRUE(ForceDirectories(folder + AnsiString(kCourseware)));
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    std::filesystem::remove_all(NativePath(folder));
  }
  // 文件 > 打开 answered with `path`.
  void open(const AnsiString& path) {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    open_and_choose(menu_item(f->MainMenu1->Items, "O1"));
  }
  void double_click_the_link() {
    seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
    seam::MouseDoubleClick(f->Image1, 304, 204);
  }
  AnsiString folder;
};

TEST_F(MainWindowCompanionLessonsTest, ALinkFromAnotherMachineOpensTheCompanionBesideTheLesson) {
  struct Case {
    const char* what;
    std::string link;       // as the other machine wrote it
    std::string companion;  // where the companion lies, in the lesson's folder
  };
  const Case cases[] = {
      {"a drive and folders of the other machine, the name in capitals", "D:\\" + kCourseware + "\\SECOND.JVQ",
       "second.jvq"},
      {"a drive in small letters and a Chinese name", "e:\\lessons\\" + kSecondLesson, kSecondLesson},
      {"a name alone", kSecondLesson, kSecondLesson},
      {"a folder beside the lesson, by backslashes", kCourseware + "\\Third.jvq", kCourseware + "/third.JVQ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AnsiString lesson = folder + "lesson.jvq";
    WriteFileAtomically(lesson, document(page(400, 300, link_button(c.link))));
    WriteFileAtomically(folder + AnsiString(c.companion), document(page(123, 234, "0\r\n")));
    open(lesson);
    ASSERT_EQ(f->world->page_list.current_file_name, lesson);
    ASSERT_EQ(f->world->object_list.size(), 1u);
    ASSERT_NE(dynamic_cast<Active_Button*>(f->world->object_list[0]), nullptr);

    seam::MessageBoxResponder boxes;
    double_click_the_link();
    EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.str();
    EXPECT_EQ(f->world->page_list.current_file_name, folder + AnsiString(c.companion));
    EXPECT_EQ(AnsiString(f->Caption), AnsiString("Tovalin----") + folder + AnsiString(c.companion));
    EXPECT_EQ(f->world->origin_x, 123);
    EXPECT_EQ(f->world->origin_y, 234);
    EXPECT_TRUE(f->world->object_list.empty());
    DeleteFile(folder + AnsiString(c.companion));
  }
}

TEST_F(MainWindowCompanionLessonsTest, AMissingCompanionIsNamedAndTheLessonStaysOpen) {
  const AnsiString lesson = folder + "lesson.jvq";
  const std::string link = "D:\\" + kCourseware + "\\SECOND.JVQ";
  WriteFileAtomically(lesson, document(page(400, 300, link_button(link))));
  open(lesson);
  ASSERT_EQ(f->world->object_list.size(), 1u);

  seam::MessageBoxResponder boxes;
  double_click_the_link();
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("该文件不存在，或者该文件不是Tovalin文件。\n") + AnsiString(link));
  EXPECT_EQ(f->world->page_list.current_file_name, lesson);
  EXPECT_EQ(f->world->object_list.size(), 1u);
  EXPECT_EQ(f->world->origin_x, 400);
}

}  // namespace
}  // namespace geomsim
