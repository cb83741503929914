#pragma once
// The characters of an object reference written in a note or a text, such as
// {运动对象,运动对象1,x}: the text is GBK, and its parts are parted by the
// ASCII comma or the full-width one (A3 AC).
#include <cstddef>
#include <string>

#include "common/interp/text_scan.h"

namespace mechsim {

struct ReferenceChar {
  std::size_t width;  // 1, or 2 for a GBK character
  bool separator;
};

// The character of s that starts at byte i (i < s.size()).
inline ReferenceChar reference_char_at(const std::string& s, std::size_t i) {
  if (common::gbk_char_len(s, i) == 2)
    return {2, static_cast<unsigned char>(s[i]) == 0xA3 && static_cast<unsigned char>(s[i + 1]) == 0xAC};
  return {1, s[i] == ','};
}

}  // namespace mechsim
