/*
 * Builds the tool palette from one static table and keeps its latched button in step with the
 * current tool. The constructor adds one button per table row, in row order, so Buttons[i] belongs
 * to row i and button_of can search the table and return the button by index. Clicks leave through
 * on_tool, while FormActivate reads the tool back through the two getters.
 */
#include "mechsim/mainwindow/component_box.h"

#include "platform/vcl/application.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

const std::vector<ComponentButton>& component_buttons() {
  static const std::vector<ComponentButton> buttons = {
      {"SpeedButton16", "选择", "arrow.bmp", 0, 1},
      {"SpeedButton1", "运动对象", "ball.bmp", 1, 1},
      {"SpeedButton4", "滑块", "slider.bmp", 1, 2},
      {"SpeedButton18", "平板", "plate.bmp", 1, 3},
      {"SpeedButton19", "斜面", "slope.bmp", 1, 4},
      {"SpeedButton2", "点电荷", "charge.bmp", 2, 1},
      {"SpeedButton3", "匀强电场", "efield.bmp", 3, 1},
      {"SpeedButton5", "匀强磁场", "bfield.bmp", 5, 1},
      {"SpeedButton6", "万有引力", "gravity.bmp", 6, 1},
      {"SpeedButton7", "阻尼介质", "damping.bmp", 7, 1},
      {"SpeedButton12", "悬挂弹簧", "hspring.bmp", 12, 1},
      {"SpeedButton13", "连接弹簧", "lspring.bmp", 13, 1},
      {"SpeedButton8", "悬挂细绳", "hstring.bmp", 16, 1},
      {"SpeedButton9", "连接细绳", "rope.bmp", 17, 1},
      {"SpeedButton11", "悬挂刚杆", "hrod.bmp", 18, 1},
      {"SpeedButton10", "连接刚杆", "lrod.bmp", 19, 1},
      {"SpeedButton14", "直线轨道", "track.bmp", 14, 1},
      {"SpeedButton15", "圆弧轨道", "arc.bmp", 15, 1},
      {"SpeedButton22", "钉子", "nail.bmp", 20, 1},
      {"SpeedButton23", "滑轮", "pulley.bmp", 21, 1},
      {"SpeedButton20", "辅助点", "point.bmp", 51, 1},
      {"SpeedButton17", "单行注释", "note.bmp", 62, 1},
  };
  return buttons;
}

TForm31::TForm31(TComponent* owner) : TForm(owner) {
  Name = "Form31";
  Caption = "器件箱";
  const AnsiString res = ExtractFilePath(Application->ExeName) + "res/";
  const int cols = 2, size = 40;
  int i = 0;
  for (const ComponentButton& b : component_buttons()) {
    auto* sb = new TSpeedButton(this);
    sb->Name = b.name;
    sb->Parent = this;
    sb->Hint = b.caption;
    sb->ShowHint = true;
    // One shared non-zero group makes the buttons exclusive: pressing one releases the others.
    sb->GroupIndex = 1;
    // Fills row by row: i = 5 gives column 1, row 2, so the button sits at (44, 84).
    sb->SetBounds(4 + (i % cols) * size, 4 + (i / cols) * size, size - 2, size - 2);
    const AnsiString file = res + b.glyph;
    if (FileExists(file)) {
      try {
        sb->Glyph->LoadFromFile(file);
        sb->GlyphChanged();
      } catch (const std::exception&) {
        sb->Caption = b.caption;  // a damaged picture: the caption stands in
      }
    } else {
      sb->Caption = b.caption;
    }
    const int tool = b.tool, kind = b.body_kind;
    sb->OnClick = [this, tool, kind](TObject*) {
      // Looked up at click time, so the callback may be set after construction; until then a click
      // only latches the button.
      if (on_tool) on_tool(tool, kind);
    };
    Buttons.push_back(sb);
    ++i;
  }
  // The row count rounds up, so an odd last button still gets its row: 22 buttons make 11 rows and
  // a height of 448.
  SetBounds(0, 0, 8 + cols * size, 8 + ((i + cols - 1) / cols) * size);
  ClientWidth = 8 + cols * size;
  ClientHeight = 8 + ((i + cols - 1) / cols) * size;
  // A tool window keeps the size it has when it becomes one.
  BorderStyle = bsToolWindow;
  OnActivate = [this](TObject* s) { FormActivate(s); };
}

// The sub-kind matters for tool 1 alone, which has several rows; a tool with no row gives nullptr.
TSpeedButton* TForm31::button_of(int tool, int body_kind) const {
  const auto& list = component_buttons();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].tool == tool && (tool != 1 || list[i].body_kind == body_kind)) return Buttons[i];
  return nullptr;
}

void TForm31::FormActivate(TObject*) {
  const int tool = current_tool ? current_tool() : 0;
  const int kind = current_body_kind ? current_body_kind() : 1;
  TSpeedButton* b = button_of(tool, kind);
  // A tool without a button of its own falls back to the arrow.
  if (!b) b = button_of(0, 1);
  if (b) b->Down = true;
}

}  // namespace mechsim
