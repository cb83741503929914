#pragma once
// A world with the object-variable service installed and a few objects of
// every kind the tests need, placed straight into the tables.
#include <cmath>
#include <numbers>

#include "mechsim/model/display_list.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/variables/object_properties.h"
#include "mechsim/variables/object_variables.h"
#include "mechsim/variables/publishing.h"
#include "mechsim/variables/references.h"
#include "mechsim/variables/write_back.h"

namespace mechsim {

class VariablesTest : public ::testing::Test {
protected:
  void SetUp() override { w.ports.variables = &service; }

  // A variable of the given class; returns its index.
  int variable(const char* name, const char* value = "0", int kind = VC_USER, int obj_kind = 0) {
    allbl& t = w.bl_tab;
    bl_record& b = t.items[std::size_t(t.count)];
    b.name = name;
    b.value = b.init_value = value;
    b.kind = kind;
    b.obj_kind = obj_kind;
    return t.count++;
  }
  // The object's variables as its dialog registers them.
  void register_object(int code, const char* name, bool circular = false) {
    register_obj_bl(w, code, name, property_rows(w, code, name, circular));
  }
  const AnsiString& value(const char* name) {
    const int k = find_bl_index(w.bl_tab, name);
    EXPECT_GE(k, 0) << name;
    return w.bl_tab.items[std::size_t(k < 0 ? 0 : k)].value;
  }
  void set(const char* name, const char* v) {
    const int k = find_bl_index(w.bl_tab, name);
    ASSERT_GE(k, 0) << name;
    w.bl_tab.items[std::size_t(k)].value = v;
  }
  S_OBJ& body(int slot, const char* name, double x, double y) {
    S_OBJ& o = w.s_obj_tab[slot];
    o.sub_kind = SK_BODY;
    o.name = name;
    o.x = o.x0 = x;
    o.y = o.y0 = y;
    o.m = o.m0 = 1;
    return o;
  }
  void point(int slot, const char* name, double x, double y) {
    GU_DING_DIAN& p = w.gu_ding_dian_tab[slot];
    p.in_use = 1;
    p.name = name;
    p.x = x;
    p.y = y;
  }
  void entry(int code, const char* name) {
    SUB_STRUCT e;
    e.kind = code;
    e.enable = 1;
    e.visible = 1;
    e.name = name;
    append_sub_struct(w, e);
  }

  RecordingPrompts prompts;
  std::unique_ptr<World> world = new_document_world(&prompts);
  World& w = *world;
  ObjectVariables service{w};
};

}  // namespace mechsim
