/*
 * Fills a world's tables with repeatable values, either a few records per table or up to capacity.
 * One Filler, seeded by the caller, supplies raw block bytes, doubles and numbered texts;
 * fill_every_table writes them in and then overwrites the fields that need plausible values. Since
 * every random value comes from one generator in a fixed order, adding or removing a draw changes
 * those that follow. Object pictures, GIFs and curve bitmaps are filled only where the world
 * already holds them, while display entries are allocated here.
 */
#include "mechsim/testing/document_scenes.h"

#include <cstring>
#include <random>

#include "mechsim/model/world.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

// mt19937 yields the same sequence everywhere, but the standard leaves the algorithm of
// uniform_real_distribution open, so the doubles from one seed may differ between standard
// libraries.
struct Filler {
  std::mt19937 rng;
  explicit Filler(unsigned seed) : rng(seed) {}

  double real() { return std::uniform_real_distribution<double>(-1000.0, 1000.0)(rng); }
  int small(int n) { return int(rng() % unsigned(n)); }
  // Every byte of a stored block, then its leading int set.
  template <class Block>
  void bytes(Block& b, std::size_t n, std::size_t lead_at, std::int32_t lead) {
    // Block must be plain data of at least n bytes, since padding and fields alike are
    // overwritten. The lead goes in last, or the random loop would wipe it: with lead_at 40 it
    // takes bytes 40 to 43.
    auto* p = reinterpret_cast<std::uint8_t*>(&b);
    for (std::size_t i = 0; i < n; ++i) p[i] = std::uint8_t(rng());
    std::memcpy(p + lead_at, &lead, 4);
  }
  template <class R>
  void doubles(R& r) {
    double d[sizeof(R) / sizeof(double)];
    for (double& v : d) v = real();
    d[0] = d[0] == 0 ? 1 : d[0];
    std::memcpy(&r, d, sizeof d);
  }
  // A note's font as the font dialog gives one, from the block's own bytes.
  template <class Block>
  static void dialog_font(Block& b) {
    // The unsigned cast keeps the remainder from going negative: a raw height of -1 becomes
    // 4294967295, remainder 15, and ends as -21. Heights fall between -65 and -6, sizes between 1
    // and 72.
    b.font_height = -(6 + std::int32_t(std::uint32_t(b.font_height) % 60));
    b.font_size = 1 + std::int32_t(std::uint32_t(b.font_size) % 72);
  }
  AnsiString text(const char* prefix, int i) { return AnsiString(prefix) + IntToStr(i) + "_" + IntToStr(small(1000)); }
};

void picture(TBitmap* b, int w, int h, std::uint32_t seed) {
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  // Unsigned arithmetic wraps and the mask keeps 24 bits, so the pattern depends only on seed and
  // position: seed 1 starts with 0x3779B1, and the pixel to its right is 131 higher, 0x377A34.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->Row(y)[x] = (seed * 2654435761u + std::uint32_t(x * 131 + y * 7919)) & 0xFFFFFF;
}

}  // namespace

const char* tiny_gif_bytes(unsigned& size) {
  // GIF89a, 1 x 1, a two-colour table, two frames of 1 x 1 pixel.
  static const unsigned char gif[] = {
      'G',  'I',  'F',  '8',  '9',  'a',  1, 0, 1, 0, 0x80, 0, 0,              // screen, global table of 2
      0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00,                                      // white, black
      0x21, 0xF9, 4,    0,    10,   0,    0, 0,                                // frame 1: delay 10
      0x2C, 0,    0,    0,    0,    1,    0, 1, 0, 0, 2,    2, 0x44, 0x01, 0,  //
      0x21, 0xF9, 4,    0,    20,   0,    0, 0,                                // frame 2: delay 20
      0x2C, 0,    0,    0,    0,    1,    0, 1, 0, 0, 2,    2, 0x44, 0x01, 0,  //
      0x3B};
  // The data holds zero bytes, so strlen could not find its length and it is returned here. The
  // array is static, so the pointer outlives the call.
  size = sizeof gif;
  return reinterpret_cast<const char*>(gif);
}

void fill_every_table(World& w, TableFill fill, unsigned seed) {
  Filler f(seed);
  const bool full = fill == TableFill::capacity;
  // Picks a table's record count: count(KIND_CAP, 3) is 3 for a partial fill and KIND_CAP for a
  // full one.
  auto count = [full](int cap, int some) { return full ? cap : some; };

  w.frame_steps = 77;
  w.origin_x = 321;
  w.origin_y = 123;
  w.metres_per_pixel = 0.025;
  w.time_step = 0.001;
  w.show_axes = 0;
  w.show_grid = 1;
  w.show_fine_grid = 1;
  w.axes_colour = 0x123456;
  w.line_width = 2;
  w.canvas_colour = 0x404040;
  w.vector_settings.v_scale = 3.5;
  w.vector_settings.f_scale = 7.25;
  w.vector_settings.friction_color = 0x00FF00;
  w.reserved_force_colours[0] = 0x0A0B0C;
  w.reserved_force_colours[1] = 0x0D0E0F;
  w.pause_period = 2.5;
  w.const_g = 9.81;
  w.use_gravity = 1;
  w.use_collision = 1;
  w.followed_obj = 1;
  w.data_digits = -4;

  // Small kinds, their names and the paths of strings and ropes.
  const int kinds = count(KIND_CAP, 3);
  auto small = [&](auto& tab, AnsiString(&names)[KIND_CAP], int& counter, const char* word) {
    for (int i = 0; i < kinds; ++i) {
      f.doubles(tab[i]);
      names[i] = f.text(word, i);
    }
    // The counter ends four above the records filled, 7 after three, so it is not a record count.
    counter = kinds + 4;
  };
  small(w.z_tab, w.z_names, w.z_count, "Z");
  small(w.m_tab, w.m_names, w.m_count, "M");
  small(w.e_tab, w.e_names, w.e_count, "E");
  small(w.ea_tab, w.ea_names, w.ea_count, "EA");
  small(w.ba_tab, w.ba_names, w.ba_count, "BA");
  small(w.th_tab, w.th_names, w.th_count, "TH");
  small(w.e_th_tab, w.e_th_names, w.e_th_count, "ETH");
  small(w.tb_tab, w.tb_names, w.tb_count, "TB");
  small(w.ct_tab, w.ct_names, w.ct_count, "CT");
  small(w.sh_tab, w.sh_names, w.sh_count, "SH");
  small(w.e_sh_tab, w.e_sh_names, w.e_sh_count, "ESH");
  small(w.gan_tab, w.gan_names, w.gan_count, "GAN");
  small(w.e_gan_tab, w.e_gan_names, w.e_gan_count, "EGAN");
  for (int i = 0; i < kinds; ++i) {
    f.bytes(w.sh_path_tab[i], sizeof(SH_PATH), 0, 1 + i);
    f.bytes(w.e_sh_path_tab[i], sizeof(E_SH_PATH), 0, 1 + i);
  }

  for (int i = 0; i < count(DU_LIANG_CAP, 4); ++i) {
    DU_LIANG& d = w.du_liang_tab[i];
    // The cast confines the raw bytes to the plain base block; writing them over the whole record
    // would destroy its AnsiString members. The leading int alternates between 2 and -1.
    f.bytes(static_cast<DU_LIANG_BLOCK&>(d), sizeof(DU_LIANG_BLOCK), 0, i % 2 ? -1 : 2);
    d.var_name = f.text("v", i);
    d.label_text = f.text("标记", i);
    d.value_text = f.text("", i);
    d.obj_name1 = f.text("A", i);
    d.obj_name2 = f.text("B", i);
    d.obj_name3 = i % 3 ? AnsiString() : f.text("C", i);
  }
  for (int i = 0; i < count(ZHU_SHI_S_CAP, 3); ++i) {
    ZHU_SHI_S& n = w.zhu_shi_s_tab[i];
    f.bytes(static_cast<ZHU_SHI_S_BLOCK&>(n), sizeof(ZHU_SHI_S_BLOCK), 0, 1);
    // Must follow the byte fill, since it turns the random height and size into usable ones.
    Filler::dialog_font(n);
    n.font_name = "宋体";
    n.lines.clear();
    for (int k = 0; k < 1 + i % 4; ++k) n.lines.push_back(f.text("注释行", k));
  }
  w.zhu_shi_s_count = count(ZHU_SHI_S_CAP, 3) + 2;

  const int objects = count(S_OBJ_CAP, 4);
  for (int i = 0; i < objects; ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    f.bytes(o.block(), sizeof(S_OBJ_BLOCK), 0, 1 + i % 4);
    // The values the preparation and the drawing use are those of a real
    // object; the other bytes stay random.
    o.x = o.x0 = f.real() / 100;
    o.y = o.y0 = f.real() / 100;
    o.vx = o.vx0 = f.real() / 100;
    o.vy = o.vy0 = f.real() / 100;
    o.m = o.m0 = 1 + i;
    o.r = 0.05 + 0.01 * (i % 10);
    o.length = 0.5;
    o.height = 0.25;
    o.pic_mode = i % 2;  // every second object a picture
    o.name = f.text("运动对象", i);
    // Indexes 1, 5, 9 and so on get a GIF name and, being odd, a bitmap as well; 3, 7, 11 get only
    // the bitmap. Index 1 is named ball1.GiF, index 3 pic3.bmp.
    o.pic_name = i % 4 == 1 ? AnsiString("ball") + IntToStr(i) + ".GiF" : AnsiString("pic") + IntToStr(i) + ".bmp";
    if (o.pic_mode == 1 && w.obj_bitmaps[i]) picture(w.obj_bitmaps[i], 3 + i % 5, 2 + i % 3, std::uint32_t(i));
    if (i % 4 == 1 && w.obj_gifs[i]) {
      unsigned n = 0;
      const char* g = tiny_gif_bytes(n);
      w.obj_gifs[i]->LoadFromBytes(reinterpret_cast<const std::uint8_t*>(g), n);
    }
  }
  w.s_obj_count = objects + 1;
  // Runs over all slots even in a partial fill, so unused objects carry bytes too.
  for (int i = 0; i < S_OBJ_CAP; ++i) w.obj_doc_bytes[i] = std::uint8_t(i * 3 + 1);

  for (int i = 0; i < count(GU_DING_DIAN_CAP, 3); ++i) {
    GU_DING_DIAN& p = w.gu_ding_dian_tab[i];
    // Only the first GU_DING_DIAN_STORED bytes are randomised; whatever the block holds after them
    // keeps its value.
    f.bytes(static_cast<GU_DING_DIAN_BLOCK&>(p), GU_DING_DIAN_STORED, 0, 1);
    Filler::dialog_font(p);
    p.name = f.text("辅助点", i);
    p.vec_var1 = "0";
    p.vec_var2 = f.text("w", i);
    p.dyn_text = "x={A.x}";
    p.font_name = "Arial";
  }
  w.gu_ding_dian_count = count(GU_DING_DIAN_CAP, 3);
  for (int i = 0; i < count(ZHU_SHI_CAP, 3); ++i) {
    ZHU_SHI& z = w.zhu_shi_tab[i];
    // The lead sits at offset 40 in this block, not at 0 as in the others.
    f.bytes(static_cast<ZHU_SHI_BLOCK&>(z), sizeof(ZHU_SHI_BLOCK), 40, 1 + i % 2);
    Filler::dialog_font(z);
    z.text = f.text("说明", i);
    z.font_name = "黑体";
  }
  w.zhu_shi_count = count(ZHU_SHI_CAP, 3) + 1;

  // Variables and programs.
  allbl& bl = w.bl_tab;
  const int vars = count(bl.capacity(), 6);
  // Slot 0 is skipped but counted: a partial fill writes variables 1 to 5 and sets the count to 6.
  for (int i = 1; i < vars; ++i) {
    bl_record& b = bl.items[std::size_t(i)];
    b.ref = i;
    b.kind = i % 4;
    b.value_kind = i % 2;
    b.sub_kind = i % 3;
    b.obj_kind = 1 + i % 20;
    for (int k = 0; k < 5; ++k) b.reserve[k] = i * 10 + k;
    b.name = f.text("var", i);
    b.explain = f.text("说明", i);
    b.init_value = IntToStr(i) + ".5";
    b.value = b.init_value;
    b.obj_name = f.text("obj", i);
    b.reserve_text[0] = i % 2 ? AnsiString("r") : AnsiString();
    b.reserve_text[1] = f.text("", i);
  }
  bl.count = vars;
  allcx& cx = w.cx_tab;
  const int programs = count(cx.capacity(), 3);
  for (int i = 0; i < programs; ++i) {
    cx_record& c = cx.items[std::size_t(i)];
    c.line_count = full ? cx_max_lines : 3;
    c.event_kind = i == 0 ? 3 : 2;
    c.reserve[0] = i;
    c.reserve[1] = -i;
    const int lines = full ? cx_max_lines : 3;
    for (int k = 0; k < lines; ++k) c.lines[std::size_t(k)] = f.text("x=x+", k);
    // This text lies beyond line_count, which is 3 here, so readers that honour the count do not
    // reach it. A full program has no slot left for it.
    if (!full) c.lines[cx_max_lines - 1] = "a line past the program's end";
  }
  cx.count = programs;

  GRAPH_SET& g = w.graph_set;
  g.t_start = 1;
  g.t_end = 20;
  g.h_quantity = 3;
  g.h_origin = -2;
  g.h_scale = 0.5;
  g.v_quantity = 5;
  g.v_origin = 4;
  g.v_scale = 2;

  for (int i = 0; i < count(FUN_GRAPH_CAP, 2); ++i) {
    FUN_GRAPH& c = w.fun_graph_tab[i];
    f.bytes(static_cast<FUN_GRAPH_BLOCK&>(c), sizeof(FUN_GRAPH_BLOCK), 0, 1);
    for (int k = 0; k < 5; ++k) {
      c.x_var[k] = k == 0 ? AnsiString("t") : AnsiString("数值0");
      c.y_var[k] = f.text("y", k);
    }
    if (w.fun_graph_bitmaps[i]) w.fun_graph_bitmaps[i]->SetSize(240 + i, 200 + i);
  }

  for (int i = 0; i < count(DING_ZI_CAP, 2); ++i) {
    DING_ZI& d = w.ding_zi_tab[i];
    d.used = 1;
    d.x = f.real();
    d.y = f.real();
    d.name = f.text("钉子", i);
  }
  w.ding_zi_count = count(DING_ZI_CAP, 2) + 3;
  for (int i = 0; i < count(HUA_LUN_CAP, 2); ++i) {
    HUA_LUN& h = w.hua_lun_tab[i];
    h.used = 1;
    h.x = f.real();
    h.y = f.real();
    h.kept = 7 + i;
    h.name = f.text("滑轮", i);
    h.kept_text = f.text("k", i);
  }
  w.hua_lun_count = count(HUA_LUN_CAP, 2);

  const int entries = count(SUB_STRUCT_CAP, 5);
  for (int i = 0; i < entries; ++i) {
    // The list takes the raw pointer, and an entry already in the slot would be overwritten
    // without being freed, hence the need for an emptied world.
    auto* e = new SUB_STRUCT();
    e->kind = 2 + i % 20;
    e->enable = 1;
    e->visible = i % 2;
    e->style1 = i % 5;
    e->style2 = 1;
    e->style3 = 2;
    e->size = i % 21;
    e->colour1 = TColor(f.rng() & 0xFFFFFF);
    e->colour2 = TColor(f.rng() & 0xFFFFFF);
    e->colour3 = TColor(f.rng() & 0xFFFFFF);
    for (std::int32_t& word : e->words) word = std::int32_t(f.rng());
    e->font_charset = 134;
    e->font_colour = 0xFF;
    e->font_height = -12;
    e->font_pitch = 1;
    e->font_size = 9;
    e->font_style = 3;
    e->font_name = "宋体";
    e->name = f.text("对象", i);
    e->texts[0] = "a";
    e->texts[2] = f.text("c", i);
    for (int k = 0; k < i % 3; ++k) e->lines.push_back(f.text("行", k));
    w.sub_struct_list[i] = e;
  }
  w.sub_struct_count = entries;
  // The list was filled directly instead of through append_sub_struct, so the lookup's generation
  // is advanced by hand.
  ++w.sub_struct_lookup.generation;

  w.back_pic_mode = 2;
  if (w.back_pic_bitmap) picture(w.back_pic_bitmap, full ? 800 : 24, full ? 600 : 16, 99);

  // The data logger.
  w.als_in_document = 1;
  for (int r = 0; r < GETA_SET_CAP; ++r)
    for (int e = 0; e < 8; ++e) {
      // No two cells share a number: row 2, column 3 holds 19.
      w.geta_set_tab[r].values[e] = r * 8 + e;
      for (int t = 0; t < 5; ++t) w.geta_set_tab[r].texts[t][e] = f.text("g", t);
    }
  w.als_sample_period = 0.004;
  w.als_samples = count(999, 3);
  for (int i = 0; i < w.als_samples; ++i)
    for (int t = 0; t < 4; ++t) w.als_data_tab1[i].texts[t] = f.text("s", t);
  w.als_word1 = 11;
  w.als_word2 = -12;
  w.als_value = 0.125;
}

}  // namespace mechsim
