/*
 * Builds the display texts for a file's size, type and date, and for one entry of a file type
 * filter list. The functions share no state and each returns a new string. Size, type and date are
 * simple formatting; the filter entry is edited as bytes: patterns already named in the
 * description are cut out, what they leave behind is tidied, and they are appended once at the
 * end.
 */
#include "platform/vcl/file_columns.h"

#include <cstdio>
#include <string>

AnsiString FileSizeText(long long bytes) {
  // A negative size is shown as 0.
  if (bytes < 1024) return AnsiString(std::to_string(bytes < 0 ? 0 : bytes) + " 字节");
  const char* units[] = {"KB", "MB", "GB", "TB"};
  double v = double(bytes) / 1024;
  int u = 0;
  // Stops at TB, the last unit, so u stays a valid index: 1536 bytes give "1.5 KB", while 5000 TB
  // stays in TB.
  while (v >= 1024 && u < 3) {
    v /= 1024;
    ++u;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", v, units[u]);
  return AnsiString(text);
}

AnsiString FileTypeText(const AnsiString& name, bool folder) {
  if (folder) return AnsiString("文件夹");
  const std::string s = name.str();
  const std::size_t slash = s.find_last_of("/\\");
  const std::size_t dot = s.find_last_of('.');
  // A dot in a folder's name ("a.b/c") or at the very end ("a.") starts no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot + 1 == s.size())
    return AnsiString("文件");
  std::string ext = s.substr(dot + 1);
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return AnsiString(ext + " 文件");
}

AnsiString FileDateText(int year, int month, int day, int hour, int minute) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", year, month, day, hour, minute);
  return AnsiString(text);
}

AnsiString FilterEntryText(const AnsiString& description, const AnsiString& patterns) {
  std::string text = description.str();
  const std::string pats = patterns.str();
  const std::string tail = "(" + pats + ")";
  auto trim = [](std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    s.erase(0, n);
  };
  trim(text);
  if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0) return text;
  // The patterns are ASCII and no byte of them is the second byte of a
  // double-byte character, so they are taken out of the text as bytes.
  bool named = false;
  std::size_t start = 0;
  while (start < pats.size()) {
    std::size_t end = pats.find(' ', start);
    if (end == std::string::npos) end = pats.size();
    const std::string p = pats.substr(start, end - start);
    start = end + 1;
    // Two blanks in a row give an empty pattern, which find would match at 0 for ever.
    if (p.empty()) continue;
    for (std::size_t at = text.find(p); at != std::string::npos; at = text.find(p)) {
      text.erase(at, p.size());
      named = true;
    }
  }
  if (named) {
    // A group the patterns leave holding only their separators goes.
    for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
      const std::size_t close = text.find(')', open);
      if (close == std::string::npos) break;
      // With patterns "*.bmp *.jpg", "图 (*.bmp;*.jpg)" is "图 (;)" by now; it becomes "图 ()", and
      // the empty pair is erased further down.
      if (text.find_first_not_of(" ;,", open + 1) >= close) text.erase(open + 1, close - open - 1);
    }
    for (;;) {  // the parentheses and blanks the patterns leave round the words
      trim(text);
      // One pair a pass, trimmed in between: "(实验文件 )" gives "实验文件 ", then "实验文件".
      if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
      else break;
    }
    for (std::size_t at = text.find("()"); at != std::string::npos; at = text.find("()")) text.erase(at, 2);
    trim(text);
  }
  return text.empty() ? tail : text + " " + tail;
}
