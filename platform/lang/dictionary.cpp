#include "platform/lang/dictionary.h"

#include <cctype>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/inidocument.h"

namespace lang {
namespace {

const char kTextsSection[] = "texts";

std::string fold_key(const AnsiString& section, const AnsiString& key) {
  return section.LowerCase().str() + '\n' + key.LowerCase().str();
}

bool is_decimal(const AnsiString& s) {
  if (s.IsEmpty()) return false;
  for (char c : s.str())
    if (c < '0' || c > '9') return false;
  return true;
}

// A text named rather than numbered ("PrintFailed"): a Latin letter, then
// letters, digits or '_'.
bool is_name(const AnsiString& s) {
  const std::string& t = s.str();
  if (t.empty() || !std::isalpha(static_cast<unsigned char>(t[0])) || static_cast<unsigned char>(t[0]) >= 0x80)
    return false;
  for (unsigned char c : t)
    if (c >= 0x80 || !(std::isalnum(c) || c == '_')) return false;
  return true;
}

// \n, \t and \\ ; GBK pairs are copied whole, so a trail byte 0x5C is never
// read as a backslash.
AnsiString unescape(const AnsiString& v) {
  const std::string& s = v.str();
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < s.size()) {
      out += s[i];
      out += s[++i];
    } else if (c == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == 't' || s[i + 1] == '\\')) {
      char e = s[++i];
      out += e == 'n' ? '\n' : e == 't' ? '\t' : '\\';
    } else {
      out += s[i];
    }
  }
  return AnsiString(std::move(out));
}

// Canonical form of an id: "007" and "7" are one id.
AnsiString canonical_id(const AnsiString& id) {
  const std::string& s = id.str();
  std::size_t i = 0;
  while (i + 1 < s.size() && s[i] == '0') ++i;
  return AnsiString(s.substr(i));
}

// The key a text id is kept under: a number without its leading zeros, a
// name as it is (keys compare ignoring case); empty for neither.
AnsiString text_key(const AnsiString& id) {
  if (is_decimal(id)) return canonical_id(id);
  return is_name(id) ? id : AnsiString();
}

}  // namespace

Dictionary Dictionary::FromBytes(std::string_view bytes) {
  Dictionary d;
  IniDocument doc = IniDocument::Parse(bytes);
  for (const IniDocument::Section& sec : doc.Sections()) {
    bool texts = !sec.hasHeader || sec.name.LowerCase() == kTextsSection;
    AnsiString section = texts ? AnsiString(kTextsSection) : sec.name;
    for (const IniDocument::Line& l : sec.lines) {
      if (l.kind != IniDocument::Line::Entry) {
        AnsiString t = l.raw.Trim();
        if (!t.IsEmpty() && t[1] != ';' && t[1] != '#') ++d.skipped_;
        continue;
      }
      AnsiString key = l.key;
      if (texts) {
        key = text_key(key);
        if (key.IsEmpty()) {
          ++d.skipped_;
          continue;
        }
      }
      d.entries_.emplace(fold_key(section, key), unescape(l.value));  // the first one wins
    }
  }
  return d;
}

bool Dictionary::LoadFromFile(const AnsiString& path) {
  *this = Dictionary();
  if (!FileExists(path)) return false;
  try {
    *this = FromBytes(ReadFileBytes(path));
    return true;
  } catch (const Exception&) { return false; }
}

const AnsiString* Dictionary::FindText(const AnsiString& id) const {
  const AnsiString key = text_key(id.Trim());
  if (key.IsEmpty()) return nullptr;
  auto it = entries_.find(fold_key(kTextsSection, key));
  return it == entries_.end() ? nullptr : &it->second;
}

AnsiString Dictionary::Translate(const AnsiString& id, const AnsiString& def) const {
  const AnsiString* t = FindText(id);
  return t ? *t : def;
}

AnsiString Dictionary::Translate(int id, const AnsiString& def) const { return Translate(AnsiString(id), def); }

const AnsiString* Dictionary::Find(const AnsiString& section, const AnsiString& key) const {
  auto it = entries_.find(fold_key(section, key));
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace lang
