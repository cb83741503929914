// The 自动按钮 submenus (编辑 > 自动按钮 and the canvas's context menu): new
// action buttons from the selection through their dialogs, each one undo
// step; the context menu's 变换 submenu on the 变换 menu's handlers; and the
// help menu's 交流与反馈, which opens the feedback box.
#include "geomsim/commands/action_buttons.h"
#include "geomsim/commands/style_commands.h"
#include "geomsim/commands/transforms.h"
#include "geomsim/dialogs/buttons/button_dialogs.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/ports/dialogs_port.h"
#include "geomsim/ports/main_window.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

TMenuItem* new_item(TMenuItem* parent, const char* name, const char* caption, TNotifyEvent click = {}) {
  return NewItem(parent, caption, std::move(click), 0, name);
}

// Puts `item` (made at the end of `parent`) just before the item `before`;
// at the end when `before` is not there.
void move_before(TMenuItem* parent, TMenuItem* item, const char* before) {
  for (int i = 0; i < parent->GetCount(); ++i) {
    if (parent->Items(i)->Name == AnsiString(before)) {
      parent->Remove(item);
      parent->Insert(i, item);
      return;
    }
  }
}

TMenuItem* child(TMenuItem* parent, const char* name) {
  for (int i = 0; i < parent->GetCount(); ++i)
    if (parent->Items(i)->Name == AnsiString(name)) return parent->Items(i);
  return nullptr;
}

}  // namespace

void TForm1::BuildButtonMenus() {
  TMenuItem* bar = MainMenu1->Items;
  // 编辑 > 自动按钮, after the selection commands.
  if (TMenuItem* edit = child(bar, "E1")) {
    N134 = new_item(edit, "N134", "自动按钮");
    move_before(edit, N134, "N270");
    N135 = new_item(N134, "N135", "显示/隐藏", [this](TObject* s) { N135Click(s); });
    N136 = new_item(N134, "N136", "移动", [this](TObject* s) { N136Click(s); });
    N137 = new_item(N134, "N137", "自由移动", [this](TObject* s) { N137Click(s); });
    N138 = new_item(N134, "N138", "动画", [this](TObject* s) { N138Click(s); });
    N140 = new_item(N134, "N140", "组合", [this](TObject* s) { N140Click(s); });
    N141 = new_item(N134, "N141", "同时动", [this](TObject* s) { N141Click(s); });
    N144 = new_item(N134, "N144", "链接", [this](TObject* s) { N144Click(s); });
    // 恢复原状 is never offered.
    TMenuItem* restore = new_item(N134, "N143", "恢复原状");
    restore->Visible = false;
    N134->OnClick = [this](TObject* s) { N134Click(s); };
    // Opening 编辑 also decides what its button submenu offers.
    TNotifyEvent edit_opens = edit->OnClick;
    edit->OnClick = [this, edit_opens](TObject* s) {
      if (edit_opens) edit_opens(s);
      N134Click(s);
    };
  }
  // 帮助 > 交流与反馈: hidden, as the help menu has always had it.
  if (TMenuItem* help = child(bar, "H1")) {
    N272 = new_item(help, "N272", "交流与反馈", [this](TObject* s) { N272Click(s); });
    move_before(help, N272, "N271");
    N272->Visible = false;
  }
}

// The context menu's 变换 after its 作图, and 自动按钮 after its 度量.
void TForm1::BuildButtonPopupItems() {
  TMenuItem* root = PopupMenu1->Items;
  N221 = new_item(root, "N221", "变换");
  move_before(root, N221, "N70");
  struct TransformItem {
    const char* name;
    const char* caption;
    TNotifyEvent click;
  };
  const TransformItem transforms[] = {
      {"N222", "标记向量", [this](TObject*) { mark_vector(*world); }},
      {"N223", "取消向量", [this](TObject*) { clear_vector(*world); }},
      {"N224", "平移", [this](TObject* s) { run_panel->N148Click(s); }},
      {"N225", "-", {}},
      {"N226", "标记中心", [this](TObject*) { mark_centre(*world); }},
      {"N227", "取消中心", [this](TObject*) { clear_centre(*world); }},
      {"N228", "旋转", [this](TObject* s) { run_panel->N150Click(s); }},
      {"N229", "缩放", [this](TObject* s) { run_panel->N149Click(s); }},
      {"N230", "-", {}},
      {"N231", "标记镜面", [this](TObject*) { mark_mirror(*world); }},
      {"N232", "取消镜面", [this](TObject*) { clear_mirror(*world); }},
      {"N233", "镜像", [this](TObject*) { mirror_selection(*world); }},
  };
  for (const TransformItem& t : transforms) new_item(N221, t.name, t.caption, t.click);
  N221->OnClick = [this](TObject* s) { N221Click(s); };

  N234 = new_item(root, "N234", "自动按钮");
  move_before(root, N234, "N101");
  N235 = new_item(N234, "N235", "显示/隐藏", [this](TObject* s) { N135Click(s); });
  N236 = new_item(N234, "N236", "移动", [this](TObject* s) { N136Click(s); });
  N237 = new_item(N234, "N237", "自由移动", [this](TObject* s) { N137Click(s); });
  N238 = new_item(N234, "N238", "动画", [this](TObject* s) { N138Click(s); });
  new_item(N234, "N239", "-");
  N240 = new_item(N234, "N240", "组合", [this](TObject* s) { N140Click(s); });
  N241 = new_item(N234, "N241", "同时动", [this](TObject* s) { N141Click(s); });
  new_item(N234, "N242", "-");
  N243 = new_item(N234, "N243", "链接", [this](TObject* s) { N144Click(s); });
  N234->OnClick = [this](TObject* s) { N234Click(s); };

  // 颜色 and 线型 after it, on the 显示 menu's handlers.
  TMenuItem* colour = new_item(root, "N245", "颜色", [this](TObject* s) { ComboBox1Enter(s); });
  move_before(root, colour, "N101");
  TMenuItem* styles = new_item(root, "N246", "线型");
  move_before(root, styles, "N101");
  // The context menu writes the dotted style with full-width brackets, as
  // it always has; the other names are the 显示 menu's.
  for (int i = 0; i < kLineStyleCount; ++i) {
    const int style = i + 1;
    const char* caption = style == 5 ? "虚线（点）" : kLineStyleNames[i];
    new_item(styles, (AnsiString("N246_") + IntToStr(style)).c_str(), caption,
             [this, style](TObject*) { line_style_chosen(style); });
  }
}

void TForm1::N134Click(TObject*) {
  const ButtonMenu m = action_button_menu(*world, false);
  N135->Enabled = m.show_hide;
  N136->Enabled = m.move;
  N137->Enabled = m.free_move;
  N138->Enabled = m.animation;
  N140->Enabled = m.group;
  N141->Enabled = m.simultaneous;
  N144->Enabled = m.link;
}

void TForm1::N234Click(TObject*) {
  const ButtonMenu m = action_button_menu(*world, true);
  N235->Visible = m.show_hide;
  N236->Visible = m.move;
  N237->Visible = m.free_move;
  N238->Visible = m.animation;
  N240->Visible = m.group;
  N241->Visible = m.simultaneous;
  N243->Visible = m.link;
  // The two separators stay hidden.
  for (const char* name : {"N239", "N242"})
    if (TMenuItem* sep = child(N234, name)) sep->Visible = false;
}

void TForm1::N221Click(TObject*) {
  const TransformMenu m = prepare_transform_menu(*world);
  const std::pair<const char*, bool> shown[] = {
      {"N222", m.mark_vector}, {"N223", m.clear_vector}, {"N224", m.translate},    {"N225", false},
      {"N226", m.mark_centre}, {"N227", m.clear_centre}, {"N228", m.rotate},       {"N229", m.scale},
      {"N230", false},         {"N231", m.mark_mirror},  {"N232", m.clear_mirror}, {"N233", m.mirror},
  };
  for (const auto& [name, on] : shown)
    if (TMenuItem* it = child(N221, name)) it->Visible = on;
}

// ---- new action buttons -----------------------------------------------------------
// Each command makes its button only when the selection fits (the menus
// offer it then; a shortcut or a stale menu does not get past this), and only
// while editing. The button model selects the new button, repaints and takes
// the one undo snapshot (none during a run, whose Stop takes the button
// back); a cancelled dialog changes nothing.

namespace {

bool button_command_ready(TForm1& f, bool ButtonMenu::*offered) {
  cancel_pending(*f.world, f.editing);
  return action_button_menu(*f.world, false).*offered;
}

}  // namespace

void TForm1::N135Click(TObject*) {
  if (!button_command_ready(*this, &ButtonMenu::show_hide)) return;
  make_show_hide_button(*world, Image1->Height);
}

void TForm1::N136Click(TObject*) {
  if (!button_command_ready(*this, &ButtonMenu::move)) return;
  World& w = *world;
  ButtonRequest q = new_button_request(w, BUTTON_MOVE);
  w.ports.dialogs->action_button(w, q);
  if (!q.accepted) return;
  make_move_button(w, q.caption, q.speed, Image1->Height);
}

void TForm1::N137Click(TObject*) {
  if (!button_command_ready(*this, &ButtonMenu::free_move)) return;
  World& w = *world;
  ButtonRequest q = new_button_request(w, BUTTON_FREE_MOVE);
  w.ports.dialogs->action_button(w, q);
  if (!q.accepted) return;
  // The dialog has checked both numbers before it accepted.
  double acc = 0;
  if (!TryStrToFloat(q.acc_text, acc)) acc = 0;
  make_free_move_button(w, q.caption, StrToIntDef(q.speed_text, 1), acc, q.angle, Image1->Height);
}

void TForm1::N138Click(TObject*) {
  if (!button_command_ready(*this, &ButtonMenu::animation)) return;
  World& w = *world;
  ButtonRequest q = new_button_request(w, BUTTON_ANIMATION);
  w.ports.dialogs->action_button(w, q);
  if (!q.accepted) return;
  // The request's mode is 1 once, 2 one way, 3 to and fro.
  make_animation_button(w, q.caption, q.speed, q.style - 1, q.reversed, Image1->Height);
}

void TForm1::N140Click(TObject*) {
  if (!button_command_ready(*this, &ButtonMenu::group)) return;
  make_group_button(*world, Image1->Height);
}

void TForm1::N141Click(TObject*) {
  if (!button_command_ready(*this, &ButtonMenu::simultaneous)) return;
  make_simultaneous_button(*world, Image1->Height);
}

void TForm1::N144Click(TObject*) {
  if (!button_command_ready(*this, &ButtonMenu::link)) return;
  World& w = *world;
  ButtonRequest q = new_button_request(w, BUTTON_LINK);
  w.ports.dialogs->action_button(w, q);
  if (!q.accepted) return;
  make_link_button(w, q.style, q.target, q.caption, Image1->Height);
}

void TForm1::N272Click(TObject*) { world->ports.dialogs->feedback(); }

}  // namespace geomsim
