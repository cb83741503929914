#pragma once
// The key/value grid of the property form as the scene objects fill and read
// it: rows are inserted at the top, each with its editing properties.
#include <vector>

#include "platform/vcl/ansistring.h"

namespace lenssim {

enum class EditStyle { Simple, Ellipsis, PickList };

struct ItemProp {
  EditStyle Style = EditStyle::Simple;
  bool ReadOnly = false;
  std::vector<AnsiString> PickList;
};

struct PropertyRow {
  AnsiString Key;
  AnsiString Value;
  ItemProp Props;
  // The text the row was filled with, to tell an edited row from one left alone.
  AnsiString Shown;
};

class PropertyList {
public:
  void Clear() { rows_.clear(); }
  // Inserts the row before the current first row (as the form's grid does).
  void InsertRow(const AnsiString& key, const AnsiString& value) {
    rows_.insert(rows_.begin(), PropertyRow{key, value, {}, value});
  }
  int RowCount() const { return int(rows_.size()); }
  const PropertyRow& Row(int i) const { return rows_[i]; }
  PropertyRow& Row(int i) { return rows_[i]; }
  // The row of a key, or null.
  PropertyRow* Find(const AnsiString& key);
  const PropertyRow* Find(const AnsiString& key) const;
  // Value of a key; empty when absent.
  AnsiString Value(const AnsiString& key) const;
  void SetValue(const AnsiString& key, const AnsiString& value);
  // Editing properties of a key's row (created with the row).
  ItemProp* ItemProps(const AnsiString& key);

private:
  std::vector<PropertyRow> rows_;
};

}  // namespace lenssim
