#include "mechsim/dialogs/data/registration.h"

#include <memory>

#include "mechsim/dialogs/data/aux_point_dialog.h"
#include "mechsim/dialogs/data/fun_graph_dialog.h"
#include "mechsim/dialogs/data/note_dialogs.h"
#include "mechsim/model/world.h"

namespace mechsim {
namespace {

// A dialog of this family as the creation protocol drives it: its own show,
// activation and OK handlers, and the in-use test of its slot. These dialogs
// have no parameter grid: their variables are made by their OK handlers.
template <class Form>
class FamilyDialog : public Form, public ObjectDialog {
public:
  using Kept = bool (*)(const World& w);
  using Handler = void (Form::*)(TObject*);
  FamilyDialog(World& w, Handler ok, Kept kept) : Form(nullptr, w), w_(w), ok_(ok), kept_(kept) {}

  void FormShow() override {
    if (this->OnShow) this->OnShow(this);
  }
  void FormActivate() override { Form::FormActivate(this); }
  void ok_click() override { (this->*ok_)(this); }
  int show_modal() override { return this->ShowModal(); }
  bool accepted() const override { return kept_(w_); }
  bool object_kept() const override { return kept_(w_); }
  void discard_placing() override {}  // the slot is free while it is not marked
  int grid_row_count() const override { return 0; }
  AnsiString grid_cell(int, int) const override { return AnsiString(); }

private:
  World& w_;
  Handler ok_;
  Kept kept_;
};

template <class Form>
ObjectDialogFactory factory(typename FamilyDialog<Form>::Handler ok, typename FamilyDialog<Form>::Kept kept) {
  return [ok, kept](World& w, const DialogOpening&) -> std::unique_ptr<ObjectDialog> {
    return std::make_unique<FamilyDialog<Form>>(w, ok, kept);
  };
}

template <class Record, int CAP>
const Record* slot(const Record (&table)[CAP], int i) {
  return i >= 0 && i < CAP ? &table[i] : nullptr;
}

bool point_kept(const World& w) {
  const GU_DING_DIAN* g = slot(w.gu_ding_dian_tab, w.cur_index);
  return g && g->in_use != 0;
}
bool note_kept(const World& w) {
  const ZHU_SHI* z = slot(w.zhu_shi_tab, w.cur_index);
  return z && z->frame != 0;
}
bool text_box_kept(const World& w) {
  const ZHU_SHI_S* z = slot(w.zhu_shi_s_tab, w.cur_index);
  return z && z->in_use != 0;
}
bool curve_kept(const World& w) {
  const FUN_GRAPH* g = slot(w.fun_graph_tab, w.cur_index);
  return g && g->in_use != 0;
}

}  // namespace

void register_data_dialogs(ObjectDialogRegistry& registry) {
  registry.add(51, factory<TF_gdd>(&TF_gdd::BitBtn1Click, &point_kept));
  registry.add(62, factory<TForm27>(&TForm27::BitBtn5Click, &note_kept));
  registry.add(1000, factory<TF_zhu_shi_s>(&TF_zhu_shi_s::BitBtn2Click, &text_box_kept));
  registry.add(300, factory<TF_fun_graph>(&TF_fun_graph::BitBtn1Click, &curve_kept));
}

}  // namespace mechsim
