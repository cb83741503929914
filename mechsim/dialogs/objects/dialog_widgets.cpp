/*
 * Creates and places the controls that dialogs are assembled from. Most builders go through place,
 * which sets parent, name and bounds alike. PageControl keeps its tabs and pages in two lists with
 * matching indices: AddPage extends both, and SetActivePageIndex is where the active index, the
 * visible page and the pressed tab change together.
 */
#include "mechsim/dialogs/objects/dialog_widgets.h"

namespace mechsim {

namespace {

constexpr int TAB_HEIGHT = 26;
constexpr int TAB_PADDING = 24;

// Returns the control with its own type, so a builder can create, place and go on setting it up. A
// null or empty name leaves Name untouched.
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

TPanel* PageControl::AddPage(const char* name, const char* caption) {
  // Tabs and pages are owned by the page control's owner and only parented here.
  auto* tab = new TSpeedButton(GetOwner());
  tab->Parent = this;
  tab->Caption = caption;
  // Speed buttons sharing a parent and a nonzero group release one another, so one tab is down at
  // a time.
  tab->GroupIndex = 1;
  tab->Flat = false;
  // Taken before the lists grow, so the count is the new page's own index.
  const int index = PageCount();
  tab->OnClick = [this, index](TObject*) {
    // A click on the active tab changes nothing. OnChange runs only from this handler, after the
    // switch, so its receiver already sees the new page as active.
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
  // Only the first page added is shown at once; later ones stay hidden until chosen.
  if (active_ < 0) SetActivePageIndex(0);
  return page;
}

void PageControl::LayoutTabs() {
  int x = 2;
  for (TSpeedButton* tab : tabs_) {
    if (!tab->Visible) continue;
    // The width is estimated from the caption's length: a length of 4 gives 4 x 7 + 24 = 52.
    // Hidden tabs were skipped above and take no room.
    const int w = static_cast<int>(tab->Caption().Length()) * 7 + TAB_PADDING;
    tab->SetBounds(x, 0, w, TAB_HEIGHT);
    x += w;
  }
}

// A panel that is not one of the pages leaves the active page as it is.
void PageControl::SetActivePage(TPanel* page) {
  for (int i = 0; i < PageCount(); ++i)
    if (Page(i) == page) SetActivePageIndex(i);
}

void PageControl::SetActivePageIndex(int i) {
  // An index outside the list is ignored, so a control without pages keeps active_ at -1.
  if (i < 0 || i >= PageCount()) return;
  active_ = i;
  for (int k = 0; k < PageCount(); ++k) {
    Page(k)->Visible = k == i;
    Tab(k)->Down = k == i;
  }
}

int PageControl::PageWidth() const { return GetWidth(); }
// The tab row takes 26 off the height: a control 300 high leaves 274 for its pages.
int PageControl::PageHeight() const { return GetHeight() - TAB_HEIGHT; }

// ---- ColourSwatch -----------------------------------------------------------

ColourSwatch::ColourSwatch(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                           int height)
    : TPanel(owner) {
  place(this, parent, name, left, top, width, height);
  SetBevelOuter(bvLowered);
  SetColor(clWhite);
}

// ---- builders -----------------------------------------------------------------

void FieldRow::SetVisible(bool v) const {
  // Any part may be null; make_field makes no unit label when the unit is null or empty.
  if (caption) caption->Visible = v;
  if (edit) edit->Visible = v;
  if (unit) unit->Visible = v;
}

TLabel* make_label(TComponent* owner, TWinControl* parent, const char* caption, int left, int top) {
  auto* l = new TLabel(owner);
  l->Parent = parent;
  l->Caption = caption;
  l->Left = left;
  l->Top = top;
  return l;
}

TEdit* make_edit(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width) {
  return place(new TEdit(owner), parent, name, left, top, width, ROW_HEIGHT);
}

FieldRow make_field(TComponent* owner, TWinControl* parent, const char* caption, const char* name, const char* unit,
                    int left, int top, int caption_width, int edit_width) {
  FieldRow row;
  // Labels sit 4 lower than the edit to line up with its text. With left 10, caption width 80 and
  // edit width 60, the edit starts at 90 and the unit at 156.
  row.caption = make_label(owner, parent, caption, left, top + 4);
  row.edit = make_edit(owner, parent, name, left + caption_width, top, edit_width);
  if (unit && *unit) row.unit = make_label(owner, parent, unit, left + caption_width + edit_width + 6, top + 4);
  return row;
}

TGroupBox* make_group(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                      int width, int height) {
  auto* g = place(new TGroupBox(owner), parent, name, left, top, width, height);
  g->Caption = caption;
  return g;
}

TComboBox* make_list(TComponent* owner, TWinControl* parent, const char* name, std::initializer_list<const char*> items,
                     int left, int top, int width) {
  auto* c = place(new TComboBox(owner), parent, name, left, top, width, ROW_HEIGHT);
  // The user can pick an item but not type one. Items keep the order given, and none is selected
  // here.
  c->Style = csDropDownList;
  for (const char* item : items) c->Items->Add(item);
  return c;
}

TCheckBox* make_check(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                      int width) {
  auto* c = place(new TCheckBox(owner), parent, name, left, top, width, ROW_HEIGHT - 2);
  c->Caption = caption;
  return c;
}

TRadioButton* make_radio(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left,
                         int top, int width) {
  auto* r = place(new TRadioButton(owner), parent, name, left, top, width, ROW_HEIGHT - 2);
  r->Caption = caption;
  return r;
}

TTrackBar* make_slider(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int min,
                       int max, int position) {
  auto* t = place(new TTrackBar(owner), parent, name, left, top, width, ROW_HEIGHT + 4);
  // The range is set before the position, because a track bar holds its position within the range
  // it has at that moment.
  t->Min = min;
  t->Max = max;
  t->Position = position;
  return t;
}

TButton* make_button(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                     int width) {
  auto* b = place(new TButton(owner), parent, name, left, top, width, 28);
  b->Caption = caption;
  return b;
}

}  // namespace mechsim
