// Reads arbitrary bytes as a drawing plug-in (".slg"): its description as
// the chooser shows it, its templates, and, when they read, the
// construction built on as many free points as it starts from; a refused
// plug-in adds nothing to the page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "geomsim/commands/plugins.h"
#include "geomsim/documents/plugin_file.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/dot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TStringList lines;
  lines.SetText(AnsiString(reinterpret_cast<const char*>(data), size));
  if (lines.Count() > 2) (void)geomsim::plugin_description_text(lines.Strings(2));
  geomsim::World w;
  geomsim::PluginTemplates t;
  if (!geomsim::read_plugin(w, lines, t)) {
    w.selected_list.push_back(new geomsim::Dot(w, geomsim::Values{0, 0}));
    w.object_list.push_back(w.selected_list.back());
    if (geomsim::apply_plugin(w, lines) == geomsim::PluginApply::applied) std::abort();
    if (w.object_list.size() != 1) std::abort();
    return 0;
  }
  const int starts = t.start_count;
  const std::size_t built = t.objects().size() - std::size_t(starts);
  for (int i = 0; i < starts; ++i) {
    auto* d = new geomsim::Dot(w, geomsim::Values{double(i), double(i % 7)});
    w.object_list.push_back(d);
    w.selected_list.push_back(d);
  }
  if (geomsim::apply_plugin(w, lines) != geomsim::PluginApply::applied) std::abort();
  if (w.object_list.size() != std::size_t(starts) + built || w.selected_list.size() != built) std::abort();
  geomsim::update_pass(w);
  return 0;
}
