/*
 * Builds a borderless form with one panel of strip buttons per family that has sizes, and turns a
 * click into a palette selection. The constructor lays out the panels in advance and parks them
 * below the client area. show_family remembers the world, moves one panel to the top and fits the
 * form to it. StripClick then passes the chosen type and variant to choose_part for that world and
 * hides the form. A family number indexes size_families(), panels and buttons alike, so the three
 * must keep the same order.
 */
#include "reactsim/dialogs/size_palette.h"

#include <cstring>

#include "platform/vcl/graphics.h"
#include "reactsim/editing/palette.h"
#include "reactsim/model/world.h"

namespace reactsim {

namespace {

// Ties a family to its control names by the hint text of its parts-box button. Unlisted trailing
// numbers are zero; a row that uses all seven has no closing 0, so readers must also stop at index
// 7.
struct FamilyLayout {
  const char* hint;   // the parts-box button
  const char* panel;  // its panel
  int numbers[7];     // SpeedButtonN of each strip button, 0 ends
};

// The strip buttons' names as the form has always numbered them.
constexpr FamilyLayout kLayouts[] = {
    {"烧杯", "Panel1", {1, 2, 3}},
    {"锥形瓶", "Panel2", {6, 7}},
    {"试管 50ml", "Panel3", {11, 12, 13}},
    {"启普发生器", "Panel8", {22, 23, 26}},
    {"导管", "Panel5", {8, 9, 10, 14, 15, 16, 17}},
    {"细口瓶", "Panel6", {18, 19}},
    {"广口瓶", "Panel7", {20, 21}},
    {"量筒", "Panel10", {29, 30, 31}},
    {"容量瓶", "Panel12", {32, 35, 36}},
    {"铁架台", "Panel4", {4, 5}},
    {"玻璃棒", "Panel9", {24, 25}},
    {"PH试纸", "Panel11", {33, 34}},
};

// Compares the text, not the pointer. A family missing from the table gives null, and the
// constructor then makes up a panel name and leaves the buttons unnamed.
const FamilyLayout* layout_of(const char* hint) {
  for (const FamilyLayout& l : kLayouts)
    if (std::strcmp(l.hint, hint) == 0) return &l;
  return nullptr;
}

// What a strip button shows: the size in ml of the cylinders and flasks, a
// short word for the styles.
AnsiString strip_caption(const PaletteButton& family, const SizeChoice& c, int index) {
  // The type picks the wording; a type not listed falls through to the variant as a number, so
  // variant 250 shows "250". Numbered styles count from 1: index 0 of type 301 gives 台1.
  switch (c.type) {
    case 1001: return AnsiString();  // drawn: tube_glyph
    case 287: return "主体";
    case 288: return "漏斗";
    case 289: return "阀门";
    case 301: return AnsiString("台") + AnsiString(index + 1);
    case 311: return c.variant == 1 ? "│" : "╲";
    case 291: return c.variant == 1 ? "检测" : "比色";
    case 101: return AnsiString("管") + AnsiString(index + 1);
    case 201:
    case 202: return c.variant == 1000 ? "塞" : "开";
    default: break;
  }
  (void)family;
  // The figure alone fits a 30-px button; the hint keeps the unit.
  return AnsiString(c.variant);
}

// The path a new tube takes, drawn on the strip button: 1 down from the
// first end then across, 2 across then down, 3 across, 4 down, 5 slanted.
void tube_glyph(TSpeedButton& b, int shape) {
  TBitmap& g = *b.Glyph;
  // The size comes first, so that the white fill and the lines have a 22 x 22 surface to land on.
  g.SetSize(22, 22);
  TCanvas& c = *g.Canvas;
  c.Brush->Style = bsSolid;
  c.Brush->Color = clWhite;
  c.FillRect(TRect(0, 0, 22, 22));
  c.Pen->Color = static_cast<TColor>(0x404040);
  c.Pen->Width = 3;
  switch (shape) {
    case 1: c.MoveTo(5, 3), c.LineTo(5, 17), c.LineTo(19, 17); break;
    case 2: c.MoveTo(3, 5), c.LineTo(17, 5), c.LineTo(17, 19); break;
    case 3: c.MoveTo(2, 11), c.LineTo(20, 11); break;
    case 4: c.MoveTo(11, 2), c.LineTo(11, 20); break;
    // Shape 5 and any value not listed above get the slanted line.
    default: c.MoveTo(4, 18), c.LineTo(18, 4); break;
  }
  // Comes last, once the picture is complete, because the drawing went through the bitmap's canvas
  // and not through the button.
  b.GlyphChanged();
}

}  // namespace

const std::vector<const PaletteButton*>& size_families() {
  // Built once, on the first call. The list holds addresses of buttons inside palette_groups(), so
  // those groups must stay in place for as long as the list is used.
  static const std::vector<const PaletteButton*> families = [] {
    std::vector<const PaletteButton*> f;
    for (const PaletteGroup& g : palette_groups())
      for (const PaletteButton& b : g.buttons)
        if (!b.sizes.empty()) f.push_back(&b);
    return f;
  }();
  return families;
}

TSub_Vessel_Form::TSub_Vessel_Form(TComponent* owner) : TForm(owner) {
  Name = "Sub_Vessel_Form";
  Caption = "";
  BorderStyle = bsNone;
  FormStyle = fsStayOnTop;
  ShowHint = true;
  ClientWidth = 90;
  ClientHeight = 30;
  const auto& families = size_families();
  for (std::size_t f = 0; f < families.size(); ++f) {
    const PaletteButton& family = *families[f];
    const FamilyLayout* layout = layout_of(family.hint);
    auto* panel = new TPanel(this);
    // The temporary string lives to the end of this statement, so its c_str() is still valid while
    // Name is being set.
    panel->Name = layout ? layout->panel : (AnsiString("PanelFamily") + AnsiString(static_cast<int>(f))).c_str();
    panel->Parent = this;
    panel->BevelOuter = bvNone;
    panel->Caption = "";
    int width = 0, height = 0;
    size_palette_extent(family, width, height);
    // Top 80 lies below the client area of a strip 30 or 60 high, which hides the panel without
    // touching Visible.
    panel->SetBounds(0, 80, width, height);
    std::vector<TSpeedButton*> strip;
    for (std::size_t i = 0; i < family.sizes.size(); ++i) {
      const SizeChoice& c = family.sizes[i];
      // The i < 7 test guards the array; 0 means the button gets an empty name.
      const int number = layout && i < 7 ? layout->numbers[i] : 0;
      const AnsiString name = number ? AnsiString("SpeedButton") + AnsiString(number) : AnsiString();
      TSpeedButton* b =
          common::make_speed_button(panel, name.c_str(), strip_caption(family, c, static_cast<int>(i)).c_str(),
                                    30 * static_cast<int>(i), 0, 30, height);
      // The stands, tubes and the tilted rod carry no hint.
      if (c.type != 301 && c.type != 1001) b->Hint = c.hint;
      b->ShowHint = true;
      b->Flat = true;
      if (c.type == 1001) tube_glyph(*b, c.variant);
      // The handler outlives this loop, so it captures plain copies of the two indices.
      const int fi = static_cast<int>(f), ii = static_cast<int>(i);
      b->OnClick = [this, fi, ii](TObject*) { StripClick(fi, ii); };
      strip.push_back(b);
    }
    // Both lists grow once per family, which keeps panels[f] and buttons[f] in step with
    // families[f].
    panels.push_back(panel);
    buttons.push_back(std::move(strip));
  }
  OnDeactivate = [this](TObject* s) { FormDeactivate(s); };
}

// A family out of range changes nothing and shows nothing. The world is kept by address for the
// later click, so it must still exist then.
void TSub_Vessel_Form::show_family(World& w, int family, int x, int y) {
  if (family < 0 || family >= static_cast<int>(panels.size())) return;
  w_ = &w;
  family_ = family;
  int width = 0, height = 0;
  size_palette_extent(*size_families()[static_cast<std::size_t>(family)], width, height);
  ClientWidth = width;
  ClientHeight = height;
  Left = x;
  Top = y;
  // Parks the panels first, so the strip shown last time does not stay at the top together with
  // the new one.
  for (TPanel* p : panels) p->Top = 80;
  panels[static_cast<std::size_t>(family)]->SetBounds(0, 0, width, height);
  Show();
}

// w_ is null until show_family has run. A missing world or an index out of range selects nothing,
// but the strip is hidden all the same.
void TSub_Vessel_Form::StripClick(int family, int index) {
  if (w_ && family >= 0 && family < static_cast<int>(size_families().size())) {
    const PaletteButton& b = *size_families()[static_cast<std::size_t>(family)];
    if (index >= 0 && index < static_cast<int>(b.sizes.size()))
      choose_part(*w_, b.sizes[static_cast<std::size_t>(index)].type, b.sizes[static_cast<std::size_t>(index)].variant);
  }
  Hide();
}

void TSub_Vessel_Form::FormDeactivate(TObject*) { Hide(); }

}  // namespace reactsim
