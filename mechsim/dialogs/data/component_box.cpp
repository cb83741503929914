/*
 * Builds a scrolling column of latching buttons from the TOOLS table and turns a press into the
 * world's current tool. The constructor makes one button per row and files it in SpeedButton under
 * the row's button number. A click or a numbered handler goes to choose, which finds the row
 * again, writes the state it stands for and then calls on_choose. FormActivate works the other way
 * and presses a button to match cur_tool.
 */
#include "mechsim/dialogs/data/component_box.h"

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/editing/editing_state.h"
#include "mechsim/model/world.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace mechsim {

namespace {

constexpr int BUTTON_W = 96, BUTTON_H = 34, GAP = 2;

// The row order is the order on screen. The button number is both the lookup key and the index
// into SpeedButton, so it must be unique and stay within 1 to 24. It is not the tool number:
// button 16 is the arrow with tool 0, while tool 16 belongs to button 8.
const ComponentTool TOOLS[] = {
    {16, "", "", "arrow.bmp", 0, 0, 0, "", true},
    {1, "运动对象", "创建运动对象", "ball.bmp", 1, 1, 177, "用鼠标初略确定放置运动对象的位置.", true},
    {4, "滑块", "创建滑块", "slider.bmp", 1, 2, 0, "用鼠标初略确定放置滑块的位置.", true},
    {18, "平板", "创建平板", "plate.bmp", 1, 3, 0, "用鼠标初略确定放置平板的位置.", true},
    {19, "斜面", "创建斜面", "slope.bmp", 1, 4, 0, "用鼠标初略确定放置斜面的位置.", true},
    {2, "点电荷", "创建点电荷", "charge.bmp", 2, 0, 178, "用鼠标初略确定放置点电荷的位置.", true},
    {6, "万有引力", "创建万有引力质心", "gravity.bmp", 6, 0, 181, "用鼠标初略确定放置万有引力质心的位置.", true},
    {3, "匀强电场", "创建匀强电场", "efield.bmp", 3, 0, 179, "用鼠标初略确定匀强电场的区域.", true},
    {5, "匀强磁场", "创建匀强磁场", "bfield.bmp", 5, 0, 180, "用鼠标初略确定匀强磁场的区域.", true},
    {7, "阻尼介质", "创建阻尼介质", "damping.bmp", 7, 0, 182, "用鼠标初略确定阻尼介质的区域.", true},
    {12, "悬挂弹簧", "创建悬挂弹簧", "hspring.bmp", 12, 0, 183, "先用鼠标点中将被悬挂的运动对象.", true},
    {13, "连接弹簧", "创建连接弹簧", "lspring.bmp", 13, 0, 184, "先用鼠标点中将被连接的运动对象之一.", true},
    {8, "悬挂细绳", "创建悬挂细绳", "hstring.bmp", 16, 0, 183, "先用鼠标点中将被悬挂的运动对象.", true},
    {9, "连接细绳", "创建连接细绳", "rope.bmp", 17, 0, 184, "先用鼠标点中将被连接的运动对象之一.", true},
    {11, "悬挂刚杆", "创建悬挂刚杆", "hrod.bmp", 18, 0, 183, "先用鼠标点中将被悬挂的运动对象.", true},
    {10, "连接刚杆", "创建连接刚杆", "lrod.bmp", 19, 0, 184, "先用鼠标点中将被连接的运动对象之一.", true},
    {14, "直线轨道", "创建直线型轨道", "track.bmp", 14, 0, 185, "用鼠标确定直线型轨道的一个端点.", true},
    {15, "圆弧轨道", "创建圆弧型轨道", "arc.bmp", 15, 0, 186, "先用鼠标确定圆弧型轨道的圆心.", true},
    {23, "钉子", "创建钉子", "nail.bmp", 20, 0, -1, "", true},
    {24, "滑轮", "创建滑轮", "pulley.bmp", 21, 0, -1, "", true},
    {20, "辅助点", "创建辅助点", "point.bmp", 51, 0, 0, "用鼠标确定放置辅助点的位置.", true},
    {17, "单行注释", "创建动态注释\\按钮", "note.bmp", 62, 0, 187, "用鼠标确定放置注释的位置.", true},
    {21, "多行注释", "创建多行注释", "textbox.bmp", 1000, 0, 196, "用鼠标确定放置注释段的位置.", true},
    {22, "曲线对象", "创建曲线对象", "curve.bmp", 300, 0, 197, "用鼠标确定放置函数对象的位置.", false},
};
constexpr int TOOL_COUNT = sizeof TOOLS / sizeof TOOLS[0];

// Returns null for a number that has no row; choose relies on this to ignore it.
const ComponentTool* tool_of_button(int n) {
  for (const ComponentTool& t : TOOLS)
    if (t.button == n) return &t;
  return nullptr;
}

// The arrow button's picture: drawn, as the box needs one whatever res/ holds.
void draw_arrow_glyph(TBitmap* g) {
  g->SetSize(20, 20);
  TCanvas* c = g->Canvas;
  c->Brush->Color = clFuchsia;
  c->FillRect(Rect(0, 0, 20, 20));
  c->Pen->Color = clBlack;
  c->Brush->Color = clWhite;
  const TPoint arrow[] = {{5, 2}, {5, 16}, {8, 13}, {11, 18}, {13, 17}, {10, 12}, {14, 12}};
  c->Polygon(arrow, 7);
}

}  // namespace

const ComponentTool* component_tools(int& count) {
  count = TOOL_COUNT;
  return TOOLS;
}

TForm31::TForm31(TComponent* owner, World& w, EditingState& ed) : TForm(owner), w_(w), ed_(ed) {
  Name = "Form31";
  Caption = "器件箱";
  FormStyle = fsStayOnTop;
  // The buttons end at x = 98, which leaves 22 pixels beside them. The 24 rows and the separator
  // take 24 * 36 + 2 + 8 = 874 pixels, more than the height of 480, so the column has to scroll.
  ClientWidth = BUTTON_W + 24;
  ClientHeight = 480;
  BorderStyle = bsDialog;  // fixes the size: after it is set

  ScrollBox1 = new TScrollBox(this);
  ScrollBox1->Name = "ScrollBox1";
  ScrollBox1->Parent = this;
  ScrollBox1->Align = alClient;
  ScrollBox1->OnMouseWheel = [this](TObject* s, TShiftState, int delta, TPoint, bool& handled) {
    if (delta < 0) ScrollBox1MouseWheelDown(s);
    else ScrollBox1MouseWheelUp(s);
    // Marks the wheel as dealt with, so that no default scrolling is added to the 25-pixel step.
    handled = true;
  };

  // Taken from the program's own folder, so the pictures do not depend on the current directory.
  const AnsiString res = ExtractFilePath(Application->ExeName) + "res/";
  int top = GAP;
  for (const ComponentTool& t : TOOLS) {
    if (t.button == 17) {
      // A thin line between the auxiliary point and the notes and curves.
      auto* line = new TBevel(this);
      line->Parent = ScrollBox1;
      line->Shape = bsTopLine;
      line->SetBounds(GAP, top + 2, BUTTON_W, 4);
      top += 8;
    }
    auto* b = new TSpeedButton(this);
    b->Name = AnsiString("SpeedButton") + IntToStr(t.button);
    b->Parent = ScrollBox1;
    // One shared non-zero group makes the buttons latch and release each other.
    b->GroupIndex = 1;
    b->Caption = t.caption;
    if (*t.tooltip) {
      b->Hint = t.tooltip;
      b->ShowHint = true;
    }
    b->SetBounds(GAP, top, BUTTON_W, BUTTON_H);
    if (t.button == 16) {
      draw_arrow_glyph(b->Glyph);
      b->GlyphChanged();
    } else if (FileExists(res + t.glyph)) {
      try {
        b->Glyph->LoadFromFile(res + t.glyph);
        b->GlyphChanged();
      } catch (const std::exception&) {
        // A damaged picture: the caption alone names the tool.
      }
    }
    // The lambda outlives the loop, so it keeps its own copy of the number.
    const int n = t.button;
    b->OnClick = [this, n](TObject*) { choose(n); };
    SpeedButton[n] = b;
    top += BUTTON_H + GAP;
  }
  // Has to follow the loop, since the range depends on where the last button ended up.
  ScrollBox1->UpdateScrollRange();

  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnHide = [this](TObject* s) { FormHide(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  // A tool chosen by mistake is given up with Esc here as on the canvas.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState shift) {
    // Only a plain Esc counts. The key is swallowed when on_escape reports that it gave a tool up;
    // otherwise it goes on to the normal key handling.
    if (key == VK_ESCAPE && shift == 0 && on_escape && on_escape()) key = 0;
  };
  DoCreate();
}

// Writes all state before on_choose runs, so the callback sees the new tool. choose(18), for
// example, sets cur_tool to 1, body_kind to 3 and sel_kind to 0. An unknown number changes
// nothing, and body_kind keeps its last value while other tools are chosen.
void TForm31::choose(int n) {
  const ComponentTool* t = tool_of_button(n);
  if (!t) return;
  MainWindowView& ui = *w_.ports.main_window;
  if (t->hint_id >= 0) ui.set_status_text(t->hint_id, t->hint);
  w_.cur_tool = t->tool;
  if (t->tool == 1) ed_.body_kind = t->body_kind;
  if (t->clears_selection) w_.sel_kind = 0;
  if (on_choose) on_choose();
}

// The sub-kind counts for tool 1 alone: (1, 4) gives button 19, while (16, 0) and (16, 3) both
// give button 8.
TSpeedButton* TForm31::button_of(int tool, int body_kind) const {
  for (const ComponentTool& t : TOOLS)
    if (t.tool == tool && (tool != 1 || t.body_kind == body_kind)) return SpeedButton[t.button];
  return nullptr;
}

void TForm31::FormActivate(TObject*) {
  // Tools with a button of their own; the others leave the pressed button as
  // it is (a button that is down is released only by pressing another).
  int n = 0;
  // The tools listed from 1 to 15 share their number with their button, and tool 0 is the arrow,
  // button 16. Do not index SpeedButton with cur_tool directly: tool 51 would lie outside the
  // array.
  switch (w_.cur_tool) {
    case 0: n = 16; break;
    case 1: n = 1; break;
    case 2: n = 2; break;
    case 3: n = 3; break;
    case 5: n = 5; break;
    case 6: n = 6; break;
    case 7: n = 7; break;
    case 12: n = 12; break;
    case 13: n = 13; break;
    case 14: n = 14; break;
    case 15: n = 15; break;
    default: return;
  }
  SpeedButton[n]->Down = true;
}

void TForm31::FormHide(TObject*) { w_.ports.main_window->set_component_box_checked(false); }

// Closing also clears box_open, which merely hiding the box leaves alone.
void TForm31::FormClose(TObject*, TCloseAction&) {
  w_.ports.main_window->set_component_box_checked(false);
  ed_.box_open = 0;
}

void TForm31::ScrollBox1MouseWheelDown(TObject*) { ScrollBox1->VertPosition = ScrollBox1->VertPosition + 25; }

void TForm31::ScrollBox1MouseWheelUp(TObject*) { ScrollBox1->VertPosition = ScrollBox1->VertPosition - 25; }

}  // namespace mechsim
