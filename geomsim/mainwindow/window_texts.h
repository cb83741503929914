#pragma once
// Texts the main window's files share: the product name and the line
// styles' names as the menus and the style button show them.
#include "geomsim/commands/style_commands.h"
#include "platform/lang/translate.h"

namespace geomsim {

inline constexpr const char* kProductName = "Tovalin";

// 细线 … 点划线 for line styles 1 … 7 (anything else is 1).
inline AnsiString line_style_text(int style) {
  // The text ids of the line-style names.
  static const int ids[kLineStyleCount] = {92, 84, 85, 86, 87, 88, 89};
  if (style < 1 || style > kLineStyleCount) style = 1;
  return Translate(ids[style - 1], kLineStyleNames[style - 1]);
}

}  // namespace geomsim
