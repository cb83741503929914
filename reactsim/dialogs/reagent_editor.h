#pragma once
// TForm_yp_edit, "药品编辑器": lists, searches, adds, changes, deletes and
// sorts the reagents of the world's table, and writes res/allyp.txt. Every
// change is made in the table at once; Save and OK write the file. Delete
// and Sort put the new order in through install_yp_table, so every vessel
// keeps the reagents it had by key; a vessel's slot of a deleted reagent goes
// with it.
#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace reactsim {

struct World;

// The first reagent in table order whose key and `name`, upper-cased, agree
// over the length of the shorter; -1 when none.
int find_yp_prefix(const World& w, const AnsiString& name);

// Whether `name` ends in one of the six state suffixes of the editor
// ("(固体)", "(液体)", "(气体)", "(溶解)", "(指示剂)", "(离子)" in the active
// language).
bool follows_naming_rule(const AnsiString& name);

class TForm_yp_edit : public TForm {
public:
  TForm_yp_edit(TComponent* owner, World& w);

  TStringGrid* StringGrid1;
  // All, solids, liquids, gases, solutes, ions.
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
  TEdit *Edit1, *Edit2, *Edit3, *Edit4;  // name, molecular weight, valence, solubility
  common::ColourSwatch* Shape1;
  TSpeedButton* SpeedButton1;
  TButton *BitBtn7, *BitBtn4, *BitBtn6, *BitBtn5, *BitBtn8, *BitBtn1, *BitBtn3, *BitBtn2;

  void FormShow(TObject*);
  void StringGrid1SelectCell(TObject*, int col, int row, bool& can_select);
  void Shape1MouseUp(TObject*);
  void SpeedButton1Click(TObject*);
  void RadioButton1Click(TObject*);
  void BitBtn7Click(TObject*);  // search
  void BitBtn4Click(TObject*);  // add
  void BitBtn6Click(TObject*);  // delete
  void BitBtn5Click(TObject*);  // modify
  void BitBtn8Click(TObject*);  // sort
  void BitBtn1Click(TObject*);  // save
  void BitBtn3Click(TObject*);  // OK
  void BitBtn2Click(TObject*);  // cancel

  // The state code the list shows (0: all).
  int filter() const;
  // Selects grid row `row` and copies it into the edit row.
  void select_row(int row);
  // The file Save and OK write.
  AnsiString db_path() const;

private:
  void fill_list();
  void copy_row(int row);
  bool check_fields_filled();
  bool save(bool report);
  World& w_;
};

// Before a database editor writes `path`: when another copy of the program
// has saved the file since this one read or wrote it (`stamp`), the user is
// asked whether to write over what that copy saved. True: go on and write.
bool may_write_database(const AnsiString& path, uint64_t stamp);

}  // namespace reactsim
