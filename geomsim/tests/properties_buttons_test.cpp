// The properties command on action buttons: the dialog of the button's
// type is filled from the button and what it accepts is written back.
#include <gtest/gtest.h>

#include "geomsim/commands/properties.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::WindowRecorder;

// Records what the dialog was shown and answers with `answer` (OK unless
// the answer says otherwise).
struct ButtonAnswers : PropertyDialogs {
  // Lets a test tell a dialog that was cancelled from one that was not opened at all.
  int opened = 0;
  ButtonRequest seen;
  std::function<void(ButtonRequest&)> answer;
  void action_button(ButtonRequest& q) override {
    ++opened;
    // Copied before the answer runs, so `seen` keeps what the command preset and not what the test
    // replied.
    seen = q;
    // The answer edits the request in place. Without one the request goes back as it came, which
    // the command treats as not accepted.
    if (answer) answer(q);
  }
};

struct ButtonPage {
  Page p;
  WindowRecorder window{*p.w};
  ButtonAnswers dialogs;
  // The world keeps the address of `dialogs`, so a ButtonPage must stay where it was built and not
  // be copied or moved.
  ButtonPage() { p.w->ports.property_dialogs = &dialogs; }
  Active_Button* button(int kind, const char* caption) {
    auto* b = p.add(new Active_Button(*p.w, {0, 0}, kind, 1, caption), "按钮1");
    // The selection is held twice, in the list and as a flag on the object, and both are set to
    // keep them in step.
    p.w->selected_list = {b};
    b->selected = true;
    return b;
  }
};

TEST(GeomsimButtonProperties, TheDialogIsPresetFromTheButton) {
  {
    // Each block builds its own page, so the selection, the counters and the last request start
    // fresh.
    ButtonPage t;
    Active_Button* b = t.button(BUTTON_MOVE, "移动: 点A->点B");
    b->speed = 49;
    EXPECT_EQ(edit_properties(*t.p.w), PropertiesOutcome::unchanged);
    EXPECT_EQ(t.dialogs.seen.type, BUTTON_MOVE);
    EXPECT_TRUE(t.dialogs.seen.existing);
    EXPECT_EQ(t.dialogs.seen.speed, 49);
    EXPECT_EQ(t.dialogs.seen.caption, AnsiString("移动: 点A->点B"));
  }
  {
    ButtonPage t;
    Active_Button* b = t.button(BUTTON_ANIMATION, "动画:点A 沿着 圆c");
    b->style = 3;
    // Direction is a sign in the button but a yes or no in the dialog: -1 is shown as reversed.
    b->move_type = -1;
    b->speed = 30;
    edit_properties(*t.p.w);
    EXPECT_EQ(t.dialogs.seen.style, 3);
    EXPECT_TRUE(t.dialogs.seen.reversed);
    EXPECT_EQ(t.dialogs.seen.speed, 30);
  }
  {
    ButtonPage t;
    Active_Button* b = t.button(BUTTON_FREE_MOVE, "自由移动 点A");
    // A free-move button hands speed and acceleration to the dialog as text, 2.5 as "2.5", while
    // the angle stays a number.
    b->angle = 1.5707963;
    b->acc = 2.5;
    b->speed = 4;
    edit_properties(*t.p.w);
    EXPECT_EQ(t.dialogs.seen.speed_text, AnsiString("4"));
    EXPECT_EQ(t.dialogs.seen.acc_text, AnsiString("2.5"));
    EXPECT_DOUBLE_EQ(t.dialogs.seen.angle, 1.5707963);
  }
  {
    ButtonPage t;
    t.button(6, "?");
    EXPECT_EQ(edit_properties(*t.p.w), PropertiesOutcome::unchanged);
    EXPECT_EQ(t.dialogs.opened, 0);  // type 6 has no dialog
  }
}

TEST(GeomsimButtonProperties, AcceptedSettingsAreWrittenBack) {
  {
    ButtonPage t;
    Active_Button* b = t.button(BUTTON_LINK, "链接:旧");
    // Starts at a style other than the answered 1, so the check below proves that it was written.
    b->style = 2;
    t.dialogs.answer = [](ButtonRequest& q) {
      q.style = 1;
      q.target = "第二页";
      q.caption = "跳至:第二页";
      q.accepted = true;
    };
    EXPECT_EQ(edit_properties(*t.p.w), PropertiesOutcome::changed);
    EXPECT_EQ(b->style, 1);
    // The link's target lands in connect_str and its caption in text, two separate fields.
    EXPECT_EQ(b->connect_str, AnsiString("第二页"));
    EXPECT_EQ(b->text, AnsiString("跳至:第二页"));
    EXPECT_EQ(t.window.snapshots, 1);
  }
  {
    ButtonPage t;
    Active_Button* b = t.button(BUTTON_ANIMATION, "动画");
    t.dialogs.answer = [](ButtonRequest& q) {
      q.speed = 80;
      q.style = 2;
      q.reversed = true;
      q.accepted = true;
    };
    edit_properties(*t.p.w);
    EXPECT_EQ(b->speed, 80);
    EXPECT_EQ(b->style, 2);
    // The reverse of the preset: a reversed answer is stored as -1.
    EXPECT_EQ(b->move_type, -1);
  }
  {
    ButtonPage t;
    Active_Button* b = t.button(BUTTON_FREE_MOVE, "自由");
    // The texts are turned back into numbers on the way into the button, so "0.5" becomes 0.5.
    t.dialogs.answer = [](ButtonRequest& q) {
      q.speed_text = "3";
      q.acc_text = "0.5";
      q.angle = 3.1415926 / 2;
      q.accepted = true;
    };
    edit_properties(*t.p.w);
    EXPECT_EQ(b->speed, 3);
    EXPECT_DOUBLE_EQ(b->acc, 0.5);
    EXPECT_NEAR(b->angle, 1.5707963, 1e-9);
  }
}

TEST(GeomsimButtonProperties, PlainButtonsTakeNoSnapshotAndCancelChangesNothing) {
  struct Case {
    int kind;
    bool accept;
    int snapshots;
    const char* caption_after;
  };
  // Among the accepted cases only the custom button takes a snapshot; the others get their new
  // caption without one. The two cancelled cases must keep the old caption.
  const Case cases[] = {
      {BUTTON_CUSTOM, true, 1, "新"},       {BUTTON_SHOW_HIDE, true, 0, "新"}, {BUTTON_GROUP, true, 0, "新"},
      {BUTTON_SIMULTANEOUS, true, 0, "新"}, {BUTTON_MOVE, false, 0, "旧"},     {BUTTON_CUSTOM, false, 0, "旧"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ButtonPage t;
    Active_Button* b = t.button(c.kind, "旧");
    // The answer below offers 99, and 7 must survive: the accepted kinds here do not take a speed
    // from the dialog, and the cancelled ones take nothing.
    b->speed = 7;
    t.dialogs.answer = [&](ButtonRequest& q) {
      q.caption = "新";
      q.font_name = "宋体";
      q.speed = 99;
      q.accepted = c.accept;
    };
    edit_properties(*t.p.w);
    EXPECT_EQ(t.dialogs.opened, 1);
    EXPECT_EQ(b->text, AnsiString(c.caption_after));
    EXPECT_EQ(t.window.snapshots, c.snapshots);
    EXPECT_EQ(b->speed, 7);
    if (c.accept) {
      // The font name arrives through a font object, so after acceptance that object must exist
      // before its name can be read.
      ASSERT_TRUE(b->font);
      EXPECT_EQ(b->font->Name, AnsiString("宋体"));
    }
  }
}

}  // namespace
}  // namespace geomsim
