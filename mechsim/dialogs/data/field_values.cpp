/*
 * Small helpers the dialogs share for messages, number input, font styles and number texts. The
 * two readers follow one pattern: on text that is no number they show a message, put the focus
 * back on the edit and return false, so the caller can simply return.
 */
#include "mechsim/dialogs/data/field_values.h"

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace mechsim::data_dialogs {

AnsiString tr(int id, const char* text) { return id != 0 ? Translate(id, text) : AnsiString(text); }

void ask_box(const AnsiString& text, const AnsiString& caption) { ShowMessageBox(text, caption, MB_OKCANCEL); }

void plain_box(const AnsiString& text) { ShowMessage(text); }

bool read_real(TEdit* edit, double& out, const AnsiString& refusal) {
  if (TryStrToFloat(edit->Text, out)) return true;
  plain_box(refusal);
  focus(edit);
  return false;
}

bool read_real_asking(TEdit* edit, double& out, const AnsiString& suffix, const AnsiString& caption) {
  if (TryStrToFloat(edit->Text, out)) return true;
  // The typed text leads the message: "abc" gives "abc" followed by the suffix.
  ask_box(edit->Text + suffix, caption);
  focus(edit);
  return false;
}

void focus(TWinControl* control) {
  if (control && control->CanFocus()) control->SetFocus();
}

// Each bit adds one style, so 5 gives bold and underline; bits above 8 are ignored.
TFontStyles style_of_bits(std::uint8_t bits) {
  TFontStyles s;
  if (bits & 1) s << fsBold;
  if (bits & 2) s << fsItalic;
  if (bits & 4) s << fsUnderline;
  if (bits & 8) s << fsStrikeOut;
  return s;
}

// The inverse of style_of_bits: bold with strike-out gives 1 + 8 = 9.
std::uint8_t bits_of_style(const TFontStyles& s) {
  return static_cast<std::uint8_t>((s.Contains(fsBold) ? 1 : 0) | (s.Contains(fsItalic) ? 2 : 0) |
                                   (s.Contains(fsUnderline) ? 4 : 0) | (s.Contains(fsStrikeOut) ? 8 : 0));
}

AnsiString real_text(double v) { return FloatToStr(v); }

AnsiString general_text(double v, int digits) { return FloatToStrF(v, ffGeneral, digits, 0); }

}  // namespace mechsim::data_dialogs
