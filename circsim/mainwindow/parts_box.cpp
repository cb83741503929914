#include "circsim/mainwindow/parts_box.h"

#include <cstring>

namespace circsim {

const std::vector<PartButton>& parts_box_buttons() {
  static const std::vector<PartButton> buttons = {
      {"电源", "5# AA", 21},
      {"电源", "干电池组", 23},
      {"电源", "蓄电池", 22},
      {"电源", "蓄电池组", 24},
      {"电源", "9V电池", 25},
      {"电源", "无限电源", 2},
      {"电阻", "电阻", 1},
      {"电阻", "滑动变阻器", 12},
      {"电阻", "电阻丝", 13},
      {"电阻", "变阻箱", 14},
      {"仪表", "安培表(指针式)", 51},
      {"仪表", "伏特表(指针式)", 41},
      {"仪表", "电流计(指针式)", 52},
      {"仪表", "微安表", 55},
      {"仪表", "安培表(数字式)", 5},
      {"仪表", "伏特表(数字式)", 4},
      {"仪表", "欧姆飙(数字式)", 53},
      {"仪表", "万用表", 54},
      {"开关", "单刀单掷开关", 7},
      {"开关", "单刀双掷开关", 71},
      {"输出", "灯泡", 6},
      {"输出", "信号灯", 61},
      {"输出", "电铃", 62},
      {"电磁感应", "线圈与磁铁", 91},
      {"电磁感应", "切割磁力线", 92},
      {"电磁感应", "直流电动机", 94},
      {"电磁感应", "直流发电机", 95},
      {"电磁感应", "交流发电机", 93},
      {"其他", "保险丝", 8},
      {"其他", "二极管", 82},
      {"其他", "电磁继电器", 81},
      {"其他", "引出导线", 83},
      {"其他", "水位计", 84},
      {"其他", "温度计", 85},
  };
  return buttons;
}

TForm8::TForm8(TComponent* owner) : TForm(owner) {
  Name = "Form8";
  Caption = "器件箱";
  constexpr int kWidth = 157, kButtonW = 77, kButtonH = 22, kGroupH = 16;
  all_up_key = new TSpeedButton(this);
  all_up_key->Name = "all_up_key";
  all_up_key->Parent = this;
  all_up_key->Caption = "选择";
  all_up_key->Hint = "选择和编辑";
  all_up_key->GroupIndex = 1;
  all_up_key->Down = true;
  all_up_key->SetBounds(2, 2, kWidth - 4, 24);
  all_up_key->OnClick = [this](TObject* s) { all_up_keyClick(s); };
  int y = 30, column = 0;
  const char* group = nullptr;
  const auto& table = parts_box_buttons();
  for (std::size_t k = 0; k < table.size(); ++k) {
    const PartButton& b = table[k];
    if (!group || std::strcmp(group, b.group) != 0) {
      if (column) y += kButtonH;
      column = 0;
      auto* label = new TLabel(this);
      label->Name = AnsiString("Group") + AnsiString(static_cast<int>(k));
      label->Parent = this;
      label->Caption = b.group;
      label->Font->Color = 0x800000;  // navy
      label->SetBounds(4, y, kWidth - 8, kGroupH);
      y += kGroupH;
      group = b.group;
    }
    auto* button = new TSpeedButton(this);
    button->Name = AnsiString("SpeedButton") + AnsiString(static_cast<int>(k + 1));
    button->Parent = this;
    button->Caption = b.hint;
    button->Hint = b.hint;
    button->ShowHint = true;
    button->Flat = true;
    button->GroupIndex = 1;
    button->SetBounds(1 + column * (kButtonW + 1), y, kButtonW, kButtonH);
    const int index = static_cast<int>(k);
    button->OnClick = [this, index](TObject*) { PartButtonClick(index); };
    part_buttons.push_back(button);
    if (++column == 2) {
      column = 0;
      y += kButtonH;
    }
  }
  if (column) y += kButtonH;
  SetBounds(0, 0, kWidth, y + 4);
  ClientWidth = kWidth;
  ClientHeight = y + 4;
  // The border fixes the size it finds, so it comes after the sizing.
  FormStyle = fsStayOnTop;
  BorderStyle = bsToolWindow;
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  DoCreate();
}

void TForm8::all_up() {
  all_up_key->Down = false;
  for (TSpeedButton* b : part_buttons) b->Down = false;
}

void TForm8::PartButtonClick(int index) {
  all_up();
  part_buttons[static_cast<std::size_t>(index)]->Down = true;
  if (on_tool) on_tool(parts_box_buttons()[static_cast<std::size_t>(index)].tool);
}

void TForm8::all_up_keyClick(TObject*) {
  all_up();
  all_up_key->Down = true;
  if (on_tool) on_tool(0);
}

void TForm8::FormActivate(TObject*) {
  if (on_shown) on_shown(true);
}

void TForm8::FormClose(TObject*, TCloseAction& action) {
  action = caHide;
  if (on_shown) on_shown(false);
}

}  // namespace circsim
