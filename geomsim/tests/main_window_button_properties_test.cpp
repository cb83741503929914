// 属性 on the action buttons a teacher has made from 自动按钮: each button
// opens its own dialog filled from the button, what is changed there is
// written back, and an animation's or free move's change is one undo step;
// a free move refuses a speed that is no number and stays open.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "geomsim/dialogs/buttons/button_dialogs.h"
#include "geomsim/dialogs/pages/page_setup.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class MainWindowButtonPropertiesTest : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // A segment from (-2, 0) to (2, 0), C on it at (-1, 0), a free point F.
    choose_tool(TOOL_SEGMENT);
    click(-2, 0);
    click(2, 0);
    segment = f->world->object_list.back();
    choose_tool(TOOL_POINT);
    click(-1, 0);
    c = f->world->object_list.back();
    click(0, 2);
    free_point = f->world->object_list.back();
    choose_tool(TOOL_SELECT);
  }
  void click(double x, double y) { seam::MouseClick(f->Image1, px(x), py(y)); }
  static void retype(TEdit* e, const char* text) {
    e->SetFocus();
    e->SelectAll();
    seam::TypeText(e, text);
  }
  static void keys(TComboBox* box, unsigned short vk, int times) {
    box->SetFocus();
    for (int i = 0; i < times; ++i) seam::PressKey(box, vk);
  }
  // The command `name` of 自动按钮 on the objects pressed; `user` answers
  // its dialog.
  Active_Button* make(const BASE_Transfer_LIST& picks, const char* name, const std::function<void(TForm&)>& user) {
    select_by_presses(f, picks);
    seam::ModalDriver driver(user);
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name));
    EXPECT_EQ(driver.Count(), 1) << name;
    return dynamic_cast<Active_Button*>(f->world->object_list.back());
  }
  // 属性 on the button pressed on the canvas of the page saved and opened
  // again; `b` is the button of the page opened (the fixture's other
  // objects are those of the page before: a test goes on with them by place).
  void properties(Active_Button*& b, const std::function<void(TForm&)>& user) {
    reopen(b);
    select_by_presses(f, {b});
    seam::ModalDriver driver(user);
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));
    EXPECT_EQ(driver.Count(), 1);
  }
  bool can_undo() const { return f->SpeedButton4->Enabled; }
  void undo() { seam::MouseClick(f->SpeedButton4, 5, 5); }
  Base_Transfer *segment = nullptr, *c = nullptr, *free_point = nullptr;
};

TEST_F(MainWindowButtonPropertiesTest, AnAnimationOpensWithItsModeAndDirectionAndTakesTheNewOnes) {
  Active_Button* b = make({segment, c}, "N138", [](TForm& form) {
    auto& d = dynamic_cast<TDongHuanForm&>(form);
    keys(d.ComboBox1, VK_DOWN, 3);        // 双向
    seam::MouseClick(d.CheckBox1, 5, 5);  // 反向
    seam::MouseClick(d.BitBtn1, 5, 5);    // 确定
  });
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->style, 3);
  ASSERT_EQ(b->move_type, -1);
  const AnsiString caption = b->text;
  int mode = -1;
  bool reversed = false;
  AnsiString shown;
  properties(b, [&](TForm& form) {
    auto& d = dynamic_cast<TDongHuanForm&>(form);
    mode = d.ComboBox1->ItemIndex;
    reversed = d.CheckBox1->Checked;
    shown = d.Edit1->Text;
    keys(d.ComboBox1, VK_UP, 3);          // 一次
    seam::MouseClick(d.CheckBox1, 5, 5);  // forwards again
    retype(d.Edit1, "走一次");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  EXPECT_EQ(mode, 2) << "双向";
  EXPECT_TRUE(reversed);
  EXPECT_EQ(shown, caption);
  EXPECT_EQ(b->style, 1);
  EXPECT_EQ(b->move_type, 1);
  EXPECT_EQ(b->text, AnsiString("走一次"));
  ASSERT_TRUE(can_undo());
  undo();
  auto* back = dynamic_cast<Active_Button*>(f->world->object_list.back());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->style, 3);
  EXPECT_EQ(back->move_type, -1);
  EXPECT_EQ(back->text, caption);
}

TEST_F(MainWindowButtonPropertiesTest, AFreeMoveShowsItsAngleInDegreesAndRefusesASpeedThatIsNoNumber) {
  Active_Button* b = make({free_point}, "N137", [](TForm& form) {
    auto& d = dynamic_cast<TForm20&>(form);
    retype(d.Edit1, "3");
    retype(d.Edit3, "90");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  ASSERT_NE(b, nullptr);
  ASSERT_NEAR(b->angle, 1.5707963, 1e-7);
  seam::MessageBoxResponder boxes;
  AnsiString degrees, speed;
  properties(b, [&](TForm& form) {
    auto& d = dynamic_cast<TForm20&>(form);
    degrees = d.Edit3->Text;
    speed = d.Edit1->Text;
    retype(d.Edit1, "快");
    seam::MouseClick(d.BitBtn1, 5, 5);  // refused, the dialog stays
    retype(d.Edit1, "2");
    retype(d.Edit3, "45");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  EXPECT_EQ(degrees, AnsiString("90"));
  EXPECT_EQ(speed, AnsiString("3"));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你输入的速度不是数字类型，请重新输入！"));
  EXPECT_DOUBLE_EQ(b->speed, 2);
  EXPECT_NEAR(b->angle, 3.1415926 / 4, 1e-7);
  EXPECT_TRUE(can_undo());
}

TEST_F(MainWindowButtonPropertiesTest, AShowHideButtonTakesItsNewCaptionInTheButtonPropertiesDialog) {
  select_by_presses(f, {segment});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N135"));  // made without a dialog
  auto* b = dynamic_cast<Active_Button*>(f->world->object_list.back());
  ASSERT_NE(b, nullptr);
  AnsiString title;
  properties(b, [&](TForm& form) {
    auto& d = dynamic_cast<TForm16&>(form);
    title = form.Caption();
    retype(d.Edit1, "线段");
    seam::MouseClick(d.BitBtn2, 5, 5);
  });
  EXPECT_EQ(title, AnsiString("按钮属性"));
  EXPECT_EQ(b->text, AnsiString("线段"));
  // The dialog is the custom button's again when that tool makes one.
  AnsiString custom_title;
  {
    seam::ModalDriver driver([&](TForm& form) {
      custom_title = form.Caption();
      seam::MouseClick(dynamic_cast<TForm16&>(form).BitBtn3, 5, 5);
    });
    f->ToolButtons[kButtonTool]->Click();
    click(3, 3);
  }
  EXPECT_EQ(custom_title, AnsiString("自定义按钮"));
}

TEST_F(MainWindowButtonPropertiesTest, AMoveButtonsSpeedBarShowsItsSpeedAndTakesTheKeys) {
  Active_Button* b = make({free_point, c}, "N136", [](TForm& form) {
    auto& d = dynamic_cast<TDotMoveForm&>(form);
    retype(d.Edit1, "走");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->type, BUTTON_MOVE);
  const int speed = b->speed;
  int shown = -1;
  AnsiString caption, value;
  properties(b, [&](TForm& form) {
    auto& d = dynamic_cast<TDotMoveForm&>(form);
    shown = d.ScrollBar1->Position;
    caption = d.Edit1->Text;
    d.ScrollBar1->SetFocus();
    seam::PressKey(d.ScrollBar1, VK_RIGHT);
    seam::PressKey(d.ScrollBar1, VK_RIGHT);
    value = d.Label5->Caption;
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  EXPECT_EQ(shown, speed);
  EXPECT_EQ(caption, AnsiString("走"));
  EXPECT_EQ(b->speed, speed + 2);
  EXPECT_EQ(value, IntToStr(speed + 2)) << "the value beside the bar follows it";
  EXPECT_TRUE(can_undo());
}

// A hyperlink button turned by 属性 into a link to another page of the
// lesson: the dialog opens on the address, the page chosen names the
// button, and the next opening shows the page; the change is one undo step
// and a double click on the button then shows that page.
TEST_F(MainWindowButtonPropertiesTest, AHyperlinkBecomesALinkToAnotherPage) {
  Active_Button* b = make({free_point}, "N144", [](TForm& form) {
    auto& d = dynamic_cast<TConnectForm&>(form);
    seam::MouseClick(d.RadioButton2, 5, 5);
    retype(d.Edit1, "http://a.example/");
    seam::MouseClick(d.BitBtn2, 5, 5);  // 确定
  });
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->type, BUTTON_LINK);
  ASSERT_EQ(b->style, 2);
  ASSERT_EQ(b->text, AnsiString("链接:http://a.example/"));

  {
    seam::ModalDriver driver([](TForm& form) {
      auto& d = dynamic_cast<TPageSetForm&>(form);
      seam::MouseClick(d.RadioButton1, 5, 5);  // blank page
      retype(d.Edit1, "第2页");
      seam::MouseClick(d.BitBtn3, 5, 5);  // 添加
      seam::MouseClick(d.BitBtn4, 5, 5);  // 关闭
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N164"));  // 项目页设置
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(f->page_tabs.size(), 2u);
  seam::MouseClick(f->page_tabs[0], 5, 5);
  ASSERT_EQ(f->world->page_list.current_page, 1);
  // The page shown again is made anew from the document.
  b = dynamic_cast<Active_Button*>(f->world->object_list.back());
  ASSERT_NE(b, nullptr);
  bool hyperlink_shown = false;
  AnsiString address, caption, renamed;
  properties(b, [&](TForm& form) {
    auto& d = dynamic_cast<TConnectForm&>(form);
    hyperlink_shown = d.RadioButton2->Checked;
    address = d.Edit1->Text;
    caption = d.Edit3->Text;
    seam::MouseClick(d.RadioButton1, 5, 5);
    keys(d.ComboBox1, VK_DOWN, 1);
    renamed = d.Edit3->Text;
    seam::MouseClick(d.BitBtn2, 5, 5);  // 确定
  });
  EXPECT_TRUE(hyperlink_shown);
  EXPECT_EQ(address, AnsiString("http://a.example/"));
  EXPECT_EQ(caption, AnsiString("链接:http://a.example/"));
  EXPECT_EQ(renamed, AnsiString("跳至:第2页"));
  EXPECT_EQ(b->style, 1);
  EXPECT_EQ(b->connect_str, AnsiString("第2页"));
  EXPECT_EQ(b->text, AnsiString("跳至:第2页"));
  EXPECT_TRUE(can_undo());

  bool page_shown = false;
  AnsiString page;
  properties(b, [&](TForm& form) {
    auto& d = dynamic_cast<TConnectForm&>(form);
    page_shown = d.RadioButton1->Checked && d.ComboBox1->Enabled;
    page = d.ComboBox1->Text();
    seam::MouseClick(d.BitBtn3, 5, 5);  // 取消
  });
  EXPECT_TRUE(page_shown);
  EXPECT_EQ(page, AnsiString("第2页"));
  EXPECT_FALSE(can_undo()) << "a cancelled dialog changes nothing";

  select_by_presses(f, {});
  seam::MouseDoubleClick(f->Image1, int(b->values[0]) + 4, int(b->values[1]) + 4);
  EXPECT_EQ(f->world->page_list.current_page, 2);
}

// A link to a saved lesson chosen with the browse button: 属性 opens on the
// file, and the browse button starts in the lesson's folder.
TEST_F(MainWindowButtonPropertiesTest, AFileLinkOpensOnItsFileAndBrowsesFromItsFolder) {
  const AnsiString lesson = "/tmp/geomsim_lessons/circle.jvq";
  seam::DialogResponder dialogs;
  dialogs.FileName(lesson);
  Active_Button* b = make({free_point}, "N144", [](TForm& form) {
    auto& d = dynamic_cast<TConnectForm&>(form);
    seam::MouseClick(d.RadioButton3, 5, 5);
    seam::MouseClick(d.BitBtn1, 5, 5);  // ...
    seam::MouseClick(d.BitBtn2, 5, 5);  // 确定
  });
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->style, 3);
  EXPECT_EQ(b->connect_str, lesson);
  EXPECT_EQ(b->text, AnsiString("链接:") + lesson);

  bool file_shown = false;
  AnsiString file;
  properties(b, [&](TForm& form) {
    auto& d = dynamic_cast<TConnectForm&>(form);
    file_shown = d.RadioButton3->Checked;
    file = d.Edit2->Text;
    seam::MouseClick(d.BitBtn1, 5, 5);  // ..., cancelled
    seam::MouseClick(d.BitBtn3, 5, 5);  // 取消
  });
  EXPECT_TRUE(file_shown);
  EXPECT_EQ(file, lesson);
  ASSERT_EQ(dialogs.Requests().size(), 2u);
  EXPECT_EQ(dialogs.Requests()[1].initial_dir, AnsiString("/tmp/geomsim_lessons/"));
  EXPECT_EQ(b->connect_str, lesson) << "a cancelled dialog changes nothing";
}

// A show/hide, group or simultaneous button renamed through 属性 takes no
// undo step, but the new caption is a change of the lesson: 新建 asks
// before dropping it. Confirmed as it opened, the lesson is as it was.
TEST_F(MainWindowButtonPropertiesTest, ARenamedShowHideGroupOrSimultaneousButtonIsAskedAboutAtNew) {
  const char* const commands[] = {"N135", "N140", "N141"};  // 显示/隐藏, 组合, 同时动
  const std::size_t segment_at = places_of({segment})[0];
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    select_by_presses(f, {f->world->object_list[segment_at]});
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N135"));
    if (AnsiString(command) != "N135") {
      select_by_presses(f, {f->world->object_list.back()});
      seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, command));
    }
    auto* b = dynamic_cast<Active_Button*>(f->world->object_list.back());
    ASSERT_NE(b, nullptr);
    const AnsiString caption = b->text;
    for (bool rename : {false, true}) {
      SCOPED_TRACE(rename ? "renamed" : "confirmed as it opened");
      properties(b, [&](TForm& form) {
        auto& d = dynamic_cast<TForm16&>(form);
        if (rename) retype(d.Edit1, "新的名字");
        seam::MouseClick(d.BitBtn2, 5, 5);  // 确定
      });
      EXPECT_EQ(b->text, rename ? AnsiString("新的名字") : caption);
      EXPECT_FALSE(can_undo());
      if (!rename) {
        EXPECT_FALSE(f->world->document_modified);
        continue;
      }
      seam::MessageBoxResponder boxes;
      boxes.Answer(IDCANCEL);
      seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));  // 新建
      ASSERT_EQ(boxes.Count(), 1) << "the renamed button would be lost unasked";
      EXPECT_EQ(f->world->object_list.back(), b) << "Cancel keeps the page";
    }
  }
}

}  // namespace
}  // namespace geomsim
