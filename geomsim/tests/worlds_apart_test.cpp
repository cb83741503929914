// Two worlds in one program share no port: what one world has installed
// never reaches the objects of the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/objects/expression_routines.h"
#include "geomsim/ports/ports.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/testing/responders.h"
#include "platform/win/locale.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::record_of;
using testing::to_list;

struct CommaRecorder : LocalePort {
  mutable int asked = 0;
  int decimal_separator_kind() const override {
    ++asked;
    return 2;
  }
};

struct UpgradeRecorder : ObjectsHost {
  std::vector<std::string> names;
  void upgrade_old_expression_text(Base_Transfer& o) override { names.push_back(o.name.str()); }
};

TEST(WorldsApart, DecimalSeparatorSourceStaysInItsWorld) {
  DecimalSeparatorScope dot('.');
  seam::MessageBoxResponder boxes;
  CommaRecorder comma;
  Page a, b;
  a.w->ports.locale = &comma;

  // b reads "1.5" under the platform's dot, without asking a's source.
  double vb = 0;
  ASSERT_TRUE(evaluate_with_variables(*b.w, "1.5+1", {}, 0, 0, vb));
  EXPECT_EQ(vb, 2.5);
  EXPECT_EQ(comma.asked, 0);
  EXPECT_EQ(boxes.Count(), 0);

  // a reads the same text as "1,5", which the dot locale does not convert.
  double va = 0;
  EXPECT_FALSE(evaluate_with_variables(*a.w, "1.5+1", {}, 0, 0, va));
  EXPECT_GT(comma.asked, 0);
  EXPECT_EQ(boxes.Count(), 1);

  // A world made afterwards starts from the defaults again.
  Page c;
  double vc = 0;
  ASSERT_TRUE(evaluate_with_variables(*c.w, "1.5+1", {}, 0, 0, vc));
  EXPECT_EQ(vc, 2.5);
  EXPECT_EQ(c.w->ports.locale, default_ports().locale);
}

TEST(WorldsApart, RecordUpgradesReachOnlyTheirWorldsHost) {
  UpgradeRecorder host_a, host_b;
  Page a, b;
  a.w->ports.objects_host = &host_a;
  b.w->ports.objects_host = &host_b;
  const auto rec_a = record_of(*a.point("A", 1, 2));
  const auto rec_b = record_of(*b.point("B", 3, 4));
  TStringList l;
  Dot into_a(*a.w), into_b(*b.w);
  ASSERT_TRUE(into_b.read_record(to_list(l, rec_b), false));
  ASSERT_TRUE(into_b.read_record(to_list(l, rec_a), false));
  ASSERT_TRUE(into_a.read_record(to_list(l, rec_a), false));
  EXPECT_EQ(host_a.names, (std::vector<std::string>{"A"}));
  EXPECT_EQ(host_b.names, (std::vector<std::string>{"B", "A"}));
}

}  // namespace
}  // namespace geomsim
