#pragma once
// Recognising the lines of a program, and the keyword pass that rewrites
// stored lines into the interpreter's English words.
#include <string>
#include <string_view>

#include "common/interp/host.h"
#include "common/interp/vars.h"
#include "platform/vcl/ansistring.h"

namespace common {

// True when the text begins with the word.
bool cx_starts_with(std::string_view text, std::string_view word);
// Removes every blank (code 32) in place; other white space stays.
void cx_remove_blanks(AnsiString& line);
std::string cx_without_blanks(std::string_view line);

// Line forms. `stored` is the line as written, `bare` its blank-free copy.
// A statement word counts only as a whole word: followed by "(", white space
// or the end of the line, and not as the start of an assignment
// (`exitv=1`, `stop=2` are assignments).
bool cx_is_statement(std::string_view stored, std::string_view bare, std::string_view word);
// "if" label "(" condition ")", the label holding no "=".
bool cx_is_if_line(std::string_view bare);
// "endif" label, "//..." or "注释...".
bool cx_is_passive_line(std::string_view bare);
// The end line of the block whose end marker is `marker` ("endif" + label):
// the trimmed line begins with the marker and the label is not merely the
// beginning of a longer one (endif12 does not close if1).
bool cx_is_end_line(std::string_view stored, std::string_view marker);

// 1 when the separator is ".", 2 when ",", 0 otherwise.
int decimal_separator_kind_of(char separator);

// Rewrites one stored line: the profile's keywords where they stand as
// keywords (never inside names or file names), then the decimal pass.
std::string translate_cx_line(std::string_view line, const ScriptProfile& profile, int decimal_separator_kind);
// Rewrites every line of one program in place.
void translate_cx_record(cx_record& r, const ScriptProfile& profile, int decimal_separator_kind);
// Rewrites every line of programs 0 .. count-1 in place.
void translate_cx_keywords(allcx& tab, const ScriptProfile& profile, int decimal_separator_kind);

}  // namespace common
