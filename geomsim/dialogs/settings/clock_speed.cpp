/*
 * Shows two timer intervals as scroll bars and turns the bar positions back into intervals. The
 * opener calls prepare_open, shows the form modally, looks at accepted and then reads
 * clock_interval and button_interval. The bars themselves hold the values, so after a cancel they
 * stay where the user left them until prepare_open sets them again.
 */
#include "geomsim/dialogs/settings/clock_speed.h"

#include <algorithm>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_label;

namespace {

TLabel* coloured(TWinControl* parent, const char* caption, int left, int top, TColor c) {
  TLabel* l = make_label(parent, caption, left, top);
  l->Font->Color = c;
  l->FontChanged();
  return l;
}

// SetParams takes the position before the range, while this helper takes it last.
TScrollBar* make_bar(TWinControl* parent, const char* name, int left, int top, int min, int max, int position) {
  auto* bar = new TScrollBar(common::owner_of(parent));
  bar->Parent = parent;
  bar->Name = name;
  bar->SetBounds(left, top, 220, 17);
  bar->SetParams(position, min, max);
  bar->LargeChange = 10;
  bar->ShowHint = true;
  return bar;
}

}  // namespace

TTimeForm::TTimeForm(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "TimeForm", "时钟速度控制", 360, 190);
  Caption = tr(0, "时钟速度控制");
  coloured(this, "系统时钟", 12, 12, clRed);
  make_label(this, "慢", 12, 40);
  ScrollBar1 = make_bar(this, "ScrollBar1", 32, 38, 1, 100, 25);
  make_label(this, "快", 258, 40);
  Label3 = coloured(this, "25", 280, 40, clBlue);
  Button3 = make_button(this, "Button3", "恢复默认状态", 12, 66, 110, 24);
  coloured(this, "动画时钟", 12, 98, clRed);
  make_label(this, "慢", 12, 126);
  ScrollBar2 = make_bar(this, "ScrollBar2", 32, 124, 0, 90, 80);
  make_label(this, "快", 258, 126);
  Label6 = coloured(this, "80", 280, 126, clBlue);
  Button4 = make_button(this, "Button4", "恢复默认状态", 12, 152, 110, 24);
  BitBtn1 = make_button(this, "BitBtn1", "确定", 180, 152, 80, 28);
  BitBtn2 = make_button(this, "BitBtn2", "取消", 268, 152, 80, 28);
  BitBtn2->Cancel = true;
  ScrollBar1->OnChange = [this](TObject* s) { ScrollBar1Change(s); };
  ScrollBar2->OnChange = [this](TObject* s) { ScrollBar2Change(s); };
  Button3->OnClick = [this](TObject* s) { Button3Click(s); };
  Button4->OnClick = [this](TObject* s) { Button4Click(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TTimeForm::prepare_open(int clock_interval, int button_interval) {
  // The inverse of clock_interval, in whole numbers: 20 ms gives 500 / 20 = 25 and comes back as
  // 20, but 30 ms gives 16 and comes back as 31. An interval above 500 divides to 0 and is raised
  // to 1; zero or less skips the division and takes the fastest position, 100.
  ScrollBar1->Position = std::clamp(clock_interval > 0 ? 500 / clock_interval : 100, 1, 100);
  ScrollBar2->Position = std::clamp(100 - button_interval, 0, 90);
  // Called directly because a position equal to the old one raises no change event, and the labels
  // must be right either way.
  ScrollBar1Change(nullptr);
  ScrollBar2Change(nullptr);
  accepted = 0;
}

// The max keeps the divisor from being 0 whatever range the bar has.
int TTimeForm::clock_interval() const { return 500 / std::max(1, int(ScrollBar1->Position)); }
int TTimeForm::button_interval() const { return 100 - ScrollBar2->Position; }

void TTimeForm::ScrollBar1Change(TObject*) {
  Label3->Caption = IntToStr(ScrollBar1->Position);
  ScrollBar1->Hint = Label3->Caption;
}
void TTimeForm::ScrollBar2Change(TObject*) {
  Label6->Caption = IntToStr(ScrollBar2->Position);
  ScrollBar2->Hint = Label6->Caption;
}

void TTimeForm::BitBtn1Click(TObject*) {
  accepted = 1;
  ModalResult = mrOk;
}

void TTimeForm::BitBtn2Click(TObject*) {
  accepted = 0;
  ModalResult = mrCancel;
}

}  // namespace geomsim
