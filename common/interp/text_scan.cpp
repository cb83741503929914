/*
 * Searches, replaces, trims and compares program text held as GBK bytes. Searching steps by whole
 * characters and replacing builds on it; trimming and parenthesis matching go byte by byte, since
 * those ASCII codes never occur as trail bytes.
 */
#include "common/interp/text_scan.h"

namespace common {

// Walks from the start even for a large `from`, since only that keeps it on character boundaries.
std::size_t gbk_find(std::string_view s, std::string_view needle, std::size_t from) {
  if (needle.empty()) return from <= s.size() ? from : std::string_view::npos;
  for (std::size_t i = 0; i < s.size(); i += gbk_char_len(s, i)) {
    if (i < from) continue;
    if (s.compare(i, needle.size(), needle) == 0) return i;
  }
  return std::string_view::npos;
}

// Resumes behind the inserted text, so a `to` containing `from` is not replaced again. `from` must
// not be empty.
bool gbk_replace_all(std::string& s, std::string_view from, std::string_view to) {
  bool changed = false;
  for (std::size_t at = gbk_find(s, from); at != std::string_view::npos; at = gbk_find(s, from, at + to.size())) {
    s.replace(at, from.size(), to);
    changed = true;
  }
  return changed;
}

std::string_view trim_view(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && is_space(s[b])) ++b;
  while (e > b && is_space(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// "(a+b)" gives "a+b"; "(a)+(b)" stays whole, as its first "(" closes at index 2.
std::string_view strip_enclosing_parens(std::string_view s) {
  if (s.size() < 2 || s.front() != '(' || s.back() != ')') return s;
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    else if (s[i] == ')' && --depth == 0) return i == s.size() - 1 ? s.substr(1, s.size() - 2) : s;
  }
  return s;
}

static char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (lower(s[i]) != lower(prefix[i])) return false;
  return true;
}

// The size test comes first to keep the subtraction from wrapping.
bool ends_with_nocase(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && starts_with_nocase(s.substr(s.size() - suffix.size()), suffix);
}

}  // namespace common
