#pragma once
// Object references in texts: "运动对象,A,x" (kind word, object name,
// property; "," or the full-width "，" between them) and the expansion of
// names in braces inside note and label texts.
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// The parts of a reference: kind word, name, property (the rest of the text
// after the second separator) and how many separators were found (0 to 2).
struct ObjectReference {
  AnsiString kind_word, name, property;
  int separators = 0;
};
ObjectReference parse_reference(const AnsiString& text);

// text_obj_bl: the value a three-part reference stands for, reduced to
// |output precision| significant digits; 0 when the reference names nothing
// (fewer than two separators, an unknown kind word, object or property).
double text_obj_bl(World& w, const AnsiString& reference);

// str_bl_to_str: the text with every "{name}" replaced by the value of the
// variable `name` in the user's number format (output precision: digits, or
// decimals when negative, the text as it is when 0), or by the value of the
// object reference `name`. Braces around anything else stay as written. A
// value that is no number is shown as it is (reported once per run).
AnsiString str_bl_to_str(World& w, const AnsiString& text);

}  // namespace mechsim
