#pragma once
// Screen->Fonts: the names of the fonts the screen offers, in the screen's
// order (the font database's families, sorted as it lists them).
#include <vector>

#include "platform/vcl/ansistring.h"

std::vector<AnsiString> ScreenFontNames();
