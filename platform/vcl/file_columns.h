#pragma once
// The texts of the file dialogs' 大小, 类型 and 修改日期 columns, written as
// a Chinese desktop writes them whatever the system's language, and the
// entries of their file type list.
#include "platform/vcl/ansistring.h"

// "649 字节", "12.5 KB", "3.2 MB", "1.1 GB".
AnsiString FileSizeText(long long bytes);
// "文件夹" for a folder, "EXO 文件" for "a.exo", "文件" for a name without
// an extension.
AnsiString FileTypeText(const AnsiString& name, bool folder);
// "2026/12/17 01:35".
AnsiString FileDateText(int year, int month, int day, int hour, int minute);

// A filter's entry in the file type list: its description once, followed
// by its patterns in parentheses, where the toolkit reads them. A
// description that ends in them already stands as it is ("光学文件(*.exo)");
// one that names them elsewhere ("(实验文件 *.exp)") gives them up to the
// parentheses ("实验文件 (*.exp)"). `patterns` are separated by blanks.
AnsiString FilterEntryText(const AnsiString& description, const AnsiString& patterns);
