#pragma once
// A page control: a row of tabs along its top, one page (TTabSheet) shown
// below them at a time. A sheet joins a control through its PageControl, in
// the order the sheets join; controls parented on a sheet show with it.
#include <vector>

#include "platform/vcl/controls.h"

class TPageControl;

class TTabSheet : public TWinControl {
public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;
  // The tab's caption.
  AnsiString GetText() const override { return caption_; }
  void SetText(AnsiString v) override;
  TPageControl* GetPageControl() const { return control_; }
  // Joins the control as its last page (null: leaves it); the control is
  // also the sheet's Parent.
  void SetPageControl(TPageControl* pc);
  VCL_PROP(TTabSheet, TPageControl*, PageControl);
  // The sheet's place among the control's pages, -1 on none.
  int GetPageIndex() const;
  VCL_RO_PROP(TTabSheet, int, PageIndex);

protected:
  void AttachToParent() override;

private:
  friend class TPageControl;
  TPageControl* control_ = nullptr;
  AnsiString caption_;
};

class TPageControl : public TWinControl {
public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;
  int GetPageCount() const { return int(pages_.size()); }
  VCL_RO_PROP(TPageControl, int, PageCount);
  // Page i, or null.
  TTabSheet* Pages(int i) const;
  // The page shown (the first one to join until another is chosen); null
  // without pages. Set by the program, OnChange does not run.
  TTabSheet* GetActivePage() const;
  void SetActivePage(TTabSheet* page);
  int GetActivePageIndex() const;
  void SetActivePageIndex(int i);
  VCL_PROP(TPageControl, TTabSheet*, ActivePage);
  VCL_PROP(TPageControl, int, ActivePageIndex);
  // The user chose another tab.
  TNotifyEvent OnChange;

  // The toolkit's tab i was chosen by the user.
  void DispatchTabChosen(int i);
  // Used by the sheets.
  void PageJoined(TTabSheet* page);
  void PageLeft(TTabSheet* page);
  void PageCaptionChanged(TTabSheet* page);

private:
  std::vector<TTabSheet*> pages_;
  bool syncing_ = false;
};
