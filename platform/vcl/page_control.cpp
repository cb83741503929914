/*
 * Keeps a list of sheets and the tabs of a QTabWidget in step, so that an index into pages_ is
 * also a tab number. A sheet's SetPageControl drives joining and leaving: it changes the parent
 * and calls PageJoined or PageLeft, which update list and tabs together. Those tab changes run
 * with syncing_ set, and the currentChanged handler then skips OnChange.
 */
#include "platform/vcl/page_control.h"

#include <QTabWidget>
#include <algorithm>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"

namespace {
QTabWidget* TabsOf(const TPageControl* pc) { return static_cast<QTabWidget*>(pc->Impl()->widget.data()); }
}  // namespace

// ---- TTabSheet ----------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  AttachWidget(this, new ControlWidget<QWidget>(this));
  SetBounds(0, 0, 185, 105);
}

TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetText(AnsiString v) {
  caption_ = std::move(v);
  if (control_) control_->PageCaptionChanged(this);
}

void TTabSheet::SetPageControl(TPageControl* pc) {
  if (pc == control_) return;
  if (control_) {
    TPageControl* old = control_;
    // Cleared before PageLeft and SetParent, so a nested call with null would return at the first
    // test; PageLeft finds the sheet by its address.
    control_ = nullptr;
    old->PageLeft(this);
    if (GetParent() == old) SetParent(nullptr);
  }
  // Set before SetParent: AttachToParent tests this pointer, and while it is null the sheet is
  // attached like an ordinary child.
  control_ = pc;
  if (pc) {
    SetParent(pc);
    pc->PageJoined(this);
  }
}

int TTabSheet::GetPageIndex() const {
  if (!control_) return -1;
  for (int i = 0; i < control_->GetPageCount(); ++i)
    if (control_->Pages(i) == this) return i;
  return -1;
}

// The tab widget places the page itself; until the sheet has joined, it
// waits hidden.
void TTabSheet::AttachToParent() {
  if (!control_) {
    TWinControl::AttachToParent();
    return;
  }
  if (QWidget* w = Impl()->widget) w->hide();
}

// ---- TPageControl -------------------------------------------------------------

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
  auto* w = new ControlWidget<QTabWidget>(this);
  AttachWidget(this, w);
  QObject::connect(w, &QTabWidget::currentChanged, [this](int i) {
    if (!syncing_) DispatchTabChosen(i);
  });
  SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
  if (QWidget* w = Impl() ? Impl()->widget.data() : nullptr) QObject::disconnect(w, nullptr, nullptr, nullptr);
  // Sheets may outlive the control; with the link cleared, their destructors do not call PageLeft
  // on a destroyed object.
  for (TTabSheet* p : pages_) p->control_ = nullptr;
  pages_.clear();
}

TTabSheet* TPageControl::Pages(int i) const {
  return i >= 0 && i < int(pages_.size()) ? pages_[std::size_t(i)] : nullptr;
}

TTabSheet* TPageControl::GetActivePage() const { return Pages(GetActivePageIndex()); }

int TPageControl::GetActivePageIndex() const { return TabsOf(this)->currentIndex(); }

void TPageControl::SetActivePage(TTabSheet* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it != pages_.end()) SetActivePageIndex(int(it - pages_.begin()));
}

void TPageControl::SetActivePageIndex(int i) {
  if (i < 0 || i >= int(pages_.size())) return;
  syncing_ = true;
  TabsOf(this)->setCurrentIndex(i);
  syncing_ = false;
}

void TPageControl::DispatchTabChosen(int i) {
  if (i < 0 || i >= int(pages_.size())) return;
  if (OnChange) Application->Guard([&] { OnChange(this); });
}

void TPageControl::PageJoined(TTabSheet* page) {
  pages_.push_back(page);
  syncing_ = true;
  TabsOf(this)->addTab(page->Impl()->widget, ToQ(page->GetText()));
  syncing_ = false;
  // AttachToParent hides the widget explicitly, so the page that is now current has to be shown
  // again here.
  page->Impl()->widget->setVisible(GetActivePage() == page);
}

void TPageControl::PageLeft(TTabSheet* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  // Taken before the erase, as it is also the tab's number: removing the second of three gives 1,
  // and the third then moves to 1 in both list and tabs.
  const int i = int(it - pages_.begin());
  pages_.erase(it);
  syncing_ = true;
  if (QTabWidget* t = TabsOf(this)) t->removeTab(i);
  syncing_ = false;
}

void TPageControl::PageCaptionChanged(TTabSheet* page) {
  const int i = page->GetPageIndex();
  if (i >= 0) TabsOf(this)->setTabText(i, ToQ(page->GetText()));
}
