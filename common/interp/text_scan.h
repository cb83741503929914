#pragma once
// Small scanners over GBK program text. A GBK character is one byte below
// 0x81 or a lead byte 0x81..0xFE with its trail byte; trail bytes overlap
// ASCII letters and '|', so every search steps whole characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace common {

inline std::size_t gbk_char_len(std::string_view s, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  return (c >= 0x81 && c <= 0xFE && i + 1 < s.size()) ? 2 : 1;
}

inline bool is_gbk_lead(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x81 && u <= 0xFE;
}

inline bool is_blank(char c) { return c == ' '; }
inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// First position of `needle` that starts on a character boundary, or npos.
std::size_t gbk_find(std::string_view s, std::string_view needle, std::size_t from = 0);

// Every `from` that starts on a character boundary replaced by `to`; true
// when any was.
bool gbk_replace_all(std::string& s, std::string_view from, std::string_view to);

// Leading and trailing white space removed.
std::string_view trim_view(std::string_view s);

// When the text is "(" ... ")" with that ")" closing the first "(", the
// inside; otherwise the text itself.
std::string_view strip_enclosing_parens(std::string_view s);

bool starts_with_nocase(std::string_view s, std::string_view prefix);
bool ends_with_nocase(std::string_view s, std::string_view suffix);

}  // namespace common
