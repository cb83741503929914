#pragma once
// The formula editor ("公式编辑器"): every formula of the laboratory is typed
// here. The input is checked and typeset into the preview on every change;
// OK refuses while the text has an error. The keypad's keys and the
// operator palette write into the input through insert_template. The
// window is made once and reused; a host sets `mode` and the input, shows it
// modally and reads the fields back when `accepted` is set.
#include <memory>
#include <vector>

#include "platform/vcl/char_memo.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;
class TFormulaPalette;
class Tformulary_dimension;

// What a keypad key or a palette button inserts: the text, how many
// characters the caret then steps back, and how many characters after it are
// selected (-1: no selection and the focus is left alone).
struct FormulaTemplate {
  const char* text;
  int left_steps;
  int select;
};

// The example captions of the matrix and determinant templates.
inline constexpr const char* MATRIX_EXAMPLE = "matrix(2;2;x_ _11:x_ _12:x_ _21:x_ _22)";
inline constexpr const char* DETERMINANT_EXAMPLE = "range(2;2;x_ _11:x_ _12:x_ _21:x_ _22)";

class Tformularymain : public TForm {
public:
  explicit Tformularymain(TComponent* owner);
  ~Tformularymain() override;

  // The request the window serves. OK checks the names of a calculation
  // (variables and numbers) and of a function curve (also x); a formula
  // label takes any text that typesets, even an empty one.
  enum class Mode { LABEL, CALCULATION, CURVE };
  Mode mode = Mode::LABEL;
  // The page whose variables the OK check knows; without one every name
  // that is not a number or a function is unknown.
  World* world = nullptr;
  // The start-up decimal separator kind: 1 ".", 2 ",", other: the key's own.
  int decimal_kind = 0;

  int formula_error = 0;  // 1 while the last typesetting failed
  int shift_on = 0;
  bool accepted = false;

  TCharMemo* Memo1;      // the input; its caret is the user's
  TMemo* Memo2;          // the converted text (out of view)
  TGroupBox* GroupBox2;  // the preview area, 277 x 177
  TImage* Image1;        // the preview picture
  TLabel* Font_Label;    // its font is the output font
  TFontDialog* FontDialog1;
  TSavePictureDialog* SavePictureDialog1;
  TPanel* Panel2;  // the keypad
  // The second key group (limits, sums, matrices …), hidden whenever the
  // window is shown, and the hidden bar of palette categories.
  TPanel* Panel3;
  TPanel* Panel1;
  TSpeedButton *SpeedButton45, *SpeedButton44, *SpeedButton41, *SpeedButton37, *SpeedButton30;
  TButton *BitBtn6, *BitBtn3, *BitBtn11, *BitBtn8, *BitBtn4;
  TLabel *Label18, *Label5;
  TEdit* Edit5;
  TComboBox* ComboBox1;
  // The example area below the window: its caption and picture, and the
  // hidden button that opens and closes it.
  TGroupBox* GroupBox3;
  TLabel* Label1;
  TImage* Image2;
  TButton* BitBtn10;
  // Where the example pictures' folder "tubiaolizi" lies (the program's).
  AnsiString program_folder;
  TSpeedButton* decimal_key;
  TFormulaPalette* palette;  // owned by the window, above it on the screen
  // The size dialog of the matrix and determinant keys; it names itself
  // here when it is made. Without one those keys only insert their brackets.
  Tformulary_dimension* size_dialog = nullptr;

  // The key of Panel2 or Panel3 with this hint or caption; null when there
  // is none.
  TSpeedButton* key(const AnsiString& hint_or_caption) const;
  // The category key of Panel1 with this hint, or its narrow arrow key.
  TSpeedButton* category(const AnsiString& hint, bool arrow = false) const;

  // ---- the input
  // The formula: the input's lines up to the first empty one, joined.
  AnsiString formula_text() const;
  // The whole input, line breaks included (no final one).
  AnsiString input_text() const;
  void set_input(const AnsiString& text);
  // Caret and selection in characters (a GBK pair and a line break are one).
  int caret_chars() const;
  int selection_chars() const;
  void set_caret_chars(int caret, int selection = 0);

  void insert_template(const AnsiString& text, int left_steps, int select_length);
  void insert_template(const FormulaTemplate& t) { insert_template(t.text, t.left_steps, t.select); }
  void clear_example();
  // The example of a template: the caption always, the picture
  // "tubiaolizi//<picture>" beside the program unless `only_if_open` and
  // the example area is closed. A picture that does not load gets the
  // error box; the caption stays.
  // An empty `picture` makes the picture visible without loading one.
  void show_example(const AnsiString& caption, const char* picture, bool only_if_open);
  bool example_open() const;
  // "matrix()" or "range()" with the caret between the brackets, then the
  // size dialog (captions 219–221 or 222–224), shown modally or left open,
  // which fills the sizes and elements in at the caret.
  void matrix_template(bool determinant, bool modal);
  // Shows the palette panel `panel` (TFormulaPalette's names) under `button`.
  void open_palette_panel(const char* panel, TControl* button);
  // Shows or hides the point count and drawing mode of a function curve.
  void show_curve_controls(bool on);

  // ---- handlers
  void Memo1Change(TObject*);
  void FormShow(TObject*);
  void FormActivate(TObject*);
  void SpeedButton45Click(TObject*);  // Shift
  void SpeedButton44Click(TObject*);  // left
  void SpeedButton41Click(TObject*);  // right
  void SpeedButton37Click(TObject*);  // backspace
  void SpeedButton30Click(TObject*);  // Clear
  void BitBtn6Click(TObject*);        // font
  void BitBtn3Click(TObject*);        // export
  void BitBtn11Click(TObject*);       // clipboard
  void BitBtn8Click(TObject*);        // OK
  void BitBtn4Click(TObject*);        // Cancel
  void BitBtn10Click(TObject*);       // the example area

  // The export of the preview to `name`: ".bmp" is added unless the name
  // already ends in it (any case). False, with nothing written, while the
  // formula has an error.
  bool export_bitmap(const AnsiString& name);
  // The file name the export writes for a chosen name.
  static AnsiString bitmap_name(const AnsiString& chosen);
  // The export as an enhanced metafile: the formula typeset in the output
  // font on a (w + 10) x (h + 10) picture of RGB 250, 250, 250; ".emf" is
  // added unless the name already ends in it (any case). False, with
  // nothing written, while the formula has an error.
  bool export_metafile(const AnsiString& name);
  static AnsiString metafile_name(const AnsiString& chosen);

private:
  void build_keypad();
  void build_second_keys();
  void build_categories();
  void press(int key_index);
  std::vector<TSpeedButton*> keys_;
  std::vector<TSpeedButton*> categories_, arrows_;
};

}  // namespace geomsim
