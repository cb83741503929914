// The readers of the older layouts (versions 2.0, 2.5/3.0 and 3.2/3.5). They
// fill the same tables as the current reader; what a layout does not carry
// keeps the value emptying the world gave it.
#include <cstdint>
#include <cstring>
#include <exception>

#include "mechsim/documents/document_readers.h"
#include "mechsim/documents/settings_block.h"
#include "mechsim/model/world.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

template <class R>
double field(const R& record, int k) {
  double v;
  std::memcpy(&v, reinterpret_cast<const char*>(&record) + 8 * k, sizeof v);
  return v;
}

// The older name list of a small kind: no count; while the test field of
// record i is not 0.0 a text follows and becomes name i.
template <class R>
void read_old_name_list(ByteReader& r, const R (&tab)[KIND_CAP], AnsiString (&names)[KIND_CAP], int index) {
  // 0-based test fields by document index; -1 marks the straight tracks,
  // tested on either of their first two doubles.
  static constexpr int TEST_FIELD[13] = {4, 2, 2, 5, 5, 3, 3, -1, 4, 3, 3, 3, 3};
  const int k = TEST_FIELD[index];
  for (int i = 0; i < KIND_CAP; ++i) {
    const bool present = k >= 0 ? field(tab[i], k) != 0.0 : (field(tab[i], 0) != 0.0 || field(tab[i], 1) != 0.0);
    if (!present) break;
    names[i] = r.text();
  }
}

// The name lists of the older layouts: kinds 1 to 9, the single-line notes
// (`notes_200` >= 0: version 2.0, that many notes without a test), kinds 10
// to 13.
void read_old_name_lists(ByteReader& r, World& w, int notes_200) {
  for_each_small_kind(w, [&](int index, auto& tab, auto& names, int&) {
    if (index < SMALL_KIND_STRINGS) read_old_name_list(r, tab, names, index);
  });
  for (int i = 0; i < ZHU_SHI_CAP; ++i) {
    if (notes_200 >= 0 ? i >= notes_200 : w.zhu_shi_tab[i].frame == 0) break;
    w.zhu_shi_tab[i].text = r.text();
    w.zhu_shi_tab[i].font_name = r.text();
  }
  for_each_small_kind(w, [&](int index, auto& tab, auto& names, int&) {
    if (index >= SMALL_KIND_STRINGS) read_old_name_list(r, tab, names, index);
  });
}

// A 2.5 / 3.0 moving object (304 bytes): a moving body whose bytes 0-296
// are the current record's 152-448 and whose bytes 297-302 are its 460-465.
void convert_250_object(const std::uint8_t* p, S_OBJ_BLOCK& o) {
  auto* b = reinterpret_cast<std::uint8_t*>(&o);
  std::memcpy(b + 152, p, 297);
  std::memcpy(b + 460, p + 297, 6);
  o.sub_kind = SK_BODY;
}

// A 2.0 moving object (126 bytes), field by field.
void convert_200_object(const std::uint8_t* p, S_OBJ_BLOCK& o) {
  auto* b = reinterpret_cast<std::uint8_t*>(&o);
  std::memcpy(b + 224, p, 72);  // q, x0, y0, vx0, vy0, m0, applied force, r
  b[344] = p[72];
  std::memcpy(b + 348, p + 73, 36);  // sx, sy, sr, colour and its parts, trail, a kept word
  b[412] = p[109];
  std::memcpy(b + 416, p + 110, 8);  // snapshot period
  static constexpr int FROM[8] = {118, 119, 120, 121, 122, 123, 124, 125};
  static constexpr int TO[8] = {432, 433, 435, 439, 443, 446, 460, 463};
  for (int i = 0; i < 8; ++i) b[TO[i]] = p[FROM[i]];
  o.sub_kind = SK_BODY;
}

// Moving objects of entries `stored` bytes wide, converted; at most `cap`.
template <class Convert>
int read_old_objects(ByteReader& r, World& w, std::size_t stored, std::uint32_t cap, Convert convert) {
  const std::uint32_t n = r.count(cap, "moving objects");
  if (std::uint64_t(n) * stored > r.left()) r.fail("moving objects: the records do not fit in the document");
  for (std::uint32_t i = 0; i < n; ++i) convert(r.take(stored), w.s_obj_tab[i].block());
  return int(n);
}

// Versions 2.5 to 3.5 from the small kinds on.
void read_25_to_35(World& w, ByteReader& r, DocumentLayout layout, ReadNotes& notes) {
  const bool v32 = layout == DocumentLayout::v320 || layout == DocumentLayout::v350;
  const bool curves_stored = layout == DocumentLayout::v350;
  read_small_kinds(r, w, false);
  const int measurements = read_record_table<DU_LIANG_BLOCK>(r, w.du_liang_tab, DU_LIANG_STORED, 0, "measurements");
  const int multi = read_record_table<ZHU_SHI_S_BLOCK>(r, w.zhu_shi_s_tab, ZHU_SHI_S_STORED, 0, "multi-line notes");
  const int points =
      read_record_table<GU_DING_DIAN_BLOCK>(r, w.gu_ding_dian_tab, GU_DING_DIAN_STORED, 0, "auxiliary points");
  w.gu_ding_dian_count = int(r.u32());
  read_record_table<ZHU_SHI_BLOCK>(r, w.zhu_shi_tab, ZHU_SHI_STORED, offsetof(ZHU_SHI_BLOCK, frame), "notes");
  int objects = 0;
  if (v32) {
    objects = read_record_table<S_OBJ_BLOCK>(r, w.s_obj_tab, S_OBJ_STORED, 0, "moving objects");
  } else {
    objects = read_old_objects(r, w, S_OBJ_STORED_250, 20, convert_250_object);
  }
  w.s_obj_count = int(r.u32());
  read_held_bytes(r, w, v32 ? HELD_BYTES : HELD_BYTES_2X);
  const int variables = read_variable_heads(r, w, VARIABLE_HEAD_OLD);
  const int programs = read_program_heads(r, w);
  read_graph_set(r, w);
  const int curves =
      curves_stored ? read_record_table<FUN_GRAPH_BLOCK>(r, w.fun_graph_tab, FUN_GRAPH_STORED, 0, "curve objects") : 0;

  read_s_obj_texts(r, w, objects);
  read_gu_ding_dian_texts(r, w, points);
  read_du_liang_texts(r, w, measurements);
  read_zhu_shi_s_texts(r, w, multi);
  read_variable_texts(r, w, variables, false);
  read_program_lines(r, w, programs);
  read_old_name_lists(r, w, -1);
  read_fun_graph_texts(r, w, curves);
  read_object_pictures(r, w, objects, false, notes);
  read_background(r, w, notes);

  // 3.2 and 3.5 draw their curve objects into 240 x 240 bitmaps.
  if (v32)
    for (int i = 0; i < curves; ++i)
      if (TBitmap* b = w.fun_graph_bitmaps[i]) b->SetSize(240, 240);
}

}  // namespace

void Read_file_320(World& w, ByteReader& r, ReadNotes& notes) {
  const std::uint8_t* sig = r.take(SIGNATURE_SIZE);
  const DocumentLayout layout = sig[9] == '5' ? DocumentLayout::v350 : DocumentLayout::v320;
  read_settings(r, w, layout);
  read_25_to_35(w, r, layout, notes);
}

void Read_file_250(World& w, ByteReader& r, ReadNotes& notes) {
  r.skip(SIGNATURE_SIZE);
  read_settings(r, w, DocumentLayout::v250);
  read_25_to_35(w, r, DocumentLayout::v250, notes);
}

void Read_file_200(World& w, ByteReader& r, const AnsiString& doc_path, ReadNotes& /*notes*/) {
  // The background is a BMP file beside the document; without one there is none.
  w.back_pic_mode = 0;
  if (doc_path.Length() >= 3 && w.back_pic_bitmap) {
    const AnsiString bmp = doc_path.SubString(1, doc_path.Length() - 3) + "bmp";
    try {
      w.back_pic_bitmap->LoadFromFile(bmp);
      w.back_pic_mode = 1;
    } catch (const std::exception&) { w.back_pic_bitmap->Clear(); }
  }
  r.skip(SIGNATURE_SIZE);
  read_settings(r, w, DocumentLayout::v200);
  read_small_kinds(r, w, false);
  const int objects = read_old_objects(r, w, S_OBJ_STORED_200, 20, convert_200_object);
  w.s_obj_count = int(r.u32());
  read_held_bytes(r, w, HELD_BYTES_2X);
  read_graph_set(r, w);
  const std::uint32_t notes = r.count(ZHU_SHI_CAP, "single-line notes");
  w.zhu_shi_count = int(notes);
  if (std::uint64_t(notes) * ZHU_SHI_STORED_200 > r.left()) r.fail("notes: the records do not fit in the document");
  for (std::uint32_t i = 0; i < notes; ++i) {
    ZHU_SHI_BLOCK& z = w.zhu_shi_tab[i];
    std::memcpy(&z, r.take(ZHU_SHI_STORED_200), ZHU_SHI_STORED_200);
    z.frame = 1;
  }
  // The stored names of the moving objects are dropped: they are numbered.
  for (int i = 0; i < objects; ++i) {
    r.text();
    w.s_obj_tab[i].name = AnsiString("运动对象") + IntToStr(i + 1);
  }
  read_old_name_lists(r, w, int(notes));
  // The picture extents around the centre follow from the screen radius.
  for (int i = 0; i < objects; ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    const std::int32_t r_px = o.sr == INT32_MIN ? INT32_MAX : o.sr;  // -INT32_MIN does not exist
    o.pic_left = o.pic_top = -r_px;
    o.pic_right = o.pic_bottom = r_px;
  }
}

}  // namespace mechsim
