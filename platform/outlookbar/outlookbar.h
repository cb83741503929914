#pragma once
// An outlook-style bar: a stack of group headers; the open group shows its
// items under its header, the headers of the groups after it sit at the
// bottom. Each item is a speed button with a picture and a caption under it;
// the items of a group form one radio group (one stays down), and each group
// holds an invisible item that is pressed to release all the others. When the
// open group's items do not fit, two arrows scroll it row by row.
#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/graphics.h"

// Where everything of the bar goes, from the bar's size and its items' sizes
// (plain geometry, so it is the same with or without a display).
struct OutlookBarLayout {
  std::vector<TRect> headers;   // in bar coordinates, one per group
  TRect page;                   // the open group's item area, bar coordinates
  std::vector<TRect> buttons;   // the open group's items, page coordinates;
  std::vector<TRect> captions;  // empty rectangles for rows scrolled out
  int columns = 1, rows = 0, top_row = 0;
  bool can_scroll_up = false, can_scroll_down = false;
};

struct OutlookBarMetrics {
  int header_height = 20;
  int cell_width = 64;      // one column of items
  int caption_height = 14;  // 0: no captions
  int gap = 4;              // above each button and below each caption
};

// `sizes` are the open group's item sizes (width in x, height in y);
// `top_row` is clamped to the rows that can be scrolled to.
OutlookBarLayout LayoutOutlookBar(int width, int height, int groups, int open_group, const std::vector<TPoint>& sizes,
                                  int top_row, const OutlookBarMetrics& m);

class TdxfOutlookBar : public TPanel {
public:
  explicit TdxfOutlookBar(TComponent* owner);
  ~TdxfOutlookBar() override;

  // A new group, closed unless it is the first; returns its index.
  int AddGroup(const AnsiString& caption);
  // A new item of `group`: a `width` x `height` button showing `picture`
  // (a copy; null for none) and `hint`, with `caption` below it. Returns its
  // index in the group, -1 for no such group. The button and its caption of
  // a group never opened yet are made when it first opens or one of them is
  // asked for (Item, ItemCaption), each then handed to OnItemMade.
  int AddItem(int group, const AnsiString& caption, const AnsiString& hint, const TBitmap* picture, int width = 30,
              int height = 30);

  int GroupCount() const { return static_cast<int>(groups_.size()); }
  int ItemCount(int group) const;
  TSpeedButton* Header(int group) const;
  TSpeedButton* Item(int group, int index) const;
  TLabel* ItemCaption(int group, int index) const;

  int GetActiveGroup() const { return active_; }
  // Opens `group` (out of range: nothing changes) and runs OnGroupChange when
  // it was not open.
  void SetActiveGroup(int group);
  VCL_PROP(TdxfOutlookBar, int, ActiveGroup);

  // Whether every item of the group may be up (a second click releases).
  void SetGroupAllowAllUp(int group, bool v);
  // The item that is down, -1 when none.
  int DownIndex(int group) const;
  // Presses the group's invisible item, releasing every item of it.
  void ReleaseAll(int group);
  void ReleaseAll();

  // Scrolling of the open group, in rows.
  int TopRow() const { return top_row_; }
  void ScrollBy(int rows);
  const OutlookBarLayout& Layout() const { return layout_; }
  OutlookBarMetrics Metrics;
  // Applies Metrics and the current size.
  void Relayout();
  // Groups and items added between these two are laid out once, at the end.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  std::function<void(TdxfOutlookBar* sender, int group)> OnGroupChange;
  // An item's button made, at its AddItem or later (above); set before the
  // items are added.
  std::function<void(TdxfOutlookBar* sender, int group, int index, TSpeedButton* item)> OnItemMade;
  // A click on an item, after its radio group latched.
  std::function<void(TdxfOutlookBar* sender, int group, int index)> OnItemClick;
  // A mouse press on an item (before its click).
  std::function<void(TdxfOutlookBar* sender, int group, int index, TMouseButton button, TShiftState shift, int x,
                     int y)>
      OnItemMouseDown;

  void DispatchResize() override;

private:
  struct ItemToMake {
    AnsiString caption, hint;
    std::unique_ptr<TBitmap> picture;  // null for none
    int width = 30, height = 30;
  };
  struct Group {
    TSpeedButton* header = nullptr;
    TPanel* page = nullptr;
    TSpeedButton* none = nullptr;  // the invisible item
    std::vector<TSpeedButton*> items;
    std::vector<TLabel*> captions;
    // Items of a group not yet opened, in order after `items`: a window
    // showing one group of many makes the others' controls only if asked.
    std::vector<ItemToMake> to_make;
    bool opened = false;
    int top_row = 0;
  };
  void MakeItem(int group, const ItemToMake& item);
  // Makes the group's waiting items; the bar's items as seen from outside
  // do not change, so it is allowed where the bar is only read.
  void MakeItems(int group) const;
  std::vector<Group> groups_;
  int active_ = -1;
  int top_row_ = 0;
  int updating_ = 0;
  TSpeedButton *up_ = nullptr, *down_ = nullptr;
  OutlookBarLayout layout_;
};
