// The main window's 自动按钮 commands (编辑 and the canvas's context menu):
// each new button through its dialog is one undo step and a cancelled dialog
// changes nothing; the context menu's 变换 and 自动按钮 submenus show what
// fits; 交流与反馈 opens the feedback box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geomsim/commands/style_commands.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/ports/dialogs_port.h"
#include "geomsim/run/double_click.h"
#include "geomsim/tests/main_window_fixture.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/testing/clock.h"
#include "platform/testing/input.h"
#include "platform/vcl/application.h"

namespace geomsim {
namespace {

// Answers every button dialog: what it was asked, and the fields it gives
// back when the user confirms.
struct ButtonAnswers : DialogsPort {
  bool accept = true;
  std::vector<ButtonRequest> asked;
  int feedbacks = 0;
  void action_button(World&, ButtonRequest& q) override {
    asked.push_back(q);
    if (!accept) return;
    switch (q.type) {
      case BUTTON_LINK:
        q.style = 2;
        q.target = "https://example.org";
        q.caption = "链接:https://example.org";
        break;
      case BUTTON_FREE_MOVE:
        q.speed_text = "3";
        q.acc_text = "0.5";
        q.angle = 1.5707963;
        break;
      case BUTTON_ANIMATION:
        q.speed = 40;
        q.style = 2;  // one way
        q.reversed = true;
        break;
      default: q.speed = 7; break;
    }
    q.accepted = true;
  }
  void feedback() override { ++feedbacks; }
};

class MainWindowButtons : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    World& w = *f->world;
    // A (0,0), B (1,0), the circle c about A through B, P on c.
    a = add(new Dot(w, {0, 0}), "A");
    b = add(new Dot(w, {1, 0}), "B");
    c = add(new Cir(w, {0, 0}, 0, TYPE_CIRCLE), "c", {a, b});
    p = add(new Dot(w, {0, 1}), "P", {c});
    p->type = DOT_ON_OBJECT;
    p->scale = std::acos(0.0);  // a quarter turn round c, clear of B
    // Each recomputed as the tools do, its parents marked moving.
    for (Base_Transfer* o : BASE_Transfer_LIST{c, p}) {
      for (Base_Transfer* q : o->parents) q->moving = true;
      o->recompute();
      for (Base_Transfer* q : w.object_list) q->moving = false;
    }
    ASSERT_EQ(c->values.size(), 3u);
    ASSERT_NEAR(c->values[0], 1, 1e-12);
    // The page as a document opened: saved, then opened again.
    save_and_reopen();
    find_objects();
    f->world->ports.dialogs = &answers;
  }
  void find_objects() {
    const auto& l = f->world->object_list;
    a = static_cast<Dot*>(find_by_name(l, "A"));
    b = static_cast<Dot*>(find_by_name(l, "B"));
    c = static_cast<Cir*>(find_by_name(l, "c"));
    p = static_cast<Dot*>(find_by_name(l, "P"));
    ASSERT_TRUE(a && b && c && p);
  }
  template <class T>
  T* add(T* o, const char* name, BASE_Transfer_LIST parents = {}) {
    o->name = name;
    o->parents = std::move(parents);
    f->world->object_list.push_back(o);
    return o;
  }
  // The picks pressed on the canvas, the first alone, the rest with Shift.
  void select(const BASE_Transfer_LIST& picks) { ASSERT_NO_FATAL_FAILURE(select_by_presses(f, picks)); }
  Active_Button* last_button() const {
    Base_Transfer* o = f->world->object_list.back();
    return o->type_code == TYPE_ACTIVE_BUTTON ? static_cast<Active_Button*>(o) : nullptr;
  }
  TMenuItem* item(TMenuItem* root, const char* name) {
    TMenuItem* it = menu_item(root, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  ButtonAnswers answers;
  Dot *a = nullptr, *b = nullptr, *p = nullptr;
  Cir* c = nullptr;
};

TEST_F(MainWindowButtons, EachCommandMakesItsButtonAsOneUndoStep) {
  struct Case {
    const char* item;  // main menu
    const char* popup;
    int type;
    std::vector<int> selection;  // positions among A, B, c, P
    bool dialog;
    const char* caption;
  };
  const Case cases[] = {
      {"N135", "N235", BUTTON_SHOW_HIDE, {0, 2}, false, "隐藏"},
      {"N136", "N236", BUTTON_MOVE, {0, 1}, true, "移动: A->B"},
      {"N137", "N237", BUTTON_FREE_MOVE, {0}, true, "自由移动 A"},
      {"N138", "N238", BUTTON_ANIMATION, {3, 2}, true, "动画:P 沿着 c"},
      {"N144", "N243", BUTTON_LINK, {}, true, "链接:https://example.org"},
  };
  for (bool popup : {false, true}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(popup ? k.popup : k.item);
      World& w = *f->world;
      BASE_Transfer_LIST picks;
      for (int i : k.selection) picks.push_back(BASE_Transfer_LIST{a, b, c, p}[std::size_t(i)]);
      select(picks);
      answers.asked.clear();
      const std::size_t before = w.object_list.size();
      ASSERT_FALSE(f->Undo1->Enabled) << "each case starts from the page opened";
      if (popup) f->PopupMenu1->OnPopup(nullptr);
      else item(f->MainMenu1->Items, "E1")->Click();
      TMenuItem* it = item(popup ? f->PopupMenu1->Items : f->MainMenu1->Items, popup ? k.popup : k.item);
      ASSERT_NE(it, nullptr);
      EXPECT_TRUE(popup ? it->Visible : it->Enabled);
      it->Click();
      ASSERT_EQ(answers.asked.size(), k.dialog ? 1u : 0u);
      if (k.dialog) { EXPECT_EQ(answers.asked[0].type, k.type); }
      ASSERT_EQ(w.object_list.size(), before + 1);
      Active_Button* btn = last_button();
      ASSERT_NE(btn, nullptr);
      EXPECT_EQ(btn->type, k.type);
      EXPECT_EQ(btn->text, AnsiString(k.caption));
      EXPECT_EQ(w.selected_list, BASE_Transfer_LIST{btn});
      if (k.type != BUTTON_LINK) { EXPECT_EQ(btn->parents, picks); }
      EXPECT_TRUE(w.document_modified);
      // One step back is the page without it.
      ASSERT_TRUE(f->Undo1->Enabled);
      f->Undo1->Click();
      EXPECT_EQ(f->world->object_list.size(), before);
      EXPECT_FALSE(f->Undo1->Enabled);
      // Undo shows a fresh world: its dialogs and objects are new.
      f->world->ports.dialogs = &answers;
      find_objects();
    }
  }
}

TEST_F(MainWindowButtons, TheDialogsValuesReachTheButton) {
  select({a});
  open_and_choose(menu_item(f->MainMenu1->Items, "N137"));
  Active_Button* free = last_button();
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->speed, 3);
  EXPECT_DOUBLE_EQ(free->acc, 0.5);
  EXPECT_DOUBLE_EQ(free->angle, 1.5707963);
  EXPECT_EQ(free->style, 1);

  select({c, p});
  open_and_choose(menu_item(f->MainMenu1->Items, "N138"));
  Active_Button* anim = last_button();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->speed, 40);
  EXPECT_EQ(anim->style, 2);
  EXPECT_EQ(anim->move_type, -1);
  EXPECT_EQ(anim->parents, (BASE_Transfer_LIST{p, c}));
  EXPECT_EQ(anim->name.str().find(' '), std::string("按钮").size()) << "only the animation's name has a blank";

  select({});
  open_and_choose(menu_item(f->MainMenu1->Items, "N144"));
  Active_Button* link = last_button();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->style, 2);
  EXPECT_EQ(link->connect_str, AnsiString("https://example.org"));
  EXPECT_TRUE(link->parents.empty());

  // Group and simultaneous buttons take the plain buttons selected.
  select({free, anim});
  open_and_choose(menu_item(f->MainMenu1->Items, "N140"));
  Active_Button* group = last_button();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->type, BUTTON_GROUP);
  EXPECT_EQ(group->parents, (BASE_Transfer_LIST{free, anim}));
  select({group, free});
  open_and_choose(menu_item(f->MainMenu1->Items, "N141"));
  Active_Button* together = last_button();
  ASSERT_NE(together, nullptr);
  EXPECT_EQ(together->type, BUTTON_SIMULTANEOUS);
  EXPECT_EQ(together->parents, (BASE_Transfer_LIST{free, anim})) << "each plain button once";
}

TEST_F(MainWindowButtons, ACancelledDialogOrAnUnfitSelectionChangesNothing) {
  answers.accept = false;
  const std::size_t before = f->world->object_list.size();
  // Each command by its menu item's name.
  struct Case {
    const char* command;
    BASE_Transfer_LIST selection;
  };
  const Case cancelled[] = {
      {"N136", {a, b}},
      {"N137", {a}},
      {"N138", {p, c}},
      {"N144", {}},
  };
  for (const Case& k : cancelled) {
    select(k.selection);
    seam::ChooseMenuItem(item(f->MainMenu1->Items, k.command));
  }
  EXPECT_EQ(answers.asked.size(), 4u);
  // Commands the selection does not fit are greyed when the menu opens and
  // open no dialog when chosen.
  answers.accept = true;
  const Case unfit[] = {
      {"N135", {}}, {"N136", {a}}, {"N137", {c}}, {"N138", {a, b}}, {"N140", {a}}, {"N141", {}},
  };
  for (const Case& k : unfit) {
    select(k.selection);
    TMenuItem* command = item(f->MainMenu1->Items, k.command);
    seam::ChooseMenuItem(command);
    EXPECT_FALSE(command->Enabled) << k.command;
  }
  EXPECT_EQ(answers.asked.size(), 4u);
  EXPECT_EQ(f->world->object_list.size(), before);
  EXPECT_FALSE(f->Undo1->Enabled);
  EXPECT_FALSE(f->world->document_modified);
}

TEST_F(MainWindowButtons, MenusOfferWhatTheSelectionFits) {
  // Nothing selected: only 链接 (main menu: enabled; context menu: shown).
  select({});
  item(f->MainMenu1->Items, "E1")->Click();
  for (const char* name : {"N135", "N136", "N137", "N138", "N140", "N141"})
    EXPECT_FALSE(item(f->MainMenu1->Items, name)->Enabled) << name;
  EXPECT_TRUE(f->N144->Enabled);
  EXPECT_FALSE(item(f->MainMenu1->Items, "N143")->Visible);
  f->PopupMenu1->OnPopup(nullptr);
  for (const char* name : {"N235", "N236", "N237", "N238", "N240", "N241", "N239", "N242"})
    EXPECT_FALSE(item(f->PopupMenu1->Items, name)->Visible) << name;
  EXPECT_TRUE(f->N243->Visible);
  // P on c moving to B: the main menu offers the move, the popup wants the
  // moving point free.
  select({p, b});
  item(f->MainMenu1->Items, "E1")->Click();
  EXPECT_TRUE(f->N136->Enabled);
  f->PopupMenu1->OnPopup(nullptr);
  EXPECT_FALSE(f->N236->Visible);
  EXPECT_TRUE(f->N235->Visible);

  // 变换 in the context menu: one point may be the centre; two points a vector.
  select({a});
  f->PopupMenu1->OnPopup(nullptr);
  EXPECT_TRUE(item(f->N221, "N226")->Visible);
  EXPECT_FALSE(item(f->N221, "N222")->Visible);
  EXPECT_FALSE(item(f->N221, "N225")->Visible);
  select({a, b});
  f->PopupMenu1->OnPopup(nullptr);
  EXPECT_TRUE(item(f->N221, "N222")->Visible);
  item(f->N221, "N222")->Click();
  EXPECT_EQ(f->world->transform_marks.vector_start_mark, AnsiString("A"));
  EXPECT_EQ(f->world->transform_marks.vector_end_mark, AnsiString("B"));
  f->PopupMenu1->OnPopup(nullptr);
  EXPECT_TRUE(item(f->N221, "N223")->Visible);

  // The submenus sit where the menus have them.
  TMenuItem* edit = item(f->MainMenu1->Items, "E1");
  EXPECT_EQ(f->N134->GetParent(), edit);
  EXPECT_EQ(edit->Items(f->N134->MenuIndex + 1)->Name, AnsiString("N270"));
  TMenuItem* root = f->PopupMenu1->Items;
  EXPECT_EQ(root->Items(f->N221->MenuIndex + 1), f->N70);
  EXPECT_EQ(root->Items(f->N234->MenuIndex - 1), f->N70);
  // 颜色 and 线型 follow it; a line style from there reaches the selection.
  EXPECT_EQ(root->Items(f->N234->MenuIndex + 1)->Caption, AnsiString("颜色"));
  TMenuItem* styles = root->Items(f->N234->MenuIndex + 2);
  ASSERT_EQ(styles->Caption, AnsiString("线型"));
  ASSERT_EQ(styles->GetCount(), kLineStyleCount);
  select({c});
  styles->Items(2)->Click();
  EXPECT_EQ(f->world->current_line_style, 3);
  EXPECT_TRUE(f->Undo1->Enabled) << "the circle took it";
}

TEST_F(MainWindowButtons, FeedbackIsHiddenButOpensTheBox) {
  TMenuItem* it = item(f->MainMenu1->Items, "N272");
  ASSERT_NE(it, nullptr);
  EXPECT_FALSE(it->Visible);
  EXPECT_EQ(it->GetParent(), item(f->MainMenu1->Items, "H1"));
  it->Click();
  EXPECT_EQ(answers.feedbacks, 1);
}

TEST_F(MainWindowButtons, AnAnimationButtonMovesItsPointAlongTheCircle) {
  // c clicked on its left, then P, 自动按钮 > 动画.
  f->ToolButtons[TOOL_SELECT]->Click();
  f->redraw_all();  // the page as the window shows it
  World& w = *f->world;
  auto px = [&](double x) { return int(std::lround(w.origin_x + x * w.scale_x)); };
  auto py = [&](double y) { return int(std::lround(w.origin_y - y * w.scale_y)); };
  seam::MouseClick(f->Image1, px(-1), py(0));
  seam::MouseClick(f->Image1, px(p->values[0]), py(p->values[1]), mbLeft, ssShift);
  ASSERT_EQ(w.selected_list, (BASE_Transfer_LIST{c, p}));
  seam::ChooseMenuItem(item(f->MainMenu1->Items, "N138"));
  Active_Button* anim = last_button();
  ASSERT_NE(anim, nullptr);
  ASSERT_EQ(anim->type, BUTTON_ANIMATION);
  // A double click on it starts it; the frames come at Timer2's ticks.
  const Values start = p->values;
  seam::MouseDoubleClick(f->Image1, int(anim->values[0]) + 4, int(anim->values[1]) + 4);
  ASSERT_TRUE(f->run_panel->Timer2->Enabled);
  seam::ManualClock clock(0);
  for (int i = 0; i < 5; ++i) {
    clock.Advance(int(f->run_panel->Timer2->Interval));
    f->run_panel->Timer2->Fire();
    Application->Idle();
  }
  const double dx = p->values[0] - start[0], dy = p->values[1] - start[1];
  EXPECT_GT(dx * dx + dy * dy, 1e-6) << "the point moved";
  EXPECT_NEAR(p->values[0] * p->values[0] + p->values[1] * p->values[1], 1.0, 1e-6) << "along c";
}

}  // namespace
}  // namespace geomsim
