// 确定 on a part's dialog that the user did not change leaves the part, the
// circuit and the saved experiment as they were.
#include <gtest/gtest.h>

#include <string>

#include "circsim/dialogs/adjustable_part_dialogs.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/tests/session_fixture.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace circsim::testing {
namespace {

// A rheostat whose slider a document holds between two whole percents (the
// dialog's track bar shows only whole ones) stays where it is.
TEST_F(Session, ARheostatConfirmedUnchangedKeepsItsSliderBetweenPercents) {
  place("电阻", "滑动变阻器", 500, 150);
  const AnsiString path = dir + "变阻器.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  // The slider's line: the total resistance two lines above it, the two
  // parts of the winding three and four lines below.
  TStringList lines;
  lines.LoadFromFile(path);
  const std::string total = FloatToStr(w().hdbzq_tab[0].r_total).str();
  int slider_line = -1;
  for (int k = 2; k + 4 < lines.Count(); ++k)
    if (lines.Strings(k).str() == "0.5" && lines.Strings(k - 2).str() == total) slider_line = k;
  ASSERT_GE(slider_line, 0);
  const double r = w().hdbzq_tab[0].r_total;
  lines.SetStrings(slider_line, "0.337");
  lines.SetStrings(slider_line + 3, FloatToStr(r * 0.337));
  lines.SetStrings(slider_line + 4, FloatToStr((1 - 0.337) * r));
  lines.SaveToFile(path);
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_EQ(boxes.Count(), 0) << shown_texts();
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  ASSERT_EQ(h.slider, 0.337);
  const std::string before = WithoutTheTime(ReadFileBytes(path));

  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm7&>(form);
    EXPECT_EQ(d.TrackBar1->Position, 34);
    d.BitBtn1->Click();
  });
  click(h.x, h.y + 10);
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(h.slider, 0.337);
  // Nothing to save: New asks nothing, and saving writes the same bytes.
  choose({"文件(&F)", "保存 (&S)"});
  EXPECT_EQ(WithoutTheTime(ReadFileBytes(path)), before);
  boxes.Answer(IDCANCEL);
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

// The dialog's 确定, wherever on its pages it stands.
TButton* ok_button(TComponent& c) {
  for (int i = 0; i < c.ComponentCount; ++i) {
    TComponent* k = c.Components(i);
    if (auto* b = dynamic_cast<TButton*>(k); b && b->Caption().str() == "确定") return b;
    if (TButton* b = ok_button(*k)) return b;
  }
  return nullptr;
}

// Every part of the parts box that has a dialog, placed as it comes, saved,
// and its dialog confirmed as it opened: nothing to save after, and saving
// writes the same bytes.
TEST_F(Session, EveryPartsDialogConfirmedUnchangedLeavesNothingToSave) {
  int dialogs_seen = 0, placed = 0;
  for (const PartButton& b : parts_box_buttons()) {
    SCOPED_TRACE(b.hint);
    boxes.Answer(IDNO);  // New drops the last round's part
    choose({"文件(&F)", "新建 (&N)"});
    {
      seam::ModalDriver picker([](TForm&) {});  // a picker shown at placing is left as it stands
      place_from_box(b.hint, 300, 300);
    }
    const AnsiString path = dir + "原样" + IntToStr(++placed) + ".ele";
    dialogs.FileName(path);
    choose({"文件(&F)", "另存为 ...(&A)"});
    const std::string before = WithoutTheTime(ReadFileBytes(path));
    const int shown = boxes.Count();
    bool closed = false;
    seam::ModalDriver dialog([&](TForm& form) {
      TButton* ok = ok_button(form);
      ASSERT_NE(ok, nullptr) << form.Caption().str();
      ok->Click();
      closed = form.ModalResult == mrOk;
    });
    click(300, 300);
    f->SpeedButton_props->Click();
    if (dialog.Count() == 0) continue;  // a part without a dialog of its own
    ++dialogs_seen;
    EXPECT_TRUE(closed);
    tick(3);
    boxes.Answer(IDCANCEL);
    choose({"文件(&F)", "新建 (&N)"});
    EXPECT_EQ(boxes.Count(), shown) << shown_texts();
    choose({"文件(&F)", "保存 (&S)"});
    EXPECT_EQ(WithoutTheTime(ReadFileBytes(path)), before);
  }
  EXPECT_GE(dialogs_seen, 20);
}

}  // namespace
}  // namespace circsim::testing
