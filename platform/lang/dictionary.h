#pragma once
// A language file: the texts that replace the programs' built-in Chinese
// texts. The file is INI-shaped, GBK or plain ASCII bytes:
//
//   ; English texts of the mechanics laboratory
//   [Texts]
//   76=All multi-line notes are in use.
//   221=" volt"
//   [TForm1]
//   Form1.Caption=Mechanics
//   N2.Caption=&File
//
// - Text ids (decimal numbers, or names such as PrintFailed for the texts a
//   program numbers by name) live in section [Texts], or before any section
//   header. The texts a form was designed with are looked up (Find) in the
//   form's own section by component name and property: "Form1.Caption",
//   "N1.Caption", "SpeedButton7.Hint", "RadioGroup1.Items.0" (0-based).
// - A value is the text after the first '=', trimmed; a value in double
//   quotes keeps its blanks. Escapes: \n line break, \t tab, \\ backslash;
//   any other backslash stays as written.
// - Lines starting with ';' or '#' are comments. A line that is not a
//   header, a comment or a key=value line is skipped, as is a [Texts] key
//   that is neither a decimal number nor a name; the first of duplicate keys wins. A skipped
//   line leaves that text at its default.
#include <map>
#include <string>
#include <string_view>

#include "platform/vcl/ansistring.h"

namespace lang {

class Dictionary {
public:
  // Parses language-file bytes.
  static Dictionary FromBytes(std::string_view bytes);
  // Replaces the contents with the file; false (and empty) when the file is
  // missing or unreadable.
  bool LoadFromFile(const AnsiString& path);

  bool Empty() const { return entries_.empty(); }
  int Size() const { return static_cast<int>(entries_.size()); }
  // Lines that were skipped while parsing.
  int SkippedLines() const { return skipped_; }

  // The text for an id (a number or a name), nullptr when the file does not
  // have it.
  const AnsiString* FindText(const AnsiString& id) const;
  // The text for an id, or def.
  AnsiString Translate(const AnsiString& id, const AnsiString& def) const;
  AnsiString Translate(int id, const AnsiString& def) const;
  // Any key of any section (names compare ignoring ASCII case).
  const AnsiString* Find(const AnsiString& section, const AnsiString& key) const;

private:
  std::map<std::string, AnsiString> entries_;  // folded "section\nkey" -> text
  int skipped_ = 0;
};

}  // namespace lang
