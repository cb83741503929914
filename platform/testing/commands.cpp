/*
 * Walks a form's component tree and gathers the names of commands that have no handler.
 * CommandsWithoutHandler runs one Lister over the form: Visit judges a component by its type, then
 * goes down into the components it owns and, for a menu, into its tree of items. Both routes share
 * one set of visited components, so an item met by ownership and again through its menu is judged
 * once.
 */
#include "platform/testing/commands.h"

#include <algorithm>
#include <set>

#include "platform/outlookbar/outlookbar.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/menus.h"

namespace seam {
namespace {

AnsiString NameOf(TComponent* c, const AnsiString& text) { return c->GetName().IsEmpty() ? text : c->GetName(); }

class Lister {
public:
  void Visit(TComponent* c) {
    // Inserting before the descent also ends the walk if ownership and menu links lead back to the
    // same component.
    if (!c || !seen_.insert(c).second) return;
    if (auto* bar = dynamic_cast<TdxfOutlookBar*>(c)) {
      VisitBar(bar);
      return;  // its headers and arrows are the bar's own
    }
    if (auto* item = dynamic_cast<TMenuItem*>(c)) {
      // An item without a parent is passed over, and so is one with children: only a leaf can be a
      // command.
      if (item->GetParent() && item->GetCount() == 0 && !item->IsLine() && !item->OnClick)
        found_.push_back(NameOf(item, item->GetCaption()));
    } else if (auto* button = dynamic_cast<TButton*>(c)) {
      if (!HasMouseHandler(button) && button->GetModalResult() == mrNone)
        found_.push_back(NameOf(button, button->GetText()));
    } else if (auto* speed = dynamic_cast<TSpeedButton*>(c)) {
      if (!HasMouseHandler(speed) && speed->GetGroupIndex() == 0)
        found_.push_back(NameOf(speed, speed->GetText().IsEmpty() ? speed->GetHint() : speed->GetText()));
    }
    if (auto* menu = dynamic_cast<TMenu*>(c)) VisitItems(menu->GetItems());
    for (int i = 0; i < c->GetComponentCount(); ++i) Visit(c->Components(i));
  }

  std::vector<AnsiString> Result() {
    std::sort(found_.begin(), found_.end());
    return found_;
  }

private:
  static bool HasMouseHandler(TControl* c) {
    return static_cast<bool>(c->OnClick) || static_cast<bool>(c->OnMouseDown) || static_cast<bool>(c->OnMouseUp);
  }

  // Menu items may be owned by the form rather than their menu: walk the tree too.
  void VisitItems(TMenuItem* item) {
    if (!item) return;
    for (int i = 0; i < item->GetCount(); ++i) {
      Visit(item->Items(i));
      VisitItems(item->Items(i));
    }
  }

  void VisitBar(TdxfOutlookBar* bar) {
    for (int g = 0; g < bar->GroupCount(); ++g)
      for (int i = 0; i < bar->ItemCount(g); ++i) {
        TSpeedButton* b = bar->Item(g, i);
        seen_.insert(b);
        // The click handler sits on the bar, not on its buttons, so without it each item of each
        // group is listed. The buttons are marked as seen so that a later visit does not judge
        // them as plain speed buttons.
        if (!bar->OnItemClick) found_.push_back(NameOf(b, b->GetHint()));
      }
    for (int i = 0; i < bar->GetComponentCount(); ++i) seen_.insert(bar->Components(i));
  }

  std::set<TComponent*> seen_;
  std::vector<AnsiString> found_;
};

}  // namespace

std::vector<AnsiString> CommandsWithoutHandler(TComponent* form) {
  Lister lister;
  lister.Visit(form);
  return lister.Result();
}

}  // namespace seam
