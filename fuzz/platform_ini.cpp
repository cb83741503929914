// INI settings files: the parser, and every value read back as the programs
// read them.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/vcl/inidocument.h"
#include "platform/vcl/inifile.h"
#include "platform/vcl/stringlist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const IniDocument doc = IniDocument::Parse(fuzz_support::bytes_of(data, size));
  // What is written reads back to the same values (of the entries a
  // lookup finds: the first section and key of a name).
  const IniDocument again = IniDocument::Parse(doc.Serialize());
  for (const IniDocument::Section& s : doc.Sections())
    for (const IniDocument::Line& l : s.lines) {
      if (l.kind != IniDocument::Line::Entry) continue;
      const IniDocument::Line* found = doc.FindEntry(s.name, l.key);
      if (!found) continue;  // behind an earlier section of the same name
      const IniDocument::Line* back = again.FindEntry(s.name, l.key);
      if (!back || back->value != found->value) fuzz_support::broken("a value changed on writing", l.key.str());
    }

  const std::string path = fuzz_support::scratch_file("settings.ini");
  fuzz_support::write_file(path, fuzz_support::bytes_of(data, size));
  TIniFile ini(path.c_str());
  TStringList sections, keys;
  ini.ReadSections(sections);
  for (int i = 0; i < sections.Count() && i < 64; ++i) {
    const AnsiString& section = sections.Strings(i);
    ini.ReadSection(section, keys);
    for (int k = 0; k < keys.Count() && k < 64; ++k) {
      const AnsiString& key = keys.Strings(k);
      ini.ReadString(section, key, "");
      ini.ReadInteger(section, key, 0);
      ini.ReadFloat(section, key, 0);
      ini.ReadBool(section, key, false);
    }
    ini.ReadSectionValues(section, keys);
  }
  return 0;
}
