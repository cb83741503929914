/*
 * Keeps settings in an IniDocument and converts between its text values and C++ types. Typed reads
 * and writes go through ReadString and WriteString, so FindEntry and Set are the single points
 * where values leave and enter the document. Changes set dirty_, which decides whether UpdateFile
 * touches the disk at all.
 */
#include "platform/vcl/inifile.h"

#include "platform/vcl/fileutils.h"
#include "platform/vcl/inidocument.h"
#include "platform/vcl/stringlist.h"
#include "platform/vcl/sysutils.h"

TIniFile::TIniFile(const AnsiString& fileName) : fileName_(fileName) {
  std::string bytes;
  try {
    if (FileExists(fileName)) bytes = ReadFileBytes(fileName);
  } catch (const Exception&) {
    // Unreadable: every value reads as its default.
  }
  // Runs even after a failed read, with bytes still empty, so doc_ is set before any other method
  // uses it.
  doc_ = std::make_unique<IniDocument>(IniDocument::Parse(bytes));
}

TIniFile::~TIniFile() {
  // An exception leaving a destructor would end the program, so a failed write stops here.
  try {
    UpdateFile();
  } catch (const Exception&) {}
}

AnsiString TIniFile::ReadString(const AnsiString& section, const AnsiString& ident, const AnsiString& def) const {
  const IniDocument::Line* l = doc_->FindEntry(section, ident);
  return l ? l->value : def;
}

int TIniFile::ReadInteger(const AnsiString& section, const AnsiString& ident, int def) const {
  // An absent key becomes "" and so takes the same way to def as text that is not a number.
  return StrToIntDef(ReadString(section, ident, ""), def);
}

double TIniFile::ReadFloat(const AnsiString& section, const AnsiString& ident, double def) const {
  double v = 0;
  return TryStrToFloat(ReadString(section, ident, ""), v) ? v : def;
}

bool TIniFile::ReadBool(const AnsiString& section, const AnsiString& ident, bool def) const {
  // The default travels as 1 or 0 and comes back through the same test; a stored 2 reads as true.
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const AnsiString& section, const AnsiString& ident, const AnsiString& value) {
  doc_->Set(section, ident, value);
  dirty_ = true;
}

void TIniFile::WriteInteger(const AnsiString& section, const AnsiString& ident, int value) {
  WriteString(section, ident, IntToStr(value));
}

void TIniFile::WriteFloat(const AnsiString& section, const AnsiString& ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}

void TIniFile::WriteBool(const AnsiString& section, const AnsiString& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

bool TIniFile::SectionExists(const AnsiString& section) const { return doc_->FindSection(section) != nullptr; }

bool TIniFile::ValueExists(const AnsiString& section, const AnsiString& ident) const {
  return doc_->FindEntry(section, ident) != nullptr;
}

void TIniFile::ReadSection(const AnsiString& section, TStrings& idents) const {
  idents.BeginUpdate();
  // Cleared before the lookup, so an unknown section gives an empty list and not the old items.
  idents.Clear();
  if (const IniDocument::Section* sec = doc_->FindSection(section))
    for (const IniDocument::Line& l : sec->lines)
      if (l.kind == IniDocument::Line::Entry) idents.Add(l.key);
  idents.EndUpdate();
}

void TIniFile::ReadSections(TStrings& sections) const {
  sections.BeginUpdate();
  sections.Clear();
  for (const IniDocument::Section& sec : doc_->Sections())
    if (sec.hasHeader) sections.Add(sec.name);
  sections.EndUpdate();
}

void TIniFile::ReadSectionValues(const AnsiString& section, TStrings& values) const {
  values.BeginUpdate();
  values.Clear();
  if (const IniDocument::Section* sec = doc_->FindSection(section))
    for (const IniDocument::Line& l : sec->lines)
      if (l.kind == IniDocument::Line::Entry) values.Add(l.key + "=" + l.value);
  values.EndUpdate();
}

void TIniFile::EraseSection(const AnsiString& section) {
  if (doc_->EraseSection(section)) dirty_ = true;
}

void TIniFile::DeleteKey(const AnsiString& section, const AnsiString& ident) {
  if (doc_->DeleteKey(section, ident)) dirty_ = true;
}

void TIniFile::UpdateFile() {
  if (!dirty_) return;
  WriteFileAtomically(fileName_, doc_->Serialize());
  // Cleared only after the write returns: if it throws, the changes stay pending and a later call
  // or the destructor tries again.
  dirty_ = false;
}
