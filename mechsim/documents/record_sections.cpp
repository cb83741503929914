/*
 * Moves the document sections that the layouts share from the byte stream into the tables of a
 * world. The stream has no section marks, so the caller must call the functions in stored order;
 * table and head readers run first, and their counts become the n of the text and picture readers.
 * Pictures also need the texts before them, because a picture's name decides whether a second
 * block follows. Counts and sizes that cannot be right end the reading through r.fail, while a
 * picture that does not decode is only counted in the notes. A separate pass limits the font
 * values of a filled world.
 */
#include "mechsim/documents/record_sections.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "common/interp/decimal_texts.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/object_pictures.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

// Goes through an array of doubles and one memcpy, so R must be plain data whose members lie in
// stored order. A 48-byte record takes six f64 reads.
template <class R>
void read_doubles(ByteReader& r, R& record) {
  // A size that is no multiple of 8 would leave the record's last bytes unset and every later
  // section shifted.
  static_assert(sizeof(R) % sizeof(double) == 0);
  double d[sizeof(R) / sizeof(double)];
  for (double& v : d) v = r.f64();
  std::memcpy(&record, d, sizeof d);
}

// Width and height from the frame header of JPEG data; false when none is found.
bool jpeg_dimensions(const std::uint8_t* p, std::size_t n, std::uint32_t& width, std::uint32_t& height) {
  // JPEG data opens with FF D8. Under four bytes there is no room for a following segment head
  // either.
  if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
  std::size_t i = 2;
  while (i + 4 <= n) {
    if (p[i] != 0xFF) return false;
    const std::uint8_t m = p[i + 1];
    // Any number of FF fill bytes may stand before a marker code, so one step forward pairs the
    // last FF with the code.
    if (m == 0xFF) {
      ++i;
      continue;
    }
    // These markers stand alone without a length; taking the next two bytes for one would jump to
    // a wrong place.
    if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
      i += 2;
      continue;
    }
    // The length is big-endian and counts its own two bytes but not the marker. With 00 10 it is
    // 16, and the next marker is at i + 18.
    const std::size_t len = (std::size_t(p[i + 2]) << 8) | p[i + 3];
    // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding conditioning).
    const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    if (frame) {
      // Marker, length and the precision byte take i to i + 4, then height and width two bytes
      // each, so the last byte needed is i + 8.
      if (i + 9 > n) return false;
      height = (std::uint32_t(p[i + 5]) << 8) | p[i + 6];
      width = (std::uint32_t(p[i + 7]) << 8) | p[i + 8];
      return true;
    }
    // A length counts itself, so 0 or 1 can only be damage.
    if (len < 2) return false;
    i += 2 + len;
  }
  return false;
}

}  // namespace

// Each block holds two numbers: n, the records that follow, and after them the counter, which goes
// into the world as stored and is not compared with n.
void read_small_kinds(ByteReader& r, World& w, bool with_paths) {
  for_each_small_kind(w, [&](int index, auto& tab, auto&, int& counter) {
    const std::uint32_t n = r.count(KIND_CAP, "small-kind block");
    for (std::uint32_t i = 0; i < n; ++i) read_doubles(r, tab[i]);
    counter = static_cast<int>(r.u32());
    if (!with_paths) return;
    // The paths belong to the same n records, so they are read inside the visit, before the next
    // kind's block begins.
    if (index == SMALL_KIND_STRINGS)
      for (std::uint32_t i = 0; i < n; ++i) r.bytes(&w.sh_path_tab[i], sizeof(SH_PATH));
    if (index == SMALL_KIND_ROPES)
      for (std::uint32_t i = 0; i < n; ++i) r.bytes(&w.e_sh_path_tab[i], sizeof(E_SH_PATH));
  });
}

// Only a block of the full size is kept. A shorter one is passed over to keep the stream in step,
// and obj_doc_bytes stays as the world had it.
void read_held_bytes(ByteReader& r, World& w, std::size_t n) {
  if (n == HELD_BYTES) {
    r.bytes(w.obj_doc_bytes, n);
  } else {
    r.skip(n);
  }
}

int read_variable_heads(ByteReader& r, World& w, std::size_t head_size) {
  allbl& t = w.bl_tab;
  const std::uint32_t n = r.count(std::uint32_t(t.capacity()), "variable table");
  if (n == 0) r.fail("variable table without its time variable");
  // The product is taken in 64 bits so that it cannot wrap, and it is checked before the first
  // head is written.
  if (std::uint64_t(n) * head_size > r.left()) r.fail("variable heads do not fit in the document");
  for (std::uint32_t i = 0; i < n; ++i) {
    bl_record& b = t.items[i];
    b.ref = r.i32();
    b.kind = r.i32();
    b.value_kind = r.i32();
    b.sub_kind = r.i32();
    b.obj_kind = r.i32();
    for (std::int32_t& v : b.reserve) v = r.i32();
    // Passes over what an older head has beyond the current one: 52 - 40 = 12 bytes. head_size
    // must not be below VARIABLE_HEAD, or the unsigned difference wraps.
    r.skip(head_size - VARIABLE_HEAD);
  }
  t.count = std::int32_t(n);
  return int(n);
}

int read_program_heads(ByteReader& r, World& w) {
  allcx& t = w.cx_tab;
  const std::uint32_t n = r.count(std::uint32_t(t.capacity()), "program table");
  if (n == 0) r.fail("program table without its clock program");
  for (std::uint32_t i = 0; i < n; ++i) {
    cx_record& c = t.items[i];
    c.line_count = r.i32();
    // Limits the count to the size of the record's line array before anything can use it as an
    // index bound.
    if (c.line_count < 0 || c.line_count > PROGRAM_LINES) r.fail("a program's line count is beyond its 500 lines");
    c.event_kind = r.i32();
    c.reserve[0] = r.i32();
    c.reserve[1] = r.i32();
  }
  t.count = std::int32_t(n);
  return int(n);
}

// Read member by member because the two one-byte quantities are stored without padding: 6 doubles
// and 2 bytes make 50 bytes, which a plain copy into the struct would not match.
void read_graph_set(ByteReader& r, World& w) {
  GRAPH_SET& g = w.graph_set;
  g.t_start = r.f64();
  g.t_end = r.f64();
  g.h_quantity = r.u8();
  g.h_origin = r.f64();
  g.h_scale = r.f64();
  g.v_quantity = r.u8();
  g.v_origin = r.f64();
  g.v_scale = r.f64();
}

// Must run before read_object_pictures, which looks at pic_name to tell whether a GIF block is
// stored.
void read_s_obj_texts(ByteReader& r, World& w, int n) {
  for (int i = 0; i < n; ++i) {
    w.s_obj_tab[i].name = r.text();
    w.s_obj_tab[i].pic_name = r.text();
  }
}

void read_gu_ding_dian_texts(ByteReader& r, World& w, int n) {
  for (int i = 0; i < n; ++i) {
    GU_DING_DIAN& p = w.gu_ding_dian_tab[i];
    p.name = r.text();
    p.vec_var1 = r.text();
    p.vec_var2 = r.text();
    p.dyn_text = r.text();
    p.font_name = r.text();
  }
}

void read_du_liang_texts(ByteReader& r, World& w, int n) {
  for (int i = 0; i < n; ++i) {
    DU_LIANG& d = w.du_liang_tab[i];
    d.var_name = r.text();
    d.label_text = r.text();
    // The one text here that holds a number, so it alone is converted with the decimal separator
    // in force.
    d.value_text = common::decimal_text_from_document(r.text(), DecimalSeparator());
    d.obj_name1 = r.text();
    d.obj_name2 = r.text();
    d.obj_name3 = r.text();
  }
}

void read_zhu_shi_s_texts(ByteReader& r, World& w, int n) {
  for (int i = 0; i < n; ++i) {
    ZHU_SHI_S& note = w.zhu_shi_s_tab[i];
    note.font_name = r.text();
    const std::uint32_t m = r.count_fitting(5, "lines of a multi-line note");
    // Emptied first, so that reading replaces the note's lines and never adds to them.
    note.lines.clear();
    note.lines.reserve(m);
    for (std::uint32_t k = 0; k < m; ++k) note.lines.push_back(r.text());
  }
}

void read_variable_texts(ByteReader& r, World& w, int n, bool all_texts) {
  for (int i = 0; i < n; ++i) {
    bl_record& b = w.bl_tab.items[std::size_t(i)];
    b.name = r.text();
    b.explain = r.text();
    b.init_value = common::decimal_text_from_document(r.text(), DecimalSeparator());
    // No current value is stored; a variable starts from its initial one.
    b.value = b.init_value;
    if (all_texts) {
      b.obj_name = r.text();
      b.reserve_text[0] = r.text();
      b.reserve_text[1] = r.text();
    }
  }
}

void read_program_lines(ByteReader& r, World& w, int programs) {
  for (int i = 0; i < programs; ++i) {
    cx_record& c = w.cx_tab.items[std::size_t(i)];
    // All places are stored, used or not. Stopping at line_count would leave texts in the stream
    // and shift the next section.
    for (int k = 0; k < PROGRAM_LINES; ++k) c.lines[std::size_t(k)] = r.text();
  }
}

void read_name_lists(ByteReader& r, World& w) {
  auto list = [&r](AnsiString(&names)[KIND_CAP]) {
    const std::uint32_t n = r.count(KIND_CAP, "name list");
    for (std::uint32_t i = 0; i < n; ++i) names[i] = r.text();
  };
  // The kinds are visited twice because the texts of the single-line notes are stored between the
  // two groups.
  for_each_small_kind(w, [&](int index, auto&, auto& names, int&) {
    if (index < SMALL_KIND_STRINGS) list(names);
  });
  const std::uint32_t notes = r.count(ZHU_SHI_CAP, "single-line notes");
  for (std::uint32_t i = 0; i < notes; ++i) {
    w.zhu_shi_tab[i].text = r.text();
    w.zhu_shi_tab[i].font_name = r.text();
  }
  for_each_small_kind(w, [&](int index, auto&, auto& names, int&) {
    if (index >= SMALL_KIND_STRINGS) list(names);
  });
}

void read_fun_graph_texts(ByteReader& r, World& w, int n) {
  for (int i = 0; i < n; ++i) {
    for (AnsiString& t : w.fun_graph_tab[i].x_var) t = r.text();
    for (AnsiString& t : w.fun_graph_tab[i].y_var) t = r.text();
  }
}

namespace {

// The pixels the first n slots' animated pictures will take, from their
// blocks alone (as far as the blocks are whole): a document whose
// animations go beyond the bound together is refused before any of them is
// decoded.
std::uint64_t animation_pixels_ahead(ByteReader r, const World& w, int n, bool with_gif) {
  // The reader came in by value, so walking over the blocks here does not move the caller's
  // position.
  std::uint64_t pixels = 0;
  try {
    for (int i = 0; i < n; ++i) {
      const S_OBJ& o = w.s_obj_tab[i];
      if (o.pic_mode != 1) continue;
      std::uint32_t size = 0;
      r.block(size, "picture of a moving object");
      // The BMP block above is taken even when no GIF follows, since the next slot's block starts
      // right after it.
      if (!with_gif || !names_gif_picture(o.pic_name)) continue;
      const std::uint8_t* gif = r.block(size, "animated picture of a moving object");
      // A slot without an animation object decodes nothing later, so its pixels do not count.
      if (w.obj_gifs[i]) pixels += TGIFImage::PixelsOf(gif, size);
    }
  } catch (const DocumentDamaged&) {}  // the reading proper says where
  return pixels;
}

}  // namespace

void read_object_pictures(ByteReader& r, World& w, int n, bool with_gif, ReadNotes& notes) {
  // The first of two guards: this one adds up the animations from their undecoded bytes, and count
  // below adds up each slot after it is decoded.
  if (animation_pixels_ahead(r, w, n, with_gif) > MAX_OBJECT_PICTURE_PIXELS)
    r.fail("the moving objects' pictures are too large together");
  std::uint64_t pixels = 0;  // of the slots read so far: each picture is decoded at most once over the bound
  auto count = [&](int i) {
    pixels += object_picture_pixels(w, i);
    if (pixels > MAX_OBJECT_PICTURE_PIXELS) r.fail("the moving objects' pictures are too large together");
  };
  for (int i = 0; i < n; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    // Other modes have no block in the stream, so nothing may be taken for them.
    if (o.pic_mode != 1) continue;
    std::uint32_t size = 0;
    const std::uint8_t* bmp = r.block(size, "picture of a moving object");
    // The block is already taken, so a slot without a bitmap still leaves the reader at the right
    // place.
    if (TBitmap* b = w.obj_bitmaps[i]) {
      try {
        b->LoadFromBytes(bmp, size);
      } catch (const std::exception&) {
        // A BMP file header of 14 bytes and an info header of 40 make the 54.
        if (size > 54) ++notes.undecodable_pictures;  // an empty picture is stored as its header alone
      }
    }
    if (!with_gif || !names_gif_picture(o.pic_name)) {
      count(i);
      continue;
    }
    const std::uint8_t* gif = r.block(size, "animated picture of a moving object");
    if (TGIFImage* g = w.obj_gifs[i]) {
      try {
        if (size > 0) g->LoadFromBytes(gif, size);
      } catch (const std::exception&) { ++notes.undecodable_pictures; }
    }
    count(i);
  }
}

void read_background(ByteReader& r, World& w, ReadNotes& notes) {
  w.back_pic_mode = r.u8();
  if (w.back_pic_mode == 0) return;
  std::uint32_t size = 0;
  const std::uint8_t* p = r.block(size, "background picture");
  // The stored bytes are kept whether or not they decode below.
  w.back_pic_jpeg.assign(reinterpret_cast<const char*>(p), size);
  if (TBitmap* b = w.back_pic_bitmap) {
    std::uint32_t width = 0, height = 0;
    const bool sized = jpeg_dimensions(p, size, width, height);
    // The size comes from the frame header, so an oversized picture is turned away before memory
    // is spent on decoding it.
    if (sized && std::uint64_t(width) * height <= MAX_DECODED_PIXELS) {
      try {
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(p, size);
        jpeg.AssignTo(b);
      } catch (const std::exception&) { ++notes.undecodable_pictures; }
    } else if (size > 0) {
      ++notes.undecodable_pictures;
    }
  }
  // Taken last, so that the key belongs to the bitmap as the decoding left it.
  w.back_pic_jpeg_key = picture_key(w.back_pic_bitmap);
}

namespace {

// The limits are symmetric because both values may be negative, and the sign survives: a height
// far below zero becomes -kLargestDialogFontHeight.
template <class R>
void bound_font(R& r) {
  r.font_height = std::clamp<std::int32_t>(r.font_height, -kLargestDialogFontHeight, kLargestDialogFontHeight);
  r.font_size = std::clamp<std::int32_t>(r.font_size, -kLargestDialogFontSize, kLargestDialogFontSize);
}

}  // namespace

// Goes over whole tables, not just the used records, so it does not depend on any count. The
// sub_struct_list holds pointers, and empty places are null.
void bound_read_values(World& w) {
  for (ZHU_SHI& z : w.zhu_shi_tab) bound_font(z);
  for (ZHU_SHI_S& z : w.zhu_shi_s_tab) bound_font(z);
  for (GU_DING_DIAN& g : w.gu_ding_dian_tab) bound_font(g);
  for (SUB_STRUCT* e : w.sub_struct_list)
    if (e) bound_font(*e);
}

}  // namespace mechsim
