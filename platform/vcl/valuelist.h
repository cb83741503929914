#pragma once
// TValueListEditor: a two-column grid of key = value rows, each row with its
// editing properties (plain text, an ellipsis button, a pick list,
// read-only). InsertRow(key, value, false) puts the row on top.
#include <functional>
#include <vector>

#include "platform/vcl/controls_extra.h"

enum TEditStyle { esSimple, esEllipsis, esPickList };

class TItemProp {
public:
  TEditStyle EditStyle = esSimple;
  bool ReadOnly = false;
  std::vector<AnsiString> PickList;
};

class TValueListEditor : public TStringGrid {
public:
  explicit TValueListEditor(TComponent* owner);

  // Removes every row (Strings->Clear()).
  void Clear();
  // Number of key rows (the heading row not counted).
  int ItemCount() const { return int(items_.size()); }
  // Inserts a row; append false puts it before the first row, true after the
  // last. Returns its 1-based grid row.
  int InsertRow(const AnsiString& key, const AnsiString& value, bool append);
  void DeleteRow(int row);
  // 1-based grid row of the key, 0 when absent.
  int FindRow(const AnsiString& key) const;
  AnsiString Keys(int row) const;
  AnsiString Values(const AnsiString& key) const;
  void SetValues(const AnsiString& key, const AnsiString& value);
  // Properties of the key's row (of grid row `row`); null when absent.
  TItemProp* ItemProps(const AnsiString& key);
  TItemProp* ItemProps(int row);

  // The ellipsis button of the current row was pressed.
  TNotifyEvent OnEditButtonClick;
  // Presses the ellipsis button of the row (as the user would); false when
  // the row has none.
  bool ClickEditButton(int row);
  // The value column fills the width the key column leaves (at least
  // 24 pixels); done whenever the grid is resized.
  void FitValueColumn();
  void DispatchResize() override;
  // Types text into the row's value as the user would: refused (false) for
  // a text not on a pick list's list, and for a read-only row unless it is a
  // pick list (whose choices stay open to the user).
  bool TypeValue(int row, const AnsiString& text);
  // The heading row's two texts ("Key" and "Value" until set).
  void SetTitleCaptions(const AnsiString& key, const AnsiString& value);

protected:
  bool CellEditable(int col, int row) const override;
  TCellEditStyle CellEditStyle(int col, int row) const override;
  void CellEdited(int col, int row, const AnsiString& text) override;
  void EditButtonPressed(int col, int row) override;

private:
  struct Item {
    AnsiString key, value;
    TItemProp props;
  };
  void Sync();
  std::vector<Item> items_;
  AnsiString key_title_ = "Key", value_title_ = "Value";
};
