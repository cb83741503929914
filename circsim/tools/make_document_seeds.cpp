// Writes the seeds of the document reader's fuzz harness
// (fuzz/corpus/circsim_document/): the empty experiment, one record of every
// kind in version 5.0 and in the older versions, and damaged documents;
// and beside it the clipboard's seeds (fuzz/corpus/circsim_clipboard/): the
// copied text of every kind of object and damaged texts.
//   circsim_make_document_seeds <absolute corpus folder>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "circsim/editing/clipboard.h"
#include "circsim/tests/document_samples.h"

int main(int argc, char** argv) {
  using namespace circsim;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  auto save = [&](const char* name, const TStrings& lines) { lines.SaveToFile(AnsiString(dir + "/" + name)); };
  auto w = std::make_unique<World>();
  clear_all_obj(*w);
  TStringList empty;
  write_ele(*w, empty);
  save("seed_empty.ele", empty);
  testing::fill_every_kind(*w);
  TStringList every;
  write_ele(*w, every);
  save("seed_every_kind.ele", every);
  for (int version : {2, 3, -3}) {
    TStringList old;
    testing::write_old_version(*w, version, old);
    save(version == 2 ? "seed_version2.ele" : version == 3 ? "seed_version3.ele" : "seed_version3_2.ele", old);
  }
  // The other spellings of the older headers.
  for (const auto& [version, header, name] :
       {std::tuple{3, "Kestavon 电路部分 v3.0.0.0", "seed_version3_0000.ele"},
        std::tuple{-3, "Kestavon 电路部分 v3.2 Quenvar Dorlek", "seed_version3_2_dorlek.ele"}}) {
    TStringList old;
    testing::write_old_version(*w, version, old);
    old.SetStrings(0, header);
    save(name, old);
  }
  // Version 5.0 without its optional sections: no variables (not even the
  // time), no pictures and no programs.
  TStringList bare;
  bare.Assign(every);
  testing::cut_at(bare, "图片");
  const int bl = bare.IndexOf("bl");
  for (int n = StrToInt(bare.Strings(bl + 1)) * 7; n > 0; --n) bare.Delete(bl + 2);
  bare.SetStrings(bl + 1, "0");
  save("seed_no_optional_sections.ele", bare);
  TStringList cut;
  cut.Assign(every);
  while (cut.Count() > 150) cut.Delete(cut.Count() - 1);
  save("seed_breaks_off.ele", cut);
  TStringList capacity;
  capacity.Assign(every);
  capacity.SetStrings(2, "201");
  save("seed_201_parts.ele", capacity);
  TStringList header;
  header.Assign(every);
  header.SetStrings(0, header.Strings(0) + " ");
  save("seed_header_blank.ele", header);

  const std::string clip_dir = dir + "/../circsim_clipboard";
  auto save_clip = [&](const std::string& name, const TStrings& lines) {
    lines.SaveToFile(AnsiString(clip_dir + "/" + name));
  };
  const struct {
    int type;
    const char* name;
  } kinds[] = {{T_LAMP, "part"},
               {T_RHEOSTAT, "rheostat"},
               {T_DUAL_VOLTMETER, "voltmeter"},
               {T_DUAL_AMMETER, "ammeter"},
               {T_DOUBLE_SWITCH, "switch"},
               {T_RELAY, "relay"},
               {TOOL_ANNOTATION, "annotation"},
               {TOOL_CURVE, "curve"},
               {TOOL_PICTURE, "picture"}};
  ObjectClipboard clip;
  for (const auto& k : kinds) {
    w->editor.sel_type = k.type;
    w->editor.sel_index = 0;
    TStringList text;
    if (!clip.copy(*w, text)) continue;
    save_clip(std::string("seed_") + k.name + ".txt", text);
    if (k.type == T_LAMP) {
      TStringList cut;
      cut.Assign(text);
      cut.Delete(cut.Count() - 1);
      save_clip("seed_part_breaks_off.txt", cut);
      cut.SetStrings(2, "x");
      save_clip("seed_kind_not_a_number.txt", cut);
    }
  }
  return 0;
}
