#pragma once
// "页面设置": the pages of the document — rename, delete, add a blank page or
// a copy of one, and reorder by dragging in the list. Every operation works
// at once on World::page_list (the current page's block must be written
// back by the opener first); `changed` tells the opener to show the current
// page again and take an undo snapshot. A document keeps 1 to 100 pages:
// deleting the only page and adding a 101st are refused with a message.
#include <memory>

#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

class World;

class TPageSetForm : public TForm {
public:
  explicit TPageSetForm(TComponent* owner);

  TEdit *Edit1, *Edit2;  // the name of a page to add, the new name of the selected one
  TListBox* ListBox1;
  TRadioButton *RadioButton1, *RadioButton2;  // blank page, copy of a page
  TComboBox* ComboBox1;                       // the page to copy
  TButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
  int picked_index = -1;
  bool changed = false;

  // The page list of `w`; `blank_page` is the block of a new empty page
  // (line 0 its name), as the window writes its first page at start-up.
  void prepare_open(World& w, const TStringList& blank_page);

  void FormShow(TObject*);
  void ListBox1Click(TObject*);
  void ListBox1MouseDown(TObject*);
  // The release of a drag, on the entry now selected.
  void ListBox1MouseUp(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
  void BitBtn3Click(TObject*);
  void BitBtn4Click(TObject*);

private:
  AnsiString page_name(int i) const;
  World* world_ = nullptr;
  TStringList blank_;
};

}  // namespace geomsim
