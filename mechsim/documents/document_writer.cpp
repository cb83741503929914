/*
 * Builds the bytes of the current document layout in memory and writes them to a file.
 * document_bytes calls one helper for each section in a fixed order, and all of them append to the
 * same ByteWriter. Fixed-size records come first and their texts follow in later sections, so both
 * passes must cover the same records; UsedCounts supplies the counts they share. Few sections
 * carry a length of their own, so a field added, dropped or moved shifts everything behind it for
 * the reader.
 */
#include "mechsim/documents/document_writer.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

#include "common/interp/decimal_texts.h"
#include "mechsim/documents/byte_io.h"
#include "mechsim/documents/document_layout.h"
#include "mechsim/documents/settings_block.h"
#include "mechsim/model/world.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

// Copies the record into doubles and writes them one by one. A record of 24 bytes gives three
// values; the assertion stops the build if a member makes the size no multiple of eight, as its
// tail would otherwise be lost.
template <class R>
void write_doubles(ByteWriter& out, const R& record) {
  static_assert(sizeof(R) % sizeof(double) == 0);
  double d[sizeof(R) / sizeof(double)];
  std::memcpy(d, &record, sizeof d);
  for (double v : d) out.f64(v);
}

// A record table: n, then the stored prefix of each used record.
template <class Block, class R>
void write_prefixes(ByteWriter& out, const R* tab, int n, std::size_t stored) {
  static_assert(sizeof(Block) >= 1);
  out.u32(std::uint32_t(n));
  for (int i = 0; i < n; ++i) {
    const Block& b = tab[i];
    // Raw bytes from the start of the block: its member order and padding are therefore part of
    // the file format, and `stored` may be less than the block's size.
    out.bytes(&b, stored);
  }
}

// Every block has the same shape, count, records, name counter, except that strings and ropes add
// one path for each record after the counter. The count comes from the names, and write_name_list
// counts the same way, so records and names stay paired.
void write_small_kinds(ByteWriter& out, const World& w, DocumentMarks* marks) {
  for_each_small_kind(w, [&](int index, const auto& tab, const auto& names, int counter) {
    if (marks) marks->marks.push_back({"small-kind block", out.size()});
    const int n = used_small(names);
    out.u32(std::uint32_t(n));
    for (int i = 0; i < n; ++i) write_doubles(out, tab[i]);
    out.u32(std::uint32_t(counter));
    if (index == SMALL_KIND_STRINGS)
      for (int i = 0; i < n; ++i) out.bytes(&w.sh_path_tab[i], sizeof(SH_PATH));
    if (index == SMALL_KIND_ROPES)
      for (int i = 0; i < n; ++i) out.bytes(&w.e_sh_path_tab[i], sizeof(E_SH_PATH));
  });
}

void write_name_list(ByteWriter& out, const AnsiString (&names)[KIND_CAP]) {
  const int n = used_small(names);
  out.u32(std::uint32_t(n));
  for (int i = 0; i < n; ++i) out.text(names[i]);
}

// The lists are split around the single-line notes: kinds 0 to 8, then the notes' texts, then
// kinds 9 to 12. The two index tests must stay exact opposites, or a kind would be written twice
// or not at all.
void write_name_lists(ByteWriter& out, const World& w) {
  for_each_small_kind(w, [&](int index, const auto&, const auto& names, int) {
    if (index < SMALL_KIND_STRINGS) write_name_list(out, names);
  });
  const int notes = used_zhu_shi(w);
  out.u32(std::uint32_t(notes));
  for (int i = 0; i < notes; ++i) {
    out.text(w.zhu_shi_tab[i].text);
    out.text(w.zhu_shi_tab[i].font_name);
  }
  for_each_small_kind(w, [&](int index, const auto&, const auto& names, int) {
    if (index >= SMALL_KIND_STRINGS) write_name_list(out, names);
  });
}

// The numbers up to font_style take 111 bytes, which is SUB_STRUCT_FIXED: ten integers (40), the
// words (56), then charset 1, colour 4, height 4, pitch 1, size 4 and style 1. The texts and
// counted lines follow.
void write_display_entry(ByteWriter& out, const SUB_STRUCT& e) {
  out.i32(e.kind);
  out.i32(e.enable);
  out.i32(e.visible);
  out.i32(e.style1);
  out.i32(e.style2);
  out.i32(e.style3);
  out.i32(e.size);
  out.i32(e.colour1);
  out.i32(e.colour2);
  out.i32(e.colour3);
  for (std::int32_t word : e.words) out.i32(word);
  out.u8(e.font_charset);
  out.i32(e.font_colour);
  out.i32(e.font_height);
  out.u8(e.font_pitch);
  out.i32(e.font_size);
  out.u8(e.font_style);
  out.text(e.font_name);
  out.text(e.name);
  for (const AnsiString& t : e.texts) out.text(t);
  out.u32(std::uint32_t(e.lines.size()));
  for (const AnsiString& line : e.lines) out.text(line);
}

// Neither a count nor an object index is stored. A block belongs to an object only through its
// place in the sequence, so each object with pic_mode 1 has to write one.
void write_pictures(ByteWriter& out, const World& w, int objects) {
  for (int i = 0; i < objects; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    if (o.pic_mode != 1) continue;
    const TBitmap* bmp = w.obj_bitmaps[i];
    // An object without a bitmap writes an empty one to keep the sequence in step.
    const std::vector<std::uint8_t> bytes = bmp ? bmp->SaveToBytes() : TBitmap().SaveToBytes();
    out.block(bytes.data(), bytes.size());
    if (names_gif_picture(o.pic_name)) {
      const TGIFImage* gif = w.obj_gifs[i];
      static const std::vector<std::uint8_t> none;
      // Likewise, a GIF name without a loaded GIF writes a block of length zero.
      const std::vector<std::uint8_t>& g = gif ? gif->SourceBytes() : none;
      out.block(g.data(), g.size());
    }
  }
}

void write_background(ByteWriter& out, const World& w) {
  out.u8(w.back_pic_mode);
  // Mode 0 ends the section after one byte; any other mode is followed by exactly one block.
  if (w.back_pic_mode == 0) return;
  // The bytes the picture came from while it still shows them; a picture
  // placed or changed since is encoded anew.
  if (!w.back_pic_jpeg.empty() && picture_key(w.back_pic_bitmap) == w.back_pic_jpeg_key) {
    // JPEG is lossy, so encoding the picture again at each save would wear it down; the original
    // bytes keep it as it was.
    out.block(w.back_pic_jpeg.data(), w.back_pic_jpeg.size());
    return;
  }
  // Stays empty when there is no bitmap to encode, which gives a block of length zero.
  std::vector<std::uint8_t> bytes;
  if (w.back_pic_bitmap && !w.back_pic_bitmap->Empty()) {
    TJPEGImage jpeg;
    jpeg.Assign(w.back_pic_bitmap);
    bytes = jpeg.SaveToBytes();
  }
  out.block(bytes.data(), bytes.size());
}

// The sets are written without a count, each as eight entries of one number and five texts, so the
// reader relies on the same constants.
void write_data_logger(ByteWriter& out, const World& w) {
  for (const GETA_SET& g : w.geta_set_tab)
    for (int e = 0; e < GETA_SET_ENTRIES; ++e) {
      out.i32(g.values[e]);
      for (int t = 0; t < GETA_SET_TEXT_ARRAYS; ++t) out.text(g.texts[t][e]);
    }
  out.f64(w.als_sample_period);
  // The stored count and the loop use the same bounded number: 1200 samples become 999, and a
  // negative count becomes 0.
  const int samples = std::clamp(w.als_samples, 0, DATA_LOGGER_SAMPLES);
  out.u32(std::uint32_t(samples));
  for (int i = 0; i < samples; ++i)
    for (const AnsiString& t : w.als_data_tab1[i].texts) out.text(t);
  out.i32(w.als_word1);
  out.i32(w.als_word2);
  out.f64(w.als_value);
}

// Records where each section starts, when the caller asks for the marks.
struct Marker {
  // A reference, so a Marker must not outlive its writer.
  ByteWriter& out;
  DocumentMarks* marks;
  void operator()(const char* what) const {
    if (marks) marks->marks.push_back({what, out.size()});
  }
};

// How many records of each table the document holds.
struct UsedCounts {
  int measurements, multi, objects, points, notes, curves, variables, programs;
  explicit UsedCounts(const World& w)
      : measurements(used_du_liang(w)),
        multi(used_zhu_shi_s(w)),
        objects(used_s_obj(w)),
        points(used_gu_ding_dian(w)),
        notes(used_zhu_shi(w)),
        curves(used_fun_graph(w)),
        variables(std::min<int>(w.bl_tab.count, w.bl_tab.capacity())),
        programs(std::min<int>(w.cx_tab.count, w.cx_tab.capacity())) {}
};

// Measurements are the one table here without a name counter behind them. The counter is a
// separate number from the count of records in front of the table, and both are needed.
void write_record_tables(ByteWriter& out, const World& w, const UsedCounts& n, const Marker& mark) {
  mark("measurements");
  write_prefixes<DU_LIANG_BLOCK>(out, w.du_liang_tab, n.measurements, DU_LIANG_STORED);
  mark("multi-line notes");
  write_prefixes<ZHU_SHI_S_BLOCK>(out, w.zhu_shi_s_tab, n.multi, ZHU_SHI_S_STORED);
  out.u32(std::uint32_t(w.zhu_shi_s_count));
  mark("moving objects");
  write_prefixes<S_OBJ_BLOCK>(out, w.s_obj_tab, n.objects, S_OBJ_STORED);
  out.u32(std::uint32_t(w.s_obj_count));
  mark("auxiliary points");
  write_prefixes<GU_DING_DIAN_BLOCK>(out, w.gu_ding_dian_tab, n.points, GU_DING_DIAN_STORED);
  out.u32(std::uint32_t(w.gu_ding_dian_count));
  mark("single-line notes");
  write_prefixes<ZHU_SHI_BLOCK>(out, w.zhu_shi_tab, n.notes, ZHU_SHI_STORED);
  out.u32(std::uint32_t(w.zhu_shi_count));
  mark("held bytes");
  // Written for all slots, used or not, so this section has a fixed length and no count.
  out.bytes(w.obj_doc_bytes, HELD_BYTES);
}

void write_variable_heads(ByteWriter& out, const World& w, int variables) {
  out.u32(std::uint32_t(variables));
  for (int i = 0; i < variables; ++i) {
    const bl_record& b = w.bl_tab.items[std::size_t(i)];
    out.i32(b.ref);
    out.i32(b.kind);
    out.i32(b.value_kind);
    out.i32(b.sub_kind);
    out.i32(b.obj_kind);
    // The five integers above take 20 bytes; the reserve has to fill the other 20 of
    // VARIABLE_HEAD.
    for (std::int32_t r : b.reserve) out.i32(r);
  }
}

void write_program_heads(ByteWriter& out, const World& w, int programs) {
  out.u32(std::uint32_t(programs));
  for (int i = 0; i < programs; ++i) {
    const cx_record& c = w.cx_tab.items[std::size_t(i)];
    // The program's own line count goes here, while write_program_lines stores a fixed number of
    // lines whatever this says. Four integers make the 16 bytes of PROGRAM_HEAD.
    out.i32(c.line_count);
    out.i32(c.event_kind);
    out.i32(c.reserve[0]);
    out.i32(c.reserve[1]);
  }
}

// Six doubles and two single bytes, 50 bytes without padding; the fields are written singly, so
// the layout of GRAPH_SET in memory does not matter.
void write_curve_settings(ByteWriter& out, const GRAPH_SET& g) {
  out.f64(g.t_start);
  out.f64(g.t_end);
  out.u8(g.h_quantity);
  out.f64(g.h_origin);
  out.f64(g.h_scale);
  out.u8(g.v_quantity);
  out.f64(g.v_origin);
  out.f64(g.v_scale);
}

// The texts of the moving objects, auxiliary points, measurements and
// multi-line notes, after all the fixed-size records.
void write_record_texts(ByteWriter& out, const World& w, const UsedCounts& n, const Marker& mark) {
  // No counts are repeated for these texts: they are matched to the records written earlier by
  // order alone.
  mark("texts of the moving objects");
  for (int i = 0; i < n.objects; ++i) {
    out.text(w.s_obj_tab[i].name);
    out.text(w.s_obj_tab[i].pic_name);
  }
  mark("texts of the auxiliary points");
  for (int i = 0; i < n.points; ++i) {
    const GU_DING_DIAN& p = w.gu_ding_dian_tab[i];
    out.text(p.name);
    out.text(p.vec_var1);
    out.text(p.vec_var2);
    out.text(p.dyn_text);
    out.text(p.font_name);
  }
  mark("texts of the measurements");
  for (int i = 0; i < n.measurements; ++i) {
    const DU_LIANG& d = w.du_liang_tab[i];
    out.text(d.var_name);
    out.text(d.label_text);
    // The value is passed through decimal_text_for_document with the separator now in use instead
    // of being written as held; write_variable_texts does the same with initial values.
    out.text(common::decimal_text_for_document(d.value_text, DecimalSeparator()));
    out.text(d.obj_name1);
    out.text(d.obj_name2);
    out.text(d.obj_name3);
  }
  mark("texts of the multi-line notes");
  for (int i = 0; i < n.multi; ++i) {
    const ZHU_SHI_S& note = w.zhu_shi_s_tab[i];
    out.text(note.font_name);
    // The number of lines varies from note to note, so unlike the other texts here it needs its
    // own count.
    out.u32(std::uint32_t(note.lines.size()));
    for (const AnsiString& line : note.lines) out.text(line);
  }
}

void write_variable_texts(ByteWriter& out, const World& w, int variables) {
  for (int i = 0; i < variables; ++i) {
    const bl_record& b = w.bl_tab.items[std::size_t(i)];
    out.text(b.name);
    out.text(b.explain);
    out.text(common::decimal_text_for_document(b.init_value, DecimalSeparator()));
    out.text(b.obj_name);
    out.text(b.reserve_text[0]);
    out.text(b.reserve_text[1]);
  }
}

// Every program has PROGRAM_LINES lines in the document, the missing ones empty.
void write_program_lines(ByteWriter& out, const World& w, int programs) {
  for (int i = 0; i < programs; ++i) {
    const cx_record& c = w.cx_tab.items[std::size_t(i)];
    // A program of 20 lines gives 20 texts and 480 empty ones; lines past the 500th are not
    // written.
    for (int k = 0; k < PROGRAM_LINES; ++k) out.text(k < int(c.lines.size()) ? c.lines[std::size_t(k)] : AnsiString());
  }
}

// All horizontal variables of a curve object come before its vertical ones.
void write_curve_texts(ByteWriter& out, const World& w, int curves) {
  for (int i = 0; i < curves; ++i) {
    for (const AnsiString& t : w.fun_graph_tab[i].x_var) out.text(t);
    for (const AnsiString& t : w.fun_graph_tab[i].y_var) out.text(t);
  }
}

void write_nails(ByteWriter& out, const World& w) {
  const int nails = used_ding_zi(w);
  out.u32(std::uint32_t(nails));
  for (int i = 0; i < nails; ++i) {
    const DING_ZI& d = w.ding_zi_tab[i];
    out.i32(d.used);
    out.f64(d.x);
    out.f64(d.y);
    out.text(d.name);
  }
  // The name counter stands behind the records and is written even when there are no nails.
  out.u32(std::uint32_t(w.ding_zi_count));
}

void write_pulleys(ByteWriter& out, const World& w) {
  const int pulleys = used_hua_lun(w);
  out.u32(std::uint32_t(pulleys));
  for (int i = 0; i < pulleys; ++i) {
    const HUA_LUN& h = w.hua_lun_tab[i];
    out.i32(h.used);
    out.f64(h.x);
    out.f64(h.y);
    out.i32(h.kept);
    out.text(h.name);
    out.text(h.kept_text);
  }
  out.u32(std::uint32_t(w.hua_lun_count));
}

// The entries up to the first missing one.
void write_display_list(ByteWriter& out, const World& w) {
  // The bounds are tested before the slot is read. With a count of 5 and slot 3 empty, three
  // entries are written, and the one in slot 4 is left out.
  int entries = 0;
  while (entries < w.sub_struct_count && entries < SUB_STRUCT_CAP && w.sub_struct_list[entries]) ++entries;
  out.u32(std::uint32_t(entries));
  for (int i = 0; i < entries; ++i) write_display_entry(out, *w.sub_struct_list[i]);
}

// Only the sizes are kept, since opening draws the frames anew. A missing bitmap is stored as 0 by
// 0 to hold its place.
void write_curve_bitmap_sizes(ByteWriter& out, const World& w, int curves) {
  for (int i = 0; i < curves; ++i) {
    const TBitmap* b = w.fun_graph_bitmaps[i];
    out.u32(std::uint32_t(b ? b->Width() : 0));
    out.u32(std::uint32_t(b ? b->Height() : 0));
  }
}

}  // namespace

// The sections in document order; each mark names the section that follows.
std::string document_bytes(const World& w, DocumentMarks* marks) {
  ByteWriter out;
  const Marker mark{out, marks};
  out.str().reserve(64 * 1024);
  // This one flag sets the signature's byte 8 and decides at the end whether the section is
  // written; the two must not come apart.
  const bool logger = w.als_in_document != 0;
  const std::string sig = current_signature(logger);
  out.bytes(sig.data(), sig.size());
  mark("settings");
  write_settings(out, w);
  mark("small kinds");
  write_small_kinds(out, w, marks);

  const UsedCounts n(w);
  write_record_tables(out, w, n, mark);
  mark("variable heads");
  write_variable_heads(out, w, n.variables);
  mark("program heads");
  write_program_heads(out, w, n.programs);
  mark("data-curve settings");
  write_curve_settings(out, w.graph_set);
  mark("curve objects");
  write_prefixes<FUN_GRAPH_BLOCK>(out, w.fun_graph_tab, n.curves, FUN_GRAPH_STORED);

  write_record_texts(out, w, n, mark);
  mark("texts of the variables");
  write_variable_texts(out, w, n.variables);
  mark("program lines");
  write_program_lines(out, w, n.programs);
  mark("name lists");
  write_name_lists(out, w);
  mark("texts of the curve objects");
  write_curve_texts(out, w, n.curves);

  mark("nails");
  write_nails(out, w);
  mark("pulleys");
  write_pulleys(out, w);
  mark("display list");
  write_display_list(out, w);
  mark("pictures");
  write_pictures(out, w, n.objects);
  mark("background");
  write_background(out, w);
  mark("curve bitmaps");
  write_curve_bitmap_sizes(out, w, n.curves);
  mark("output precision");
  out.i32(w.data_digits);
  // Set even without the section; it then has the same offset as "end".
  mark("data logger");
  if (logger) write_data_logger(out, w);
  mark("end");
  // str() gives access to the writer's own string, so the move hands the buffer over without
  // copying it.
  return std::move(out.str());
}

// Reports failure through the return value instead of an exception. The document is complete in
// memory before the file is touched, so an error while encoding leaves the existing file alone.
// `error` may be null.
bool Save_Write(const World& w, const AnsiString& path, AnsiString* error) {
  try {
    const std::string bytes = document_bytes(w);
    WriteFileAtomically(path, bytes);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = AnsiString(e.what());
    return false;
  }
}

}  // namespace mechsim
