#pragma once
// What the data, measurement and settings dialogs share beside their controls
// (those come from common/dialogs/dialog_controls.h): the two kinds of message
// box they show, reading a real number from an edit, the font fields of their
// records, and the number texts they write.
#include <cstdint>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"

namespace mechsim::data_dialogs {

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
