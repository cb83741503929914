/*
 * Builds a tool palette as an accordion and passes the chosen tool number to whoever set on_tool.
 * The constructor makes one header per run of equal group names in the static table and one button
 * per row, so part_buttons and the table share their indices; open() walks the same table to place
 * them. take_pictures() can run once the World's bitmaps are loaded and turns them into glyphs. A
 * click releases all buttons, presses one and reports its tool, with 0 standing for plain
 * selection.
 */
#include "circsim/mainwindow/parts_box.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/win/keys.h"

namespace circsim {

const std::vector<PartButton>& parts_box_buttons() {
  // Rows of one group must stay adjacent: a header is made wherever the group text differs from
  // the row before, so a split group would get two headers. The picture numbers index
  // World::obj_bmp, which must therefore reach slot 50.
  static const std::vector<PartButton> buttons = {
      {"电源", "5# AA", 21, 7},
      {"电源", "干电池组", 23, 9},
      {"电源", "蓄电池", 22, 8},
      {"电源", "蓄电池组", 24, 10},
      {"电源", "9V电池", 25, 11},
      {"电源", "无限电源", 2, 12},
      {"电阻", "电阻", 1, 2},
      {"电阻", "滑动变阻器", 12, 3},
      {"电阻", "电阻丝", 13, 5},
      {"电阻", "变阻箱", 14, 6},
      {"仪表", "安培表(指针式)", 51, 15},
      {"仪表", "伏特表(指针式)", 41, 13},
      {"仪表", "电流计(指针式)", 52, 17},
      {"仪表", "微安表", 55, 25},
      {"仪表", "安培表(数字式)", 5, 21},
      {"仪表", "伏特表(数字式)", 4, 19},
      {"仪表", "欧姆飙(数字式)", 53, 23},
      {"仪表", "万用表", 54, 24},
      {"开关", "单刀单掷开关", 7, 26},
      {"开关", "单刀双掷开关", 71, 28},
      {"输出", "灯泡", 6, -1},
      {"输出", "信号灯", 61, 32},
      {"输出", "电铃", 62, 40},
      {"电磁感应", "线圈与磁铁", 91, 0},
      {"电磁感应", "切割磁力线", 92, 0},
      {"电磁感应", "直流电动机", 94, 0},
      {"电磁感应", "直流发电机", 95, 0},
      {"电磁感应", "交流发电机", 93, 0},
      {"其他", "保险丝", 8, 42},
      {"其他", "二极管", 82, 44},
      {"其他", "电磁继电器", 81, 45},
      {"其他", "引出导线", 83, 0},
      {"其他", "水位计", 84, 48},
      {"其他", "温度计", 85, 50},
  };
  return buttons;
}

namespace {
constexpr int kWidth = 123, kHeight = 499, kTop = 28, kHeaderH = 20, kButtonW = 59, kButtonH = 40;

// The picture shrunk to gw x gh into the glyph: each glyph pixel is the mean
// of the drawn pixels under it (those not of the picture's transparent
// colour), white where it covers none. A thin line of a tall picture, the
// thermometer's tube and scale, so stays a line instead of falling between
// the pixels a plain stretch samples.
void shrink_into(const TBitmap& from, TBitmap& glyph, int gw, int gh) {
  glyph.SetSize(gw, gh);
  const int sw = from.Width(), sh = from.Height();
  const std::uint32_t clear = ColorToPixel(from.TransparentColor()) & 0x00FFFFFFu;
  const bool see_through = from.Transparent();
  for (int oy = 0; oy < gh; ++oy) {
    // The source rows under glyph row oy, half open. With 100 rows shrunk to 50, row 3 averages
    // source rows 6 and 7; the max keeps the span at one row or more when the division gives equal
    // ends.
    const int y0 = oy * sh / gh, y1 = std::max(y0 + 1, (oy + 1) * sh / gh);
    std::uint32_t* out = glyph.Row(oy);
    for (int ox = 0; ox < gw; ++ox) {
      const int x0 = ox * sw / gw, x1 = std::max(x0 + 1, (ox + 1) * sw / gw);
      unsigned r = 0, g = 0, b = 0, n = 0;
      for (int y = y0; y < y1; ++y) {
        const std::uint32_t* row = from.Row(y);
        for (int x = x0; x < x1; ++x) {
          const std::uint32_t p = row[x] & 0x00FFFFFFu;
          // The top byte is masked off on both sides, so the comparison is by colour alone.
          // Skipped pixels do not count in n, which keeps the transparent colour from tinting the
          // edges of the drawing.
          if (see_through && p == clear) continue;
          r += (p >> 16) & 0xFF;
          g += (p >> 8) & 0xFF;
          b += p & 0xFF;
          ++n;
        }
      }
      out[ox] = n == 0 ? 0xFFFFFFFFu : 0xFF000000u | (r / n) << 16 | (g / n) << 8 | (b / n);
    }
  }
  glyph.Changed();
}

}  // namespace

TForm8::TForm8(TComponent* owner) : TForm(owner) {
  Name = "Form8";
  Caption = "器件箱";
  Cursor = crHandPoint;
  all_up_key = new TSpeedButton(this);
  all_up_key->Name = "all_up_key";
  all_up_key->Parent = this;
  all_up_key->Caption = "选择";
  all_up_key->Hint = "选择和编辑";
  all_up_key->GroupIndex = 1;
  all_up_key->Down = true;
  all_up_key->SetBounds(2, 2, kWidth - 4, 24);
  all_up_key->OnClick = [this](TObject* s) { all_up_keyClick(s); };
  const char* group = nullptr;
  const auto& table = parts_box_buttons();
  for (std::size_t k = 0; k < table.size(); ++k) {
    const PartButton& b = table[k];
    // The text is compared and not the pointer, since equal string literals need not share one
    // address.
    if (!group || std::strcmp(group, b.group) != 0) {
      auto* header = new TSpeedButton(this);
      // Taken before the push_back, so it is the header's own position in group_buttons and the
      // number open() expects. The handler copies it, because the local is gone when the click
      // comes.
      const int index = static_cast<int>(group_buttons.size());
      header->Name = AnsiString("Group") + AnsiString(index);
      header->Parent = this;
      header->Caption = b.group;
      header->Font->Name = "宋体";
      header->Font->Height = -12;
      header->Font->Color = 0x800000;  // navy
      header->OnClick = [this, index](TObject*) { open(index); };
      group_buttons.push_back(header);
      group = b.group;
    }
    auto* button = new TSpeedButton(this);
    button->Name = AnsiString("SpeedButton") + AnsiString(static_cast<int>(k + 1));
    button->Parent = this;
    // Rows with picture 0 show their name from the start; the others stay blank until
    // take_pictures() gives them a glyph or falls back on the name.
    button->Caption = b.picture == 0 ? AnsiString(b.hint) : AnsiString();
    button->Hint = b.hint;
    button->ShowHint = true;
    button->Flat = true;
    button->GroupIndex = 1;
    const int index = static_cast<int>(k);
    button->OnClick = [this, index](TObject*) { PartButtonClick(index); };
    part_buttons.push_back(button);
  }
  SetBounds(0, 0, kWidth, kHeight);
  ClientWidth = kWidth;
  ClientHeight = kHeight;
  // Needs both button vectors complete, for it indexes them by table row and group number.
  open(0);
  // The border fixes the size it finds, so it comes after the sizing.
  FormStyle = fsStayOnTop;
  BorderStyle = bsToolWindow;
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  // A part chosen by mistake is given up with Esc here as on the canvas.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState shift) {
    // The key is swallowed just when on_escape reports that it gave something up; otherwise Esc
    // goes on to the focused control.
    if (key == VK_ESCAPE && shift == 0 && on_escape && on_escape()) key = 0;
  };
  DoCreate();
}

// Lays out the whole bar again, since opening one group moves the headers below it. A number out
// of range changes nothing. With group 0 open its header stands at y 28, its six buttons fill
// three rows from 48, and the next header follows at 168.
void TForm8::open(int g) {
  if (g < 0 || g >= static_cast<int>(group_buttons.size())) return;
  open_group = g;
  const auto& table = parts_box_buttons();
  int y = kTop, header = -1, column = 0;
  const char* group = nullptr;
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (!group || std::strcmp(group, table[k].group) != 0) {
      // An odd count leaves a half-filled row whose height has not been added yet. Without this
      // the next header would cover the last button, as with the three buttons of group 4.
      if (column) y += kButtonH;
      column = 0;
      group = table[k].group;
      ++header;
      group_buttons[static_cast<std::size_t>(header)]->SetBounds(1, y, kWidth - 2, kHeaderH);
      y += kHeaderH;
    }
    TSpeedButton* b = part_buttons[k];
    const bool shown = header == g;
    b->Visible = shown;
    if (!shown) continue;
    b->SetBounds(1 + column * (kButtonW + 2), y, kButtonW, kButtonH);
    if (++column == 2) {
      column = 0;
      y += kButtonH;
    }
  }
}

void TForm8::take_pictures(const World& w) {
  const auto& table = parts_box_buttons();
  for (std::size_t k = 0; k < table.size(); ++k) {
    const int slot = table[k].picture;
    if (slot == 0) continue;
    const TBitmap* from = slot < 0 ? w.bulb_bmp[8].get() : w.obj_bmp[static_cast<std::size_t>(slot)].get();
    TSpeedButton* b = part_buttons[k];
    if (!from || from->Empty()) {
      b->Caption = table[k].hint;  // the picture is missing: the name stands
      continue;
    }
    // Scaled to fit the button, its proportions kept.
    const double scale = std::min({1.0, (kButtonW - 6.0) / from->Width(), (kButtonH - 6.0) / from->Height()});
    // A picture of 106 by 34 gets scale 0.5 from its width (53 / 106) and becomes 53 by 17. Small
    // pictures are not enlarged, and the lower limit of 1 keeps a very thin one from vanishing.
    const int gw = std::max(1, static_cast<int>(from->Width() * scale));
    const int gh = std::max(1, static_cast<int>(from->Height() * scale));
    shrink_into(*from, *b->Glyph, gw, gh);
    b->GlyphChanged();
  }
}

void TForm8::all_up() {
  all_up_key->Down = false;
  for (TSpeedButton* b : part_buttons) b->Down = false;
}

// The index is the table row, not the tool: row 20 sends tool 6. The buttons are released first so
// that the pressed one ends up alone.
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
  // Hiding keeps the form and its buttons alive, so the box can be shown again without being
  // rebuilt.
  action = caHide;
  if (on_shown) on_shown(false);
}

}  // namespace circsim
