// 属性 on a label whose dialog is confirmed without a change, or cancelled:
// the page stays as it was, 撤消 has nothing to take back and 新建 asks
// nothing. A change confirmed is one undo step.
#include <gtest/gtest.h>

#include <functional>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/dialogs/settings/measurement_label.h"
#include "geomsim/objects/labels.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

class MainWindowUnchangedPropertiesTest : public MainWindowFixture {
public:
  void choose(const char* name) { seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name)); }
  // A text label and a formula label placed with their tools, and the
  // length of a segment measured; each as the page's last object.
  Base_Transfer* text_label() {
    return made_with(f->ToolButtons[kTextTool], [](TForm& form) {
      auto& t = dynamic_cast<TTextForm&>(form);
      seam::TypeText(t.Memo1, "说明");
      seam::MouseClick(t.Button1, 5, 5);  // 确定
    });
  }
  Base_Transfer* formula_label() {
    return made_with(f->ToolButtons[kFormulaTool], [](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      e.Memo1->SetFocus();
      seam::TypeText(e.Memo1, "x+1");
      seam::MouseClick(e.BitBtn8, 5, 5);  // 确定
    });
  }
  Base_Transfer* length_label() {
    place(-2, 1);
    place(2, 1);
    pick({{-2, 1}, {2, 1}});
    choose("N50");  // 线段
    pick({{0, 1}});
    choose("N22");  // 长度
    return f->world->object_list.back();
  }
  Base_Transfer* made_with(TSpeedButton* tool, const std::function<void(TForm&)>& user) {
    seam::MouseClick(tool, 5, 5);
    seam::ModalDriver driver(user);
    seam::MouseClick(f->Image1, 200, 450);
    EXPECT_EQ(driver.Count(), 1);
    return f->world->object_list.back();
  }
  // 属性 on the label alone selected, from a page just saved; `user`
  // answers its dialog.
  void properties_of(Base_Transfer*& label, const std::function<void(TForm&)>& user) {
    reopen(label);
    seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
    select_by_presses(f, {label});
    seam::ModalDriver driver(user);
    choose("N54");
    EXPECT_EQ(driver.Count(), 1);
  }
};

TEST_F(MainWindowUnchangedPropertiesTest, ALabelsDialogConfirmedAsItOpenedOrCancelledChangesNothing) {
  struct Case {
    const char* what;
    Base_Transfer* (MainWindowUnchangedPropertiesTest::*make)();
    std::function<TButton*(TForm&)> ok, cancel;
    std::function<void(TForm&)> change;
  };
  const Case cases[] = {
      {"text label", &MainWindowUnchangedPropertiesTest::text_label,
       [](TForm& d) -> TButton* { return dynamic_cast<TTextForm&>(d).Button1; },
       [](TForm& d) -> TButton* { return dynamic_cast<TTextForm&>(d).Button2; },
       [](TForm& d) { seam::TypeText(dynamic_cast<TTextForm&>(d).Memo1, "一"); }},
      {"formula label", &MainWindowUnchangedPropertiesTest::formula_label,
       [](TForm& d) -> TButton* { return dynamic_cast<Tformularymain&>(d).BitBtn8; },
       [](TForm& d) -> TButton* { return dynamic_cast<Tformularymain&>(d).BitBtn4; },
       [](TForm& d) {
         auto& e = dynamic_cast<Tformularymain&>(d);
         e.Memo1->SetFocus();
         seam::TypeText(e.Memo1, "2");
       }},
      {"length label", &MainWindowUnchangedPropertiesTest::length_label,
       [](TForm& d) -> TButton* { return dynamic_cast<TForm23&>(d).BitBtn1; },
       [](TForm& d) -> TButton* { return dynamic_cast<TForm23&>(d).BitBtn2; },
       [](TForm& d) {
         auto& m = dynamic_cast<TForm23&>(d);
         m.Edit1->SelectAll();
         seam::TypeText(m.Edit1, "3");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Base_Transfer* label = (this->*c.make)();
    const AnsiString text = label->text;
    for (bool confirm : {true, false}) {
      SCOPED_TRACE(confirm ? "确定" : "取消");
      properties_of(label, [&](TForm& d) {
        TButton* b = confirm ? c.ok(d) : c.cancel(d);
        seam::MouseClick(b, 5, 5);
      });
      EXPECT_EQ(label->text, text);
      EXPECT_FALSE(f->Undo1->Enabled);
      EXPECT_FALSE(f->world->document_modified);
    }
    // A change confirmed is one step, and 撤消 takes it back.
    properties_of(label, [&](TForm& d) {
      c.change(d);
      seam::MouseClick(c.ok(d), 5, 5);
    });
    EXPECT_NE(f->world->object_list.back()->text, text);
    EXPECT_TRUE(f->Undo1->Enabled);
    EXPECT_TRUE(f->world->document_modified);
    choose("U1");  // 撤消
    EXPECT_EQ(f->world->object_list.back()->text, text);
    EXPECT_FALSE(f->Undo1->Enabled);
    // The page was changed and changed back: it stays marked changed until
    // saved, and 新建 on the page saved asks nothing.
    EXPECT_TRUE(f->world->document_modified);
    save_unchanged();
    seam::MessageBoxResponder boxes;
    choose("N1");  // 新建 on the page as it was: no question
    EXPECT_EQ(boxes.Count(), 0);
  }
}

}  // namespace
}  // namespace geomsim
