/*
 * Turns a byte string into a circuit world and draws it with the real renderer. RenderInput is a
 * forward-only cursor, so the order in which the fields are read is the input format: adding,
 * dropping or moving a read shifts the meaning of the bytes behind it in stored inputs. Parts,
 * rheostats, switches, relays and meters come first because they hand out the terminal ids that
 * the wires then choose from. View settings are read last, just before the repaints.
 */
#pragma once
// One input of the circuit renderer: the bytes fill a world field by field
// (any integer, any double with NaN and infinities, any text) and it is
// repainted in both display modes at two zooms. Nothing may crash, hang or
// index past a table or a picture.
#include <cstdint>
#include <cstring>
#include <memory>

#include "circsim/model/maintenance.h"
#include "circsim/render/renderer.h"

namespace circsim {

class RenderInput {
public:
  RenderInput(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
  // Past the end this gives 0 without moving, so a short input still fills a whole world and gives
  // the same one on each run.
  std::uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
  // Lowest byte first: 01 02 00 00 gives 513. The shifts are done unsigned so that a high top byte
  // cannot overflow a signed int.
  std::int32_t i32() {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= std::uint32_t(byte()) << (8 * k);
    return static_cast<std::int32_t>(v);
  }
  // A small code most of the time, any integer now and then.
  std::int32_t code(int span) {
    const std::uint8_t b = byte();
    // The span must not be 0. With a span of 220, byte 230 gives 10; with 300, bytes 0 to 254 come
    // through unchanged. Byte 255 takes four more bytes and ignores the span.
    return b == 255 ? i32() : b % span;
  }
  double f64() {
    std::uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v |= std::uint64_t(byte()) << (8 * k);
    double d;
    // Copies the bit pattern, not the number, which is how NaN and the infinities can arise.
    std::memcpy(&d, &v, sizeof d);
    return d;
  }
  AnsiString text() {
    // Length 0 to 47. If the input ends inside the text, the rest is filled with NUL characters.
    const int n = byte() % 48;
    std::string s;
    for (int k = 0; k < n; ++k) s.push_back(static_cast<char>(byte()));
    return AnsiString(s);
  }
  bool done() const { return p_ >= end_; }

private:
  const std::uint8_t* p_;
  const std::uint8_t* end_;
};

inline void fuzz_render_one_input(const std::uint8_t* data, std::size_t size) {
  static constexpr int TYPES[] = {1,  2,  4,  5,  6,  7,  8,  13, 14, 21, 22, 23,
                                  24, 25, 52, 53, 54, 55, 61, 62, 82, 83, 84, 85};
  RenderInput in(data, size);
  auto w = std::make_unique<World>();
  clear_all_obj(*w);
  w->editor.exe_dir = "/nonexistent-folder";  // no pictures, no sound: every part its symbol
  TBitmap canvas(320, 240);
  w->editor.canvas = canvas.Canvas;
  CircuitRenderer renderer;
  w->ports.renderer = &renderer;
  const int parts = in.byte() % 12;
  for (int k = 0; k < parts; ++k) {
    FACT_TWO_OBJ& p = w->fact_two_obj_tab[static_cast<std::size_t>(k)];
    p.type = TYPES[in.byte() % std::size(TYPES)];
    // Bytes 5 and 6 give 1 + 2 * 2 = 5; a first byte divisible by 4 takes any integer instead. On
    // exhausted input that integer is 0, which the next line turns into 1.
    p.state = in.byte() % 4 == 0 ? in.i32() : 1 + 2 * (in.byte() % 4);
    if (p.state == 0) p.state = 1;
    p.x = in.code(300), p.y = in.code(220);
    p.show_label = in.code(2);
    p.broken = in.code(2);
    p.term_a = w->next_id(), p.term_b = w->next_id();
    p.r = in.f64(), p.emf = in.f64(), p.p1 = in.f64(), p.p2 = in.f64(), p.p3 = in.f64(), p.p4 = in.f64();
    p.va = in.f64(), p.vb = in.f64(), p.i = in.f64();
  }
  set_two_obj_terminals(*w);
  rotate_two_obj_terminals(*w);
  // Comes after both terminal passes, so they cannot overwrite these arbitrary positions.
  for (int k = 0; k < parts; ++k)
    if (in.byte() % 3 == 0) w->fact_two_obj_tab[static_cast<std::size_t>(k)].extent[0] = {in.i32(), in.i32()};
  for (int k = 0, n = in.byte() % 3; k < n; ++k) {
    FACT_HDBZQ& h = w->hdbzq_tab[static_cast<std::size_t>(k)];
    h.state = 1, h.x = in.code(300), h.y = in.code(220), h.show_label = in.code(2);
    h.r_total = in.f64(), h.slider = in.f64();
    for (RheostatEnd& e : h.ends) e.a = w->next_id();
  }
  for (int k = 0, n = in.byte() % 3; k < n; ++k) {
    FACT_DDSZKG& s = w->ddszkg_tab[static_cast<std::size_t>(k)];
    s.state = 1, s.x = in.code(300), s.y = in.code(220), s.pos = in.code(4);
    s.t1.id = w->next_id(), s.t2.id = w->next_id(), s.t3.id = w->next_id();
  }
  for (int k = 0, n = in.byte() % 3; k < n; ++k) {
    FACT_dcjdq& r = w->dcjdq_tab[static_cast<std::size_t>(k)];
    r.state = 1, r.x = in.code(300), r.y = in.code(220), r.closed = in.code(3), r.show_label = in.code(2);
    r.coil_r = in.f64(), r.pull_in = in.f64(), r.coil_i = in.f64();
    r.c1.id = w->next_id(), r.k1.id = w->next_id();
  }
  for (auto* tab : {&w->fact_3_15vbiao_tab, &w->fact_06_3abiao_tab}) {
    for (int k = 0, n = in.byte() % 3; k < n; ++k) {
      FACT_3_15VBIAO& m = (*tab)[static_cast<std::size_t>(k)];
      m.state = in.code(4) + 1, m.x = in.code(300), m.y = in.code(220);
      m.r1 = in.f64(), m.v_com = in.f64(), m.v_link = in.f64(), m.v_r2 = in.f64();
      m.t_com.id = w->next_id(), m.t_r1.id = w->next_id();
    }
  }
  // Taken after the last next_id call. With a counter of 6, wire ends range over 0 to 7, and both
  // ends may be the same.
  const int ids = w->id_counter + 2;
  for (int k = 0, n = in.byte() % 8; k < n; ++k) {
    DIANXIAN& d = w->dianxian_tab[static_cast<std::size_t>(k)];
    d.kind = 1 + in.byte() % 4;
    d.end1 = in.byte() % ids, d.end2 = in.byte() % ids;
    d.count = in.code(6);
    // All six points are filled whatever count says.
    for (int j = 0; j < 6; ++j) d.pts[j] = {in.code(300), in.code(220)};
    d.i = in.f64();
    d.color = static_cast<TColor>(in.i32() & 0xFFFFFF);
  }
  for (int k = 0, n = in.byte() % 3; k < n; ++k) {
    bl_record& v = w->bl_tab.items[static_cast<std::size_t>(w->bl_tab.count++)];
    v.name = in.text();
    v.value = in.text();
  }
  for (int k = 0, n = in.byte() % 3; k < n; ++k) {
    ZHU_SHI_S& z = w->zhu_shi_s_tab[static_cast<std::size_t>(k)];
    z.in_use = 1, z.x = in.code(300), z.y = in.code(220);
    z.font_size = in.code(30), z.font_height = -in.code(40), z.font_name = "Arial";
    for (int j = 0, m = in.byte() % 3; j < m; ++j) z.lines->Add(in.text());
  }
  if (in.byte() % 2) {
    HEIHEZI& b = w->heihezi_tab[0];
    b.in_use = 1, b.x = in.code(300), b.y = in.code(220), b.w = in.code(200), b.h = in.code(200);
  }
  w->editor.show_current_dir = in.byte() % 2;
  w->editor.sel_type = TYPES[in.byte() % std::size(TYPES)];
  w->editor.sel_index = in.code(12);
  // A used-up input would read as zoom 0, so 1.44 stands in; a partly left one is padded with zero
  // bytes.
  const double zooms[2] = {1.0, in.done() ? 1.44 : in.f64()};
  for (int mode : {0, 1}) {
    if (w->display_mode != mode) SpeedButton7Click(*w);
    for (double z : zooms) {
      w->editor.view_zoom = z;
      repaint(*w);
    }
  }
}

}  // namespace circsim
