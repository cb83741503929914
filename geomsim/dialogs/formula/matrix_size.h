#pragma once
// "维数" and "矩阵和行列式的填写": the matrix and determinant keys of the
// formula editor insert "matrix()" or "range()" and open the size dialog,
// which writes "rows;cols;" inside the brackets and then either opens the
// fill-in grid (simple input) or writes numbered placeholders X_ _ij itself
// (complex input), ":" between elements. Both write through the editor's insert_template, so each
// insertion lands after the one before. Made once, they keep the chosen
// input method and, after a complex input, the counts.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class Tformularymain;

// Sides above this are refused with message 296 like a count that is not
// all digits (the matrix calculator's grids stop at the same size).
inline constexpr int MATRIX_SIDE_MAX = 30;

class Tformulary_marrangform : public TForm {
public:
  Tformulary_marrangform(TComponent* owner, Tformularymain& editor);

  TGroupBox* GroupBox1;  // its caption names the request
  TStringGrid* StringGrid1;
  TButton *BitBtn1, *BitBtn2, *BitBtn3;  // OK, "重填", Cancel

  // Gives the grid r x c cells of 66 x 26 and fits the frame, the buttons
  // and the form around it.
  void shape_grid(int rows, int cols);
  // The cells row by row, ":" between cells and between rows.
  AnsiString joined_cells() const;

  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
  void BitBtn3Click(TObject*);

private:
  Tformularymain& editor_;
};

class Tformulary_dimension : public TForm {
public:
  // Names itself as the editor's size dialog.
  Tformulary_dimension(TComponent* owner, Tformularymain& editor, Tformulary_marrangform& fill);
  ~Tformulary_dimension() override;

  // What the key asked for; the captions only show it.
  bool determinant = false;
  void set_request(bool for_determinant);

  TGroupBox *GroupBox1, *GroupBox2;
  TRadioButton *RadioButton1, *RadioButton2;  // simple (the grid), complex (placeholders)
  TEdit *Edit1, *Edit2;                       // rows, columns
  TButton *BitBtn1, *BitBtn2;

  // Every character a decimal digit (an empty text passes); otherwise
  // message 296 and false.
  static bool is_digit_text(const AnsiString& text);

  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);

private:
  void done();
  Tformularymain& editor_;
  Tformulary_marrangform& fill_;
};

// The matrix (or determinant) key: "matrix()" / "range()" with the caret
// between the brackets, then the size dialog.
void matrix_key(Tformularymain& editor, Tformulary_dimension& size, bool determinant);

}  // namespace geomsim
