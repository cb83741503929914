// Page blocks and whole documents: write -> read -> write gives the same
// lines, damaged documents are refused without touching anything, and the
// document files replace the open world only when whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "geomsim/commands/construction_commands.h"
#include "geomsim/commands/measurements.h"
#include "geomsim/documents/document_files.h"
#include "geomsim/documents/old_texts.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/vcl/fileutils.h"

namespace geomsim {
namespace {

using testing::Page;

// A start-up page with a triangle, a circle and a program on it.
std::unique_ptr<World> triangle_page() {
  auto w = std::make_unique<World>();
  reset_to_blank_page(*w, 800, 600);
  Page p;
  p.w = std::move(w);
  Dot* a = p.point("点A", 0, 0);
  Dot* b = p.point("点B", 3, 0);
  Dot* c = p.point("点C", 0, 4);
  p.line("线A", TYPE_SEGMENT, a, b);
  p.line("线B", TYPE_SEGMENT, b, c);
  p.line("线C", TYPE_LINE, c, a);
  p.circle("圆A", a, c);
  World& r = *p.w;
  r.axes_shown = 1;
  r.scale_x = 37.5;
  r.name_counters.point_counter = 3;
  r.name_counters.picture_counter = 2;
  r.cx_tab.count = 2;
  r.cx_tab.items[1].event_kind = 1;
  r.cx_tab.items[1].obj_name = "点A";
  r.cx_tab.items[1].line_count = 2;
  r.cx_tab.items[1].lines[0] = "x=1";
  r.cx_tab.items[1].lines[1] = "y=2.5";
  for (Base_Transfer* o : r.object_list) o->moving = true;
  update_pass(r);
  return std::move(p.w);
}

std::unique_ptr<TStringList> document_of(World& w) {
  auto out = std::make_unique<TStringList>();
  assemble_document(w, out.get());
  return out;
}

TEST(Documents, StartupPageHoldsTheBuiltinVariables) {
  World w;
  reset_to_blank_page(w, 801, 601);
  ASSERT_EQ(w.object_list.size(), 5u);
  const char* names[] = {"t", "x", "y", "p", "Φ"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.object_list[std::size_t(i)]->name, AnsiString(names[i]));
    EXPECT_EQ(w.object_list[std::size_t(i)]->type_code, TYPE_VAR);
    EXPECT_EQ(w.object_list[std::size_t(i)]->values, Values{0.0});
  }
  EXPECT_EQ(w.origin_x, 400);
  EXPECT_EQ(w.origin_y, 300);
  EXPECT_EQ(w.scale_x, 50.0);
  EXPECT_EQ(w.axes_shown, 0);
  EXPECT_EQ(w.page_list.count(), 1);
  EXPECT_FALSE(w.document_modified);
}

TEST(Documents, WriteReadWriteIsTheSame) {
  auto w = triangle_page();
  const auto first = document_of(*w);
  World back;
  ASSERT_EQ(read_document(back, *first), ReadFailure::none);
  EXPECT_EQ(back.object_list.size(), w->object_list.size());
  EXPECT_EQ(back.scale_x, 37.5);
  EXPECT_EQ(back.name_counters.picture_counter, 2);
  EXPECT_EQ(back.cx_tab.items[1].lines[1], AnsiString("y=2.5"));
  const auto second = document_of(back);
  EXPECT_EQ(second->Text(), first->Text());
  // The circle's parents were found again by name.
  Base_Transfer* circle = find_by_name(back.object_list, "圆A");
  ASSERT_NE(circle, nullptr);
  ASSERT_EQ(circle->parents.size(), 2u);
  EXPECT_EQ(circle->parents[1]->name, AnsiString("点C"));
}

TEST(Documents, OlderButtonCounterLine) {
  auto w = triangle_page();
  auto doc = document_of(*w);
  // Line 18 of the first page block, after the three document lines.
  ASSERT_EQ(doc->Strings(3 + 17), AnsiString("0;2"));
  doc->SetStrings(3 + 17, "7");
  World back;
  ASSERT_EQ(read_document(back, *doc), ReadFailure::none);
  EXPECT_EQ(back.name_counters.button_counter, 7);
  EXPECT_EQ(back.name_counters.picture_counter, 0);
}

TEST(Documents, DamagedDocumentsAreRefused) {
  auto w = triangle_page();
  const auto good_doc = document_of(*w);
  const TStringList& good = *good_doc;
  struct Case {
    const char* what;
    int line;  // replaced, or -1 to cut the document there
    const char* text;
    ReadFailure failure;
  };
  const int page = 3;  // the first page block's first line
  const Case cases[] = {
      {"page count 0", 1, "0", ReadFailure::not_a_document},
      {"page count 101", 1, "101", ReadFailure::not_a_document},
      {"more pages than blocks", 1, "2", ReadFailure::not_a_document},
      {"current page outside", 2, "2", ReadFailure::not_a_document},
      {"scale 0", page + 4, "0", ReadFailure::not_a_document},
      {"scale not finite", page + 5, "inf", ReadFailure::not_a_document},
      {"origin not a number", page + 2, "x", ReadFailure::not_a_document},
      {"programs above the table", page + 23, "102", ReadFailure::not_a_document},
      {"cut inside the objects", good.Count() - 20, nullptr, ReadFailure::not_a_document},
      {"unknown type code", page + 40, "99", ReadFailure::objects_failed},
  };
  for (const Case& c : cases) {
    TStringList doc;
    doc.Assign(good);
    if (c.text) doc.SetStrings(c.line, c.text);
    else
      while (doc.Count() > c.line) doc.Delete(doc.Count() - 1);
    World back;
    EXPECT_EQ(read_document(back, doc), c.failure) << c.what;
    EXPECT_TRUE(back.object_list.empty()) << c.what;
  }
}

TEST(Documents, TypeCodeLineIsWhereTheTableSaysIt) {
  // The unknown-type case above must hit the first object's type line.
  auto w = triangle_page();
  const auto doc = document_of(*w);
  EXPECT_EQ(doc->Strings(3 + 39), AnsiString(std::to_string(w->object_list.size())));
  EXPECT_EQ(doc->Strings(3 + 40), AnsiString("7"));
}

TEST(Documents, FilesReplaceTheWorldOnlyWhenWhole) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_documents_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const AnsiString good = (dir / "good.jvq").string(), bad = (dir / "bad.jvq").string();
  auto w = triangle_page();
  AnsiString message;
  ASSERT_TRUE(save_document_file(*w, good, message)) << message.str();
  EXPECT_FALSE(w->document_modified);
  EXPECT_EQ(w->page_list.current_file_name, good);

  OpenResult r = open_document_file(*w, good);
  ASSERT_TRUE(r.world) << r.message.str();
  EXPECT_EQ(r.world->object_list.size(), w->object_list.size());
  EXPECT_EQ(r.world->page_list.current_file_name, good);

  TStringList damaged;
  damaged.Add("Tovalin2");
  damaged.Add("1");
  damaged.Add("1");
  damaged.Add("第1页");
  damaged.SaveToFile(bad);
  OpenResult refused = open_document_file(*w, bad);
  EXPECT_FALSE(refused.world);
  EXPECT_NE(refused.message.str().find(bad.str()), std::string::npos);
  OpenResult missing = open_document_file(*w, (dir / "none.jvq").string());
  EXPECT_FALSE(missing.world);

  // A target that cannot be written is named and the document stays modified.
  w->document_modified = true;
  EXPECT_FALSE(save_document_file(*w, (dir / "no_such_dir" / "x.jvq").string(), message));
  EXPECT_NE(message.str().find("no_such_dir"), std::string::npos);
  EXPECT_TRUE(w->document_modified);
  EXPECT_EQ(w->page_list.current_file_name, good);
  std::filesystem::remove_all(dir);
}

// A two-page document: the triangle page, then a copy of it with a grid.
std::unique_ptr<TStringList> two_pages() {
  auto w = triangle_page();
  store_current_page(*w);
  auto second = std::make_unique<TStringList>();
  second->Assign(*w->page_list.pages[0]);
  second->SetStrings(0, "第2页");
  second->SetStrings(7, "1");
  w->page_list.pages.push_back(std::move(second));
  w->page_list.current_page = 2;
  w->page_list.current_page_name = "第2页";
  w->grid_shown = true;
  return document_of(*w);
}

// A triangle with its midpoints, a measured side and a radius, axes and grid
// on a 1024 x 640 canvas.
std::unique_ptr<TStringList> measured_triangle() {
  auto w = std::make_unique<World>();
  reset_to_blank_page(*w, 1024, 640);
  Page p;
  p.w = std::move(w);
  World& r = *p.w;
  r.axes_shown = 1;
  r.grid_shown = true;
  Dot* a = p.point("点A", -3, -2);
  Dot* b = p.point("点B", 4, -1);
  Dot* c = p.point("点C", 1, 3);
  for (Dot* d : {a, b, c}) {
    d->text = d->name;
    d->label_visible = true;
  }
  r.name_counters.point_counter = 3;
  Line* ab = p.line("线A", TYPE_SEGMENT, a, b);
  p.line("线B", TYPE_SEGMENT, b, c);
  p.line("线C", TYPE_SEGMENT, c, a);
  p.circle("圆A", c, a);
  r.name_counters.line_counter = 3;
  r.name_counters.circle_counter = 1;
  for (Base_Transfer* o : r.object_list) o->moving = true;
  update_pass(r);
  r.selected_list = {ab};
  construct_midpoint(r);
  r.selected_list = {ab};
  add_measurement(r, VAR_SEGMENT_LENGTH, 640);
  // The repaint after each command gives the label its size.
  TBitmap canvas(1024, 640);
  r.object_list.back()->draw(canvas.Canvas);
  r.selected_list = {a, c};
  add_measurement(r, VAR_DISTANCE, 640);
  r.selected_list.clear();
  for (Base_Transfer* o : r.object_list) o->selected = false;
  return document_of(r);
}

// The seeds of fuzz/geomsim_document, rewritten with GEOMSIM_WRITE_REFERENCES=1.
TEST(Documents, FuzzSeedsReplay) {
  const std::string dir = std::string(LAB_FUZZ_CORPUS) + "/geomsim_document/";
  struct Case {
    const char* file;
    ReadFailure failure;
    int objects;
  };
  const Case cases[] = {{"two_pages.jvq", ReadFailure::none, 12},
                        {"older_header.jvq", ReadFailure::none, 12},
                        {"page_count_zero.jvq", ReadFailure::not_a_document, 0},
                        {"cut.jvq", ReadFailure::not_a_document, 0},
                        {"measured_triangle.jvq", ReadFailure::none, 17}};
  if (std::getenv("GEOMSIM_WRITE_REFERENCES")) {
    auto doc = two_pages();
    doc->SaveToFile((dir + "two_pages.jvq").c_str());
    doc->SetStrings(0, "Tovalin");
    doc->SaveToFile((dir + "older_header.jvq").c_str());
    doc->SetStrings(0, "Tovalin2");
    doc->SetStrings(1, "0");
    doc->SaveToFile((dir + "page_count_zero.jvq").c_str());
    doc->SetStrings(1, "2");
    while (doc->Count() > 60) doc->Delete(doc->Count() - 1);
    doc->SaveToFile((dir + "cut.jvq").c_str());
    measured_triangle()->SaveToFile((dir + "measured_triangle.jvq").c_str());
  }
  for (const Case& c : cases) {
    TStringList lines;
    lines.LoadFromFile((dir + c.file).c_str());
    World w;
    EXPECT_EQ(read_document(w, lines), c.failure) << c.file;
    EXPECT_EQ(int(w.object_list.size()), c.objects) << c.file;
    if (c.failure != ReadFailure::none) continue;
    EXPECT_TRUE(w.grid_shown) << c.file;  // the second page is the one shown
    // Read and written again, the document is the same text (the older
    // header is written as the current one).
    auto again = document_of(w);
    again->SetStrings(0, lines.Strings(0));
    EXPECT_EQ(again->Text(), lines.Text()) << c.file;
  }
  // Written by hand as other machines wrote them: a picture and a link
  // named by Windows paths (CR LF); the older header with LF ends, the
  // picture and link on its first page, an event program and a counter
  // line without ";" on its second; the older header with CR ends. Each
  // reads, and reads again as written.
  const Case by_hand[] = {{"windows_paths.jvq", ReadFailure::none, 2},
                          {"pelorin_lf_two_pages.jvq", ReadFailure::none, 2},
                          {"tovalin_cr_counter_alone.jvq", ReadFailure::none, 0}};
  for (const Case& c : by_hand) {
    TStringList lines;
    lines.LoadFromFile((dir + c.file).c_str());
    World w;
    ASSERT_EQ(read_document(w, lines), c.failure) << c.file;
    EXPECT_EQ(int(w.object_list.size()), c.objects) << c.file;
    auto again = document_of(w);
    World back;
    ASSERT_EQ(read_document(back, *again), ReadFailure::none) << c.file;
    EXPECT_EQ(document_of(back)->Text(), again->Text()) << c.file;
  }
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST(Documents, OldExpressionTexts) {
  struct Case {
    int version, separator;
    const char* text;
    const char* out;
  };
  const Case cases[] = {
      {1, 1, "lak(a;b,c)", "lak(a:b;c)"}, {2, 1, "matrix(2,2,1,0,0,1)", "matrix(2,2,1,0,0,1)"},
      {2, 2, "2.5*x", "2,5*x"},           {1, 2, "f(1.5,2)", "f(1,5;2)"},
      {2, 1, "2.5*x", "2.5*x"},
  };
  for (const Case& c : cases) {
    World w;
    StartupLocale locale(c.separator);
    DocumentObjectsHost host(locale);
    w.document_version = c.version;
    Var calculated(w, "v", VAR_CALCULATED);
    calculated.expression = c.text;
    host.upgrade_old_expression_text(calculated);
    EXPECT_EQ(calculated.expression, AnsiString(c.out)) << c.text;
    // A measurement's text is no expression and stays.
    Var measured(w, "m", VAR_DISTANCE);
    measured.expression = c.text;
    host.upgrade_old_expression_text(measured);
    EXPECT_EQ(measured.expression, AnsiString(c.text));
  }
}

}  // namespace
}  // namespace geomsim
