// The tool box beside the canvas and the tools that are not constructions:
// the dialog tools (text label, picture), the move button that pans the
// view and the drawing board.
#include <iterator>

#include "geomsim/commands/action_buttons.h"
#include "geomsim/commands/placed_objects.h"
#include "geomsim/mainwindow/board_host.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/ports/dialogs_port.h"
#include "platform/vcl/dialogs.h"

namespace geomsim {

void TForm1::BuildToolBox() {
  // Top to bottom; the tools are one group, 插件 is outside it, 画板 and 移动
  // choose no tool.
  static const struct {
    const char* name;
    const char* caption;
    int tool;  // -1: its own command
  } tools[] = {{"SpeedButton14", "选择", TOOL_SELECT}, {"SpeedButton6", "点", TOOL_POINT},
               {"SpeedButton7", "线段", TOOL_SEGMENT}, {"SpeedButton11", "射线", TOOL_RAY},
               {"SpeedButton12", "直线", TOOL_LINE},   {"SpeedButton13", "圆", TOOL_CIRCLE},
               {"SpeedButton16", "标签", kTextTool},   {"SpeedButton17", "公式", kFormulaTool},
               {"SpeedButton23", "插件", -1},          {"SpeedButton22", "按钮", kButtonTool},
               {"SpeedButton3", "图片", kPictureTool}, {"SpeedButton33", "画板", -1},
               {"SpeedButton34", "移动", -1}};
  int top = 2;
  for (const auto& t : tools) {
    const int tool = t.tool;
    const AnsiString name = t.name;
    TNotifyEvent click = [this, tool](TObject*) { select_tool(tool); };
    if (name == "SpeedButton23") click = [this](TObject* s) { SpeedButton23Click(s); };
    if (name == "SpeedButton33") click = [this](TObject* s) { SpeedButton33Click(s); };
    if (name == "SpeedButton34") click = [this](TObject* s) { SpeedButton34Click(s); };
    TSpeedButton* b = ToolButton(Panel3, t.name, t.caption, std::move(click));
    b->SetBounds(2, top, 40, 40);
    top += 42;
    if (name != "SpeedButton23") b->GroupIndex = 1;
    if (tool >= 0) ToolButtons[tool] = b;
    if (name == "SpeedButton23") SpeedButton23 = b;
    if (name == "SpeedButton33") SpeedButton33 = b;
    if (name == "SpeedButton34") SpeedButton34 = b;
  }
  ToolButtons[TOOL_SELECT]->Down = true;
}

void TForm1::place_text(int x, int y) {
  if (place_text_label(*world, x, y)) page_changed();
  else redraw_all();
}

void TForm1::place_button(int x, int y) {
  World& w = *world;
  clear_selection(w);
  ButtonRequest q;
  q.type = BUTTON_CUSTOM;
  q.font_name = w.text_font.Name;
  q.font_height = w.text_font.Height;
  q.font_colour = static_cast<int>(w.text_font.Color);
  w.ports.dialogs->action_button(w, q);
  if (q.accepted) make_custom_button(w, q, x, y);
  // The button command has repainted and taken the undo snapshot itself.
  update_undo_commands();
  update_caption();
  redraw_all();
}

void TForm1::place_picture(int x, int y) {
  AnsiString message;
  if (geomsim::place_picture(*world, x, y, message)) {
    page_changed();
    return;
  }
  if (!message.IsEmpty()) ShowMessage(message);
  redraw_all();
}

namespace {

bool clock_or_button_running(const RunPanel* panel) {
  return panel && (panel->Timer1->Enabled || panel->Timer2->Enabled);
}

}  // namespace

void TForm1::SpeedButton34Click(TObject*) {
  if (clock_or_button_running(run_panel.get()) || board_armed()) {
    // While something runs, or the board's pen or eraser is chosen, the
    // button only gives the select tool back.
    if (!clock_or_button_running(run_panel.get())) select_tool(TOOL_SELECT);
    ToolButtons[TOOL_SELECT]->Down = true;
    return;
  }
  select_tool(TOOL_SELECT);
  editing.pan_x = editing.pan_y = 0;
  editing.pan_mode = 1;
  SpeedButton34->Down = true;
  Image1->Cursor = crHandPoint;
}

bool TForm1::board_armed() const { return Form29 && Form29->Visible && Form29->is_armed(); }

void TForm1::SpeedButton33Click(TObject*) {
  if (clock_or_button_running(run_panel.get())) {
    ToolButtons[TOOL_SELECT]->Down = true;
    return;
  }
  if (!Form29) {
    Form29 = new common::TForm43(this, geometry_board_options(ToolBar1->Height));
    Form29->Name = "Form29";
    Form29->transparent_colour = static_cast<TColor>(0xF8F4CF);
    board_host_ = std::make_unique<GeometryBoardHost>(*this);
    Form29->set_host(board_host_.get());
  }
  editing.pan_mode = 0;
  clear_selection(*world);
  redraw_all();
  Form29->Show();
  select_tool(TOOL_SELECT);
  ToolButtons[TOOL_SELECT]->Down = true;
}

}  // namespace geomsim
