// Older documents (versions 2.0, 2.5/3.0, 3.2/3.5), built here from their
// layouts, read into the expected tables, and their objects named.
#include "mechsim/documents/document_layout.h"
#include "mechsim/documents/old_naming.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/documents_old_builders.h"
#include "platform/vcl/graphics.h"

namespace mechsim {
namespace {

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
  const Case cases[] = {{"qkbdXY2Z00", DocumentLayout::v200},    {"qkbd..2.50", DocumentLayout::v250},
                        {"qkbd..3.00", DocumentLayout::v250},    {"tavel.y3.0", DocumentLayout::v250},
                        {"tavel.y3.2", DocumentLayout::v320},    {"tavel.y3.5", DocumentLayout::v350},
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
  for (const std::string& doc :
       {doc_25_to_35("tavel.y3.5", DocumentLayout::v350), doc_25_to_35("qkbd..2.50", DocumentLayout::v250), doc_200(2)})
    for (std::size_t cut = 10; cut < doc.size(); cut += 97) {
      EXPECT_EQ(read_bytes(*w, doc.substr(0, cut)).outcome, OpenOutcome::refused) << cut;
      EXPECT_TRUE(document_bytes(*w) == before);
    }
}

}  // namespace
}  // namespace mechsim

namespace mechsim {
namespace {

// A dialog whose unshown run gives a fixed grid.
struct ScriptedDialog : ObjectDialog {
  std::vector<DialogGridRow> rows;
  void FormShow() override {}
  void FormActivate() override {}
  void ok_click() override {}
  int show_modal() override { return 0; }
  bool accepted() const override { return true; }
  bool object_kept() const override { return true; }
  void discard_placing() override {}
  int grid_row_count() const override { return 1 + static_cast<int>(rows.size()); }
  AnsiString grid_cell(int col, int row) const override {
    const DialogGridRow& r = rows[static_cast<std::size_t>(row - 1)];
    return col == 0 ? r.explanation : r.name;
  }
};

// Asked for every kind; only the point charge has a dialog.
struct ScriptedDialogs : ObjectDialogs {
  std::vector<int> kinds;
  std::unique_ptr<ObjectDialog> create(int kind_code, World&, const DialogOpening&) override {
    kinds.push_back(kind_code);
    if (kind_code != 2) return nullptr;
    auto d = std::make_unique<ScriptedDialog>();
    d->rows = {{"坐标x", "q.x"}, {"电量", "q.q"}};
    return d;
  }
};

TEST_F(OlderDocument, NamingUsesTheDialogsAndStopsAtTheTableLimit) {
  ScriptedDialogs dialogs;
  w->ports.object_dialogs = &dialogs;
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
