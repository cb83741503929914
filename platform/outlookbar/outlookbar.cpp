/*
 * Works out where an outlook bar's headers, items and scroll arrows go, and moves the controls
 * there. LayoutOutlookBar is plain geometry; Relayout gives it the open group's button sizes,
 * keeps the scroll row it returns and places the controls. Items of a group that was never opened
 * wait as descriptions until MakeItems turns them into controls. Only the open group's scroll row
 * is live, in top_row_; the others keep theirs in their Group.
 */
#include "platform/outlookbar/outlookbar.h"

#include <algorithm>
#include <utility>

OutlookBarLayout LayoutOutlookBar(int width, int height, int groups, int open_group, const std::vector<TPoint>& sizes,
                                  int top_row, const OutlookBarMetrics& m) {
  OutlookBarLayout l;
  width = std::max(width, 0);
  height = std::max(height, 0);
  const int hh = std::max(m.header_height, 0);
  // With no groups this gives -1, and the page then fills the whole bar.
  if (open_group < 0 || open_group >= groups) open_group = groups - 1;
  for (int g = 0; g < groups; ++g) {
    // Headers up to the open one stack from the top, the rest from the bottom. With height 300,
    // four 20-pixel headers and group 1 open, the tops are 0, 20, 260 and 280, and the page runs
    // from 40 to 260.
    const int top = g <= open_group ? g * hh : height - (groups - g) * hh;
    l.headers.push_back(Rect(0, top, width, top + hh));
  }
  const int page_top = (open_group + 1) * hh;
  // In a bar too short for its headers the page shrinks to zero height instead of turning
  // negative.
  const int page_bottom = std::max(page_top, height - (groups - 1 - open_group) * hh);
  l.page = Rect(0, page_top, width, page_bottom);
  const int page_h = page_bottom - page_top;
  const int cell = std::max(m.cell_width, 1);
  l.columns = std::max(1, width / cell);
  const int n = static_cast<int>(sizes.size());
  // Rounds up: a width of 200 with 64-pixel cells gives 3 columns, so 7 items take 3 rows.
  l.rows = (n + l.columns - 1) / l.columns;
  std::vector<int> row_h(static_cast<std::size_t>(l.rows), 0);
  for (int i = 0; i < n; ++i) {
    // A row is as high as its tallest item. With the default metrics a 30-pixel button needs 4 +
    // 30 + 14 + 4 = 52.
    const int h = m.gap + std::max(sizes[static_cast<std::size_t>(i)].y, 0) + m.caption_height + m.gap;
    row_h[static_cast<std::size_t>(i / l.columns)] = std::max(row_h[static_cast<std::size_t>(i / l.columns)], h);
  }
  // The rows from `first` that fit in the page (at least one).
  auto fitting = [&](int first) {
    int used = 0, count = 0;
    for (int r = first; r < l.rows; ++r) {
      used += row_h[static_cast<std::size_t>(r)];
      // The first row counts even when it is taller than the page; otherwise nothing would be
      // shown and scrolling could not get past it.
      if (used > page_h && count > 0) break;
      ++count;
    }
    return count;
  };
  // A row past the end becomes the last one, and the loop below then walks back as long as the
  // page has room. With five 52-pixel rows and a 220-pixel page, which holds four, a request for
  // row 9 becomes 4 and ends at 1.
  top_row = std::clamp(top_row, 0, std::max(l.rows - 1, 0));
  // No empty space below the last row while earlier rows are scrolled out.
  while (top_row > 0 && top_row + fitting(top_row) >= l.rows && fitting(top_row - 1) >= l.rows - top_row + 1) --top_row;
  l.top_row = top_row;
  const int shown = l.rows ? fitting(top_row) : 0;
  l.can_scroll_up = top_row > 0;
  l.can_scroll_down = top_row + shown < l.rows;
  const int left = (width - l.columns * cell) / 2;
  // -1 marks a row that is not shown; 0 is a real position, that of the first visible row.
  std::vector<int> row_top(static_cast<std::size_t>(l.rows), -1);
  for (int r = top_row, y = 0; r < top_row + shown; ++r) {
    row_top[static_cast<std::size_t>(r)] = y;
    y += row_h[static_cast<std::size_t>(r)];
  }
  for (int i = 0; i < n; ++i) {
    const int r = i / l.columns, c = i % l.columns;
    const int y = row_top[static_cast<std::size_t>(r)];
    if (y < 0) {
      // Hidden items still get entries, because Relayout pairs buttons[i] and captions[i] with the
      // group's item i.
      l.buttons.push_back(TRect());
      l.captions.push_back(TRect());
      continue;
    }
    const TPoint s = sizes[static_cast<std::size_t>(i)];
    const int x = left + c * cell;
    const int bx = x + (cell - s.x) / 2, by = y + m.gap;
    l.buttons.push_back(Rect(bx, by, bx + s.x, by + s.y));
    l.captions.push_back(m.caption_height > 0 ? Rect(x, by + s.y, x + cell, by + s.y + m.caption_height) : TRect());
  }
  return l;
}

namespace {
bool Empty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }
// An empty rectangle hides the control but leaves its bounds alone. Relayout reads item sizes back
// from the buttons, so giving a scrolled-out button empty bounds would lose its size for good.
void Place(TControl* c, const TRect& r) {
  c->SetVisible(!Empty(r));
  if (!Empty(r)) c->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}
}  // namespace

TdxfOutlookBar::TdxfOutlookBar(TComponent* owner) : TPanel(owner) {
  SetBevelOuter(bvNone);
  SetText("");
  up_ = new TSpeedButton(this);
  up_->SetParent(this);
  up_->SetText("▲");
  up_->SetVisible(false);
  up_->OnClick = [this](TObject*) { ScrollBy(-1); };
  down_ = new TSpeedButton(this);
  down_->SetParent(this);
  down_->SetText("▼");
  down_->SetVisible(false);
  down_->OnClick = [this](TObject*) { ScrollBy(1); };
}

TdxfOutlookBar::~TdxfOutlookBar() = default;

int TdxfOutlookBar::AddGroup(const AnsiString& caption) {
  const int g = GroupCount();
  Group group;
  group.header = new TSpeedButton(this);
  group.header->SetParent(this);
  group.header->SetText(caption);
  // Captures the index and not a Group pointer, since groups_ may move its elements as it grows.
  // Groups are not removed, so the index stays right.
  group.header->OnClick = [this, g](TObject*) { SetActiveGroup(g); };
  group.page = new TPanel(this);
  group.page->SetParent(this);
  group.page->SetBevelOuter(bvNone);
  group.page->SetText("");
  group.page->SetVisible(false);
  group.page->OnMouseWheel = [this](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    ScrollBy(delta > 0 ? -1 : 1);
    handled = true;
  };
  group.none = new TSpeedButton(this);
  // It shares the page and group index 1 with the items, which puts it in their radio group. Speed
  // buttons group within one parent, so the same index on another page does not interfere.
  group.none->SetParent(group.page);
  group.none->SetGroupIndex(1);
  group.none->SetVisible(false);
  group.opened = active_ < 0;
  groups_.push_back(std::move(group));
  if (active_ < 0) {
    active_ = g;
    top_row_ = 0;
  }
  if (updating_ == 0) Relayout();
  return g;
}

int TdxfOutlookBar::AddItem(int group, const AnsiString& caption, const AnsiString& hint, const TBitmap* picture,
                            int width, int height) {
  if (group < 0 || group >= GroupCount()) return -1;
  Group& g = groups_[static_cast<std::size_t>(group)];
  // A size of at least 1 keeps the item's rectangle from being empty, which Place would take as
  // hidden.
  ItemToMake item{caption, hint, nullptr, std::max(width, 1), std::max(height, 1)};
  if (picture && !picture->Empty()) {
    item.picture = std::make_unique<TBitmap>();
    item.picture->Assign(picture);
  }
  // Counts waiting items too, so the index returned now is the one the item has once it is made.
  const int index = ItemCount(group);
  if (!g.opened) {
    g.to_make.push_back(std::move(item));
    return index;
  }
  MakeItem(group, item);
  if (group == active_ && updating_ == 0) Relayout();
  return index;
}

void TdxfOutlookBar::MakeItem(int group, const ItemToMake& item) {
  Group& g = groups_[static_cast<std::size_t>(group)];
  const int index = static_cast<int>(g.items.size());
  auto* b = new TSpeedButton(this);
  b->SetParent(g.page);
  b->SetGroupIndex(1);
  // SetGroupAllowAllUp may have run before this button existed; the invisible button carries the
  // setting over.
  b->SetAllowAllUp(g.none->GetAllowAllUp());
  b->SetFlat(true);
  b->SetHint(item.hint);
  b->SetShowHint(true);
  b->SetBounds(0, 0, item.width, item.height);
  if (item.picture) {
    b->Glyph->Assign(item.picture.get());
    b->GlyphChanged();
  }
  // The handlers test the bar's callbacks when the event comes, so those may be assigned after the
  // items are made.
  b->OnMouseDown = [this, group, index](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
    if (OnItemMouseDown) OnItemMouseDown(this, group, index, button, shift, x, y);
  };
  b->OnClick = [this, group, index](TObject*) {
    if (OnItemClick) OnItemClick(this, group, index);
  };
  auto* l = new TLabel(this);
  l->SetParent(g.page);
  l->SetAutoSize(false);
  l->SetAlignment(taCenter);
  l->SetTransparent(true);
  l->SetText(item.caption);
  l->SetHint(item.hint);
  l->SetShowHint(true);
  // The caption belongs to its button: a press or click on it is the button's.
  l->OnMouseDown = b->OnMouseDown;
  l->OnClick = [b](TObject*) { b->Click(); };
  g.items.push_back(b);
  g.captions.push_back(l);
  // Runs after both controls are stored, so the handler can already fetch them through Item and
  // ItemCaption.
  if (OnItemMade) OnItemMade(this, group, index, b);
}

void TdxfOutlookBar::MakeItems(int group) const {
  if (group < 0 || group >= GroupCount()) return;
  auto* self = const_cast<TdxfOutlookBar*>(this);
  Group& g = self->groups_[static_cast<std::size_t>(group)];
  if (g.opened) return;
  // Set before the loop, so an OnItemMade handler that asks for an item does not start a second
  // pass. Until the loop ends, ItemCount covers only the items made so far.
  g.opened = true;
  std::vector<ItemToMake> waiting;
  waiting.swap(g.to_make);
  for (const ItemToMake& item : waiting) self->MakeItem(group, item);
}

int TdxfOutlookBar::ItemCount(int group) const {
  if (group < 0 || group >= GroupCount()) return 0;
  const Group& g = groups_[static_cast<std::size_t>(group)];
  return static_cast<int>(g.items.size() + g.to_make.size());
}

TSpeedButton* TdxfOutlookBar::Header(int group) const {
  return group >= 0 && group < GroupCount() ? groups_[static_cast<std::size_t>(group)].header : nullptr;
}

TSpeedButton* TdxfOutlookBar::Item(int group, int index) const {
  if (index < 0 || index >= ItemCount(group)) return nullptr;
  MakeItems(group);
  return groups_[static_cast<std::size_t>(group)].items[static_cast<std::size_t>(index)];
}

TLabel* TdxfOutlookBar::ItemCaption(int group, int index) const {
  if (index < 0 || index >= ItemCount(group)) return nullptr;
  MakeItems(group);
  return groups_[static_cast<std::size_t>(group)].captions[static_cast<std::size_t>(index)];
}

void TdxfOutlookBar::SetActiveGroup(int group) {
  if (group < 0 || group >= GroupCount() || group == active_) return;
  // Saves the scroll row of the group being left, so that it reopens where it was.
  if (active_ >= 0) groups_[static_cast<std::size_t>(active_)].top_row = top_row_;
  active_ = group;
  top_row_ = groups_[static_cast<std::size_t>(group)].top_row;
  // Must come before Relayout, which takes the sizes from the finished buttons.
  MakeItems(group);
  Relayout();
  if (OnGroupChange) OnGroupChange(this, group);
}

void TdxfOutlookBar::SetGroupAllowAllUp(int group, bool v) {
  if (group < 0 || group >= GroupCount()) return;
  // Setting it on one button sets it on its whole radio group.
  groups_[static_cast<std::size_t>(group)].none->SetAllowAllUp(v);
}

int TdxfOutlookBar::DownIndex(int group) const {
  // Items not made yet were never pressed.
  if (group < 0 || group >= GroupCount() || !groups_[static_cast<std::size_t>(group)].opened) return -1;
  for (int i = 0; i < ItemCount(group); ++i)
    if (Item(group, i)->GetDown()) return i;
  return -1;
}

void TdxfOutlookBar::ReleaseAll(int group) {
  if (group < 0 || group >= GroupCount()) return;
  const Group& g = groups_[static_cast<std::size_t>(group)];
  // Without AllowAllUp one button of the group has to be down, so the invisible one stays pressed.
  // DownIndex looks at the items alone and gives -1.
  g.none->SetDown(true);
  // With every item allowed up the invisible one need not stay down.
  if (g.none->GetAllowAllUp()) g.none->SetDown(false);
}

void TdxfOutlookBar::ReleaseAll() {
  for (int g = 0; g < GroupCount(); ++g) ReleaseAll(g);
}

void TdxfOutlookBar::ScrollBy(int rows) {
  top_row_ = std::max(0, top_row_ + rows);
  Relayout();  // clamps to the rows there are
}

void TdxfOutlookBar::DispatchResize() {
  Relayout();
  TPanel::DispatchResize();
}

void TdxfOutlookBar::EndUpdate() {
  // Pairs may nest; only the outermost end lays out, and an end without a begin does nothing.
  if (updating_ > 0 && --updating_ == 0) Relayout();
}

void TdxfOutlookBar::Relayout() {
  std::vector<TPoint> sizes;
  if (active_ >= 0)
    for (TSpeedButton* b : groups_[static_cast<std::size_t>(active_)].items)
      sizes.push_back(TPoint(b->GetWidth(), b->GetHeight()));
  layout_ = LayoutOutlookBar(GetClientWidth(), GetClientHeight(), GroupCount(), active_, sizes, top_row_, Metrics);
  // Keeps the clamped row. Otherwise scrolling past the end would add up, and as many steps back
  // would pass before anything moved.
  top_row_ = layout_.top_row;
  for (int g = 0; g < GroupCount(); ++g) {
    Group& group = groups_[static_cast<std::size_t>(g)];
    Place(group.header, layout_.headers[static_cast<std::size_t>(g)]);
    const bool open = g == active_;
    group.page->SetVisible(open && !Empty(layout_.page));
    if (!open) continue;
    const TRect& p = layout_.page;
    if (!Empty(p)) group.page->SetBounds(p.Left, p.Top, p.Right - p.Left, p.Bottom - p.Top);
    for (std::size_t i = 0; i < group.items.size(); ++i) {
      Place(group.items[i], layout_.buttons[i]);
      Place(group.captions[i], layout_.captions[i]);
    }
  }
  const TRect& p = layout_.page;
  up_->SetVisible(layout_.can_scroll_up);
  down_->SetVisible(layout_.can_scroll_down);
  up_->SetBounds(p.Right - 18, p.Top + 2, 16, 16);
  // In a very short page the arrow stops at the page top and does not climb over the header.
  down_->SetBounds(p.Right - 18, std::max(p.Top, p.Bottom - 18), 16, 16);
  // The arrows are siblings of the pages, which are made later and would otherwise cover them.
  up_->BringToFront();
  down_->BringToFront();
}
