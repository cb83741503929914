/*
 * Cuts a dotted name at its first dot and tells a picture's type from the last letter of its file
 * name.
 */
#include "mechsim/model/names.h"

namespace mechsim {

AnsiString split_dotted_name(int part, const AnsiString& text) {
  const std::string& s = text.str();
  const std::size_t dot = s.find('.');
  if (dot == std::string::npos) return AnsiString();
  if (part == 0) return AnsiString(s.substr(0, dot));
  // "A1.v.x" gives "v.x".
  if (part == 1) return AnsiString(s.substr(dot + 1));
  return AnsiString();
}

AnsiString pic_type_of_file(const AnsiString& name) {
  if (name.IsEmpty()) return AnsiString();
  // Only the last letter counts, so "a.jpeg" and "a.png" both give "jpg".
  switch (name.str().back()) {
    case 'p':
    case 'P': return AnsiString("bmp");
    case 'g':
    case 'G': return AnsiString("jpg");
    case 'f':
    case 'F': return AnsiString("gif");
    default: return AnsiString();
  }
}

}  // namespace mechsim
