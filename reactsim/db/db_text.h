#pragma once
// Line and number reading shared by the two database readers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/ansistring.h"

namespace reactsim {

// Splits text at CR LF, lone LF or lone CR. A last line without an end counts.
std::vector<std::string_view> split_db_lines(std::string_view text);
// A decimal real with "." and an optional exponent, blanks around allowed;
// false for anything else (locale never matters).
bool parse_db_real(std::string_view s, double& out);
bool parse_db_int(std::string_view s, int& out);
// A real as the databases and documents write it: at most 15 significant
// digits, fixed notation from 0.0001 up to below 1E15, otherwise "1.5E20" /
// "1E-5"; trailing zeros dropped; the separator always ".".
std::string format_db_real(double v);
// Whole file into memory; false when it cannot be read.
bool read_db_file(const AnsiString& path, std::string& out);

}  // namespace reactsim
