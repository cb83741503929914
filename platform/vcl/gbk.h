#pragma once
// GBK <-> Unicode at the toolkit boundary. Text inside the programs is GBK
// (code page 936); the toolkit speaks UTF-8/UTF-16.
#include <string>
#include <string_view>

#include "platform/vcl/ansistring.h"

std::string GbkToUtf8(const AnsiString& gbk);
AnsiString Utf8ToGbk(const std::string& utf8);

// True when bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF). ASCII is.
bool IsUtf8(std::string_view bytes);
