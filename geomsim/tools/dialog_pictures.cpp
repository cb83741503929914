// Shows one of the laboratory's dialogs, filled with an example, as the only
// window, so that scripts/dialog-picture can take its picture on a virtual
// display. Usage: geomsim_dialog_pictures <matrix|system|counting|sequence|constants|scan>
#include <cstring>

#include "geomsim/dialogs/calc/counting.h"
#include "geomsim/dialogs/calc/equation_solver.h"
#include "geomsim/dialogs/calc/matrix_calculator.h"
#include "geomsim/dialogs/curves/other_curve_dialog.h"
#include "geomsim/dialogs/curves/scan_intersections.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/formula/operator_palette.h"
#include "geomsim/dialogs/reference/reference_dialog.h"
#include "geomsim/dialogs/settings/clock_speed.h"
#include "geomsim/dialogs/transforms/transform_dialogs.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/standard_curve.h"
#include "platform/vcl/application.h"

namespace {

geomsim::TForm31* matrix = nullptr;
geomsim::TForm32* system_form = nullptr;
geomsim::TForm33* counting = nullptr;
geomsim::TForm34* sequence = nullptr;
geomsim::TForm30* constants = nullptr;
geomsim::TForm21* scan = nullptr;
geomsim::Tformularymain* formula = nullptr;
geomsim::TForm2* rotate = nullptr;
geomsim::TForm3* scale = nullptr;
geomsim::TPYForm* translate = nullptr;
geomsim::TForm19* sampling = nullptr;
geomsim::Tothercurve* curves = nullptr;
geomsim::TTimeForm* clock_form = nullptr;

void fill(TStringGrid* g, std::initializer_list<std::initializer_list<const char*>> rows, int row0 = 0) {
  int r = row0;
  for (auto row : rows) {
    int c = 0;
    for (const char* t : row) g->Cells(c++, r) = t;
    ++r;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  Application->Initialize();
  const char* which = argc > 1 ? argv[1] : "matrix";
  if (!std::strcmp(which, "system")) {
    Application->CreateForm(system_form);
    system_form->Edit1->Text = "3";
    fill(system_form->StringGrid1, {{"2", "-3", "1"}, {"1", "1", "1"}, {"0", "2", "-1"}}, 1);
    fill(system_form->StringGrid2, {{"-1"}, {"6"}, {"1"}}, 1);
    system_form->BitBtn2Click(nullptr);
    system_form->BitBtn1Click(nullptr);
  } else if (!std::strcmp(which, "counting")) {
    Application->CreateForm(counting);
    counting->Edit1->Text = "18";
    counting->BitBtn1Click(nullptr);
    counting->Edit3->Text = "2";
    counting->Edit4->Text = "5";
    counting->BitBtn2Click(nullptr);
    counting->Edit6->Text = "3";
    counting->Edit7->Text = "10";
    counting->BitBtn3Click(nullptr);
  } else if (!std::strcmp(which, "sequence")) {
    Application->CreateForm(sequence);
    sequence->RadioButton2->Checked = true;
    sequence->RadioButton2Click(nullptr);
    sequence->Edit1->Text = "2";
    sequence->Edit2->Text = "3";
    sequence->Edit3->Text = "8";
    sequence->BitBtn1Click(nullptr);
  } else if (!std::strcmp(which, "scan")) {
    static geomsim::World world;
    static geomsim::Standard_Curve f(world, geomsim::CURVE_FUNCTION, "x*x-2", 41, -2, 2, 1, 1);
    static geomsim::Standard_Curve g(world, geomsim::CURVE_FUNCTION, "sin(x)", 41, -2, 2, 1, 1);
    Application->CreateForm(scan);
    scan->prepare_open(world, &f, &g);
    scan->BitBtn1Click(nullptr);
  } else if (!std::strcmp(which, "formula")) {
    Application->CreateForm(formula);
    formula->set_input("1/(x+1)+sqrt(x^2+1)-matrix(2;2;a:b:c:d)");
    formula->FormShow(nullptr);
    if (argc > 2) {
      const char* key = !std::strcmp(argv[2], "sec")        ? "正割"
                        : !std::strcmp(argv[2], "chenghao") ? "乘号"
                        : !std::strcmp(argv[2], "dayu")     ? "大于"
                                                            : "特殊字母";
      // Activation closes the palette, so it opens after the window's.
      static const char* palette_key = key;
      formula->OnActivate = [](TObject* s) {
        formula->FormActivate(s);
        formula->key(palette_key)->Click();
      };
    }
  } else if (!std::strcmp(which, "rotate")) {
    Application->CreateForm(rotate);
    rotate->Edit1->Text = "30";
  } else if (!std::strcmp(which, "scale")) {
    Application->CreateForm(scale);
    scale->Edit1->Text = "2";
  } else if (!std::strcmp(which, "translate")) {
    Application->CreateForm(translate);
    translate->prepare_open(true);
    translate->RadioButton2->Checked = true;
    translate->RadioButton2Click(nullptr);
    translate->Edit3->Text = "2";
    translate->Edit4->Text = "90";
  } else if (!std::strcmp(which, "curves")) {
    Application->CreateForm(curves);
    curves->curve_kind = 5;
    curves->Edit4->Text = "2*cos(3*p)";
  } else if (!std::strcmp(which, "clock")) {
    Application->CreateForm(clock_form);
    clock_form->prepare_open(10, 20);
  } else if (!std::strcmp(which, "sampling")) {
    Application->CreateForm(sampling);
    sampling->Memo1->Lines->SetText("是c1关于中心点O旋转生成的二次曲线");
  } else if (!std::strcmp(which, "constants")) {
    Application->CreateForm(constants);
    constants->prepare_open(argc > 2 && !std::strcmp(argv[2], "theorems"));
  } else {
    Application->CreateForm(matrix);
    fill(matrix->StringGrid1, {{"1", "2", "0"}, {"3", "4", "1"}, {"0", "1", "5"}});
    matrix->RadioButton4Click(nullptr);
    matrix->BitBtn1Click(nullptr);
  }
  Application->Run();
  Application->DestroyForms();
  return 0;
}
