// Two copies of the laboratory on one machine (the teacher's and a pupil's)
// with the same lesson open: 保存 in the second after the first saved asks
// before it replaces the first one's work, and each answer does what it says;
// a copy's own saves ask nothing. Documents of the other laboratories are
// refused in Chinese with the open scene kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lenssim/documents/optics_document.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

class TwoCopies : public LensWindowTest {
protected:
  // The second copy, started with `document` on its command line.
  void start_second(const AnsiString& document) {
    command_line_document = document;
    g.reset(new TLensdeskNetworkFrm(nullptr));
    command_line_document = "";
    g->show_splash = false;
    g->Show();
    seam::ProcessEvents();
  }
  void TearDown() override {
    if (g) g->Hide();
    g.reset();
    LensWindowTest::TearDown();
  }
  static void place_mirror_in(TLensdeskNetworkFrm& w, int x0, int y0, int x1, int y1) {
    for (TSpeedButton* b : w.ToolButtons)
      if (b->Hint == "平面镜") b->Click();
    TImage* im = w.DrawUintWorkAroundImage;
    seam::MousePress(im, x0, y0);
    seam::MouseMove(im, (x0 + x1) / 2, (y0 + y1) / 2, ssLeft);
    seam::MouseMove(im, x1, y1, ssLeft);
    seam::MouseRelease(im, x1, y1);
  }
  // The lesson both copies open: one mirror, saved by the first copy.
  AnsiString shared_lesson() {
    // A folder of the test's own: the test program's shards run side by side.
    const AnsiString dir =
        TempFolder() + "lenssim_two_copies_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "\\";
    ForceDirectories(dir);
    for (const char* leaf : {"lesson.exo", "mine.exo"}) DeleteFile(dir + leaf);
    place_mirror(100, 100, 300, 120);
    seam::DialogResponder dialogs;
    dialogs.FileName(dir + "lesson.exo");
    seam::ChooseMenuItem(f->FileSaveAs);
    EXPECT_TRUE(FileExists(dir + "lesson.exo"));
    return dir + "lesson.exo";
  }

  std::unique_ptr<TLensdeskNetworkFrm> g;
};

TEST_F(TwoCopies, SavingOverWhatTheOtherCopySavedAsksFirst) {
  const struct {
    const char* name;
    int answer;
    bool lesson_is_second;  // the lesson file holds the second copy's scene
    bool mine_written;      // 另存为 wrote the second copy's scene to mine.exo
  } cases[] = {
      {"取消: nothing is written", IDCANCEL, false, false},
      {"否: saved under another name", IDNO, false, true},
      {"是: the other copy's save is replaced", IDYES, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart("");
    const AnsiString lesson = shared_lesson();
    const AnsiString mine = ExtractFilePath(lesson) + "mine.exo";
    // Both copies open the lesson; the teacher's adds a mirror and saves.
    restart(lesson);
    start_second(lesson);
    ASSERT_TRUE(messages().empty());
    place_mirror(100, 300, 300, 320);
    {
      boxes.Clear();
      seam::ChooseMenuItem(f->FileSave);
      EXPECT_EQ(boxes.Count(), 0) << "the copy's first save of its own opening";
    }
    const std::string teachers = ReadFileBytes(lesson);
    // The pupil's adds another mirror and saves too.
    place_mirror_in(*g, 400, 500, 600, 520);
    const std::string pupils = DocumentContent(*g->world);
    boxes.Clear();
    seam::DialogResponder dialogs;
    boxes.Answer(c.answer);
    if (c.answer == IDNO) dialogs.FileName(mine);
    seam::ChooseMenuItem(g->FileSave);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().text.Pos("lesson.exo"), 0) << boxes.Last().text.c_str();
    EXPECT_NE(boxes.Last().text.Pos("另一个窗口"), 0) << boxes.Last().text.c_str();
    EXPECT_EQ(dialogs.Requests().size(), c.answer == IDNO ? 1u : 0u);

    const std::string now = ReadFileBytes(lesson);
    if (c.lesson_is_second) {
      EXPECT_TRUE(now != teachers);
      TLensdeskNetworkFrm& reader = *f;
      ASSERT_TRUE(reader.OpenFile(lesson));
      EXPECT_TRUE(DocumentContent(*reader.world) == pupils);
    } else {
      EXPECT_TRUE(now == teachers) << "the teacher's save is kept whole";
    }
    EXPECT_EQ(FileExists(mine), c.mine_written);
    EXPECT_EQ(g->Unsaved(), c.answer == IDCANCEL) << "取消 leaves the pupil's changes unsaved";
    EXPECT_TRUE(DocumentContent(*g->world) == pupils) << "the pupil's scene stays as it was";
    g->Hide();
    g.reset();
  }
}

TEST_F(TwoCopies, ACopysOwnSavesAndAnUntouchedFileAskNothing) {
  const AnsiString lesson = shared_lesson();
  start_second(lesson);
  boxes.Clear();
  for (int i = 0; i < 2; ++i) {
    place_mirror_in(*g, 400, 200 + 100 * i, 600, 220 + 100 * i);
    seam::ChooseMenuItem(g->FileSave);
  }
  EXPECT_EQ(boxes.Count(), 0);
  const std::string pupils = ReadFileBytes(lesson);
  EXPECT_EQ(pupils.size(), std::size_t(g->world->Header.TotalSize));

  // The first copy, still on its own older save, now asks in turn.
  place_mirror(100, 600, 300, 620);
  boxes.Answer(IDCANCEL);
  seam::ChooseMenuItem(f->FileSave);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(ReadFileBytes(lesson) == pupils) << "the pupil's save is kept whole";
}

// The other laboratories' own documents, from 打开 and from the command line.
TEST_F(TwoCopies, AnotherLaboratorysDocumentIsRefusedInChinese) {
  const AnsiString res = LAB_RES_DIR "/../../";
  const char* documents[] = {"circsim/res/Electricity example/Ohm's law.ele", "geomsim/res/Examples/勾股定理.jvq"};
  for (const char* d : documents) {
    SCOPED_TRACE(d);
    const AnsiString path = res + d;
    ASSERT_TRUE(FileExists(path));
    restart("");
    place_mirror(100, 100, 300, 140);
    const std::string content = DocumentContent(*f->world);
    boxes.Clear();
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(f->FileOpen);
    EXPECT_EQ(messages(), std::vector<AnsiString>{"格式不对,不能打开."});
    EXPECT_EQ(DocumentContent(*f->world), content);
    EXPECT_TRUE(f->world->Page.FileName.IsEmpty());

    boxes.Clear();
    start_second(path);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, "格式不对,不能打开.");
    EXPECT_EQ(g->world->SceneList.Count(), 1) << "the bare page, only its hidden axes";
    EXPECT_TRUE(g->world->Page.FileName.IsEmpty());
    g->Hide();
    g.reset();
  }
}

}  // namespace
}  // namespace lenssim
