#pragma once
// INI settings files: "[section]" headers and "key=value" lines, GBK bytes.
// Section and key names compare ignoring ASCII case; keys and values are
// trimmed; lines starting with ';' and lines that are neither a header nor a
// key are kept as they are but never read as values.
//
// The file is read once by the constructor (a missing or unreadable file
// reads as empty, so every Read* gives its default). Writes change the
// in-memory copy; UpdateFile() writes it back atomically and raises
// EWriteError / EFCreateError on failure. The destructor writes pending
// changes too, without reporting failure, so callers that must know call
// UpdateFile().
#include <memory>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

class TStrings;
class IniDocument;

class TIniFile : public TObject {
public:
  explicit TIniFile(const AnsiString& fileName);
  ~TIniFile() override;
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const AnsiString& FileName() const { return fileName_; }

  AnsiString ReadString(const AnsiString& section, const AnsiString& ident, const AnsiString& def) const;
  // Decimal, or hexadecimal after "$" or "0x"; the default when not a number.
  int ReadInteger(const AnsiString& section, const AnsiString& ident, int def) const;
  // The decimal separator in force; the default when not a number.
  double ReadFloat(const AnsiString& section, const AnsiString& ident, double def) const;
  // An integer, non-zero is true; the default when absent or not a number.
  bool ReadBool(const AnsiString& section, const AnsiString& ident, bool def) const;

  void WriteString(const AnsiString& section, const AnsiString& ident, const AnsiString& value);
  void WriteInteger(const AnsiString& section, const AnsiString& ident, int value);
  void WriteFloat(const AnsiString& section, const AnsiString& ident, double value);  // FloatToStr
  void WriteBool(const AnsiString& section, const AnsiString& ident, bool value);     // "1" / "0"

  bool SectionExists(const AnsiString& section) const;
  bool ValueExists(const AnsiString& section, const AnsiString& ident) const;
  // The key names of a section, in file order.
  void ReadSection(const AnsiString& section, TStrings& idents) const;
  // The section names, in file order.
  void ReadSections(TStrings& sections) const;
  // "key=value" lines of a section.
  void ReadSectionValues(const AnsiString& section, TStrings& values) const;
  void EraseSection(const AnsiString& section);
  void DeleteKey(const AnsiString& section, const AnsiString& ident);

  // Writes pending changes (nothing when there are none).
  void UpdateFile();

private:
  AnsiString fileName_;
  std::unique_ptr<IniDocument> doc_;
  bool dirty_ = false;
};
