#include "common/interp/keywords.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/interp/text_scan.h"

namespace common {

bool cx_starts_with(std::string_view text, std::string_view word) { return text.substr(0, word.size()) == word; }

std::string cx_without_blanks(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (char c : line)
    if (!is_blank(c)) out += c;
  return out;
}

void cx_remove_blanks(AnsiString& line) {
  std::string& s = line.str();
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
}

bool cx_is_statement(std::string_view stored, std::string_view bare, std::string_view word) {
  const std::string_view t = trim_view(stored);
  if (!cx_starts_with(t, word)) return false;
  if (t.size() > word.size()) {
    const char next = t[word.size()];
    if (next != '(' && !is_space(next)) return false;
  }
  // "stop = 2" is still an assignment.
  const std::string_view rest = bare.substr(std::min(bare.size(), word.size()));
  return rest.empty() || rest.front() != '=';
}

bool cx_is_if_line(std::string_view bare) {
  if (!cx_starts_with(bare, "if")) return false;
  const std::size_t open = bare.find('(');
  if (open == std::string_view::npos) return false;
  return bare.substr(0, open).find('=') == std::string_view::npos;
}

bool cx_is_passive_line(std::string_view bare) {
  if (cx_starts_with(bare, "//") || cx_starts_with(bare, "注释")) return true;
  return cx_starts_with(bare, "endif") && bare.find('=') == std::string_view::npos;
}

static bool is_label_char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || is_gbk_lead(c);
}

bool cx_is_end_line(std::string_view stored, std::string_view marker) {
  const std::string_view t = trim_view(stored);
  if (!cx_starts_with(t, marker)) return false;
  return t.size() == marker.size() || !is_label_char(t[marker.size()]);
}

int decimal_separator_kind_of(char separator) { return separator == '.' ? 1 : separator == ',' ? 2 : 0; }

namespace {

// Replaces `phrase` by `with` inside s[from, to) where it starts on a
// character boundary.
void replace_in(std::string& s, std::size_t from, std::size_t to, std::string_view phrase, std::string_view with) {
  std::size_t i = from;
  while (i < to && i < s.size()) {
    if (i + phrase.size() <= to && s.compare(i, phrase.size(), phrase) == 0) {
      s.replace(i, phrase.size(), with);
      to = to + with.size() - phrase.size();
      i += with.size();
    } else {
      i += gbk_char_len(s, i);
    }
  }
}

bool holds_comparison(std::string_view t) { return t.find_first_of("<>=") != std::string_view::npos; }

// The end of the parenthesis group that position i lies in (exclusive).
std::size_t group_end(std::string_view s, std::size_t i, std::size_t to) {
  int depth = 0;
  for (; i < to; ++i) {
    if (s[i] == '(') ++depth;
    else if (s[i] == ')' && --depth < 0) return i;
  }
  return to;
}

// A logical word of a condition (和, 或) is an operator only where it joins
// two comparisons: the text since the previous logical operator or word of
// its group and the text after it up to the group's end both compare
// something. So in 速度>1和时间<2 it is replaced, in the name 温和度 it is not.
void replace_logical_word(std::string& s, std::size_t from, std::size_t to, std::string_view phrase,
                          std::string_view with, const std::vector<std::string_view>& words) {
  std::vector<std::size_t> seg_start{from};  // per depth
  std::size_t i = from;
  while (i < to && i < s.size()) {
    const char c = s[i];
    if (c == '(') {
      seg_start.push_back(i + 1);
      ++i;
      continue;
    }
    if (c == ')') {
      if (seg_start.size() > 1) seg_start.pop_back();
      ++i;
      continue;
    }
    if (s.compare(i, 2, "&&") == 0 || s.compare(i, 2, "||") == 0) {
      i += 2;
      seg_start.back() = i;
      continue;
    }
    if (i + phrase.size() <= to && s.compare(i, phrase.size(), phrase) == 0) {
      const std::string_view sv = s;
      const std::size_t after = i + phrase.size();
      if (holds_comparison(sv.substr(seg_start.back(), i - seg_start.back())) &&
          holds_comparison(sv.substr(after, group_end(sv, after, to) - after))) {
        s.replace(i, phrase.size(), with);
        to = to + with.size() - phrase.size();
        i += with.size();
        seg_start.back() = i;
        continue;
      }
    }
    bool other = false;
    for (std::string_view w : words)
      if (w != phrase && s.compare(i, w.size(), w) == 0) {
        i += w.size();
        seg_start.back() = i;
        other = true;
        break;
      }
    if (!other) i += gbk_char_len(s, i);
  }
}

// The statement of the profile the line begins with, or null.
const Statement* statement_of(std::string_view stored, std::string_view bare, const ScriptProfile& profile) {
  for (const Statement& st : profile.statements)
    if (cx_is_statement(stored, bare, st.word)) return &st;
  return nullptr;
}

// Whether the group opened just before `from` holds `c` at its own depth.
bool group_holds(std::string_view s, std::size_t from, char c) {
  int depth = 0;
  for (std::size_t i = from; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    else if (s[i] == ')' && --depth < 0) return false;
    else if (depth == 0 && s[i] == c) return true;
  }
  return false;
}

void decimal_pass(std::string& line, int kind, const ScriptProfile& profile) {
  if (kind != 1 && kind != 2) return;
  const std::string bare = cx_without_blanks(line);
  // Comments stay as written; file and object names keep their full stops.
  if (cx_starts_with(bare, "//") || cx_starts_with(bare, "注释")) return;
  const Statement* st = statement_of(line, bare, profile);
  if (st != nullptr && st->action.arguments == ArgumentText::names) return;
  const bool dot = st != nullptr && st->action.arguments == ArgumentText::point;
  // What each open parenthesis belongs to: 'p' a power, 'd' the point
  // statement's coordinates, '(' anything else.
  std::string opens;
  for (std::size_t i = 0; i < line.size(); i += gbk_char_len(line, i)) {
    char& c = line[i];
    if (c == '(') {
      const std::string_view before = std::string_view(line).substr(0, i);
      const std::string_view word = trim_view(before);
      // A power already written with ";" has decimal commas only.
      const bool is_pow = word.size() >= 3 && word.substr(word.size() - 3) == "pow" && !group_holds(line, i + 1, ';');
      opens += is_pow ? 'p' : (dot && opens.empty()) ? 'd' : '(';
    } else if (c == ')') {
      if (!opens.empty()) opens.pop_back();
    } else if (kind == 1 && c == ',') {
      // The comma between a power's two arguments (as the editor's template
      // writes it) is their separator; the one between the two coordinates
      // of a point stays; every other comma is a decimal comma.
      const char owner = opens.empty() ? ' ' : opens.back();
      if (owner == 'p') c = ';';
      else if (owner != 'd') c = '.';
    } else if (kind == 2 && c == '.') {
      c = ',';
    }
  }
}

}  // namespace

std::string translate_cx_line(std::string_view line, const ScriptProfile& profile, int decimal_separator_kind) {
  std::string s(line);
  std::size_t lead = 0;
  while (lead < s.size() && is_space(s[lead])) ++lead;
  std::vector<std::string_view> logical_words;
  for (const Keyword& k : profile.keywords)
    if (k.place == KeywordPlace::condition) logical_words.push_back(k.phrase);
  for (const Keyword& k : profile.keywords) {
    const std::string_view phrase = k.phrase;
    switch (k.place) {
      case KeywordPlace::statement: {
        if (s.compare(lead, phrase.size(), phrase) != 0) break;
        const std::string_view stored = std::string_view(s).substr(lead);
        const std::string bare = cx_without_blanks(stored);
        const std::string_view rest = std::string_view(bare).substr(phrase.size());
        const std::string_view repl = k.replacement;
        bool take;
        if (repl == "if") {
          const std::size_t open = rest.find('(');
          take = open != std::string_view::npos && rest.substr(0, open).find('=') == std::string_view::npos;
        } else if (repl == "endif") {
          take = rest.find('=') == std::string_view::npos;
        } else {
          take = cx_is_statement(stored, bare, phrase);
        }
        if (take) s.replace(lead, phrase.size(), repl);
        break;
      }
      case KeywordPlace::if_label:
      case KeywordPlace::if_tail:
      case KeywordPlace::condition: {
        const std::string bare = cx_without_blanks(std::string_view(s).substr(lead));
        if (!cx_is_if_line(bare)) break;
        const std::size_t open = s.find('(', lead);
        const std::size_t close = s.rfind(')');
        if (k.place == KeywordPlace::if_label) {
          replace_in(s, lead, open == std::string::npos ? s.size() : open, phrase, k.replacement);
        } else if (k.place == KeywordPlace::if_tail) {
          if (close != std::string::npos && close > open) replace_in(s, close + 1, s.size(), phrase, k.replacement);
        } else if (open != std::string::npos && close != std::string::npos && close > open) {
          replace_logical_word(s, open + 1, close, phrase, k.replacement, logical_words);
        }
        break;
      }
    }
  }
  decimal_pass(s, decimal_separator_kind, profile);
  return s;
}

void translate_cx_record(cx_record& r, const ScriptProfile& profile, int decimal_separator_kind) {
  const int lines = std::clamp<int>(r.line_count, 0, static_cast<int>(r.lines.size()));
  for (int i = 0; i < lines; ++i) {
    AnsiString& line = r.lines[static_cast<std::size_t>(i)];
    line = AnsiString(translate_cx_line(line.str(), profile, decimal_separator_kind));
  }
}

void translate_cx_keywords(allcx& tab, const ScriptProfile& profile, int decimal_separator_kind) {
  const int n = std::min<int>(tab.count, tab.capacity());
  for (int p = 0; p < n; ++p) {
    if (std::as_const(tab.items)[static_cast<std::size_t>(p)].line_count <= 0) continue;
    translate_cx_record(tab.items[static_cast<std::size_t>(p)], profile, decimal_separator_kind);
  }
}

}  // namespace common
