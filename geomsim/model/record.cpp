// The common record: lines 1 to 37 of every object, then its own lines.
#include <exception>
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"
#include "geomsim/model/text_formats.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace geomsim {

namespace {

// A record is read by line position, so a line break inside text is stored as this mark and turned
// back on reading.
const char* const LINE_BREAK_MARK = "#%%#";

// Every name is closed by ";", the last one too: A and B give "A;B;", and an empty list gives an
// empty line.
AnsiString names_text(const BASE_Transfer_LIST& list) {
  AnsiString s;
  for (const Base_Transfer* o : list) {
    s += o->name;
    s += ';';
  }
  return s;
}

// How many names the line holds (each ends with ";").
int names_in(const AnsiString& line) {
  int n = 0;
  for (char c : line.str())
    if (c == ';') ++n;
  return n;
}

}  // namespace

void Base_Transfer::write_record(TStringList* list) {
  ListSink lines(*list);
  write_record(lines);
}

void Base_Transfer::write_record(LineSink& list) {
  // Numbers are written with a dot whatever the system's locale, and read_record sets the same, so
  // records move between machines.
  DecimalSeparatorScope dot('.');
  list.add_int(type_code);
  list.add(name);
  list.add(number_list_text(values));
  list.add(bound_to);
  // Stands in the place of mark, which reading resets to 0.
  list.add("0");
  list.add_flag(defined);
  list.add_flag(visible);
  list.add_flag(deleted);
  list.add_flag(draggable);
  // This line and the next hold the places of moved and selected, so a written object comes back
  // with neither set.
  list.add("0");
  list.add("0");
  list.add_flag(moving);
  list.add_int(int(color));
  // Three pairs of count and names follow; their order must match the lists array in read_record.
  list.add_int(int(parents.size()));
  list.add(names_text(parents));
  list.add_int(int(template_objects.size()));
  list.add(names_text(template_objects));
  list.add_int(int(template_inputs.size()));
  list.add(names_text(template_inputs));
  list.add(replace_all_text(text, "\r\n", LINE_BREAK_MARK));
  list.add(spare_text);
  list.add(number_list_text(label_top_left));
  list.add(number_list_text(label_bottom_right));
  list.add(font_to_text(font.get()));
  list.add_flag(label_visible);
  list.add(real_text(label_pos));
  list.add(real_text(label_dist));
  // Empty reserve lines: 27 are written above, and these ten make up the 37 of the common record.
  for (int i = 0; i < 10; ++i) list.add("");
  save_own(list);
}

bool Base_Transfer::read_record(TStringList* list, bool keep_links) {
  LineCursor lines(*list);
  const bool ok = read_record(lines, keep_links);
  // Runs after a failure as well, so the lines of a damaged record leave the list too.
  drop_front_lines(list, lines.position());
  return ok;
}

// Lines are taken in exactly the order write_record adds them; a change to one needs the same
// change in the other. On false, the fields read so far keep their new values.
bool Base_Transfer::read_record(LineCursor& list, bool keep_links) {
  try {
    DecimalSeparatorScope dot('.');
    AnsiString s;
    auto flag = [&](bool& f) {
      if (!take_line(list, s)) return false;
      f = (s == "1");
      return true;
    };
    if (!take_line(list, s) || !read_int(s, type_code)) return false;
    if (!take_line(list, name)) return false;
    if (!take_line(list, s)) return false;
    values = parse_number_list(s);
    if (!take_line(list, bound_to)) return false;
    if (!take_line(list, s)) return false;
    mark = 0;
    if (!flag(defined) || !flag(visible) || !flag(deleted) || !flag(draggable)) return false;
    if (!take_line(list, s)) return false;
    moved = false;
    if (!flag(selected) || !flag(moving)) return false;
    int c;
    if (!take_line(list, s) || !read_int(s, c)) return false;
    color = TColor(c);

    BASE_Transfer_LIST* lists[3] = {&parents, &template_objects, &template_inputs};
    for (int k = 0; k < 3; ++k) {
      int n;
      if (!take_line(list, s) || !read_int(s, n)) return false;
      AnsiString names;
      if (!take_line(list, names)) return false;
      // Both lines have been taken by now, so the cursor stays in step while the object keeps its
      // present links.
      if (keep_links) continue;
      lists[k]->clear();
      if (n <= 0) continue;
      // A count beyond the names the line holds can never resolve.
      if (n > names_in(names)) return false;
      // A successful lookup leaves its result in the world's parent_list, copied before the next
      // round can overwrite it.
      if (resolve_parent_names(world(), names, n, world().batch_list)) {
        *lists[k] = world().parent_list;
      } else if (k == 0) {
        // Only parents may stay unresolved: their names and count are kept for a later lookup. An
        // unknown name in either template list fails the record.
        pending_parents = names;
        pending_parent_count = n;
      } else {
        return false;
      }
    }
    if (!take_line(list, s)) return false;
    text = replace_all_text(s, LINE_BREAK_MARK, "\r\n");
    if (!take_line(list, spare_text)) return false;
    if (!take_line(list, s)) return false;
    label_top_left = parse_number_list(s);
    if (!take_line(list, s)) return false;
    label_bottom_right = parse_number_list(s);
    if (!take_line(list, s)) return false;
    auto f = text_to_font(s);
    // The old font is replaced only once the new one has been parsed, so the object is never
    // without one.
    if (!f) return false;
    font = std::move(f);
    if (!flag(label_visible)) return false;
    if (!take_line(list, s) || !read_real(s, label_pos)) return false;
    if (!take_line(list, s) || !read_real(s, label_dist)) return false;
    // The reserve lines must be present, but their contents are ignored.
    for (int i = 0; i < 10; ++i)
      if (!take_line(list, s)) return false;
    if (!load_own(list)) return false;
    // Comes last, when the common fields and the class's own lines are both filled in.
    world().ports.objects_host->upgrade_old_expression_text(*this);
    return true;
  } catch (const std::exception&) {
    // A class's reader that meets something it cannot convert.
    return false;
  }
}

}  // namespace geomsim
