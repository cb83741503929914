#include "interp/keywords.h"

#include <algorithm>

#include "interp/text_scan.h"

bool cx_starts_with(std::string_view text, std::string_view word) {
  return text.substr(0, word.size()) == word;
}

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
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         is_gbk_lead(c);
}

bool cx_is_end_line(std::string_view stored, std::string_view marker) {
  const std::string_view t = trim_view(stored);
  if (!cx_starts_with(t, marker)) return false;
  return t.size() == marker.size() || !is_label_char(t[marker.size()]);
}

int decimal_separator_kind_of(char separator) {
  return separator == '.' ? 1 : separator == ',' ? 2 : 0;
}

namespace {

// Replaces `phrase` by `with` inside s[from, to) where it starts on a
// character boundary; returns the change of length.
long replace_in(std::string& s, std::size_t from, std::size_t to, std::string_view phrase,
                std::string_view with, bool isolated) {
  long delta = 0;
  std::size_t i = 0;
  while (i < s.size() && i < to) {
    if (i >= from && s.compare(i, phrase.size(), phrase) == 0 && i + phrase.size() <= to) {
      // A condition word must not be glued to other Chinese characters,
      // where it would be part of a name (温和度 keeps its 和).
      bool ok = true;
      if (isolated) {
        bool before_gbk = false;
        for (std::size_t k = 0; k < i; k += gbk_char_len(s, k))
          before_gbk = is_gbk_lead(s[k]) && k + 2 == i;
        const std::size_t end = i + phrase.size();
        const bool after_gbk = end < s.size() && is_gbk_lead(s[end]);
        ok = !before_gbk && !after_gbk;
      }
      if (ok) {
        s.replace(i, phrase.size(), with);
        const long d = static_cast<long>(with.size()) - static_cast<long>(phrase.size());
        delta += d;
        to = static_cast<std::size_t>(static_cast<long>(to) + d);
        i += with.size();
        continue;
      }
    }
    i += gbk_char_len(s, i);
  }
  return delta;
}

bool is_name_statement(std::string_view stored, std::string_view bare) {
  if (cx_starts_with(bare, "//") || cx_starts_with(bare, "注释")) return true;
  for (const char* w : {"playsnd", "open", "闪照", "hide", "show"})
    if (cx_is_statement(stored, bare, w)) return true;
  return false;
}

void decimal_pass(std::string& line, int kind) {
  if (kind != 1 && kind != 2) return;
  const std::string bare = cx_without_blanks(line);
  // File and object names keep their full stops; comments stay as written.
  if (is_name_statement(line, bare)) return;
  const bool dot = cx_is_statement(line, bare, "drawdot");
  int depth = 0;
  for (std::size_t i = 0; i < line.size(); i += gbk_char_len(line, i)) {
    char& c = line[i];
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (kind == 1 && c == ',') {
      // The comma between the two coordinates of a point is no decimal comma.
      if (!(dot && depth == 1)) c = '.';
    } else if (kind == 2 && c == '.') {
      c = ',';
    }
  }
}

}  // namespace

std::string translate_cx_line(std::string_view line, const cx_host_profile& profile,
                              int decimal_separator_kind) {
  std::string s(line);
  std::size_t lead = 0;
  while (lead < s.size() && is_space(s[lead])) ++lead;
  for (const cx_keyword& k : profile.keywords) {
    const std::string_view phrase = k.phrase;
    switch (k.place) {
      case cx_keyword_place::statement: {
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
      case cx_keyword_place::if_label:
      case cx_keyword_place::if_tail:
      case cx_keyword_place::condition: {
        const std::string bare = cx_without_blanks(std::string_view(s).substr(lead));
        if (!cx_is_if_line(bare)) break;
        const std::size_t open = s.find('(', lead);
        const std::size_t close = s.rfind(')');
        if (k.place == cx_keyword_place::if_label) {
          replace_in(s, lead, open == std::string::npos ? s.size() : open, phrase, k.replacement, false);
        } else if (k.place == cx_keyword_place::if_tail) {
          if (close != std::string::npos && close > open) replace_in(s, close + 1, s.size(), phrase, k.replacement, false);
        } else if (open != std::string::npos && close != std::string::npos && close > open) {
          replace_in(s, open + 1, close, phrase, k.replacement, true);
        }
        break;
      }
    }
  }
  decimal_pass(s, decimal_separator_kind);
  return s;
}

void translate_cx_keywords(allcx& tab, const cx_host_profile& profile, int decimal_separator_kind) {
  const int n = std::min<int>(tab.count, tab.capacity());
  for (int p = 0; p < n; ++p) {
    cx_record& r = tab.items[static_cast<std::size_t>(p)];
    const int lines = std::clamp<int>(r.line_count, 0, static_cast<int>(r.lines.size()));
    for (int i = 0; i < lines; ++i) {
      AnsiString& line = r.lines[static_cast<std::size_t>(i)];
      line = AnsiString(translate_cx_line(line.str(), profile, decimal_separator_kind));
    }
  }
}
