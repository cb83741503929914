#pragma once
// Small text helpers of the world model.
#include "platform/vcl/ansistring.h"

namespace mechsim {

// Part 0 is the text before the first '.', part 1 everything after it
// (further dots included); any other part, or a text without '.', gives "".
AnsiString split_dotted_name(int part, const AnsiString& text);

// Picture type by the last letter of a file name: 'p' "bmp", 'g' "jpg",
// 'f' "gif" (either case), anything else and an empty name "".
AnsiString pic_type_of_file(const AnsiString& name);

}  // namespace mechsim
