#pragma once
// The parsed contents of an INI file, kept line by line so that comments and
// lines it does not understand are written back unchanged. Used by TIniFile
// and the language files.
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/ansistring.h"

class IniDocument {
public:
  struct Line {
    enum Kind { Entry, Other } kind = Other;
    AnsiString key;    // Entry: trimmed key
    AnsiString value;  // Entry: trimmed value, one pair of enclosing quotes removed
    AnsiString raw;    // the line as read (Other), or empty for written entries
  };
  struct Section {
    AnsiString name;  // "" for the lines before the first header
    bool hasHeader = false;
    AnsiString rawHeader;  // the header line as read; empty for a section written here
    std::vector<Line> lines;
  };

  // Splits bytes into sections and lines (CR LF, LF or CR line ends).
  static IniDocument Parse(std::string_view bytes);
  // CR LF after every line.
  std::string Serialize() const;

  std::vector<Section>& Sections() { return sections_; }
  const std::vector<Section>& Sections() const { return sections_; }
  // Names compare ignoring ASCII case; nullptr when absent.
  const Section* FindSection(const AnsiString& name) const;
  Section* FindSection(const AnsiString& name);
  const Line* FindEntry(const AnsiString& section, const AnsiString& key) const;

  void Set(const AnsiString& section, const AnsiString& key, const AnsiString& value);
  bool EraseSection(const AnsiString& section);
  bool DeleteKey(const AnsiString& section, const AnsiString& key);

  // A line "[name]": true with the name; false for any other line.
  static bool ParseHeader(const AnsiString& trimmedLine, AnsiString& name);
  static bool SameName(const AnsiString& a, const AnsiString& b);

private:
  std::vector<Section> sections_;
  bool byteOrderMark_ = false;  // read, and written back
};
