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
// A type list entry: the description as it stands when it ends in its
// patterns in brackets ("光学文件(*.exo)"), else with " (patterns)" after it
// ("(实验文件 *.ele) (*.ele)"): the toolkit takes the words in the last
// brackets for the patterns. `patterns` are separated by ';'.
AnsiString FileFilterEntry(const AnsiString& description, const AnsiString& patterns);
