#pragma once
// Small pieces every data, measurement and settings dialog builds itself
// from: labelled controls at a position, colour swatches, the two kinds of
// message box the dialogs show, and the number texts they write.
#include <cstdint>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"

namespace mechsim::data_dialogs {

// A fixed-size dialog window centred on the screen, its client area
// width x height (the size is fixed once the border style is set, so that
// comes last).
void set_up_dialog(TForm* form, const char* name, const char* caption, int width, int height);
// A picture control (an arrow preview, a graph) of the given bounds.
TImage* add_image(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height);
TLabel* add_label(TWinControl* parent, const char* caption, int left, int top);
TEdit* add_edit(TWinControl* parent, const char* name, int left, int top, int width);
TButton* add_button(TWinControl* parent, const char* name, const char* caption, int left, int top, int width = 80,
                    int height = 28);
TCheckBox* add_check(TWinControl* parent, const char* name, const char* caption, int left, int top, int width = 180);
TRadioButton* add_radio(TWinControl* parent, const char* name, const char* caption, int left, int top, int width = 180);
TComboBox* add_combo(TWinControl* parent, const char* name, int left, int top, int width,
                     TComboBoxStyle style = csDropDownList);
// A colour swatch: a flat panel whose Color is the colour it shows.
TPanel* add_swatch(TWinControl* parent, const char* name, int left, int top, int width = 24, int height = 18);

// Runs the colour dialog starting at `start`; true and the chosen colour when
// the user confirmed.
bool choose_colour(TComponent* owner, TColor start, TColor& chosen);

// Text of a language id (id 0: the text as it stands).
AnsiString tr(int id, const char* text);

// "提示" box with OK and Cancel, whose answer makes no difference.
void ask_box(const AnsiString& text, const AnsiString& caption);
// A plain box: the application's title as caption, one OK button.
void plain_box(const AnsiString& text);

// Gives the control the focus when it can take it (a hidden form cannot).
void focus(TWinControl* control);
// Reads the edit's text as a real number; when it is not one, shows
// `refusal` in a plain box, focuses the edit and returns false.
bool read_real(TEdit* edit, double& out, const AnsiString& refusal);
// The same with the "提示" box of the OK and Cancel buttons, showing the
// edit's text followed by `suffix` ("  不是一个有效的实数!").
bool read_real_asking(TEdit* edit, double& out, const AnsiString& suffix, const AnsiString& caption);

// The seven font fields of a note or auxiliary point (charset, colour,
// height, pitch, size, style set as bold 1 italic 2 underline 4 strike-out 8,
// name) and a font.
TFontStyles style_of_bits(std::uint8_t bits);
std::uint8_t bits_of_style(const TFontStyles& s);
template <class R>
void fields_to_font(const R& r, TFont& f) {
  f.Charset = r.font_charset;
  f.Color = r.font_colour;
  f.Height = r.font_height;
  f.Pitch = r.font_pitch <= 2 ? static_cast<TFontPitch>(r.font_pitch) : fpDefault;
  f.Style = style_of_bits(r.font_style);
  if (!r.font_name.IsEmpty()) f.Name = r.font_name;
}
template <class R>
void font_to_fields(const TFont& f, R& r) {
  r.font_charset = f.Charset;
  r.font_colour = f.Color;
  r.font_height = f.Height;
  r.font_pitch = static_cast<std::uint8_t>(f.Pitch);
  r.font_size = f.Size();
  r.font_style = bits_of_style(f.Style);
  r.font_name = f.Name;
}
// Number texts: the general format with 15 significant digits, and with
// `digits` significant digits.
AnsiString real_text(double v);
AnsiString general_text(double v, int digits);

}  // namespace mechsim::data_dialogs
