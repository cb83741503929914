#pragma once
// The frame over one of the thirteen small kinds: a record table and a names
// array of KIND_CAP slots, where an empty name marks a free slot.
#include "mechsim/dialogs/objects/property_dialog.h"
#include "mechsim/model/world.h"

namespace mechsim {

template <class R>
class SmallKindDialog : public PropertyDialog {
public:
  using Table = R (World::*)[KIND_CAP];
  using Names = AnsiString (World::*)[KIND_CAP];

  bool object_kept() const override { return slot_valid() && !(w.*names_)[w.cur_index].IsEmpty(); }

  void discard_placing() override {
    if (!slot_valid()) return;
    (w.*names_)[w.cur_index] = AnsiString();
    drop_placing_entry(old_name);
    pack_(w);
  }

protected:
  SmallKindDialog(World& world, const DialogOpening& opening, Table table, Names names, void (*pack)(World&),
                  const char* form_name, const char* caption, int width, int height, bool standard_pages = true)
      : PropertyDialog(world, opening, form_name, caption, width, height, standard_pages),
        table_(table),
        names_(names),
        pack_(pack) {}

  bool slot_valid() const { return w.cur_index >= 0 && w.cur_index < KIND_CAP; }
  R& rec() { return (w.*table_)[w.cur_index]; }
  AnsiString& slot_name() { return (w.*names_)[w.cur_index]; }

private:
  Table table_;
  Names names_;
  void (*pack_)(World&);
};

}  // namespace mechsim
