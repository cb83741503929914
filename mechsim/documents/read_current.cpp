/*
 * Fills the world from a document in the current layout in one sequential pass, where each read
 * begins where the last one ended, so the order of statements is the file format. Fixed-size
 * records come first and their texts later, in a different order; the counts returned by the
 * record tables link the two. Display entries, pictures, curve bitmap sizes and closing values
 * follow. Values go straight into the world, so a read that fails midway leaves what came before
 * in place.
 */
#include <exception>

#include "mechsim/documents/document_readers.h"
#include "mechsim/documents/settings_block.h"
#include "mechsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

void read_display_list(ByteReader& r, World& w) {
  const std::uint32_t n = r.count(SUB_STRUCT_CAP, "display list");
  // The product is formed in 64 bits and tested before the loop, so a false count is refused
  // before entries are allocated for it.
  if (std::uint64_t(n) * SUB_STRUCT_FIXED > r.left()) r.fail("display list: the entries do not fit in the document");
  for (std::uint32_t i = 0; i < n; ++i) {
    auto* e = new SUB_STRUCT();
    w.sub_struct_list[i] = e;
    // Raised with each entry, not after the loop, so the count covers the entries already in the
    // list if a later read fails.
    w.sub_struct_count = int(i) + 1;
    e->kind = r.i32();
    e->enable = r.i32();
    e->visible = r.i32();
    e->style1 = r.i32();
    e->style2 = r.i32();
    e->style3 = r.i32();
    e->size = r.i32();
    e->colour1 = r.i32();
    e->colour2 = r.i32();
    e->colour3 = r.i32();
    for (std::int32_t& word : e->words) word = r.i32();
    e->font_charset = r.u8();
    e->font_colour = r.i32();
    e->font_height = r.i32();
    e->font_pitch = r.u8();
    e->font_size = r.i32();
    e->font_style = r.u8();
    e->font_name = r.text();
    e->name = r.text();
    for (AnsiString& t : e->texts) t = r.text();
    const std::uint32_t m = r.count_fitting(5, "lines of a display entry");
    e->lines.reserve(m);
    for (std::uint32_t k = 0; k < m; ++k) e->lines.push_back(r.text());
  }
  ++w.sub_struct_lookup.generation;
}

void read_data_logger(ByteReader& r, World& w) {
  // Each entry's number is followed directly by its texts, so the entry loop must stay outside the
  // text loop.
  for (GETA_SET& g : w.geta_set_tab)
    for (int e = 0; e < GETA_SET_ENTRIES; ++e) {
      g.values[e] = r.i32();
      for (int t = 0; t < GETA_SET_TEXT_ARRAYS; ++t) g.texts[t][e] = r.text();
    }
  w.als_sample_period = r.f64();
  const std::uint32_t s = r.count(ALS_DATA_CAP, "data-logger samples");
  // The table keeps 999 samples; a further one is passed over.
  for (std::uint32_t i = 0; i < s; ++i) {
    // Read even when the sample is not kept, because the fields behind the table start only after
    // its last sample: 1000 stored samples leave 999 in the table and als_samples at 999.
    ALS_DATA_SOURCE sample;
    for (AnsiString& t : sample.texts) t = r.text();
    if (i < std::uint32_t(DATA_LOGGER_SAMPLES)) w.als_data_tab1[i] = sample;
  }
  w.als_samples = int(std::min<std::uint32_t>(s, DATA_LOGGER_SAMPLES));
  w.als_word1 = r.i32();
  w.als_word2 = r.i32();
  w.als_value = r.f64();
  w.als_in_document = 1;
}

}  // namespace

void Read_file_5(World& w, ByteReader& r, ReadNotes& notes) {
  const std::uint8_t* sig = r.take(SIGNATURE_SIZE);
  // The ninth signature byte announces the data-logger part, which is read only at the very end.
  const bool logger = sig[8] == 's';
  read_settings(r, w, DocumentLayout::current);
  read_small_kinds(r, w, true);

  const int measurements = read_record_table<DU_LIANG_BLOCK>(r, w.du_liang_tab, DU_LIANG_STORED, 0, "measurements");
  const int multi = read_record_table<ZHU_SHI_S_BLOCK>(r, w.zhu_shi_s_tab, ZHU_SHI_S_STORED, 0, "multi-line notes");
  // The counter is stored on its own and may differ from the number of records, so the texts are
  // read by `multi`, not by zhu_shi_s_count.
  w.zhu_shi_s_count = int(r.u32());
  const int objects = read_record_table<S_OBJ_BLOCK>(r, w.s_obj_tab, S_OBJ_STORED, 0, "moving objects");
  w.s_obj_count = int(r.u32());
  const int points =
      read_record_table<GU_DING_DIAN_BLOCK>(r, w.gu_ding_dian_tab, GU_DING_DIAN_STORED, 0, "auxiliary points");
  w.gu_ding_dian_count = int(r.u32());
  const int notes_used =
      read_record_table<ZHU_SHI_BLOCK>(r, w.zhu_shi_tab, ZHU_SHI_STORED, offsetof(ZHU_SHI_BLOCK, frame), "notes");
  w.zhu_shi_count = int(r.u32());
  read_held_bytes(r, w, HELD_BYTES);
  const int variables = read_variable_heads(r, w, VARIABLE_HEAD);
  const int programs = read_program_heads(r, w);
  read_graph_set(r, w);
  const int curves = read_record_table<FUN_GRAPH_BLOCK>(r, w.fun_graph_tab, FUN_GRAPH_STORED, 0, "curve objects");

  read_s_obj_texts(r, w, objects);
  read_gu_ding_dian_texts(r, w, points);
  read_du_liang_texts(r, w, measurements);
  read_zhu_shi_s_texts(r, w, multi);
  read_variable_texts(r, w, variables, true);
  read_program_lines(r, w, programs);
  read_name_lists(r, w);
  read_fun_graph_texts(r, w, curves);
  (void)notes_used;

  const std::uint32_t nails = r.count(DING_ZI_CAP, "nails");
  for (std::uint32_t i = 0; i < nails; ++i) {
    DING_ZI& d = w.ding_zi_tab[i];
    d.used = r.i32();
    d.x = r.f64();
    d.y = r.f64();
    d.name = r.text();
  }
  w.ding_zi_count = int(r.u32());
  const std::uint32_t pulleys = r.count(HUA_LUN_CAP, "pulleys");
  for (std::uint32_t i = 0; i < pulleys; ++i) {
    HUA_LUN& h = w.hua_lun_tab[i];
    h.used = r.i32();
    h.x = r.f64();
    h.y = r.f64();
    h.kept = r.i32();
    h.name = r.text();
    h.kept_text = r.text();
  }
  w.hua_lun_count = int(r.u32());
  read_display_list(r, w);

  read_object_pictures(r, w, objects, true, notes);
  read_background(r, w, notes);
  std::uint64_t curve_pixels = 0;
  for (int i = 0; i < curves; ++i) {
    const std::uint32_t width = r.u32(), height = r.u32();
    if (width > MAX_CURVE_BITMAP_SIDE || height > MAX_CURVE_BITMAP_SIDE) r.fail("a curve object's bitmap is too large");
    // Sides are limited first, then the running total, so many bitmaps of permitted size cannot
    // together exceed the pixel limit. Both checks come before a bitmap is resized.
    curve_pixels += std::uint64_t(width) * height;
    if (curve_pixels > MAX_CURVE_BITMAP_PIXELS) r.fail("the curve objects' bitmaps are too large together");
    // The two sizes are consumed even where there is no bitmap object, which keeps the next curve
    // aligned.
    if (TBitmap* b = w.fun_graph_bitmaps[i]) {
      b->SetWidth(int(width));
      b->SetHeight(int(height));
    }
  }
  w.data_digits = r.i32();
  if (w.data_digits == 0) w.data_digits = 3;
  if (logger) read_data_logger(r, w);
}

}  // namespace mechsim
