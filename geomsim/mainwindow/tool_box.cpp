// The tool box beside the canvas and the tools that are not constructions:
// the dialog tools (text label, picture), the move button that pans the
// view and the drawing board.
#include <iterator>

#include "geomsim/commands/placed_objects.h"
#include "geomsim/mainwindow/board_host.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "platform/vcl/dialogs.h"

namespace geomsim {

void TForm1::BuildToolBox() {
  static const struct {
    const char* name;
    const char* caption;
    int tool;
  } tools[] = {{"SpeedButton14", "选择", TOOL_SELECT}, {"SpeedButton6", "点", TOOL_POINT},
               {"SpeedButton7", "线段", TOOL_SEGMENT}, {"SpeedButton11", "射线", TOOL_RAY},
               {"SpeedButton12", "直线", TOOL_LINE},   {"SpeedButton13", "圆", TOOL_CIRCLE},
               {"SpeedButton16", "标签", kTextTool},   {"SpeedButton17", "公式", kFormulaTool},
               {"SpeedButton3", "图片", kPictureTool}};
  int top = 2;
  auto place = [&top](TSpeedButton* b) {
    b->SetBounds(2, top, 40, 40);
    b->GroupIndex = 1;
    top += 42;
  };
  for (const auto& t : tools) {
    const int tool = t.tool;
    TSpeedButton* b = ToolButton(Panel3, t.name, t.caption, [this, tool](TObject*) { select_tool(tool); });
    place(b);
    ToolButtons[tool] = b;
  }
  SpeedButton33 = ToolButton(Panel3, "SpeedButton33", "画板", [this](TObject* s) { SpeedButton33Click(s); });
  place(SpeedButton33);
  SpeedButton34 = ToolButton(Panel3, "SpeedButton34", "移动", [this](TObject* s) { SpeedButton34Click(s); });
  place(SpeedButton34);
  ToolButtons[TOOL_SELECT]->Down = true;
}

void TForm1::place_text(int x, int y) {
  if (place_text_label(*world, x, y)) page_changed();
  else redraw_all();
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
