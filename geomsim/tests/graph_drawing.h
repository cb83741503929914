#pragma once
// A field retyped as a user does (all of it chosen, deleted, the new text
// typed) and a graph drawn with the function tool (标准函数).
#include <functional>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/model/base_transfer.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace geomsim::testing_graphs {

inline void retype(TWinControl* c, const AnsiString& text) {
  c->SetFocus();
  seam::PressKey(c, 'A', ssCtrl);
  seam::PressKey(c, VK_DELETE);
  seam::TypeText(c, text);
}

// The formula typed into the tool's editor, `more` done there (if given),
// then 确定.
inline void draw_graph(TForm1* f, const AnsiString& formula, const std::function<void(Tformularymain&)>& more = {}) {
  seam::ModalDriver driver([&](TForm& form) {
    auto& e = dynamic_cast<Tformularymain&>(form);
    retype(e.Memo1, formula);
    if (more) more(e);
    seam::MouseClick(e.BitBtn8, 5, 5);
  });
  f->SpeedButton18->Click();
  EXPECT_EQ(driver.Count(), 1);
}

// The function graphs on the page, in their order.
inline BASE_Transfer_LIST graphs(const TForm1* f) {
  BASE_Transfer_LIST out;
  for (Base_Transfer* o : f->world->object_list)
    if (o->type_code == TYPE_STANDARD_CURVE) out.push_back(o);
  return out;
}

}  // namespace geomsim::testing_graphs
