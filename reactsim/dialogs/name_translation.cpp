/*
 * Maps reagent names and reaction conditions between the database's Chinese words and the active
 * language by means of three tables of text ids. A reagent name is split into a name part and a
 * state suffix, each looked up whole, while a condition is free text in which words are replaced
 * wherever they occur. Both directions walk the same tables with the two sides exchanged.
 */
#include "reactsim/dialogs/name_translation.h"

#include <string>

#include "platform/lang/translate.h"
#include "reactsim/model/lookups.h"

namespace reactsim {

namespace {

struct Word {
  int id;
  const char* text;
};

constexpr Word kSuffixes[] = {{115, "(固体)"}, {116, "(液体)"}, {117, "(气体)"},  {118, "(溶解)"},
                              {119, "(溶液)"}, {120, "(离子)"}, {121, "(指示剂)"}};
constexpr Word kNamed[] = {{205, "淀粉"},     {206, "惰性气体"}, {207, "酚酞"}, {208, "甲基橙"},
                           {209, "蓝色淀粉"}, {210, "漂白品红"}, {211, "品红"}, {212, "石蕊"}};
constexpr Word kConditions[] = {{213, "加热"}, {214, "加强热"}, {215, "高温"}, {216, "电解"},
                                {217, "点燃"}, {218, "温度"},   {219, "浓度"}, {220, "催化剂"}};

bool database_language() { return lang::LanguageExt() == ".chs"; }

bool blank_condition(const AnsiString& k) { return k.IsEmpty() || k == " "; }

}  // namespace

AnsiString replace_gbk_words(const AnsiString& text, const AnsiString& from, const AnsiString& to) {
  // An empty word would match at every position and advance i by nothing, so the loop would not
  // end.
  if (from.IsEmpty()) return text;
  const std::string& s = text.str();
  const std::string& f = from.str();
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, f.size(), f) == 0) {
      out += to.str();
      i += f.size();
      continue;
    }
    // A lead byte of a GBK character carries its trail byte along.
    const auto c = static_cast<unsigned char>(s[i]);
    // A trail byte can have the value of a lead byte or of an ASCII letter, so a match begun there
    // could cut a character in half. A lead byte that ends the text is copied alone.
    const std::size_t step = (c >= 0x81 && c <= 0xFE && i + 1 < s.size()) ? 2 : 1;
    out.append(s, i, step);
    i += step;
  }
  return AnsiString(std::move(out));
}

AnsiString yp_name_to_lang(const AnsiString& name) {
  if (database_language()) return name;
  const AnsiString b = get_yp_name_part(name);
  const AnsiString s = get_yp_state_part(name);
  AnsiString s2;
  bool known = false;
  for (const Word& w : kSuffixes)
    if (s == w.text) {
      s2 = Translate(w.id, w.text);
      known = true;
      break;
    }
  if (!known) return name;
  AnsiString b2 = b;
  // Only a name part that does not start with printable ASCII can be one of
  // the named reagents (an empty one starts with the terminating zero).
  const auto first = static_cast<signed char>(b.IsEmpty() ? 0 : b.str()[0]);
  // As a signed char a GBK lead byte is negative and passes the first test; the H of "H2O" is 72
  // and skips the table.
  if (first < 33 || first > 122)
    for (const Word& w : kNamed)
      if (b == w.text) {
        b2 = Translate(w.id, w.text);
        break;
      }
  return b2 + s2;
}

AnsiString yp_name_from_lang(const AnsiString& text) {
  if (database_language()) return text;
  const AnsiString b = get_yp_name_part(text);
  const AnsiString s = get_yp_state_part(text);
  const char* suffix = nullptr;
  for (const Word& w : kSuffixes)
    if (s == Translate(w.id, w.text)) {
      suffix = w.text;
      break;
    }
  if (!suffix) return text;
  AnsiString b2 = b;
  // The table is searched whatever the first byte is, since a translated word may begin with an
  // ASCII letter.
  for (const Word& w : kNamed)
    if (b == Translate(w.id, w.text)) {
      b2 = w.text;
      break;
    }
  return b2 + suffix;
}

AnsiString condition_to_lang(const AnsiString& condition) {
  if (blank_condition(condition)) return AnsiString();
  AnsiString t = condition;
  // Each pass works on the result of the one before, so the order of the table is part of the
  // outcome.
  for (const Word& w : kConditions) t = replace_gbk_words(t, w.text, Translate(w.id, w.text));
  return t;
}

AnsiString condition_from_lang(const AnsiString& text) {
  if (blank_condition(text)) return AnsiString();
  AnsiString t = text;
  for (const Word& w : kConditions) t = replace_gbk_words(t, Translate(w.id, w.text), w.text);
  return t;
}

}  // namespace reactsim
