// Where the tool bar and the parts box stand: the bar docked at the top or
// the bottom edge of the window, the box at the left or the right edge, or
// either floating in a window of its own; chosen from their menus or by
// dragging them by their handles (the bar's grip, the top of the box).
#include "reactsim/mainwindow/main_form.h"

namespace reactsim {

namespace {

// A raised handle that is dragged to dock or float what it stands on.
TPanel* NewGrip(TForm* owner, TWinControl* parent, const char* name, const char* hint, TCursor cursor, TRect at) {
  auto* grip = new TPanel(owner);
  grip->Name = name;
  grip->Parent = parent;
  grip->BevelOuter = bvRaised;
  grip->Caption = "";
  grip->Hint = hint;
  grip->ShowHint = true;
  grip->Cursor = cursor;
  grip->SetBounds(at.Left, at.Top, at.Right - at.Left, at.Bottom - at.Top);
  return grip;
}

}  // namespace

void TForm1::BuildToolGrip() {
  ToolGrip = NewGrip(this, Tool, "ToolGrip", "拖动工具栏", crSizeAll, TRect(0, 0, 8, 38));
  tool_drag_.attach(ToolGrip, [this](TPoint screen, TPoint grab) { drop_tool_bar(screen, grab); });
}

void TForm1::BuildPartsBoxDrag() {
  // The grip beside the arrow, at the top right of the box.
  SpeedButton0->SetBounds(2, 2, 114, 22);
  PartsGrip = NewGrip(this, Panel_arrow, "PartsGrip", "拖动器件箱", crHandPoint, TRect(118, 2, 132, 24));
  PartsGrip->PopupMenu = PopupMenu_parts;
  parts_drag_.attach(PartsGrip, [this](TPoint screen, TPoint grab) { drop_parts_box(screen, grab); });
}

TForm1::PartsSite TForm1::parts_drop_site(TPoint screen) const {
  const TPoint p = ScreenToClient(screen);
  if (p.y < 0 || p.y >= ClientHeight) return PartsSite::floating;
  const int band = CoolBar1->Width;
  if (p.x >= -band / 2 && p.x < band) return PartsSite::left;
  if (p.x >= ClientWidth - band && p.x < ClientWidth + band / 2) return PartsSite::right;
  return PartsSite::floating;
}

void TForm1::drop_parts_box(TPoint screen, TPoint grab) {
  const PartsSite site = parts_drop_site(screen);
  dock_parts_box(site);
  if (site != PartsSite::floating || !PartsBoxForm) return;
  // The floating box's top lands under the pointer where it was held.
  const TPoint top = PartsGrip->ClientToScreen(TPoint(0, 0));
  PartsBoxForm->SetBounds(PartsBoxForm->Left + screen.x - grab.x - top.x, PartsBoxForm->Top + screen.y - grab.y - top.y,
                          PartsBoxForm->Width, PartsBoxForm->Height);
}

TForm1::ToolSite TForm1::tool_drop_site(TPoint screen) const {
  const TPoint p = ScreenToClient(screen);
  if (p.x < 0 || p.x >= ClientWidth) return ToolSite::floating;
  const int band = ControlBar1->Height;
  // The top edge: where the bar stands when docked there, or the band of
  // its height at the top of the window.
  if (p.y >= -band / 2 && p.y < band) return ToolSite::top;
  // The bottom edge: the band of the bar's height above the status bar.
  const int bottom = StatusBar1->Visible ? StatusBar1->Top : ClientHeight;
  if (p.y >= bottom - band && p.y < ClientHeight) return ToolSite::bottom;
  return ToolSite::floating;
}

void TForm1::drop_tool_bar(TPoint screen, TPoint grab) {
  const ToolSite site = tool_drop_site(screen);
  dock_tool_bar(site);
  if (site != ToolSite::floating || !ToolBarForm) return;
  // The floating bar's grip lands under the pointer.
  const TPoint grip = ToolGrip->ClientToScreen(TPoint(0, 0));
  const TPoint frame(ToolBarForm->Left, ToolBarForm->Top);
  ToolBarForm->SetBounds(frame.x + screen.x - grab.x - grip.x, frame.y + screen.y - grab.y - grip.y, ToolBarForm->Width,
                         ToolBarForm->Height);
}

void TForm1::BuildToolBarDocking() {
  ControlBar2 = new TPanel(this);
  ControlBar2->Name = "ControlBar2";
  ControlBar2->Parent = this;
  ControlBar2->Align = alBottom;
  ControlBar2->BevelOuter = bvNone;
  ControlBar2->Caption = "";
  ControlBar2->Height = ControlBar1->Height;
  ControlBar2->Visible = false;
  PopupMenu_tool = new TPopupMenu(this);
  PopupMenu_tool->Name = "PopupMenu_tool";
  NewItem(PopupMenu_tool->Items, "停靠在上边", {}, 0, "N_tool_top")->OnClick = [this](TObject*) {
    dock_tool_bar(ToolSite::top);
  };
  NewItem(PopupMenu_tool->Items, "停靠在下边", {}, 0, "N_tool_bottom")->OnClick = [this](TObject*) {
    dock_tool_bar(ToolSite::bottom);
  };
  NewItem(PopupMenu_tool->Items, "浮动", {}, 0, "N_tool_float")->OnClick = [this](TObject*) {
    dock_tool_bar(ToolSite::floating);
  };
  // A right click on the bar beside its buttons docks or floats it.
  for (TControl* c : {static_cast<TControl*>(ControlBar1), static_cast<TControl*>(ControlBar2),
                      static_cast<TControl*>(Tool), static_cast<TControl*>(ToolGrip)})
    c->PopupMenu = PopupMenu_tool;
}

TWinControl* TForm1::tool_host() const {
  switch (tool_site_) {
    case ToolSite::top: return ControlBar1;
    case ToolSite::bottom: return ControlBar2;
    case ToolSite::floating: return ToolBarForm;
  }
  return ControlBar1;
}

bool TForm1::tool_bar_visible() const { return tool_host()->Visible; }

void TForm1::set_tool_bar_visible(bool v) {
  tool_host()->Visible = v;
  ScrollBox1Resize(nullptr);  // the bench takes what the bar left or took
}

void TForm1::dock_tool_bar(ToolSite site) {
  if (site == tool_site_) return;
  const bool shown = tool_bar_visible();
  set_tool_bar_visible(false);
  if (site == ToolSite::floating && !ToolBarForm) {
    ToolBarForm = new TForm(this);
    ToolBarForm->Name = "ToolBarForm";
    ToolBarForm->BorderStyle = bsToolWindow;
    ToolBarForm->FormStyle = fsStayOnTop;
    ToolBarForm->Caption = "工具栏";
    const TPoint origin = ClientToScreen(TPoint(0, 0));
    int width = 0;
    for (int i = 0; i < Tool->GetControlCount(); ++i) width += Tool->Controls(i)->Width;
    ToolBarForm->SetBounds(origin.x + 80, origin.y + 80, width + 8, ControlBar1->Height + 4);
  }
  tool_site_ = site;
  Tool->Parent = tool_host();
  Tool->Align = alClient;
  set_tool_bar_visible(shown);
}

}  // namespace reactsim
