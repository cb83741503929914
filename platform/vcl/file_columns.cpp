#include "platform/vcl/file_columns.h"

#include <cstdio>
#include <string>

AnsiString FileSizeText(long long bytes) {
  if (bytes < 1024) return AnsiString(std::to_string(bytes < 0 ? 0 : bytes) + " 字节");
  const char* units[] = {"KB", "MB", "GB", "TB"};
  double v = double(bytes) / 1024;
  int u = 0;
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

AnsiString FileFilterEntry(const AnsiString& description, const AnsiString& patterns) {
  std::string list = patterns.str();
  for (char& c : list)
    if (c == ';') c = ' ';
  const std::string& text = description.str();
  const std::string first = list.substr(0, list.find(' '));
  // The characters the toolkit accepts between the brackets of patterns.
  static const std::string allowed =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.,*? +;#-[]@{}/!<>$%&=^~:|";
  const std::size_t open = text.rfind('(');
  const bool ends_in_patterns = !text.empty() && text.back() == ')' && open != std::string::npos &&
                                text.find_first_not_of(allowed, open + 1) == text.size() - 1;
  if (!first.empty() && text.find(first) != std::string::npos && ends_in_patterns) return description;
  return AnsiString(text + " (" + list + ")");
}
