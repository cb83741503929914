#pragma once
// Documents of the older layouts (2.0, 2.5/3.0, 3.2/3.5), built from their
// layouts for the tests and the fuzz seeds: point charges, a circular
// magnetic field, a straight track, an auxiliary point, a framed note, a
// slider with a picture, two variables and a program that plays a sound.
#include <cstring>
#include <string>
#include <vector>

#include "mechsim/documents/document_layout.h"
#include "mechsim/tests/documents_fixture.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

// A document of an older layout, piece by piece.
struct OldDocument {
  std::string s;
  DocumentLayout layout;

  explicit OldDocument(const char* signature, DocumentLayout l) : s(signature, 10), layout(l) {}

  void i32(std::int32_t v) { put_u32(s, std::uint32_t(v)); }
  void u8(std::uint8_t v) { s.push_back(char(v)); }
  void f64(double v) { put_f64(s, v); }
  void text(const std::string& t) { put_text(s, t); }
  void zeros(std::size_t n) { s.append(n, '\0'); }
  template <class Block>
  void block(const Block& b, std::size_t n) {
    s.append(reinterpret_cast<const char*>(&b), n);
  }

  void settings() {
    i32(50);   // frame steps
    i32(100);  // origin x
    if (layout == DocumentLayout::current) return;
    i32(80);     // origin y
    f64(0.05);   // metres per pixel
    f64(0.001);  // time step
    u8(0);       // show axes
    if (layout != DocumentLayout::v200) {
      u8(0);          // grid
      u8(1);          // fine grid
      i32(0x111111);  // axes colour
      i32(2);         // line width
      i32(0x222222);  // background
    }
    f64(4);  // velocity scale
    f64(5);  // acceleration scale
    i32(0x333333);
    i32(0x444444);
    if (layout == DocumentLayout::v320 || layout == DocumentLayout::v350) {
      f64(6);  // force scale
      for (int i = 0; i < 11; ++i) i32(0x500000 + i);
    }
    f64(1.5);  // pause
    f64(9.7);  // g
    f64(6e-11);
    f64(8e9);
    f64(2e8);
    for (int i = 0; i < 5; ++i) u8(i % 2);
    i32(0);  // followed object
  }

  // Point charges (x, y, Q), one straight track, one circular magnetic
  // field into the page; every other kind empty. The last charge has Q 0.
  void small_kinds() {
    for (int kind = 0; kind < 13; ++kind) {
      if (kind == 2) {  // point charges
        i32(3);
        for (double v : {1.0, 2.0, 3e-6, 4.0, 5.0, -1e-6, 6.0, 7.0, 0.0}) f64(v);
        i32(9);
      } else if (kind == 4) {  // magnetic fields
        i32(1);
        for (double v : {-1.0, 0.0, 1.0, 2.0, -10.0, 0.5}) f64(v);
        i32(1);
      } else if (kind == 7) {  // straight tracks: first double 0, second not
        i32(1);
        for (int k = 0; k < 11; ++k) f64(k == 0 ? 0.0 : k);
        i32(1);
      } else {
        i32(0);
        i32(0);
      }
    }
  }

  // The older name lists for the kinds above, and `notes` note texts.
  void name_lists(int notes) {
    for (int kind = 0; kind < 13; ++kind) {
      if (kind == 9) {
        for (int i = 0; i < notes; ++i) {
          text("说明" + std::to_string(i));
          text("宋体");
        }
      }
      if (kind == 2) {
        text("A");
        text("B");
      }
      if (kind == 4) text("磁场A");
      if (kind == 7) text("轨道A");
    }
    if (notes == 0) return;
  }
};

inline ZHU_SHI_BLOCK framed_note() {
  ZHU_SHI_BLOCK z{};
  z.left = 30;
  z.top = 40;
  z.frame = 2;
  return z;
}

inline S_OBJ_BLOCK slider_object() {
  S_OBJ_BLOCK o{};
  o.sub_kind = SK_SLIDER;
  o.x = o.x0 = 1.25;
  o.m0 = 2;
  o.enable = 0;
  o.visible = 0;
  o.pic_mode = 1;
  return o;
}

// Versions 2.5 to 3.5 after the settings, for the layouts' differences.
inline std::string doc_25_to_35(const char* signature, DocumentLayout layout) {
  OldDocument d(signature, layout);
  const bool v32 = layout != DocumentLayout::v250;
  d.settings();
  d.small_kinds();
  d.i32(0);  // measurements
  d.i32(0);  // multi-line notes, no counter
  GU_DING_DIAN_BLOCK p{};
  p.in_use = 1;
  p.x = 3;
  p.y = 4;
  d.i32(1);
  d.block(p, GU_DING_DIAN_STORED);
  d.i32(5);  // auxiliary points' counter
  d.i32(1);
  d.block(framed_note(), 44);  // no counter
  d.i32(1);
  if (v32) {
    d.block(slider_object(), 480);
  } else {
    std::string old(304, '\0');
    const S_OBJ_BLOCK o = slider_object();
    std::memcpy(old.data(), reinterpret_cast<const char*>(&o) + 152, 297);
    d.s += old;
  }
  d.i32(1);  // moving objects' counter
  d.zeros(v32 ? 50 : 20);
  d.i32(2);  // variables: 52-byte heads
  d.zeros(52);
  std::string head(52, '\0');
  patch_u32(head, 4, 0);  // a user variable
  d.s += head;
  d.i32(1);  // programs
  d.i32(1);
  d.i32(3);
  d.i32(0);
  d.i32(0);
  for (double v : {0.0, 10.0}) d.f64(v);
  d.u8(0);
  d.f64(0);
  d.f64(1);
  d.u8(1);
  d.f64(0);
  d.f64(1);
  FUN_GRAPH_BLOCK g{};
  g.in_use = 1;
  if (layout == DocumentLayout::v350) {
    d.i32(1);
    d.block(g, 288);
  }
  d.text("物体A");
  d.text("a.bmp");
  for (const char* t : {"辅助点1", "0", "0", "", "Arial"}) d.text(t);
  for (const char* t : {"t", "Time", "0", "v", "速度", "1.5"}) d.text(t);
  d.text("播放声音(bell.wav)");
  for (int k = 1; k < 500; ++k) d.text("");
  d.name_lists(1);
  if (layout == DocumentLayout::v350)
    for (int k = 0; k < 10; ++k) d.text(k == 0 ? "t" : "数值0");
  TBitmap bmp(3, 2);
  const std::vector<std::uint8_t> pic = bmp.SaveToBytes();
  d.i32(std::int32_t(pic.size()));
  d.s.append(reinterpret_cast<const char*>(pic.data()), pic.size());
  d.u8(0);  // no background
  return d.s;
}

// A 2.0 document: the 112-byte settings, 126-byte moving objects, notes
// with their count first, the background beside the file.
inline std::string doc_200(int objects) {
  OldDocument d("qkbdAB2C00", DocumentLayout::v200);
  d.settings();
  d.small_kinds();
  d.i32(objects);
  for (int i = 0; i < objects; ++i) {
    std::string o(126, '\0');
    double q = 1e-6 * (i + 1), x0 = i, y0 = 2.0 * i;
    std::memcpy(o.data(), &q, 8);
    std::memcpy(o.data() + 8, &x0, 8);
    std::memcpy(o.data() + 16, &y0, 8);
    const std::int32_t sr = 5 + i;
    std::memcpy(o.data() + 73 + 8, &sr, 4);  // the third int: the screen radius
    d.s += o;
  }
  d.i32(objects);  // counter
  d.zeros(20);
  for (double v : {0.0, 10.0}) d.f64(v);
  d.u8(0);
  d.f64(0);
  d.f64(1);
  d.u8(1);
  d.f64(0);
  d.f64(1);
  d.i32(2);  // two notes, 40 bytes each
  for (int i = 0; i < 2; ++i) d.zeros(40);
  for (int i = 0; i < objects; ++i) d.text("stored name");
  d.name_lists(2);
  return d.s;
}

}  // namespace mechsim
