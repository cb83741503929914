/*
 * Pairs localisation ids with built-in Chinese texts, which text() turns into what is shown. Many
 * entries are fragments of a sentence, so their wording and punctuation have to fit their
 * neighbours.
 */
#pragma once
// Texts the engine shows, by localisation id with their built-in defaults.
#include "platform/vcl/ansistring.h"

namespace geomsim::msg {

// Holds a bare pointer, so the characters must outlive the entry, as string literals do.
struct Text {
  int id;
  const char* text;
};

inline constexpr Text FIRST_SEPARATOR{430, "第一位不能有逗号，请修改！"};
inline constexpr Text LAST_SEPARATOR{431, "最后一位不能有逗号，请修改！"};
// This and the next two read as one sentence around a position and a sign; the quote opened in
// SEPARATOR_POS is closed in SEPARATOR_END.
inline constexpr Text SEPARATOR_AT{432, "表达式里第"};
inline constexpr Text SEPARATOR_POS{433, "位的'"};
inline constexpr Text SEPARATOR_END{434, "'不应该存在，请修改！"};
inline constexpr Text AFTER_BRACKET_AT{435, "输入的表达式在"};
inline constexpr Text AFTER_BRACKET_END{436, "位置起有误,请修改！"};
inline constexpr Text FUNCTION{437, "函数"};
inline constexpr Text ARGUMENT_COUNT{438, "的参数数目不正确，请修改！"};
inline constexpr Text NO_OPERATOR{439, "没有"};
inline constexpr Text NO_OPERATOR_END{440, "这个运算符，请修改！"};
inline constexpr Text BRACKET_AT{441, "表达式中第"};
inline constexpr Text FULL_WIDTH_BRACKET{442, "位置的括号为中文输入法下的括号，请修改！"};
inline constexpr Text POSITION_OF{443, "位置的"};
inline constexpr Text AND_AT{444, "和第"};
inline constexpr Text EMPTY_PAIR{445, "中的内容为空，请修改！"};
inline constexpr Text NO_OPERATOR_BETWEEN{446, "中间没有运算符，请修改！"};
inline constexpr Text UNMATCHED_AT{447, "表达式前面找不到能与第"};
inline constexpr Text UNMATCHED_POS{448, "位的"};
inline constexpr Text UNMATCHED_END{449, "匹配的左括号，请修改！"};
inline constexpr Text BRACKET_COUNT{450, "左括号和右括号的数目不等，请修改！"};
inline constexpr Text PAIR_AND{451, "和"};
inline constexpr Text PAIR_MISMATCH{452, "不匹配，请修改！"};
// Shown by MathCal::report_unknown_name when a leaf is neither a variable nor a number.
inline constexpr Text UNKNOWN_VARIABLE{454, "表达式中含有不知道值的变量！"};

AnsiString text(const Text& t);

}  // namespace geomsim::msg
