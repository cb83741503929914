#pragma once
// Drawing plug-ins (".slg"): a construction saved with the free points it
// starts from, to be built again on other points. The file is text lines as
// a document is (GBK, CR LF): the header, the version, the description (one
// line; "<HC>" stands for a line break), the number of start points, the
// number of records, then the records: the start points in their defined
// order, then the objects built from them in creation order.
#include <memory>

#include "geomsim/model/world.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

inline constexpr const char* kPluginHeader = "Tovalin绘图插件";
inline constexpr const char* kPluginVersion = "3.0";
inline constexpr const char* kPluginFolder = "Image Plug-in";
inline constexpr const char* kPluginLineBreak = "<HC>";
// The most records a plug-in may hold (as an iteration's copies).
inline constexpr int kMostPluginRecords = 100000;

// The whole file of a plug-in: `objects` holds the start_count start points
// first, then what was built from them. Line breaks typed into the
// description are kept as "<HC>" so the description stays one line.
void write_plugin_lines(const AnsiString& description, int start_count, const BASE_Transfer_LIST& objects,
                        TStringList* out);

// The templates of a plug-in, read into a world of their own (which owns
// them) so that nothing of the open page is touched while they are read.
struct PluginTemplates {
  std::unique_ptr<World> holder;
  int start_count = 0;
  const BASE_Transfer_LIST& objects() const { return holder->object_list; }
};

// Whether a template of this type code can be built again by a plug-in:
// points, lines, circles, arcs, variables, labels, fills and construction
// processes.
bool plugin_builds(int type_code);

// Reads the lines of a plug-in file (the first three are not looked at).
// A plug-in is refused whole, and false returned, when its counts are not
// numbers or disagree with its records, a record is damaged, a start is not
// a point, an object after the starts is of a kind that cannot be built
// again, or an object refers to one that does not stand before it (each
// such record would shift every later object off its template).
bool read_plugin(const World& like, const TStringList& lines, PluginTemplates& out);

// The description as the chooser shows it: at most its first 1000 bytes,
// cut on a character boundary, each "<HC>" a line break.
AnsiString plugin_description_text(const AnsiString& description);

}  // namespace geomsim
