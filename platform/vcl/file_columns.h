#pragma once
// The texts of the file dialogs' 大小, 类型 and 修改日期 columns, written as
// a Chinese desktop writes them whatever the system's language.
#include "platform/vcl/ansistring.h"

// "649 字节", "12.5 KB", "3.2 MB", "1.1 GB".
AnsiString FileSizeText(long long bytes);
// "文件夹" for a folder, "EXO 文件" for "a.exo", "文件" for a name without
// an extension.
AnsiString FileTypeText(const AnsiString& name, bool folder);
// "2026/12/17 01:35".
AnsiString FileDateText(int year, int month, int day, int hour, int minute);
