// The parts box: the arrow above an outlook bar of the two groups of part
// buttons, and the size palette of the parts with sizes.
#include <algorithm>

#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/creation.h"
#include "reactsim/editing/palette.h"
#include "reactsim/mainwindow/main_form.h"
#include "reactsim/render/picture_names.h"

namespace reactsim {

namespace {

// The caption under a part button: its hint without the size ("圆底烧瓶 100ml"
// shows "圆底烧瓶").
AnsiString part_caption(const char* hint) {
  AnsiString text(hint);
  if (const int space = text.Pos(" ")) text = text.SubString(1, space - 1);
  return text;
}

// The file of the part's glyph: res/part/<kind>_<variant>.bmp of its first
// size, else its own apparatus picture; empty when it has neither.
AnsiString part_glyph_file(const AnsiString& res_folder, const PaletteButton& p) {
  const int type = p.sizes.empty() ? p.type : p.sizes.front().type;
  const int variant = p.sizes.empty() ? p.variant : p.sizes.front().variant;
  const AnsiString own = res_folder + "part/" + IntToStr(type) + "_" + IntToStr(variant) + ".bmp";
  if (FileExists(own)) return own;
  const RqPictureNames names = rq_picture_names(type, variant, 0, 0, 0);
  if (names.picture.IsEmpty()) return AnsiString();
  const AnsiString file = res_folder + names.picture + ".bmp";
  return FileExists(file) ? file : AnsiString();
}

AnsiString parts_res_folder() { return ProgramFolder() + "res/"; }

// The part's glyph shrunk into the button; an empty picture when it has none
// (the caption alone tells it then).
void part_glyph(const AnsiString& res_folder, const PaletteButton& p, int width, int height, TBitmap& out) {
  const AnsiString file = part_glyph_file(res_folder, p);
  if (file.IsEmpty()) return;
  TBitmap pic;
  try {
    pic.LoadFromFile(file);
  } catch (const std::exception&) {
    return;  // an unreadable picture: the caption alone shows
  }
  if (pic.Empty()) return;
  const double scale =
      std::min(1.0, std::min(static_cast<double>(width) / pic.Width(), static_cast<double>(height) / pic.Height()));
  const int w = std::max(1, static_cast<int>(pic.Width() * scale));
  const int h = std::max(1, static_cast<int>(pic.Height() * scale));
  out.SetSize(width, height);
  out.Canvas->Brush->Color = static_cast<TColor>(0xffffff);
  out.Canvas->FillRect(Rect(0, 0, width, height));
  const int x = (width - w) / 2, y = (height - h) / 2;
  out.Canvas->StretchDraw(Rect(x, y, x + w, y + h), &pic);
}

}  // namespace

std::vector<AnsiString> part_glyph_files() {
  std::vector<AnsiString> files;
  const AnsiString res = parts_res_folder();
  for (const auto& group : palette_groups())
    for (const PaletteButton& p : group.buttons) {
      const AnsiString file = part_glyph_file(res, p);
      if (!file.IsEmpty()) files.push_back(file);
    }
  return files;
}

void TForm1::BuildPartsBox() {
  CoolBar2 = new TPanel(this);
  CoolBar2->Name = "CoolBar2";
  CoolBar2->Parent = this;
  CoolBar2->Align = alRight;
  CoolBar2->BevelOuter = bvNone;
  CoolBar2->Caption = "";
  CoolBar2->Width = CoolBar1->Width;
  CoolBar2->Visible = false;
  PopupMenu_parts = new TPopupMenu(this);
  PopupMenu_parts->Name = "PopupMenu_parts";
  NewItem(PopupMenu_parts->Items, "停靠在左边", {}, 0, "N_dock_left")->OnClick = [this](TObject*) {
    dock_parts_box(PartsSite::left);
  };
  NewItem(PopupMenu_parts->Items, "停靠在右边", {}, 0, "N_dock_right")->OnClick = [this](TObject*) {
    dock_parts_box(PartsSite::right);
  };
  NewItem(PopupMenu_parts->Items, "浮动", {}, 0, "N_float")->OnClick = [this](TObject*) {
    dock_parts_box(PartsSite::floating);
  };
  Panel2 = new TPanel(this);
  Panel2->Name = "Panel2";
  Panel2->Parent = CoolBar1;
  Panel2->Align = alClient;
  Panel2->Caption = "";
  Panel2->Hint = "器件箱";
  Panel_arrow = new TPanel(this);
  Panel_arrow->Name = "Panel_arrow";
  Panel_arrow->Parent = Panel2;
  Panel_arrow->Align = alTop;
  Panel_arrow->BevelOuter = bvNone;
  Panel_arrow->Caption = "";
  Panel_arrow->Height = 26;
  // A right click beside the arrow docks or floats the box.
  Panel_arrow->PopupMenu = PopupMenu_parts;
  SpeedButton0 = new TSpeedButton(this);
  SpeedButton0->Name = "SpeedButton0";
  SpeedButton0->Parent = Panel_arrow;
  SpeedButton0->Caption = "↖";
  SpeedButton0->Hint = "选择";
  SpeedButton0->ShowHint = true;
  SpeedButton0->SetBounds(2, 2, 124, 22);
  SpeedButton0->OnClick = [this](TObject* s) { SpeedButton0Click(s); };
  OutlookBar1 = new TdxfOutlookBar(this);
  OutlookBar1->Name = "OutlookBar1";
  OutlookBar1->Parent = Panel2;
  OutlookBar1->Align = alClient;
  OutlookBar1->Metrics.cell_width = 62;
  const AnsiString res = parts_res_folder();
  const auto& groups = palette_groups();
  // A part's button is named by its place among all the parts; the closed
  // group's are made when it first opens.
  OutlookBar1->OnItemMade = [](TdxfOutlookBar*, int group, int index, TSpeedButton* b) {
    int number = index + 1;
    for (int g = 0; g < group; ++g)
      number += static_cast<int>(palette_groups()[static_cast<std::size_t>(g)].buttons.size());
    b->Name = AnsiString("SpeedButtonPart") + IntToStr(number);
  };
  OutlookBar1->BeginUpdate();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const int group = OutlookBar1->AddGroup(groups[g].caption);
    OutlookBar1->Header(group)->Name = AnsiString("OutlookGroup") + IntToStr(group * 2 + 1);
    for (const PaletteButton& p : groups[g].buttons) {
      const bool tall = !p.sizes.empty() && p.sizes.front().type == 287;  // the Kipp generator
      TBitmap glyph;
      part_glyph(res, p, 26, tall ? 56 : 26, glyph);
      OutlookBar1->AddItem(group, part_caption(p.hint), p.hint, &glyph, 30, tall ? 60 : 30);
    }
  }
  OutlookBar1->EndUpdate();
  // Every auxiliary part may be up.
  OutlookBar1->SetGroupAllowAllUp(1, true);
  OutlookBar1->OnItemMouseDown = [this](TdxfOutlookBar*, int g, int i, TMouseButton button, TShiftState, int, int) {
    if (button == mbLeft) open_size_palette(g, i);
  };
  OutlookBar1->OnItemClick = [this](TdxfOutlookBar*, int g, int i) {
    const PaletteButton& p = palette_groups()[static_cast<std::size_t>(g)].buttons[static_cast<std::size_t>(i)];
    // A part with sizes is chosen in its size palette, which stays above
    // the parts box the click went to.
    if (p.sizes.empty()) choose_part(*world, p.type, p.variant);
  };
}

std::vector<TSpeedButton*> TForm1::part_buttons() const {
  std::vector<TSpeedButton*> all;
  for (int g = 0; g < OutlookBar1->GroupCount(); ++g)
    for (int i = 0; i < OutlookBar1->ItemCount(g); ++i) all.push_back(OutlookBar1->Item(g, i));
  return all;
}

bool TForm1::parts_box_visible() const {
  switch (parts_site_) {
    case PartsSite::left: return CoolBar1->Visible;
    case PartsSite::right: return CoolBar2->Visible;
    case PartsSite::floating: return PartsBoxForm && PartsBoxForm->Visible;
  }
  return false;
}

void TForm1::set_parts_box_visible(bool v) {
  switch (parts_site_) {
    case PartsSite::left: CoolBar1->Visible = v; break;
    case PartsSite::right: CoolBar2->Visible = v; break;
    case PartsSite::floating:
      if (v) PartsBoxForm->Show();
      else PartsBoxForm->Hide();
      break;
  }
}

void TForm1::dock_parts_box(PartsSite site) {
  if (site == parts_site_) return;
  const bool shown = parts_box_visible();
  world->ports.forms->hide_vessel_sizes();
  set_parts_box_visible(false);
  if (site == PartsSite::floating && !PartsBoxForm) {
    PartsBoxForm = new TForm(this);
    PartsBoxForm->Name = "PartsBoxForm";
    PartsBoxForm->BorderStyle = bsSizeToolWin;
    PartsBoxForm->FormStyle = fsStayOnTop;
    PartsBoxForm->Caption = "器件箱";
    // Esc in the floating box gives up a part chosen by mistake too.
    PartsBoxForm->KeyPreview = true;
    PartsBoxForm->OnKeyDown = [this](TObject* s, unsigned short& key, TShiftState shift) {
      FormKeyDown(s, key, shift);
    };
    const TPoint origin = ClientToScreen(TPoint(0, 0));
    PartsBoxForm->SetBounds(origin.x + 40, origin.y + 60, CoolBar1->Width, std::max(ClientHeight - 80, 300));
  }
  TWinControl* host = site == PartsSite::left    ? static_cast<TWinControl*>(CoolBar1)
                      : site == PartsSite::right ? static_cast<TWinControl*>(CoolBar2)
                                                 : static_cast<TWinControl*>(PartsBoxForm);
  Panel2->Parent = host;
  Panel2->Align = alClient;
  parts_site_ = site;
  set_parts_box_visible(shown);
  OutlookBar1->Relayout();
  ScrollBox1Resize(nullptr);  // the bench fills what the box left or took
}

void TForm1::open_size_palette(int group, int index) {
  const auto& groups = palette_groups();
  if (group < 0 || group >= static_cast<int>(groups.size())) return;
  const auto& buttons = groups[static_cast<std::size_t>(group)].buttons;
  if (index < 0 || index >= static_cast<int>(buttons.size())) return;
  const PaletteButton& part = buttons[static_cast<std::size_t>(index)];
  if (part.sizes.empty()) return;
  int width = 0, height = 0;
  size_palette_extent(part, width, height);
  const TSpeedButton* b = OutlookBar1->Item(group, index);
  SizePalettePlace place;
  const TPoint origin = ClientToScreen(TPoint(0, 0));
  place.main_left = origin.x;
  place.main_top = origin.y;
  place.main_width = Width;
  place.docked = parts_site_ != PartsSite::floating;
  if (place.docked) {
    const TPanel* bar = parts_site_ == PartsSite::left ? CoolBar1 : CoolBar2;
    place.container_left = bar->Left;
    place.container_top = bar->Top;
  } else {
    const TPoint at = PartsBoxForm->ClientToScreen(TPoint(0, 0));
    place.container_left = at.x;
    place.container_top = at.y;
  }
  place.box_left = Panel2->Left;
  place.box_top = Panel2->Top;
  place.bar_top = OutlookBar1->Top;
  place.button_left = b->Left;
  place.button_top = b->Top;
  place.second_group = group == 1;
  place.palette_width = width;
  PalettePoint at = size_palette_position(place);
  if (!place.docked) {
    // Both windows stay on top, so which one is above is the desktop's
    // choice: the palette keeps clear of the floating box.
    const int box_left = place.container_left, box_right = box_left + PartsBoxForm->ClientWidth;
    if (at.left < box_right && at.left + width > box_left)
      at.left = at.left + width / 2 < (box_left + box_right) / 2 ? box_left - width - 2 : box_right + 2;
  }
  // The strips are numbered by the families' order in the parts box.
  const auto& families = size_families();
  const auto family = std::find(families.begin(), families.end(), &part);
  if (family == families.end()) return;
  world->ports.forms->vessel_sizes(*world, static_cast<int>(family - families.begin()), at.left, at.top);
}

void TForm1::SpeedButton0Click(TObject*) {
  // A tube begun by its first click goes with the choice, leaving no undo
  // step: else the next tube chosen would end the old one at its first click.
  if (cancel_pending_tube(*world, editing)) {
    editing.snapshot_pending = 0;
    redraw();
  }
  clear_palette(*world);
  all_speedbutton_up();
}

void TForm1::all_speedbutton_up() {
  OutlookBar1->ReleaseAll();
  SpeedButton0->Down = false;
}

}  // namespace reactsim
