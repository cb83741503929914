/*
 * Writes a construction as plug-in text and reads it back, accepting it only if its objects can be
 * rebuilt in list order. Reading parses the records into a separate world, maps each template to
 * its position, and checks that references made after the start points go strictly backwards. That
 * world reaches the caller only once the checks have passed. The description is folded onto one
 * line for writing and unfolded, within a byte limit, for display.
 */
#include "geomsim/documents/plugin_file.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "common/interp/text_scan.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/line_cursor.h"
#include "geomsim/model/record_lines.h"
#include "geomsim/objects/object_factory.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

constexpr std::size_t kDescriptionBytes = 1000;

// The description on one line: each line break typed becomes "<HC>".
AnsiString one_line(const AnsiString& text) {
  const std::string& s = text.str();
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Skips the \r of a CR LF pair, so "a\r\nb" gives "a<HC>b" with one mark; a lone \r or \n gets
    // a mark of its own.
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    if (s[i] == '\r' || s[i] == '\n') out += kPluginLineBreak;
    else out += s[i];
  }
  return AnsiString(out);
}

// The position of each template in the plug-in (the first if a pointer
// repeats); -1 for one outside it.
int position_of(const std::unordered_map<const Base_Transfer*, int>& at, const Base_Transfer* o) {
  auto it = at.find(o);
  return it == at.end() ? -1 : it->second;
}

// Every object in `list` stands before position `own`.
bool all_before(const std::unordered_map<const Base_Transfer*, int>& at, const BASE_Transfer_LIST& list, int own) {
  for (const Base_Transfer* p : list) {
    const int k = position_of(at, p);
    // A pointer outside the plug-in gives -1, and an object that refers to itself gives k equal to
    // own; both are refused.
    if (k < 0 || k >= own) return false;
  }
  return true;
}

}  // namespace

void write_plugin_lines(const AnsiString& description, int start_count, const BASE_Transfer_LIST& objects,
                        TStringList* out) {
  out->Add(kPluginHeader);
  out->Add(kPluginVersion);
  out->Add(one_line(description));
  out->Add(IntToStr(start_count));
  // The total includes the start points: two points and a segment on them are written as 2 and 3.
  out->Add(IntToStr(int(objects.size())));
  for (Base_Transfer* o : objects) o->write_record(out);
}

bool plugin_builds(int code) { return (code >= TYPE_DOT && code <= TYPE_FILL_AREA) || code == TYPE_PROCESS_OBJ; }

bool read_plugin(const World& like, const TStringList& lines, PluginTemplates& out) {
  // Clearing out first leaves its holder null on failure, so objects() may be called only after
  // true is returned.
  out = PluginTemplates{};
  LineCursor at(lines);
  if (at.remaining() < 5) return false;
  at.skip(3);
  AnsiString line;
  int starts = 0, records = 0;
  at.take(line);
  if (!read_int(line, starts)) return false;
  at.take(line);
  if (!read_int(line, records)) return false;
  if (starts < 0 || records < starts || records > kMostPluginRecords) return false;

  auto holder = std::make_unique<World>();
  holder->ports = like.ports;
  if (!read_object_records(*holder, at)) return false;
  const BASE_Transfer_LIST& t = holder->object_list;
  // From here on the sizes agree, so indexing t up to records stays in range.
  if (int(t.size()) != records) return false;

  std::unordered_map<const Base_Transfer*, int> position;
  for (int i = 0; i < records; ++i) position.emplace(t[i], i);
  for (int i = 0; i < records; ++i) {
    const Base_Transfer* o = t[i];
    if (i < starts) {
      if (o->type_code != TYPE_DOT) return false;
      continue;
    }
    if (!plugin_builds(o->type_code)) return false;
    if (!all_before(position, o->parents, i)) return false;
    if (o->type_code == TYPE_PROCESS_OBJ &&
        (!all_before(position, o->template_inputs, i) || !all_before(position, o->template_objects, i)))
      return false;
  }
  out.holder = std::move(holder);
  out.start_count = starts;
  return true;
}

AnsiString plugin_description_text(const AnsiString& description) {
  const std::string& s = description.str();
  const std::string_view mark = kPluginLineBreak;
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t n = common::gbk_char_len(s, i);
    // A lead byte whose trail lies past the cut is left out with it.
    if (i + n > kDescriptionBytes) break;
    // The limit counts stored bytes: a mark at byte 996 ends at 1000 and becomes a line break,
    // while one at 998 does not fit and only its "<H" is copied.
    if (std::string_view(s).substr(i, mark.size()) == mark && i + mark.size() <= kDescriptionBytes) {
      out += "\r\n";
      i += mark.size();
      continue;
    }
    out.append(s, i, n);
    i += n;
  }
  return AnsiString(out);
}

}  // namespace geomsim
