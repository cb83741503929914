#pragma once
// TForm5, "添加药品": picks a reagent of the database by its form (solid,
// liquid, gas, solute, solution, ion), takes an amount in the unit chosen and
// adds it to the selected object, or, while the vessel dialog shows it
// (World::add_yp_to_dialog 1), to that dialog's reagent grid. Add leaves the
// dialog open; the form lives as long as the program and every show refills
// its lists and resets its amounts.
#include <array>
#include <vector>

#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace reactsim {

struct World;

// Where vessel-dialog mode writes: the reagent grid (column 0 row number,
// 1 name, 2 mol, 3 g) and the dialog's name, amount and mass fields.
struct ReagentGridTarget {
  TStringGrid* grid = nullptr;
  TEdit* name = nullptr;
  TEdit* mol = nullptr;
  TEdit* mass = nullptr;
};

class TForm5 : public TForm {
public:
  TForm5(TComponent* owner, World& w);

  // The pages in order: 固体, 液体, 气体, 溶质, 溶液, 离子.
  enum Page { SOLID, LIQUID, GAS, SOLUTE, SOLUTION, ION, PAGES };

  common::PageControl* PageControl1;
  common::PageControl* PageControl2;  // the solution page: 物质的量浓度, 溶质的质量分数
  // StringGrid1..StringGrid6 by their number (the solution page's list is
  // StringGrid6, the ion page's StringGrid5).
  std::array<TStringGrid*, 7> StringGrid{};
  // Edit1..Edit21 by their number (index 0 unused).
  std::array<TEdit*, 22> Edit{};
  std::array<TRadioButton*, 12> RadioButton{};  // RadioButton1..11
  std::array<TSpeedButton*, 7> SpeedButton{};   // SpeedButton1..6
  TButton *BitBtn1, *BitBtn2;                   // 添加, 关闭

  // The vessel dialog's grid while add_yp_to_dialog is 1.
  ReagentGridTarget target;

  void FormShow(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
  // The search button of page p.
  void search(Page p);
  // The amount radios of page p: the checked one's field and unit shown.
  void show_amount_fields(Page p);

  // The reagent-table index of the first reagent whose name starts with
  // `text` (case of Latin letters aside) and ends in `suffix`, a formula
  // followed by the two-character suffix first; -1 when none.
  int find_yp_symbol(AnsiString text, const AnsiString& suffix) const;

  TStringGrid* list(Page p) const { return pages_[p].list; }
  TEdit* name_field(Page p) const { return pages_[p].name; }

private:
  struct PageControls {
    TStringGrid* list = nullptr;
    TEdit* name = nullptr;
    std::vector<TRadioButton*> radios;
    std::vector<TEdit*> fields;
    std::vector<TLabel*> units;
  };
  void fill_list(Page p);
  void add_simple(Page p);
  void add_solution();
  // Adds n mol, m g, V ml of reagent y to the target; `water`: the water of a
  // solution (no spoon test, no snapshot). Returns false when refused.
  bool write(int y, double n, double m, double v, bool water);
  bool write_to_grid(int y, double n, double m, bool water);
  // A finite real of at least 0 from `field`; otherwise the message (a
  // negative amount in mol: 102, any other: 103) and the focus to the field.
  bool read_number(TEdit* field, double& out, bool with_stop, bool in_mol = false);
  std::array<PageControls, PAGES> pages_;
  World& w_;
};

}  // namespace reactsim
