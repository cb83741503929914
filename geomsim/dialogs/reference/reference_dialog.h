#pragma once
// The reference list window: the constants ("常数列表") or the theorems and
// laws ("中学定理定律") in a grid, with edits to add, change and delete
// entries and a save that asks again on close.
#include "geomsim/dialogs/reference/reference_list.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class TForm30 : public TForm {
public:
  explicit TForm30(TComponent* owner);

  // Which list the window serves; the opener sets it with the caption
  // (a translated caption would not tell the two apart).
  bool theorems = false;
  bool list_modified = false;
  // False after the list could not be read: the window shows no entries and
  // takes no edits, so the file is never written over with other rows.
  bool list_readable = true;
  // The program's folder, ending in a separator; the lists shipped with the
  // program are under help/.
  AnsiString program_folder;
  // The user's settings folder, ending in a separator (empty: none known).
  // A saved list goes there, never beside the program.
  AnsiString user_folder;

  TLabel* Label1;  // "^表示乘方"
  TStringGrid* StringGrid1;
  TEdit *Edit1, *Edit2;                                      // name, value or content
  TButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;  // 关闭, 添加, 修改, 删除, 保存

  // What the menu commands do before the modal show.
  void prepare_open(bool theorem_list);
  // The list shown: the user's copy once saved, else the program's, else
  // the user's copy (made empty).
  AnsiString list_path() const;
  // Where the list is saved: the user's copy (the program's list when no
  // settings folder is known).
  AnsiString save_path() const;

  void FormShow(TObject*);
  void StringGrid1Click(TObject*);
  void BitBtn2Click(TObject*);
  void BitBtn3Click(TObject*);
  void BitBtn4Click(TObject*);
  // A row dragged from one place to another (1-based grid rows).
  void StringGrid1RowMoved(TObject*, int from, int to);
  void BitBtn5Click(TObject*);
  void BitBtn1Click(TObject*);
  void FormCloseQuery(TObject*, bool& can_close);

  // The grid's entries, rows 1 to the last.
  std::vector<ReferenceEntry> entries() const;
  // Writes the grid to the list's file; false after the message.
  bool save();

private:
  void mark_modified();
  void show_row(int row);
};

}  // namespace geomsim
