// The script variables of the parts: defining, binding, renaming, deleting.
#include <gtest/gtest.h>

#include "circsim/editing/object_commands.h"
#include "circsim/run/publish.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/variables/part_variables.h"

namespace circsim::testing {
namespace {

using PartVariablesTest = CircuitTest;

// Lists the names in use, entries 0 to count - 1. Entries past count are left out, so a freed
// entry has to be checked by index.
std::vector<std::string> names(const World& w) {
  std::vector<std::string> out;
  for (int k = 0; k < w.bl_tab.count; ++k) out.push_back(w.bl_tab.items[static_cast<std::size_t>(k)].name.str());
  return out;
}

TEST_F(PartVariablesTest, AResistorGetsThreeBoundVariablesInEveryLanguage) {
  // Words 136 to 138 come back translated and all others keep their default. This separates the
  // two texts of a variable: explain is for reading and follows the language, while obj_name is
  // the binding and stays as it is.
  prompts.on_translate = [](int id, const AnsiString& def) -> AnsiString {
    return id == 136 ? "Voltage" : id == 137 ? "Current" : id == 138 ? "Power" : def;
  };
  const int r = add_part(T_RESISTOR, 10, 0, "R1");
  ASSERT_TRUE(dingyibl(w, r, T_RESISTOR));
  // "t" and the resistor's three.
  ASSERT_EQ(w.bl_tab.count, 4);
  // The columns are name, explain and obj_name.
  const char* expect[][3] = {
      {"R1.u", "R1 Voltage", "R1 电压"}, {"R1.i", "R1 Current", "R1 电流"}, {"R1.p", "R1 Power", "R1 功率"}};
  for (int k = 0; k < 3; ++k) {
    const bl_record& v = w.bl_tab.items[static_cast<std::size_t>(k + 1)];
    EXPECT_EQ(v.name.str(), expect[k][0]);
    EXPECT_EQ(v.explain.str(), expect[k][1]);
    EXPECT_EQ(v.obj_name.str(), expect[k][2]);
    EXPECT_EQ(v.kind, 1);
    EXPECT_EQ(v.value_kind, 0);
    EXPECT_EQ(v.value.str(), "0");
    EXPECT_EQ(v.init_value.str(), "0");
  }
  // The translated explanation leaves the binding: the voltage arrives.
  part(r).va = 3;
  // The voltage of a resistor is va - vb: 3 - 1 = 2.
  part(r).vb = 1;
  update_v(w);
  EXPECT_EQ(value(1), "2");
}

// Defining succeeds for a kind without variables too; dingyibl then returns true and leaves the
// table as it was.
TEST_F(PartVariablesTest, EachKindGetsItsOwnVariables) {
  struct Case {
    int type;
    std::vector<std::string> suffixes;
  };
  const std::vector<std::string> three{".u", ".i", ".p"};
  const Case cases[] = {
      {T_RESISTOR, three}, {T_SUPPLY, three},       {T_VOLTMETER, {".u"}}, {T_AMMETER, {".i"}}, {T_LAMP, three},
      {T_RES_BOX, three},  {T_GALVANOMETER, three}, {T_BELL, three},       {T_SWITCH, {}},      {T_FUSE, {}},
      {T_MULTIMETER, {}},  {T_DIODE, {}},           {T_LEAD, {}},          {T_LEVEL_GAUGE, {}}, {T_THERMOMETER, {}},
      {T_COIL_MAGNET, {}}, {T_DOUBLE_SWITCH, {}},   {T_RELAY, {}},         {T_DC_MOTOR, {}},
  };
  for (const Case& c : cases) {
    // Cutting the table back to "t" drops the entries of the kind before, so the list compared
    // below holds this kind's names alone.
    w.bl_tab.count = 1;
    const int k = add_part(c.type, 1, 0, "X");
    ASSERT_TRUE(dingyibl(w, k, c.type));
    std::vector<std::string> want{"t"};
    for (const std::string& s : c.suffixes) want.push_back("X" + s);
    EXPECT_EQ(names(w), want) << c.type;
  }
}

// Rheostats and dual-range meters are numbered in tables of their own, so a slot number means
// nothing without the type passed beside it.
TEST_F(PartVariablesTest, RheostatAndDualMetersReadTheirOwnTables) {
  const int h = add_rheostat(10, 0.5);
  w.hdbzq_tab[h].name = "P";
  ASSERT_TRUE(dingyibl(w, h, T_RHEOSTAT));
  const int m = add_meter(w.fact_3_15vbiao_tab);
  w.fact_3_15vbiao_tab[m].name = "V1";
  ASSERT_TRUE(dingyibl(w, m, T_DUAL_VOLTMETER));
  // The rheostat adds seven variables, three for each side of the slider and one for total power;
  // the meter adds three.
  EXPECT_EQ(names(w), (std::vector<std::string>{"t", "P.lu", "P.li", "P.lr", "P.ru", "P.ri", "P.rr", "P.p", "V1.u",
                                                "V1.i", "V1.p"}));
  EXPECT_EQ(w.bl_tab.items[1].explain.str(), "P 左电压");
  EXPECT_EQ(w.bl_tab.items[1].obj_name.str(), "P 左电压");
  EXPECT_EQ(w.bl_tab.items[7].obj_name.str(), "P 功率");
}

TEST_F(PartVariablesTest, AFullTableRefusesThePartWhole) {
  const int r = add_part(T_RESISTOR, 1, 0, "R1");
  // Two free entries are left and a resistor needs three. Nothing may be written in that case: a
  // part with some of its variables would be worse than none.
  w.bl_tab.count = w.bl_tab.capacity() - 2;
  EXPECT_FALSE(dingyibl(w, r, T_RESISTOR));
  EXPECT_EQ(w.bl_tab.count, w.bl_tab.capacity() - 2);
  EXPECT_EQ(messages.size(), 1u);
  // The first free entry is still blank, so the refusal came before any write, not after a partial
  // one.
  EXPECT_TRUE(w.bl_tab.items[static_cast<std::size_t>(w.bl_tab.capacity() - 2)].name.IsEmpty());
  // Three free entries are just enough, and the table may be filled to its last place.
  w.bl_tab.count = w.bl_tab.capacity() - 3;
  EXPECT_TRUE(dingyibl(w, r, T_RESISTOR));
  EXPECT_EQ(w.bl_tab.count, w.bl_tab.capacity());
}

TEST_F(PartVariablesTest, RenameTakesExactlyThePartsOwnEntries) {
  // AR1 ends with R1 and R1X begins with it. A rename by plain text search would catch both; the
  // part name has to match as a whole.
  for (const char* n : {"R1", "AR1", "R1X"}) ASSERT_TRUE(dingyibl(w, add_part(T_RESISTOR, 1, 0, n), T_RESISTOR));
  const int user = w.bl_tab.count++;
  // The name looks like one of R1's, but obj_name is empty. Ownership goes by the binding, so
  // neither the name nor the explanation changes.
  w.bl_tab.items[user].name = "R1.k";  // a user's variable: no key
  w.bl_tab.items[user].explain = "R1 mine";
  rename_part_variables(w, "R1", "R7");
  EXPECT_EQ(names(w), (std::vector<std::string>{"t", "R7.u", "R7.i", "R7.p", "AR1.u", "AR1.i", "AR1.p", "R1X.u",
                                                "R1X.i", "R1X.p", "R1.k"}));
  EXPECT_EQ(w.bl_tab.items[1].obj_name.str(), "R7 电压");
  EXPECT_EQ(w.bl_tab.items[3].explain.str(), "R7 功率");
  EXPECT_EQ(w.bl_tab.items[4].obj_name.str(), "AR1 电压");
  EXPECT_EQ(w.bl_tab.items[10].explain.str(), "R1 mine");
}

TEST_F(PartVariablesTest, APartNameWithABlankKeepsItsVariablesBound) {
  // The binding text is the part name, a blank and a word. Cutting "R 1 电压" at its first blank
  // would give a part called "R", which is exactly what the other binding here names.
  const int r = add_part(T_RESISTOR, 1, 0, "R 1");
  ASSERT_TRUE(dingyibl(w, r, T_RESISTOR));
  // This lands at index 4, after "t" and the three variables of "R 1".
  bind("R 电压");  // another part's key, not R 1's
  part(r).va = 5;
  update_v(w);
  EXPECT_EQ(value(1), "5");
  EXPECT_EQ(value(4), "0");
  // The rename must not reach the binding of "R" either.
  rename_part_variables(w, "R 1", "Q");
  EXPECT_EQ(w.bl_tab.items[1].obj_name.str(), "Q 电压");
  EXPECT_EQ(w.bl_tab.items[4].obj_name.str(), "R 电压");
}

// R1.u would become R2.u, which exists. Nothing stands in the way of R3, and a name does not
// collide with itself.
TEST_F(PartVariablesTest, ARenameOntoAUserVariableCollides) {
  ASSERT_TRUE(dingyibl(w, add_part(T_RESISTOR, 1, 0, "R1"), T_RESISTOR));
  const int user = w.bl_tab.count++;
  w.bl_tab.items[user].name = "R2.u";
  EXPECT_TRUE(rename_collides(w, "R1", "R2"));
  EXPECT_FALSE(rename_collides(w, "R1", "R3"));
  EXPECT_FALSE(rename_collides(w, "R1", "R1"));
}

TEST_F(PartVariablesTest, DeleteRemovesOnlyTheBoundEntries) {
  for (const char* n : {"R1", "R1X"}) ASSERT_TRUE(dingyibl(w, add_part(T_RESISTOR, 1, 0, n), T_RESISTOR));
  // The part name fits but the word after it is none of the binding words, so this entry, v7 at
  // index 7, outlives the part.
  bind("R1 其他");  // not a binding word: not R1's
  w.editor.sel_type = T_RESISTOR;
  w.editor.sel_index = 0;
  remove_variables_of(w, "R1");
  // Three of eight entries go, the rest close up in their old order, and 5 becomes the first free
  // index.
  EXPECT_EQ(names(w), (std::vector<std::string>{"t", "R1X.u", "R1X.i", "R1X.p", "v7"}));
  EXPECT_TRUE(w.bl_tab.items[5].name.IsEmpty());  // the freed entries read as free
  EXPECT_EQ(w.bl_tab.items[5].value.str(), "0");
}

// Index 2 is "b", behind "t" and "a". Afterwards the valid indexes are 0 to 2, so -1 and 3 are
// both out of range and must leave the table untouched.
TEST_F(PartVariablesTest, DeleteBlMovesTheLaterEntriesDown) {
  for (const char* n : {"a", "b", "c"}) {
    bl_record& r = w.bl_tab.items[static_cast<std::size_t>(w.bl_tab.count++)];
    r.name = n;
  }
  delete_bl(w.bl_tab, 2);
  EXPECT_EQ(names(w), (std::vector<std::string>{"t", "a", "c"}));
  delete_bl(w.bl_tab, -1);
  delete_bl(w.bl_tab, 3);
  EXPECT_EQ(w.bl_tab.count, 3);
}

}  // namespace
}  // namespace circsim::testing
