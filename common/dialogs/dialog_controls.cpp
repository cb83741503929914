/*
 * Builds dialog controls from a parent, a name and bounds, and implements two panel-based
 * controls: a tabbed page switcher and a colour patch that the keyboard can click. The builders
 * ask owner_of for the owner, create the control, then give it its parent and bounds, mostly
 * through place. In the page switcher, tab clicks and program calls both end in
 * SetActivePageIndex, which alone moves the active index and keeps page visibility and tab state
 * in step with it. Pages must come from AddPage, because tabs and pages are held in two vectors
 * matched by index.
 */
#include "common/dialogs/dialog_controls.h"

#include "platform/vcl/dialogs.h"
#include "platform/win/keys.h"

namespace common {

namespace {

// Pages start this far down, and PageHeight subtracts the same amount, so the strip and the pages
// cannot overlap.
constexpr int TAB_HEIGHT = 26;
constexpr int TAB_PADDING = 24;

// Returns the control with its own type, so a builder can create, place and return it in one
// expression. A null or empty name leaves Name untouched.
template <class C>
C* place(C* c, TWinControl* parent, const char* name, int left, int top, int width, int height) {
  c->Parent = parent;
  if (name && *name) c->Name = name;
  c->SetBounds(left, top, width, height);
  return c;
}

}  // namespace

// ---- PageControl ------------------------------------------------------------

PageControl::PageControl(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                         int height)
    : TPanel(owner) {
  place(this, parent, name, left, top, width, height);
  SetBevelOuter(bvNone);
}

// Creates the tab and its page together, so that both vectors grow by one and index i means the
// same page in each.
TPanel* PageControl::AddPage(const char* name, const char* caption) {
  auto* tab = new TSpeedButton(GetOwner());
  tab->Parent = this;
  tab->Caption = caption;
  // Speed buttons that share a parent and a nonzero group behave like radio buttons: pressing one
  // releases the others.
  tab->GroupIndex = 1;
  tab->Flat = false;
  // Read before either push_back, so it is the index the new page is about to get: with two pages
  // present, the third gets 2.
  const int index = PageCount();
  tab->OnClick = [this, index](TObject*) {
    // Clicking the tab that is already active stops here, so OnChange runs only when the page
    // really changes.
    if (index == active_) return;
    SetActivePageIndex(index);
    if (OnChange) OnChange(this);
  };
  tabs_.push_back(tab);

  auto* page = new TPanel(GetOwner());
  place(page, this, name, 0, TAB_HEIGHT, GetWidth(), GetHeight() - TAB_HEIGHT);
  page->SetBevelOuter(bvRaised);
  page->Visible = false;
  pages_.push_back(page);
  LayoutTabs();
  // Only the first page added finds active_ at -1 and is shown; later ones stay hidden until
  // chosen.
  if (active_ < 0) SetActivePageIndex(0);
  return page;
}

// Lays the visible tabs side by side from x = 2, estimating 7 pixels per unit of caption length. A
// caption of length 4 gets 4 * 7 + 24 = 52 pixels, so the next tab starts at 54. Hidden tabs take
// no room.
void PageControl::LayoutTabs() {
  int x = 2;
  for (TSpeedButton* tab : tabs_) {
    if (!tab->Visible) continue;
    const int w = static_cast<int>(tab->Caption().Length()) * 7 + TAB_PADDING;
    tab->SetBounds(x, 0, w, TAB_HEIGHT);
    x += w;
  }
}

// A panel that is not one of the pages matches nothing and leaves the current page showing.
void PageControl::SetActivePage(TPanel* page) {
  for (int i = 0; i < PageCount(); ++i)
    if (Page(i) == page) SetActivePageIndex(i);
}

void PageControl::SetActivePageIndex(int i) {
  // An index out of range is ignored, so -1 cannot be used to deselect every page.
  if (i < 0 || i >= PageCount()) return;
  active_ = i;
  for (int k = 0; k < PageCount(); ++k) {
    Page(k)->Visible = k == i;
    Tab(k)->Down = k == i;
  }
}

int PageControl::PageWidth() const { return GetWidth(); }
int PageControl::PageHeight() const { return GetHeight() - TAB_HEIGHT; }

// ---- ColourSwatch -----------------------------------------------------------

ColourSwatch::ColourSwatch(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                           int height)
    : TPanel(owner) {
  place(this, parent, name, left, top, width, height);
  SetBevelOuter(bvLowered);
  SetColor(clWhite);
  SetTabStop(true);
}

void ColourSwatch::DoKeyDown(unsigned short& key, TShiftState s) {
  TPanel::DoKeyDown(key, s);
  // The key is tested after the base class has had its turn, and only a plain Space counts,
  // without Shift, Ctrl or Alt.
  if (key != VK_SPACE || s != 0) return;
  // Zero marks the key as handled.
  key = 0;
  // The dialogs answer a press, a release or a click: the whole click, at the middle.
  const int x = GetWidth() / 2, y = GetHeight() / 2;
  DispatchMouseDown(mbLeft, 0, x, y);
  DispatchMouseUp(mbLeft, 0, x, y);
}

void FieldRow::SetVisible(bool v) const {
  // Each pointer may be null; make_field, for one, leaves unit null when the field has no unit
  // text.
  if (caption) caption->Visible = v;
  if (edit) edit->Visible = v;
  if (unit) unit->Visible = v;
}

// ---- builders -----------------------------------------------------------------

void set_up_dialog(TForm* form, const char* name, const char* caption, int width, int height) {
  form->Name = name;
  form->Caption = caption;
  form->Position = poScreenCenter;
  form->ClientWidth = width;
  form->ClientHeight = height;
  form->BorderStyle = bsDialog;
}

// The form is looked up at the time of the call, so a panel should already be on its form before
// controls are built on it; otherwise the panel becomes their owner.
TComponent* owner_of(TWinControl* parent) {
  TForm* f = parent->GetParentForm();
  return f ? static_cast<TComponent*>(f) : parent;
}

TLabel* make_label(TWinControl* parent, const char* caption, int left, int top) {
  auto* l = new TLabel(owner_of(parent));
  l->Parent = parent;
  l->Caption = caption;
  l->Left = left;
  l->Top = top;
  return l;
}

TEdit* make_edit(TWinControl* parent, const char* name, int left, int top, int width, int height) {
  return place(new TEdit(owner_of(parent)), parent, name, left, top, width, height);
}

// With left 8, caption width 70 and edit width 80, the edit starts at 78 and the unit label at 8 +
// 70 + 80 + 6 = 164.
FieldRow make_field(TWinControl* parent, const char* caption, const char* name, const char* unit, int left, int top,
                    int caption_width, int edit_width) {
  FieldRow row;
  row.caption = make_label(parent, caption, left, top + 4);
  row.edit = make_edit(parent, name, left + caption_width, top, edit_width, ROW_HEIGHT);
  if (unit && *unit) row.unit = make_label(parent, unit, left + caption_width + edit_width + 6, top + 4);
  return row;
}

TButton* make_button(TWinControl* parent, const char* name, const char* caption, int left, int top, int width,
                     int height) {
  auto* b = place(new TButton(owner_of(parent)), parent, name, left, top, width, height);
  b->Caption = caption;
  return b;
}

void focus_field(TEdit* edit) {
  // A disabled window cannot take the keyboard focus, so this test has to come first.
  if (!edit->Enabled) return;
  edit->SetFocus();
  edit->SelectAll();
}

TSpeedButton* make_speed_button(TWinControl* parent, const char* name, const char* caption, int left, int top,
                                int width, int height) {
  auto* b = new TSpeedButton(owner_of(parent));
  b->Parent = parent;
  if (name && *name) b->Name = name;
  if (caption && *caption) b->Caption = caption;
  b->SetBounds(left, top, width, height);
  return b;
}

TCheckBox* make_check(TWinControl* parent, const char* name, const char* caption, int left, int top, int width,
                      int height) {
  auto* c = place(new TCheckBox(owner_of(parent)), parent, name, left, top, width, height);
  c->Caption = caption;
  return c;
}

TRadioButton* make_radio(TWinControl* parent, const char* name, const char* caption, int left, int top, int width,
                         int height) {
  auto* r = place(new TRadioButton(owner_of(parent)), parent, name, left, top, width, height);
  r->Caption = caption;
  return r;
}

TComboBox* make_combo(TWinControl* parent, const char* name, int left, int top, int width, TComboBoxStyle style,
                      int height) {
  auto* c = place(new TComboBox(owner_of(parent)), parent, name, left, top, width, height);
  c->Style = style;
  return c;
}

TComboBox* make_list(TWinControl* parent, const char* name, std::initializer_list<const char*> items, int left, int top,
                     int width) {
  // No item is selected here; the caller sets ItemIndex if the list should open with a choice.
  auto* c = make_combo(parent, name, left, top, width, csDropDownList, ROW_HEIGHT);
  for (const char* item : items) c->Items->Add(item);
  return c;
}

TGroupBox* make_group(TWinControl* parent, const char* name, const char* caption, int left, int top, int width,
                      int height) {
  auto* g = place(new TGroupBox(owner_of(parent)), parent, name, left, top, width, height);
  g->Caption = caption;
  return g;
}

TTrackBar* make_slider(TWinControl* parent, const char* name, int left, int top, int width, int min, int max,
                       int position, int height) {
  auto* t = place(new TTrackBar(owner_of(parent)), parent, name, left, top, width, height);
  // The range is set before the position, which would otherwise be limited to the range the track
  // bar had on creation.
  t->Min = min;
  t->Max = max;
  t->Position = position;
  return t;
}

TImage* make_image(TWinControl* parent, const char* name, int left, int top, int width, int height) {
  return place(new TImage(owner_of(parent)), parent, name, left, top, width, height);
}

PageControl* make_page_control(TWinControl* parent, const char* name, int left, int top, int width, int height) {
  // The constructor calls place itself, so the parent, name and bounds are simply passed on.
  return new PageControl(owner_of(parent), parent, name, left, top, width, height);
}

ColourSwatch* make_swatch(TWinControl* parent, const char* name, int left, int top, int width, int height) {
  auto* s = new ColourSwatch(owner_of(parent), parent, name, left, top, width, height);
  s->Cursor = crHandPoint;
  return s;
}

bool choose_colour(TComponent* owner, TColor start, TColor& chosen) {
  // The dialog lives on the stack and is gone when the function returns; on cancel `chosen` keeps
  // the value the caller gave it.
  TColorDialog dlg(owner);
  dlg.Color = start;
  if (!dlg.Execute()) return false;
  chosen = dlg.Color;
  return true;
}

}  // namespace common
