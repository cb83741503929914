// What decides whether New, Open and 退出 ask to save: the experiment as
// the user made it, never what the run shows in it.
#include <gtest/gtest.h>

#include "circsim/documents/ele_document.h"
#include "circsim/mainwindow/box_forms.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/clock.h"
#include "platform/vcl/fileutils.h"

namespace circsim::testing {
namespace {

// A note that shows the time grows wider as the run goes on; the saved
// experiment is the same, so New asks nothing.
TEST_F(Session, ANoteShowingALiveValueAsksNothingAfterSave) {
  seam::ManualClock clock(0);
  seam::ModalDriver note([](TForm& form) {
    auto& d = dynamic_cast<TForm6&>(form);
    d.Memo1->Lines->Clear();
    d.Memo1->Lines->Add("时间 {t} 秒");
    d.BitBtn2->Click();
  });
  f->SpeedButton_note->Click();
  click(200, 150);
  ASSERT_EQ(zhu_shi_s_count(w()), 1);
  place("电源", "1.5 V 干电池", 400, 300);
  dialogs.FileName(dir + "时间.ele");
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_TRUE(FileExists(dir + "时间.ele"));
  tick(60);  // the canvas is drawn again at least twice a second of ticks
  const int width = w().zhu_shi_s_tab[0].w;
  clock.Advance(100000);  // the time shown grows from 0 to 100
  tick(60);
  ASSERT_NE(w().zhu_shi_s_tab[0].w, width) << "the shown time did not change the note's width";
  boxes.Answer(IDCANCEL);
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_EQ(zhu_shi_s_count(w()), 0);
}

}  // namespace
}  // namespace circsim::testing
