// The canvas's context menu (PopupMenu1): the commands of the main menus
// that work on the selection, under the same handlers. Its 作图 submenu
// shows only the constructions the selection fits (the curve commands are
// always there); the items on the selection are enabled only with one.
#include <iterator>

#include "geomsim/commands/clipboard.h"
#include "geomsim/commands/construction_commands.h"
#include "geomsim/commands/curve_commands.h"
#include "geomsim/commands/fill_commands.h"
#include "geomsim/commands/iteration.h"
#include "geomsim/commands/measurements.h"
#include "geomsim/commands/name_labels.h"
#include "geomsim/commands/point_binding.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/objects/var.h"
#include "platform/lang/translate.h"

namespace geomsim {

namespace {

// A separator or a submenu passes no handler. The name matters beyond display: place_before finds
// items by it.
TMenuItem* popup_item(TMenuItem* parent, const char* name, const char* caption, TNotifyEvent click = {}) {
  return NewItem(parent, caption, std::move(click), 0, name);
}

}  // namespace

// Builds the menu at its first use. BuildCanvasPopup itself reaches the menu through PopupMenu1->,
// so menu_ has to be set before that, or this call would start the build again without end.
TPopupMenu* TForm1::CanvasPopup::get() {
  if (!menu_) form_.BuildCanvasPopup();
  return menu_;
}

void TForm1::BuildCanvasPopup() {
  // Made first, so that the builders below find it.
  PopupMenu1.menu_ = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  TMenuItem* root = PopupMenu1->Items;
  PopupProperties = popup_item(root, "N58", "属性", [this](TObject* s) { N54Click(s); });
  // The name N59 is also the anchor in front of which BuildClipboardPopupItems puts copy and
  // paste; renaming it would leave those two at the end of the menu.
  PopupDelete = popup_item(root, "N59", "删除", [this](TObject* s) { D1Click(s); });
  popup_item(root, "N293", "-");

  N60 = popup_item(root, "N60", "作图");
  // One row for each construction that can be hidden. fits is a plain function pointer, so a test
  // sees only the World it is given and cannot capture the form.
  struct Build {
    const char* name;
    const char* caption;
    TNotifyEvent click;
    bool (*fits)(const World&);
  };
  // The order of the rows is the order in which the items are added to the submenu. Rows may share
  // a test: N61, N62 and N63 use fits_two_points, so they appear and vanish together.
  const Build builds[] = {
      {"N180", "束缚", [this](TObject* s) { N173Click(s); }, fits_bind},
      {"N181", "脱离", [this](TObject* s) { N174Click(s); }, fits_release},
      {"N65", "中点", [this](TObject* s) { N44Click(s); }, fits_midpoint},
      {"N66", "交点", [this](TObject* s) { N49Click(s); }, fits_intersection},
      {"N185", "跟踪点", [this](TObject* s) { N176Click(s); }, fits_trace_point},
      {"N186", "跟踪线", [this](TObject* s) { N177Click(s); }, fits_trace_line},
      {"N187", "点的轨迹", [this](TObject* s) { N178Click(s); }, fits_locus},
      {"N61", "线段",
       [this](TObject* s) {
         // Clicks the menu item N50 instead of calling a handler, so the command stays whatever
         // that item is set up to do.
         N50->Click();
         (void)s;
       },
       fits_two_points},
      {"N62", "射线",
       [this](TObject* s) {
         N52->Click();
         (void)s;
       },
       fits_two_points},
      {"N63", "直线",
       [this](TObject* s) {
         N51->Click();
         (void)s;
       },
       fits_two_points},
      {"N188", "圆",
       [this](TObject* s) {
         N79->Click();
         (void)s;
       },
       fits_circle},
      {"N67", "垂线", [this](TObject* s) { N45Click(s); }, fits_line_through_point},
      {"N68", "平行线", [this](TObject* s) { N47Click(s); }, fits_line_through_point},
      {"N69", "角平分线", [this](TObject*) { construction_command(construct_bisector); }, fits_three_points},
      {"N189", "过三点的弧", [this](TObject* s) { N80Click(s); }, fits_three_points},
      {"N190", "圆上弧", [this](TObject*) { construction_command(construct_arc_on_circle); }, fits_arc_on_circle},
      {"N192", "填充区域", [this](TObject* s) { N83Click(s); }, fits_fill_area},
      {"N193", "填充扇形", [this](TObject* s) { N85Click(s); }, fits_fill_arc},
      {"N194", "填充弓形", [this](TObject* s) { N86Click(s); }, fits_fill_arc},
      {"N195", "填充曲线内部", [this](TObject* s) { N87Click(s); }, fits_fill_curve},
      {"N199", "曲线求导", [this](TObject*) { derived_curve(false); }, fits_derived_curve},
      {"N200", "曲线积分", [this](TObject*) { derived_curve(true); }, fits_derived_curve},
      {"N202", "迭代", [this](TObject* s) { N19Click(s); }, fits_iteration},
  };
  // Kept out of popup_builds_, like N197, N198 and N203 below, because these have no test on the
  // selection.
  N183 = popup_item(N60, "N183", "描点", [this](TObject* s) { N127Click(s); });
  popup_builds_.clear();
  // Pairs the item with its test; the table of rows is local and gone after the build, while
  // N60Click needs both at each opening.
  for (const Build& b : builds) popup_builds_.push_back({popup_item(N60, b.name, b.caption, b.click), b.fits});
  N197 = popup_item(N60, "N197", "绘制标准函数", [this](TObject* s) { SpeedButton18Click(s); });
  N198 = popup_item(N60, "N198", "绘制其他曲线", [this](TObject* s) { SpeedButton19Click(s); });
  N203 = popup_item(N60, "N203", "作图过程", [this](TObject* s) { N121Click(s); });
  N60->OnClick = [this](TObject* s) { N60Click(s); };

  N70 = popup_item(root, "N70", "度量");
  popup_measures_.clear();
  for (const MeasureItem& m : kMeasureItems) {
    // The handler outlives the loop, so it captures its own copy of the command.
    const Measure command = m.command;
    popup_measures_.push_back(
        {popup_item(N70, m.popup_name, m.caption, [this, command](TObject*) { measure(command); }), command});
  }
  // Not entered in popup_measures_, so the filter below never hides it.
  popup_item(N70, "N220", "计算…", [this](TObject* s) { N82Click(s); });
  N70->OnClick = [this](TObject*) {
    // Only the measurements the selection fits are shown.
    for (const auto& [it, command] : popup_measures_) it->Visible = measurement_kind(*world, command) != 0;
  };

  popup_item(root, "N101", "-");
  PopupHide = popup_item(root, "N110", "隐藏选中对象", [this](TObject* s) { N76Click(s); });
  popup_item(root, "N111", "显示所有对象", [this](TObject* s) { N77Click(s); });
  PopupShowLabels = popup_item(root, "N112", "显示标签", [this](TObject*) { popup_name_labels(true); });
  PopupHideLabels = popup_item(root, "N113", "隐藏标签", [this](TObject*) { popup_name_labels(false); });
  popup_item(root, "N1101", "画板", [this](TObject* s) { SpeedButton33Click(s); });
  PopupMenu1->OnPopup = [this](TObject* s) { PopupMenu1Popup(s); };
  // Needs N59 to be in the menu already: the clipboard items are made at the end and then moved in
  // front of it by name.
  BuildClipboardPopupItems();
  BuildButtonPopupItems();
  ArrangeCanvasPopup();
}

// Brings the menu in line with the selection and the clipboard just before it opens. Nothing is
// kept between openings, so a selection changed by the right press itself is taken into account.
void TForm1::PopupMenu1Popup(TObject*) {
  const auto& s = world->selected_list;
  // Disabled for an empty selection and also for two or more objects.
  PopupProperties->Enabled = s.size() == 1;
  for (TMenuItem* i : {PopupDelete, PopupHide, PopupShowLabels, PopupHideLabels}) i->Enabled = !s.empty();
  if (PopupCopy) PopupCopy->Enabled = !s.empty();
  if (PopupPaste) PopupPaste->Enabled = clipboard && !clipboard->empty();
  // The submenus are never disabled: they show what fits when they open.
  N60->Enabled = N70->Enabled = true;
  // Filters both submenus now, through the same handlers that run when they are opened, so their
  // contents already fit the selection when the menu appears.
  N60Click(nullptr);
  N70->OnClick(nullptr);
  if (N221) N221Click(nullptr);
  if (N234) N234Click(nullptr);
}

// Sets the visibility of each item anew from its test, so an item hidden for one selection comes
// back for the next that fits. The sender is not used, which lets PopupMenu1Popup pass null.
void TForm1::N60Click(TObject*) {
  for (const auto& [it, fits] : popup_builds_) it->Visible = fits(*world);
  N183->Visible = N197->Visible = N198->Visible = N203->Visible = true;
}

// set_name_labels repaints and takes its own undo snapshot.
void TForm1::popup_name_labels(bool shown) { set_name_labels(*world, shown, false); }

// Opens the menu at the stored pointer position, not at the live one, so the mouse handlers set
// editing.pointer_x and pointer_y before calling. Those are canvas coordinates and Popup takes
// screen coordinates, hence the conversion.
void TForm1::popup_canvas_menu() {
  const TPoint p = Image1->ClientToScreen(TPoint(editing.pointer_x, editing.pointer_y));
  PopupMenu1->Popup(p.x, p.y);
}

}  // namespace geomsim
