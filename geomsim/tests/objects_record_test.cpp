// The common record, the own lines of each class, and the text forms they use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <random>
#include <string>
#include <vector>

#include "geomsim/model/record_lines.h"
#include "geomsim/model/text_formats.h"
#include "geomsim/ports/objects_host.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace geomsim {
namespace {

using testing::lines_of;
using testing::Page;
using testing::record_of;
using testing::to_list;

// Checks that an object survives being written as text lines and read back, and that damaged lines
// are refused. A record is 37 common lines followed by the lines of its class, 18 for a point. The
// record tests take record_of an object, at times change one line by index, and pass it through
// to_list to read_record of another object. Parent names become pointers when batch_list holds the
// objects, so a test that compares parents fills it first. The other tests cover the text forms of
// numbers and fonts, and properties by key.
TEST(ObjectsRecord, PointRecordLineByLine) {
  Page page;
  Dot* a = page.point("A", 1.5, -2);
  const auto rec = record_of(*a);
  ASSERT_EQ(rec.size(), 55u);
  EXPECT_EQ(rec[0], "1");
  EXPECT_EQ(rec[1], "A");
  EXPECT_EQ(rec[2], "1.5;-2;");
  EXPECT_EQ(rec[26], "0.14142135623731");
  EXPECT_EQ(rec[13], "0");  // no parents
  EXPECT_EQ(rec[14], "");
  for (int i = 27; i < 37; ++i) EXPECT_EQ(rec[i], "") << i;
  // The free point's own lines with their initial values.
  const std::vector<std::string> own(rec.begin() + 37, rec.end());
  const std::vector<std::string> expected{"1", "1", "0", "0", "0", "0", "", "", "", "", "", "", "", "", "", "", "", ""};
  EXPECT_EQ(own, expected);
}

TEST(ObjectsRecord, ReadsBackWhatItWrites) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 4, 0);
  Line* seg = page.line("s", TYPE_SEGMENT, a, b);
  seg->begin_head = true;
  seg->draw_style = 6;
  Cir* c = page.circle("c", a, b);
  Cir* arc = page.arc_on("k", c, b, a);
  auto* lab = page.add(new Labels(*page.w, {10, 20}, "two\r\nlines", LABEL_TEXT), "L");
  lab->width = 12.5;  // a fraction set through the properties stays
  a->text = "a\r\nb";
  a->font->Style << fsBold << fsItalic;
  a->font->Name = "宋体";
  a->selected = true;
  a->mark = 2;

  // Parent names are looked up in batch_list while a record is read. With it filled, the segment
  // and the circles get their parent pointers back at once instead of pending names.
  page.w->batch_list = page.w->object_list;
  struct Case {
    Base_Transfer* original;
    Base_Transfer* fresh;
    std::size_t own;
  };
  World& w = *page.w;
  const Case cases[] = {{a, new Dot(w), DOT_OWN_LINES},
                        {seg, new Line(w), LINE_OWN_LINES},
                        {c, new Cir(w), CIR_OWN_LINES},
                        {arc, new Cir(w), CIR_OWN_LINES},
                        {lab, new Labels(w), LABELS_OWN_LINES}};
  for (const Case& k : cases) {
    std::unique_ptr<Base_Transfer> fresh(k.fresh);
    auto rec = record_of(*k.original);
    EXPECT_EQ(rec.size(), COMMON_RECORD_LINES + k.own) << k.original->name.str();
    TStringList l;
    ASSERT_TRUE(fresh->read_record(to_list(l, rec), false)) << k.original->name.str();
    // read_record takes the lines it uses off the list, so an empty list shows that the reader
    // used exactly as many lines as the writer wrote.
    EXPECT_EQ(l.Count(), 0);
    auto again = record_of(*fresh);
    // selected and mark are written "0" and come back cleared.
    EXPECT_EQ(again, rec) << k.original->name.str();
    EXPECT_EQ(fresh->parents, k.original->parents);
  }
  // Line breaks and the font survive.
  Dot back(w);
  TStringList l;
  ASSERT_TRUE(back.read_record(to_list(l, record_of(*a)), false));
  EXPECT_EQ(back.text, "a\r\nb");
  // A field has one line of the record to itself, so the break inside the text is written as #%%#
  // and turned back on reading.
  EXPECT_EQ(record_of(*a)[19], "a#%%#b");
  EXPECT_TRUE(back.font->Style.Contains(fsBold));
  EXPECT_TRUE(back.font->Style.Contains(fsItalic));
  EXPECT_FALSE(back.font->Style.Contains(fsUnderline));
  EXPECT_EQ(back.font->Name, "宋体");
  EXPECT_FALSE(back.selected);
  EXPECT_EQ(back.mark, 0);
}

TEST(ObjectsRecord, HostUpgradesEveryRecordRead) {
  struct Recorder : ObjectsHost {
    std::vector<std::string> names;
    void upgrade_old_expression_text(Base_Transfer& o) override { names.push_back(o.name.str()); }
  } host;
  Page page;
  // host is declared before page and so destroyed after it; the World holds a plain pointer to it.
  page.w->ports.objects_host = &host;
  const auto rec = record_of(*page.point("A", 1, 2));
  Dot back(*page.w);
  TStringList l;
  EXPECT_TRUE(back.read_record(to_list(l, rec), false));
  auto bad = rec;
  bad[0] = "x";
  EXPECT_FALSE(back.read_record(to_list(l, bad), false));
  // Two reads but one name: the hook ran for the good record and not for the one whose type code
  // failed.
  EXPECT_EQ(host.names, (std::vector<std::string>{"A"}));
}

TEST(ObjectsRecord, WritesDotsWhateverTheLocale) {
  DecimalSeparatorScope comma(',');
  Page page;
  Dot* a = page.point("A", 1.5, -2);
  const auto rec = record_of(*a);
  EXPECT_EQ(rec[2], "1.5;-2;");
  Dot back(*page.w);
  TStringList l;
  // Reading has to ignore the locale as well: "1.5" must parse as 1.5 while ',' is the separator
  // in force.
  ASSERT_TRUE(back.read_record(to_list(l, rec), false));
  EXPECT_EQ(back.values, (Values{1.5, -2}));
}

TEST(ObjectsRecord, ParentsSavedLaterWaitAndTemplatesMustResolve) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 1, 0);
  Line* s = page.line("s", TYPE_SEGMENT, a, b);
  auto rec = record_of(*s);

  World w2;
  Line fresh(w2);
  TStringList l;
  // w2 holds neither A nor B, yet the read succeeds: the names wait in pending_parents together
  // with their count.
  ASSERT_TRUE(fresh.read_record(to_list(l, rec), false));
  EXPECT_TRUE(fresh.parents.empty());
  EXPECT_EQ(fresh.pending_parents, "A;B;");
  EXPECT_EQ(fresh.pending_parent_count, 2);

  // A template object that does not exist fails the record.
  auto bad = rec;
  bad[15] = "1";
  bad[16] = "Nobody;";
  Line broken(w2);
  EXPECT_FALSE(broken.read_record(to_list(l, bad), false));

  // keep_links: the name lines are skipped and the parents stay.
  Line keep(*page.w);
  // Differs from the A and B named in the record, so a read that used the name lines would show up
  // as a changed list.
  keep.parents = {b};
  page.w->batch_list.clear();
  ASSERT_TRUE(keep.read_record(to_list(l, rec), true));
  EXPECT_EQ(keep.parents, (BASE_Transfer_LIST{b}));
}

TEST(ObjectsRecord, DamagedRecordsReturnFalse) {
  Page page;
  Dot* a = page.point("A", 1, 2);
  const auto good = record_of(*a);
  struct Case {
    const char* what;
    std::size_t line;
    const char* text;
  };
  const Case cases[] = {{"type code", 0, "x"},
                        {"colour", 12, "red"},
                        {"parent count", 13, "two"},
                        {"count above names", 13, "3"},
                        {"font", 23, "1##2##3"},
                        {"label pos", 25, "1e999"},
                        {"own integer", 37, "1.5"},
                        {"own real", 40, "abc"},
                        {"font number", 23, "a##0##-11##8##0##0##0##0##0##Arial"}};
  for (const Case& c : cases) {
    auto rec = good;
    rec[c.line] = c.text;
    Dot d(*page.w);
    TStringList l;
    EXPECT_FALSE(d.read_record(to_list(l, rec), false)) << c.what;
  }
  // Truncated anywhere: never reads past the end.
  for (std::size_t n = 0; n < good.size(); ++n) {
    std::vector<std::string> cut(good.begin(), good.begin() + long(n));
    Dot d(*page.w);
    TStringList l;
    EXPECT_FALSE(d.read_record(to_list(l, cut), false)) << n;
  }
}

TEST(ObjectsRecord, NumberListsAndTexts) {
  // The x is passed over and the final 3 is dropped: in the written form a ";" follows each
  // number, as in "1.5;-2;", and none follows the 3.
  EXPECT_EQ(parse_number_list("1;x;2;3"), (Values{1, 2}));
  EXPECT_TRUE(parse_number_list("").empty());
  EXPECT_EQ(number_list_text({}), "");
  EXPECT_EQ(replace_all_text("a#%%#b#%%#", "#%%#", "\r\n"), "a\r\nb\r\n");
  // A replacement holding the old text ends.
  EXPECT_EQ(replace_all_text("aa", "a", "ba"), "baba");

  struct Case {
    double v;
    int code;
    const char* out;
  };
  // A negative code is a count of decimals, held to 10, so -12 gives ten of them. A positive code
  // is a count of significant digits: 3 turns 3.14159 into 3.14, and 2 turns 0.00001234 into
  // 1.2e-05.
  const Case cases[] = {{3.14159, -2, "3.14"},      {3.14159, 0, "3"},          {3.14159, 3, "3.14"},
                        {2.5, -12, "2.5000000000"}, {0.00001234, 2, "1.2e-05"}, {-1.005, -1, "-1.0"}};
  for (const Case& c : cases) EXPECT_EQ(format_number(c.v, c.code), c.out) << c.v << " " << c.code;
}

// A document's reals are FloatToStr's general form with "." in any locale:
// every magnitude, sign, carry and digit count, and values of a page.
TEST(ObjectsRecord, RealsAsTheGeneralForm) {
  std::vector<double> values = {0.0, -0.0, 1, -1, 50, 37.5, 12.5, 100, 1234.5678};
  // Where the form turns to "E", and the subnormals.
  values.insert(values.end(), {1e-5, 0.0001, 0.00012345, 1e15, 1e16, -1e15, 1e300, -2.5e-300, 4.9e-324, -7e22});
  // Whole numbers on both sides of 15 digits.
  values.insert(values.end(), {-999999999999999, 1e15 - 1, 1e15 + 2, 4503599627370496, -123456789012, 65536});
  // Carries into a new digit, and digits past the 15th.
  values.insert(values.end(), {999999999999999, 999999999999999.4, 123456789012345.6, 0.1, 1.0 / 3, 2.0 / 3, 2.675,
                               0.1 + 0.2, 0.14142135623731, std::sqrt(2.0)});
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> power(-8, 18), places(0, 17);
  for (int i = 0; i < 4000; ++i) {
    const double v = unit(gen) * std::pow(10.0, power(gen));
    values.push_back(v);
    // Rounding to 0 to 17 places adds whole numbers and short decimals, which the raw random
    // values hardly ever hit.
    const double scale = std::pow(10.0, places(gen));
    values.push_back(std::round(v * scale) / scale);
  }
  for (const char sep : {'.', ','}) {
    DecimalSeparatorScope scope(sep);
    for (double v : values) {
      // FloatToStr follows the separator in force and real_text does not, so under ',' a "37,5"
      // becomes "37.5" before the two are compared.
      std::string expected = FloatToStr(v).str();
      std::replace(expected.begin(), expected.end(), sep, '.');
      ASSERT_EQ(real_text(v).str(), expected) << std::setprecision(17) << v;
    }
  }
}

TEST(ObjectsRecord, FontLines) {
  TFont f;
  f.Style << fsBold << fsItalic;
  f.Name = "Times New Roman";
  f.Height = -16;
  const AnsiString line = font_to_text(&f);
  // The third and fourth fields are the height in pixels and the size in points: 16 * 72 / 96 =
  // 12. The pitch comes next, then the style flags, here 1 for bold and italic, and the name last.
  EXPECT_EQ(line, "1##-16777208##-16##12##0##1##1##0##0##Times New Roman");
  auto back = text_to_font(line);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Style, f.Style);
  EXPECT_EQ(back->Height, -16);
  EXPECT_EQ(font_to_text(back.get()), line);
  EXPECT_FALSE(text_to_font("1##2##3"));
  EXPECT_FALSE(text_to_font("1##0##-11##8##9##0##0##0##0##Arial"));  // pitch
}

TEST(ObjectsRecord, PropertiesByKey) {
  Page page;
  Dot* p = page.point("P", 1, 0);
  p->type = DOT_RATIO;
  p->scale = 0.5;
  TStringList keys;
  keys.Add("type");
  keys.Add("scale");
  p->get_properties(&keys);
  EXPECT_EQ(lines_of(keys), (std::vector<std::string>{"type", "9", "scale", "0.5"}));

  // An unknown key leaves the next key at an odd place, passed over.
  TStringList odd;
  odd.Add("type");
  odd.Add("foo");
  odd.Add("scale");
  // A known key gets its value inserted behind it, and the scan moves on two places. type at 0
  // gains "9"; foo at 2 is unknown and gains nothing; the next place is 4, beyond scale at 3,
  // which therefore gets no value.
  p->get_properties(&odd);
  EXPECT_EQ(lines_of(odd), (std::vector<std::string>{"type", "9", "foo", "scale"}));

  // A bad number raises the conversion error and changes nothing.
  TStringList set;
  // The valid pair stands before the bad one, so the unchanged type shows that a good value ahead
  // of the failure is not applied either.
  for (const char* s : {"type", "2", "scale", "abc"}) set.Add(s);
  EXPECT_THROW(p->set_properties(&set), EConvertError);
  EXPECT_EQ(p->type, DOT_RATIO);
  // zuobiao_type is reported but not accepted.
  TStringList z;
  for (const char* s : {"zuobiao_type", "4", "bhs1", "a+1"}) z.Add(s);
  p->set_properties(&z);
  EXPECT_EQ(p->zuobiao_type, 0);
  EXPECT_EQ(p->bhs1, "a+1");
}

}  // namespace
}  // namespace geomsim
