#include "platform/vcl/inidocument.h"

namespace {

AnsiString strip_quotes(const AnsiString& v) {
  int n = v.Length();
  if (n >= 2 && (v[1] == '"' || v[1] == '\'') && v[n] == v[1]) return v.SubString(2, n - 2);
  return v;
}

IniDocument::Line parse_line(const AnsiString& raw) {
  IniDocument::Line line;
  line.raw = raw;
  AnsiString t = raw.Trim();
  if (t.IsEmpty() || t[1] == ';' || t[1] == '#') return line;
  int eq = t.Pos("=");  // '=' is never a GBK trail byte
  if (eq <= 1) return line;
  AnsiString key = t.SubString(1, eq - 1).TrimRight();
  if (key.IsEmpty()) return line;
  line.kind = IniDocument::Line::Entry;
  line.key = key;
  line.value = strip_quotes(t.SubString(eq + 1, t.Length() - eq).TrimLeft());
  return line;
}

// Line breaks inside a value would split it into lines of their own.
AnsiString one_line(const AnsiString& v) {
  std::string s = v.str();
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return AnsiString(s);
}

// A value that reading would change (outer blanks, enclosing quotes) is
// written in double quotes, which reading removes again.
std::string quoted_if_needed(const AnsiString& v) {
  int n = v.Length();
  bool blanks = n > 0 && (static_cast<unsigned char>(v[1]) <= ' ' || static_cast<unsigned char>(v[n]) <= ' ');
  bool quotes = n >= 2 && (v[1] == '"' || v[1] == '\'') && v[n] == v[1];
  return (blanks || quotes) ? "\"" + v.str() + "\"" : v.str();
}

}  // namespace

bool IniDocument::SameName(const AnsiString& a, const AnsiString& b) {
  return a.Length() == b.Length() && a.LowerCase() == b.LowerCase();
}

bool IniDocument::ParseHeader(const AnsiString& t, AnsiString& name) {
  if (t.IsEmpty() || t[1] != '[') return false;
  // The closing ']' must be a character of its own, not the trail byte of a
  // GBK pair.
  const std::string& s = t.str();
  std::size_t close = std::string::npos;
  for (std::size_t i = 1; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < s.size()) {
      ++i;
      continue;
    }
    if (s[i] == ']') {
      close = i;
      break;
    }
  }
  if (close == std::string::npos) return false;
  name = AnsiString(s.substr(1, close - 1)).Trim();
  return true;
}

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {  // an editor's byte-order mark
    bytes.remove_prefix(3);
    doc.byteOrderMark_ = true;
  }
  doc.sections_.push_back(Section{});
  std::size_t start = 0, i = 0;
  auto take = [&](std::size_t end) {
    AnsiString raw(std::string(bytes.substr(start, end - start)));
    AnsiString name;
    if (ParseHeader(raw.Trim(), name)) {
      Section sec;
      sec.name = name;
      sec.hasHeader = true;
      sec.rawHeader = raw;
      doc.sections_.push_back(std::move(sec));
    } else {
      doc.sections_.back().lines.push_back(parse_line(raw));
    }
  };
  while (i < bytes.size()) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      take(i);
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < bytes.size()) take(bytes.size());
  return doc;
}

std::string IniDocument::Serialize() const {
  // The mark goes back where it was: without it, a first key that begins
  // with the mark's bytes would lose them on the next reading.
  std::string out = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
  for (const Section& sec : sections_) {
    // A header read is written as it was: a name trimmed of what followed
    // it may end in a lone GBK lead byte, which would swallow the "]".
    if (sec.hasHeader) out += (sec.rawHeader.IsEmpty() ? "[" + sec.name.str() + "]" : sec.rawHeader.str()) + "\r\n";
    for (const Line& l : sec.lines) {
      if (l.kind == Line::Entry && l.raw.IsEmpty()) out += l.key.str() + "=" + quoted_if_needed(l.value);
      else out += l.raw.str();
      out += "\r\n";
    }
  }
  return out;
}

const IniDocument::Section* IniDocument::FindSection(const AnsiString& name) const {
  for (const Section& sec : sections_)
    if ((sec.hasHeader || name.IsEmpty()) && SameName(sec.name, name)) return &sec;
  return nullptr;
}

IniDocument::Section* IniDocument::FindSection(const AnsiString& name) {
  return const_cast<Section*>(static_cast<const IniDocument*>(this)->FindSection(name));
}

const IniDocument::Line* IniDocument::FindEntry(const AnsiString& section, const AnsiString& key) const {
  const Section* sec = FindSection(section);
  if (!sec) return nullptr;
  for (const Line& l : sec->lines)
    if (l.kind == Line::Entry && SameName(l.key, key)) return &l;
  return nullptr;
}

void IniDocument::Set(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
  AnsiString k = one_line(key).Trim();
  AnsiString v = one_line(value);
  Section* sec = FindSection(section);
  if (!sec) {
    // Keep a blank line between sections, as hand-written files have.
    Section& last = sections_.back();
    if (!last.lines.empty()) {
      const Line& tail = last.lines.back();
      if (tail.kind == Line::Entry || !tail.raw.Trim().IsEmpty()) last.lines.push_back(Line{});
    }
    Section s;
    s.name = one_line(section).Trim();
    s.hasHeader = true;
    sections_.push_back(std::move(s));
    sec = &sections_.back();
  }
  for (Line& l : sec->lines) {
    if (l.kind == Line::Entry && SameName(l.key, k)) {
      l.value = v;
      l.raw = AnsiString();
      return;
    }
  }
  // After the section's last entry, before its trailing blank lines.
  std::size_t at = sec->lines.size();
  while (at > 0 && sec->lines[at - 1].kind == Line::Other && sec->lines[at - 1].raw.Trim().IsEmpty()) --at;
  Line l;
  l.kind = Line::Entry;
  l.key = k;
  l.value = v;
  sec->lines.insert(sec->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(l));
}

bool IniDocument::EraseSection(const AnsiString& section) {
  for (auto it = sections_.begin(); it != sections_.end(); ++it) {
    if (it->hasHeader && SameName(it->name, section)) {
      sections_.erase(it);
      return true;
    }
  }
  return false;
}

bool IniDocument::DeleteKey(const AnsiString& section, const AnsiString& key) {
  Section* sec = FindSection(section);
  if (!sec) return false;
  for (auto it = sec->lines.begin(); it != sec->lines.end(); ++it) {
    if (it->kind == Line::Entry && SameName(it->key, key)) {
      sec->lines.erase(it);
      return true;
    }
  }
  return false;
}
