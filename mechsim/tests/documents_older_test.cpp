// Older documents (versions 2.0, 2.5/3.0, 3.2/3.5), built here from their
// layouts, read into the expected tables, and their objects named.
#include "mechsim/documents/document_layout.h"
#include "mechsim/documents/old_naming.h"
#include "mechsim/tests/documents_fixture.h"
#include "platform/vcl/graphics.h"

namespace mechsim {
namespace {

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
    i32(50);                  // frame steps
    i32(100);                 // origin x
    if (layout == DocumentLayout::current) return;
    i32(80);                  // origin y
    f64(0.05);                // metres per pixel
    f64(0.001);               // time step
    u8(0);                    // show axes
    if (layout != DocumentLayout::v200) {
      u8(0);                  // grid
      u8(1);                  // fine grid
      i32(0x111111);          // axes colour
      i32(2);                 // line width
      i32(0x222222);          // background
    }
    f64(4);                   // velocity scale
    f64(5);                   // acceleration scale
    i32(0x333333);
    i32(0x444444);
    if (layout == DocumentLayout::v320 || layout == DocumentLayout::v350) {
      f64(6);                 // force scale
      for (int i = 0; i < 11; ++i) i32(0x500000 + i);
    }
    f64(1.5);                 // pause
    f64(9.7);                 // g
    f64(6e-11);
    f64(8e9);
    f64(2e8);
    for (int i = 0; i < 5; ++i) u8(i % 2);
    i32(0);                   // followed object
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

ZHU_SHI_BLOCK framed_note() {
  ZHU_SHI_BLOCK z{};
  z.left = 30;
  z.top = 40;
  z.frame = 2;
  return z;
}

S_OBJ_BLOCK slider_object() {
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
std::string doc_25_to_35(const char* signature, DocumentLayout layout) {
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

class OlderDocument : public ::testing::Test {
protected:
  RecordingPrompts prompts;
  std::unique_ptr<World> w = new_document_world(&prompts);
};

TEST_F(OlderDocument, SignaturesChooseTheirReaders) {
  struct Case {
    const char* sig;
    DocumentLayout layout;
  };
  const Case cases[] = {
      {"qkbdXY2Z00", DocumentLayout::v200},   {"qkbd..2.50", DocumentLayout::v250},
      {"qkbd..3.00", DocumentLayout::v250},   {"tavel.y3.0", DocumentLayout::v250},
      {"tavel.y3.2", DocumentLayout::v320},   {"tavel.y3.5", DocumentLayout::v350},
      {"anythin5.0", DocumentLayout::current}, {".......5s0", DocumentLayout::current},
      {"tavel.y3.1", DocumentLayout::unknown}, {"tavel.y3.5", DocumentLayout::v350},
      {"qkbd..3.50", DocumentLayout::unknown}, {"tavel.y5.1", DocumentLayout::unknown},
      {"qkbdXY2550", DocumentLayout::v250}};
  for (const Case& c : cases)
    EXPECT_EQ(layout_of_signature(reinterpret_cast<const std::uint8_t*>(c.sig), 10), c.layout) << c.sig;
  EXPECT_EQ(layout_of_signature(reinterpret_cast<const std::uint8_t*>("tavel.y3.5"), 9), DocumentLayout::unknown);
}

TEST_F(OlderDocument, Version35IsReadIntoTheTablesAndNamed) {
  ASSERT_EQ(read_bytes(*w, doc_25_to_35("tavel.y3.5", DocumentLayout::v350)).outcome, OpenOutcome::opened);
  // Settings of the 3.2 / 3.5 block.
  EXPECT_EQ(w->origin_y, 80);
  EXPECT_DOUBLE_EQ(w->metres_per_pixel, 0.05);
  EXPECT_EQ(w->show_fine_grid, 1);
  EXPECT_EQ(w->vector_settings.f_scale, 6);
  EXPECT_EQ(w->vector_settings.link_force_color, 0x50000A);
  EXPECT_EQ(w->reserved_force_colours[0], 0x500004);
  EXPECT_EQ(w->data_digits, 3);
  // Tables.
  EXPECT_EQ(w->s_obj_tab[0].sub_kind, SK_SLIDER);
  EXPECT_EQ(w->s_obj_tab[0].name, "物体A");
  EXPECT_EQ(w->s_obj_tab[0].enable, 1);  // every moving object enabled and visible
  EXPECT_EQ(w->s_obj_tab[0].visible, 1);
  EXPECT_EQ(w->obj_bitmaps[0]->Width(), 3);
  EXPECT_EQ(w->gu_ding_dian_tab[0].name, "辅助点1");
  EXPECT_EQ(w->gu_ding_dian_count, 5);
  EXPECT_EQ(w->zhu_shi_tab[0].text, "说明0");
  EXPECT_EQ(w->zhu_shi_count, 0);
  EXPECT_EQ(w->bl_tab.count, 2 + 5 + 5 + 7 + 8);  // the document's two, then the named objects'
  EXPECT_EQ(w->bl_tab.items[1].value, "1.5");
  EXPECT_TRUE(w->bl_tab.items[1].obj_name.IsEmpty());
  EXPECT_EQ(w->cx_tab.items[0].lines[0], "playsnd(bell.wav)");  // the keyword pass ran
  EXPECT_EQ(w->fun_graph_tab[0].in_use, 1);
  EXPECT_EQ(w->fun_graph_bitmaps[0]->Width(), 240);
  EXPECT_EQ(w->fun_graph_tab[0].x_var[0], "t");
}

TEST_F(OlderDocument, SmallKindObjectsGetNamesEntriesAndVariables) {
  ASSERT_EQ(read_bytes(*w, doc_25_to_35("tavel.y3.2", DocumentLayout::v320)).outcome, OpenOutcome::opened);
  // Two charges named, the one with charge 0 ends the list.
  EXPECT_EQ(w->e_names[0], "点电荷1");
  EXPECT_EQ(w->e_names[1], "点电荷2");
  EXPECT_TRUE(w->e_names[2].IsEmpty());
  EXPECT_EQ(w->e_count, 2);
  // The track is tested by its 4th double here: it is named.
  EXPECT_EQ(w->tb_names[0], "直线轨道1");
  EXPECT_EQ(w->ba_names[0], "磁场1");
  // Display entries in kind order with the default appearance.
  ASSERT_EQ(w->sub_struct_count, 4);
  EXPECT_EQ(w->sub_struct_list[0]->name, "点电荷1");
  EXPECT_EQ(w->sub_struct_list[0]->kind, 2);
  EXPECT_EQ(w->sub_struct_list[0]->colour2, TColor(216 | (237 << 8) | (239 << 16)));
  EXPECT_EQ(w->sub_struct_list[2]->kind, 5);
  EXPECT_EQ(w->sub_struct_list[3]->kind, 14);
  EXPECT_EQ(w->sub_struct_list[3]->style1, 2);
  // Variables: the charge's five, the circular field's seven, the track's eight.
  EXPECT_EQ(w->bl_tab.count, 2 + 5 + 5 + 7 + 8);
  const bl_record& x = w->bl_tab.items[2];
  EXPECT_EQ(x.name, "点电荷1.x");
  EXPECT_EQ(x.explain, "点电荷1 坐标x");
  EXPECT_EQ(x.kind, 3);
  EXPECT_EQ(x.obj_kind, 2);
  EXPECT_EQ(x.obj_name, "点电荷1");
  EXPECT_EQ(w->bl_tab.items[12].name, "磁场1.x");  // the circle's names
  EXPECT_EQ(w->bl_tab.items[14].name, "磁场1.r");
  // 3.2 has no curve objects.
  EXPECT_EQ(w->fun_graph_tab[0].in_use, 0);
}

TEST_F(OlderDocument, Version25HoldsMovingBodiesAndKeepsTheForceColours) {
  ASSERT_EQ(read_bytes(*w, doc_25_to_35("tavel.y3.5", DocumentLayout::v350)).outcome, OpenOutcome::opened);
  const TColor force = w->vector_settings.link_force_color;
  ASSERT_EQ(read_bytes(*w, doc_25_to_35("qkbd..3.00", DocumentLayout::v250)).outcome, OpenOutcome::opened);
  EXPECT_EQ(w->vector_settings.link_force_color, force);
  EXPECT_EQ(w->s_obj_tab[0].sub_kind, SK_BODY);  // every 2.5 object is a moving body
  EXPECT_DOUBLE_EQ(w->s_obj_tab[0].x0, 1.25);    // bytes 0-296 are the record's 152-448
  EXPECT_DOUBLE_EQ(w->s_obj_tab[0].m0, 2);
  EXPECT_EQ(w->s_obj_tab[0].pic_mode, 1);
  EXPECT_EQ(w->fun_graph_tab[0].in_use, 0);
  // "tavel.y3.0" is the same reader and gives the same world.
  auto qkbd = new_document_world(&prompts);
  auto tavel = new_document_world(&prompts);
  std::string doc = doc_25_to_35("qkbd..3.00", DocumentLayout::v250);
  ASSERT_EQ(read_bytes(*qkbd, doc).outcome, OpenOutcome::opened);
  doc.replace(0, 10, "tavel.y3.0");
  ASSERT_EQ(read_bytes(*tavel, doc).outcome, OpenOutcome::opened);
  EXPECT_TRUE(document_bytes(*qkbd) == document_bytes(*tavel));
}

// A 2.0 document: the 112-byte settings, 126-byte moving objects, notes
// with their count first, the background beside the file.
std::string doc_200(int objects) {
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

TEST_F(OlderDocument, Version20NumbersItsObjectsAndTakesTheBackgroundBeside) {
  TempFolder dir;
  const AnsiString path = dir.file("a.exp");
  WriteFileAtomically(path, doc_200(3));
  TBitmap background(5, 4);
  background.SaveToFile(dir.file("a.bmp"));
  w->show_fine_grid = 1;  // not in a 2.0 document: kept
  ASSERT_EQ(read_by_signature(*w, path).outcome, OpenOutcome::opened);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w->s_obj_tab[i].name, "运动对象" + std::to_string(i + 1));
    EXPECT_EQ(w->s_obj_tab[i].sub_kind, SK_BODY);
    EXPECT_EQ(w->s_obj_tab[i].pic_left, -(5 + i));
    EXPECT_EQ(w->s_obj_tab[i].pic_bottom, 5 + i);
    EXPECT_EQ(w->s_obj_tab[i].pic_mode, 0);
  }
  EXPECT_DOUBLE_EQ(w->s_obj_tab[2].y0, 4.0);
  EXPECT_EQ(w->zhu_shi_count, 2);
  EXPECT_EQ(w->zhu_shi_tab[1].frame, 1);
  EXPECT_EQ(w->zhu_shi_tab[1].text, "说明1");
  EXPECT_EQ(w->show_fine_grid, 1);
  EXPECT_EQ(w->axes_colour, 0xFFFFFF);  // emptied values where 2.0 has none
  EXPECT_EQ(w->back_pic_mode, 1);
  EXPECT_EQ(w->back_pic_bitmap->Width(), 5);
  EXPECT_EQ(w->bl_tab.items[0].name, "t");
  EXPECT_EQ(w->bl_tab.count, 1 + 5 + 5 + 7 + 8);  // only the small kinds' variables

  // Without the picture beside it there is no background.
  auto other = new_document_world(&prompts);
  WriteFileAtomically(dir.file("b.exp"), doc_200(1));
  ASSERT_EQ(read_by_signature(*other, dir.file("b.exp")).outcome, OpenOutcome::opened);
  EXPECT_EQ(other->back_pic_mode, 0);
}

TEST_F(OlderDocument, OlderDocumentsAreSavedInTheCurrentLayout) {
  ASSERT_EQ(read_bytes(*w, doc_25_to_35("tavel.y3.5", DocumentLayout::v350)).outcome, OpenOutcome::opened);
  const std::string saved = document_bytes(*w);
  EXPECT_EQ(saved.substr(7, 3), "5.0");
  auto back = new_document_world(&prompts);
  ASSERT_EQ(read_bytes(*back, saved).outcome, OpenOutcome::opened);
  EXPECT_EQ(back->sub_struct_count, 4);
  EXPECT_EQ(back->e_names[1], "点电荷2");
  EXPECT_TRUE(document_bytes(*back) == saved);
}

TEST_F(OlderDocument, TruncatedOlderDocumentsAreRefused) {
  const std::string before = document_bytes(*w);
  for (const std::string& doc : {doc_25_to_35("tavel.y3.5", DocumentLayout::v350),
                                 doc_25_to_35("qkbd..2.50", DocumentLayout::v250), doc_200(2)})
    for (std::size_t cut = 10; cut < doc.size(); cut += 97) {
      EXPECT_EQ(read_bytes(*w, doc.substr(0, cut)).outcome, OpenOutcome::refused) << cut;
      EXPECT_TRUE(document_bytes(*w) == before);
    }
}

}  // namespace
}  // namespace mechsim

namespace mechsim {
namespace {

struct ScriptedDialogs : UnshownDialogs {
  std::vector<int> kinds;
  bool drive(int kind_code, std::vector<DialogGridRow>& rows) override {
    kinds.push_back(kind_code);
    if (kind_code != 2) return false;
    rows = {{"坐标x", "q.x"}, {"电量", "q.q"}};
    return true;
  }
};

TEST_F(OlderDocument, NamingUsesTheDialogsAndStopsAtTheTableLimit) {
  ScriptedDialogs dialogs;
  w->ports.unshown_dialogs = &dialogs;
  w->e_tab[0] = E_OBJ{1, 2, 3};
  w->tb_tab[0].line_norm = 1;  // named by its 4th double
  w->bl_tab.count = 9998;
  make_name_in_old_version(*w);
  EXPECT_EQ(dialogs.kinds, (std::vector<int>{2, 14}));
  EXPECT_EQ(w->bl_tab.items[9998].name, "q.x");  // the dialog's rows
  EXPECT_EQ(w->bl_tab.items[9998].explain, "点电荷1 坐标x");
  EXPECT_EQ(w->bl_tab.count, 9999);
  ASSERT_EQ(prompts.shown.size(), 2u);  // once for the charge, once for the track
  EXPECT_EQ(prompts.shown[0].text, "变量数量溢出。");
  EXPECT_EQ(w->tb_names[0], "直线轨道1");
}

}  // namespace
}  // namespace mechsim
