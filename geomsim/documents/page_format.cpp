#include "geomsim/documents/page_format.h"

#include <cmath>
#include <string>
#include <vector>
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"
#include "geomsim/model/text_formats.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/object_factory.h"
#include "geomsim/objects/var.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

constexpr int kMaxProgramLines = common::cx_max_lines;

// The item index of the line-style box that a style stands for.
int line_style_index(int style) { return style <= 1 ? 0 : style - 1; }

AnsiString int_text(int v) { return IntToStr(v); }

// While it lives, every action button of the page that runs (the one that
// animates and a group's or simultaneous button's members) reads as at
// rest: a page written during an animation, saved or not, holds nothing
// running, while the animation on the live page goes on afterwards.
class ButtonsAtRest {
public:
  explicit ButtonsAtRest(const World& w) {
    for (Base_Transfer* o : w.object_list) {
      auto* b = dynamic_cast<Active_Button*>(o);
      if (!b || b->end_move) continue;
      held_.push_back({b, b->move_num});
      b->end_move = true;
      if (b->type == BUTTON_GROUP) b->move_num = -1;
    }
  }
  ~ButtonsAtRest() {
    for (const Held& h : held_) {
      h.button->end_move = false;
      h.button->move_num = h.move_num;
    }
  }
  ButtonsAtRest(const ButtonsAtRest&) = delete;
  ButtonsAtRest& operator=(const ButtonsAtRest&) = delete;

private:
  struct Held {
    Active_Button* button;
    int move_num;
  };
  std::vector<Held> held_;
};

// The header fields of lines 2 to 17 and 19 to 23 (line 18 holds two
// counters joined by ";"), in their order.
struct HeaderFields {
  int grid = 0, background = 0, axes = 0, colour = 0, line_index = 0, dot_index = 0;
};

}  // namespace

void write_page(World& w, TStringList* list) {
  ListSink lines(*list);
  write_page(w, lines);
}

void write_page(World& w, LineSink& list) {
  const NameCounters& c = w.name_counters;
  list.add(w.page_list.current_page_name);
  list.add_int(w.axes_shown);
  list.add_int(w.origin_x);
  list.add_int(w.origin_y);
  list.add(real_text(w.scale_x));
  list.add(real_text(w.scale_y));
  list.add_int(w.coord_kind);
  list.add_flag(w.grid_shown);
  list.add_int(int(w.background_colour));
  list.add_int(int(w.axes_colour));
  list.add_int(int(w.current_colour));
  list.add_int(line_style_index(w.current_line_style));
  list.add_int(w.current_dot_style ? 1 : 0);
  for (int v : {c.point_counter, c.line_counter, c.circle_counter, c.object_name_counter}) list.add_int(v);
  list.add(int_text(c.button_counter) + ";" + int_text(c.picture_counter));
  for (int v : {c.label_counter, c.iteration_counter, c.fill_counter, c.function_curve_counter, c.other_curve_counter})
    list.add_int(v);
  const common::allcx& cx = w.cx_tab;
  list.add_int(cx.count);
  for (int i = 0; i < cx.count; ++i) {
    const common::cx_record& p = cx.items[std::size_t(i)];
    list.add_int(p.line_count);
    list.add_int(p.event_kind);
    list.add_int(p.reserve[0]);
    list.add(p.obj_name);
    for (int k = 0; k < p.line_count; ++k) list.add(p.lines[std::size_t(k)]);
  }
  list.add(font_to_text(&w.text_font));
  list.add(font_to_text(&w.label_font));
  list.add_int(w.clock_interval);
  list.add_int(w.button_interval);
  list.add_int(w.clock_single_step);
  list.add_int(int(w.object_list.size()));
  const ButtonsAtRest at_rest(w);
  for (Base_Transfer* o : w.object_list) o->write_record(list);
  list.add(kPageMarker);
}

ReadFailure read_page(World& w, LineCursor& lines) {
  const ReadFailure bad = ReadFailure::not_a_document;
  AnsiString s;
  auto integer = [&](int& out) { return lines.take(s) && read_int(s, out); };
  auto real = [&](double& out) { return lines.take(s) && read_real(s, out); };

  AnsiString name;
  if (!lines.take(name)) return bad;
  int axes = 0, ox = 0, oy = 0, kind = 0;
  double sx = 0, sy = 0;
  HeaderFields h;
  if (!integer(axes) || !integer(ox) || !integer(oy) || !real(sx) || !real(sy) || !integer(kind)) return bad;
  // A scale that is not a positive number would divide every position by
  // nothing: the page is refused.
  if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) return bad;
  if (!lines.take(s)) return bad;
  const bool grid = s == "1";
  if (!integer(h.background) || !integer(h.axes) || !integer(h.colour) || !integer(h.line_index) ||
      !integer(h.dot_index))
    return bad;
  NameCounters c;
  if (!integer(c.point_counter) || !integer(c.line_counter) || !integer(c.circle_counter) ||
      !integer(c.object_name_counter))
    return bad;
  if (!lines.take(s)) return bad;
  {
    const std::string t = s.str() + ";";
    const std::size_t semi = t.find(';');
    if (!read_int(AnsiString(t.substr(0, semi)), c.button_counter)) return bad;
    const std::string rest = t.substr(semi + 1);
    if (rest.empty()) c.picture_counter = 0;
    else if (!read_int(AnsiString(rest.substr(0, rest.find(';'))), c.picture_counter)) return bad;
  }
  if (!integer(c.label_counter) || !integer(c.iteration_counter) || !integer(c.fill_counter) ||
      !integer(c.function_curve_counter) || !integer(c.other_curve_counter))
    return bad;

  common::allcx programs(w.cx_tab.capacity());
  int count = 0;
  if (!integer(count) || count < 0 || count > programs.capacity()) return bad;
  programs.count = count;
  for (int i = 0; i < count; ++i) {
    common::cx_record& p = programs.items[std::size_t(i)];
    if (!integer(p.line_count) || p.line_count < 0 || p.line_count > kMaxProgramLines) return bad;
    if (!integer(p.event_kind) || !integer(p.reserve[0]) || !lines.take(p.obj_name)) return bad;
    if (lines.remaining() < p.line_count) return bad;
    for (int k = 0; k < p.line_count; ++k) lines.take(p.lines[std::size_t(k)]);
  }
  if (!lines.take(s)) return bad;
  std::unique_ptr<TFont> text_font = text_to_font(s);
  if (!text_font || !lines.take(s)) return bad;
  std::unique_ptr<TFont> label_font = text_to_font(s);
  if (!label_font) return bad;
  int clock = 0, button = 0, single = 0, objects = 0;
  if (!integer(clock) || !integer(button) || !integer(single) || !integer(objects) || objects < 0) return bad;

  // The object records run up to the marker line that closes the block.
  int record_lines = 0;
  while (record_lines < lines.remaining() && lines.peek(record_lines) != kPageMarker) ++record_lines;
  if (record_lines == lines.remaining()) return bad;
  LineCursor records = lines.next_lines(record_lines);
  lines.skip(record_lines + 1);

  // Everything of the header is sound: it takes effect, then the objects.
  w.page_list.current_page_name = name;
  w.axes_shown = axes;
  w.origin_x = ox;
  w.origin_y = oy;
  w.scale_x = sx;
  w.scale_y = sy;
  w.coord_kind = kind;
  w.grid_shown = grid;
  w.background_colour = TColor(h.background);
  w.axes_colour = TColor(h.axes);
  w.current_colour = TColor(h.colour);
  // The line-style box's index n stands for style n + 1.
  w.current_line_style = h.line_index + 1;
  w.current_dot_style = h.dot_index;
  w.name_counters = c;
  w.cx_tab = std::move(programs);
  w.text_font.Assign(*text_font);
  w.label_font.Assign(*label_font);
  w.clock_interval = clock;
  w.button_interval = button;
  w.clock_single_step = single;
  // 时钟单步模式 and 时钟单步进行 show the page's mode.
  w.run_controls.single_step_checked = w.run_controls.single_step_item_enabled = single == 1;

  const std::size_t before = w.object_list.size();
  if (!read_object_records(w, records) || w.object_list.size() - before != std::size_t(objects)) {
    while (w.object_list.size() > before) {
      delete w.object_list.back();
      w.object_list.pop_back();
    }
    return ReadFailure::objects_failed;
  }
  // The iterations' copies are made anew; one past the limit fails the page.
  if (!w.ports.iterations->copy_iterations(w)) {
    while (w.object_list.size() > before) {
      delete w.object_list.back();
      w.object_list.pop_back();
    }
    return ReadFailure::objects_failed;
  }
  for (std::size_t i = before; i < w.object_list.size(); ++i) w.object_list[i]->moving = true;
  update_pass(w);
  return ReadFailure::none;
}

namespace {

// The live page's block, made when the list has none; a current page out
// of range is the first.
TStringList* current_block(World& w) {
  PageList& pl = w.page_list;
  if (pl.pages.empty()) pl.pages.push_back(std::make_unique<TStringList>());
  if (pl.current_page < 1 || pl.current_page > pl.count()) pl.current_page = 1;
  return pl.pages[std::size_t(pl.current_page - 1)].get();
}

// An unchanged page whose block did not read keeps that block.
bool keeps_unread_block(const World& w, const TStringList& block) { return w.page_unreadable && block.Count() > 0; }

}  // namespace

void store_current_page(World& w) {
  TStringList* block = current_block(w);
  if (keeps_unread_block(w, *block)) return;
  block->Clear();
  write_page(w, block);
}

void write_document(World& w, LineSink& out, bool as_read) {
  const TStringList* live = current_block(w);
  const bool write_live = !as_read && !keeps_unread_block(w, *live);
  out.add(kDocumentHeader);
  out.add_int(w.page_list.count());
  out.add_int(w.page_list.current_page);
  for (const auto& block : w.page_list.pages) {
    if (block.get() == live && write_live) {
      write_page(w, out);
      continue;
    }
    for (int i = 0; i < block->Count(); ++i) out.add(block->Strings(i));
  }
}

void assemble_document(World& w, TStringList* out) {
  store_current_page(w);
  out->Clear();
  out->Add(kDocumentHeader);
  out->Add(int_text(w.page_list.count()));
  out->Add(int_text(w.page_list.current_page));
  for (const auto& block : w.page_list.pages) out->AddStrings(*block);
}

ReadFailure read_document(World& w, const TStringList& lines) {
  LineCursor at(lines);
  AnsiString s;
  const ReadFailure bad = ReadFailure::not_a_document;
  if (!at.take(s)) return bad;
  w.document_version = (s == "Tovalin" || s == "Pelorin") ? 1 : 2;
  int count = 0, current = 0;
  if (!at.take(s) || !read_int(s, count) || count < 1 || count > PageList::kMaxPages) return bad;
  if (!at.take(s) || !read_int(s, current) || current < 1 || current > count) return bad;

  std::vector<std::unique_ptr<TStringList>> pages;
  // Each block gets room for its lines, up to its marker, before they are
  // added.
  const auto new_block = [&at] {
    auto block = std::make_unique<TStringList>();
    int n = 0;
    while (n < at.remaining() && at.peek(n) != kPageMarker) ++n;
    block->Reserve(n + 1);
    return block;
  };
  pages.push_back(new_block());
  while (at.take(s)) {
    if (int(pages.size()) > count) return bad;  // lines after the last page's marker
    pages.back()->Add(s);
    if (s == kPageMarker && int(pages.size()) <= count) pages.push_back(new_block());
  }
  // The loop leaves one empty block open after the last marker.
  if (pages.back()->Count() == 0) pages.pop_back();
  if (int(pages.size()) != count) return bad;

  // Every page must read; the pages not shown are read into a scratch world.
  for (int p = 0; p < count; ++p) {
    if (p + 1 == current) continue;
    World scratch;
    scratch.ports = w.ports;
    scratch.document_version = 2;
    LineCursor block(*pages[std::size_t(p)]);
    const ReadFailure f = read_page(scratch, block);
    if (f != ReadFailure::none) return f;
  }
  LineCursor block(*pages[std::size_t(current - 1)]);
  const ReadFailure f = read_page(w, block);
  if (f != ReadFailure::none) {
    clear_page(w);
    return f;
  }
  w.page_list.pages = std::move(pages);
  w.page_list.current_page = current;
  return ReadFailure::none;
}

void reset_to_blank_page(World& w, int canvas_width, int canvas_height) {
  clear_page(w);
  w.origin_x = canvas_width / 2;
  w.origin_y = canvas_height / 2;
  w.scale_x = w.scale_y = 50.0;
  w.coord_kind = 0;
  w.axes_shown = 0;
  w.grid_shown = false;
  w.background_colour = TColor(0xFFFFFF);
  w.axes_colour = TColor(0);
  w.current_colour = TColor(0);
  w.current_line_style = 0;
  w.current_dot_style = 0;
  w.name_counters = NameCounters{};
  // The marks named objects of the lesson before; a new page's objects
  // bear the same names again, so they would be taken for them.
  w.transform_marks = TransformMarks{};
  w.clock_single_step = 0;
  w.run_controls.single_step_checked = w.run_controls.single_step_item_enabled = false;
  w.clock_interval = 20;
  w.button_interval = 20;
  w.cx_tab = common::allcx(w.cx_tab.capacity());
  w.cx_tab.count = 1;
  w.cx_tab.items[0].event_kind = 3;
  w.label_font = TFont{};
  w.label_font.Name = "宋体";
  w.label_font.Height = -12;
  w.text_font = w.label_font;
  for (const char* n : {"t", "x", "y", "p", "Φ"}) {
    auto* v = new Var(w, n, VAR_BUILTIN);
    w.object_list.push_back(v);
  }
  for (Base_Transfer* o : w.object_list) o->values = {0.0};
  w.page_list.pages.clear();
  w.page_list.pages.push_back(std::make_unique<TStringList>());
  w.page_list.current_page = 1;
  w.page_list.current_page_name = Translate(2, "第1页");
  w.page_list.current_file_name = "";
  w.document_modified = false;
  w.document_version = 2;
  store_current_page(w);
}

}  // namespace geomsim
