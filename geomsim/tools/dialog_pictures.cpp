// Shows one of the laboratory's dialogs, filled with an example, as the only
// window, so that scripts/dialog-picture can take its picture on a virtual
// display. Usage: geomsim_dialog_pictures <matrix|system|counting|sequence|constants|scan|formula|
// rotate|scale|translate|curves|clock|sampling|matrixsize|matrixfill|output|label|trace|plot|about|
// hidden|steps|selection|pages|iteration|object|picture>; "formula example" opens the example
// area after a template key, "formula input TEXT" typesets TEXT, "formula keys" shows the hidden
// key groups and "formula PANEL" opens a panel of the operator palette.
#include <cstring>
#include <memory>
#include <string>

#include "geomsim/commands/iteration.h"
#include "geomsim/dialogs/buttons/button_dialogs.h"
#include "geomsim/dialogs/calc/counting.h"
#include "geomsim/dialogs/calc/equation_solver.h"
#include "geomsim/dialogs/calc/matrix_calculator.h"
#include "geomsim/dialogs/curves/other_curve_dialog.h"
#include "geomsim/dialogs/curves/scan_intersections.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/formula/matrix_size.h"
#include "geomsim/dialogs/formula/operator_palette.h"
#include "geomsim/dialogs/formula/output_settings.h"
#include "geomsim/dialogs/iteration/iteration_dialog.h"
#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/dialogs/managers/construction_steps.h"
#include "geomsim/dialogs/managers/hidden_objects.h"
#include "geomsim/dialogs/managers/selection_manager.h"
#include "geomsim/dialogs/objects/object_properties.h"
#include "geomsim/dialogs/pages/page_setup.h"
#include "geomsim/dialogs/plugins/plugin_chooser.h"
#include "geomsim/dialogs/points/plot_points.h"
#include "geomsim/dialogs/points/trace_point.h"
#include "geomsim/dialogs/reference/reference_dialog.h"
#include "geomsim/dialogs/settings/about_box.h"
#include "geomsim/dialogs/settings/clock_speed.h"
#include "geomsim/dialogs/settings/measurement_label.h"
#include "geomsim/dialogs/settings/picture_dialog.h"
#include "geomsim/dialogs/transforms/transform_dialogs.h"
#include "geomsim/dialogs/variables/variables_dialog.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/line.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/ports/property_dialogs.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"

namespace {

// At most the pointer of the dialog asked for is set, by CreateForm; the rest stay null. They
// stand at namespace scope so that handlers without captures, such as those put on formula, can
// reach their form.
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
geomsim::TForm23* label_form = nullptr;
geomsim::TForm18* trace_form = nullptr;
geomsim::TMdForm* plot_form = nullptr;
geomsim::TForm22* about = nullptr;
geomsim::THideManForm* hidden = nullptr;
geomsim::TForm7* steps = nullptr;
geomsim::TForm17* selection = nullptr;
geomsim::TPageSetForm* pages = nullptr;
geomsim::TForm4* iteration = nullptr;
geomsim::TForm15* object_form = nullptr;
geomsim::TForm26* picture_form = nullptr;

// A small construction: free points A, B, C, the segment AB, its midpoint
// M, the circle about A through C; B and the circle hidden.
geomsim::World& example_page() {
  // The page is static because the dialogs prepared with it are shown later, from Run. It is built
  // on the first call; a later call returns the same page with whatever was changed on it.
  static geomsim::World w;
  static bool made = false;
  if (made) return w;
  made = true;
  geomsim::reset_to_blank_page(w, 800, 600);
  // Appends in call order, so parents stand before the objects built on them. main relies on that
  // order by index: after the five objects of a blank page come A at 5, B at 6, C at 7, AB at 8, M
  // at 9 and the circle at 10. An object added in between shifts these.
  auto add = [](geomsim::Base_Transfer* o, const char* name, geomsim::BASE_Transfer_LIST parents) {
    o->name = name;
    o->parents = std::move(parents);
    w.object_list.push_back(o);
    return o;
  };
  auto* a = add(new geomsim::Dot(w, {0, 0}), "点A", {});
  auto* b = add(new geomsim::Dot(w, {4, 0}), "点B", {});
  auto* c = add(new geomsim::Dot(w, {0, 3}), "点C", {});
  auto* ab = add(new geomsim::Line(w, {}, geomsim::TYPE_SEGMENT), "线a", {a, b});
  // No update pass is run here, so the derived values are written to agree with the parents: M
  // lies at ((0 + 4) / 2, 0) = (2, 0), and the circle has radius 3, the distance from A to C.
  // Moving A, B or C means changing these too.
  auto* m = add(new geomsim::Dot(w, {2, 0}), "点M", {ab});
  static_cast<geomsim::Dot*>(m)->type = geomsim::DOT_MIDPOINT;
  auto* k = add(new geomsim::Cir(w, {0, 0}, 3, geomsim::TYPE_CIRCLE), "圆b", {a, c});
  b->visible = false;
  k->visible = false;
  w.selected_list = {ab, m, k};
  return w;
}

// The matrix dialogs need the editor they write into; these make them the
// only window, on an editor that stays out of view.
geomsim::Tformularymain* pic_editor = nullptr;
// This and pic_editor must be set before CreateForm makes a form that uses them, because the
// constructors below dereference them. SizeForm needs both, FillForm only the editor.
geomsim::Tformulary_marrangform* pic_fill = nullptr;
// CreateForm supplies nothing but an owner, so this wrapper adds the two references its base asks
// for.
struct SizeForm : geomsim::Tformulary_dimension {
  explicit SizeForm(TComponent* owner) : geomsim::Tformulary_dimension(owner, *pic_editor, *pic_fill) {}
};
struct FillForm : geomsim::Tformulary_marrangform {
  explicit FillForm(TComponent* owner) : geomsim::Tformulary_marrangform(owner, *pic_editor) {}
};

// Writes the texts row by row from row0 on; Cells takes the column first. With row0 = 1 the rows
// {"-1"}, {"6"}, {"1"} land in cells (0,1), (0,2) and (0,3), and row 0 is left alone. The grid is
// not resized, so it must be large enough beforehand.
void fill(TStringGrid* g, std::initializer_list<std::initializer_list<const char*>> rows, int row0 = 0) {
  int r = row0;
  for (auto row : rows) {
    int c = 0;
    for (const char* t : row) g->Cells(c++, r) = t;
    ++r;
  }
}

}  // namespace

// Each branch creates one dialog and brings it to the state wanted by setting fields and calling
// its handlers directly, as no user is there to click. All of this happens before Run, except for
// the steps hung on OnShow or OnActivate, which have to wait for the window.
int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  Application->Initialize();
  // No branch tests for "matrix": it reaches the last else, and so does a misspelt name. The names
  // are compared whole, so "matrixsize" is not taken for "matrix".
  const char* which = argc > 1 ? argv[1] : "matrix";
  if (!std::strcmp(which, "system")) {
    Application->CreateForm(system_form);
    system_form->Edit1->Text = "3";
    // Rows are filled from 1, in step with the right-hand sides in the second grid. The numbers
    // are chosen to come out whole: 1, 2, 3 solves the system, since 2*1 - 3*2 + 3 = -1, 1 + 2 + 3
    // = 6 and 2*2 - 3 = 1.
    fill(system_form->StringGrid1, {{"2", "-3", "1"}, {"1", "1", "1"}, {"0", "2", "-1"}}, 1);
    fill(system_form->StringGrid2, {{"-1"}, {"6"}, {"1"}}, 1);
    system_form->BitBtn2Click(nullptr);
    system_form->BitBtn1Click(nullptr);
  } else if (!std::strcmp(which, "counting")) {
    Application->CreateForm(counting);
    // Each of the three groups of fields is filled before its own button handler is called, so one
    // picture shows all three in use.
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
    // Called before the fields are filled, so that nothing it does to the form can overwrite the
    // example values.
    sequence->RadioButton2Click(nullptr);
    sequence->Edit1->Text = "2";
    sequence->Edit2->Text = "3";
    sequence->Edit3->Text = "8";
    sequence->BitBtn1Click(nullptr);
  } else if (!std::strcmp(which, "scan")) {
    // The world and both curves are static because the form gets their addresses and is still open
    // during Run. The world is declared first, so it is destroyed after the curves made in it.
    static geomsim::World world;
    // x*x-2 and sin(x) meet near x = -1.06 and x = 1.73, both between -2 and 2, so the scan has
    // two crossings to find.
    static geomsim::Standard_Curve f(world, geomsim::CURVE_FUNCTION, "x*x-2", 41, -2, 2, 1, 1);
    static geomsim::Standard_Curve g(world, geomsim::CURVE_FUNCTION, "sin(x)", 41, -2, 2, 1, 1);
    Application->CreateForm(scan);
    scan->prepare_open(world, &f, &g);
    scan->BitBtn1Click(nullptr);
  } else if (!std::strcmp(which, "formula")) {
    Application->CreateForm(formula);
    formula->set_input("1/(x+1)+sqrt(x^2+1)-matrix(2;2;a:b:c:d)");
    // Run here, ahead of Run, so that the clicks and changes below act on a form that has been
    // through its show handler.
    formula->FormShow(nullptr);
    if (argc > 2 && !std::strcmp(argv[2], "example")) {
      // The example area opened, after the n-th root key.
      formula->BitBtn10Click(nullptr);
      formula->key("n次方根")->Click();
    } else if (argc > 3 && !std::strcmp(argv[2], "input")) {
      // "formula input TEXT": the editor with TEXT typeset.
      formula->set_input(argv[3]);
      // Called by hand after set_input, so the typesetting of the new text does not wait for an
      // edit by the user.
      formula->Memo1Change(nullptr);
    } else if (argc > 2 && !std::strcmp(argv[2], "keys")) {
      // The hidden key groups shown: the second keypad over the first and
      // the category bar over the preview.
      formula->Panel2->Visible = false;
      // This replaces the form's own OnShow, so it must call FormShow itself. That call comes
      // first, so the panel settings after it are the last word on what is visible.
      formula->OnShow = [](TObject* s) {
        formula->FormShow(s);
        formula->Panel3->Visible = true;
        formula->Panel1->Top = 236;
        formula->Panel1->BringToFront();
        formula->Panel1->Visible = true;
      };
    } else if (argc > 2) {
      // "formula PANEL": that palette panel open under the window's sin key
      // (the visible keys' own panels under their keys).
      const char* key = !std::strcmp(argv[2], "sec")         ? "正割"
                        : !std::strcmp(argv[2], "chenghao")  ? "乘号"
                        : !std::strcmp(argv[2], "dayu")      ? "大于"
                        : !std::strcmp(argv[2], "teshuzimu") ? "特殊字母"
                                                             : nullptr;
      // Activation closes the palette, so it opens after the window's.
      static const char* palette_key = key;
      // Static, like palette_key, because the handler has no captures and runs from Run, after
      // this block has ended. For "dayu" the handler clicks the key 大于; for a name outside the
      // four, palette_key is null and the panel is opened by its name under the sin key.
      static std::string panel = argv[2];
      formula->OnActivate = [](TObject* s) {
        formula->FormActivate(s);
        if (palette_key) formula->key(palette_key)->Click();
        else formula->open_palette_panel(panel.c_str(), formula->key("sin"));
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
    // Comes before the choice and the two values, so that preparing the form cannot replace them.
    translate->prepare_open(true);
    translate->RadioButton2->Checked = true;
    translate->RadioButton2Click(nullptr);
    translate->Edit3->Text = "2";
    translate->Edit4->Text = "90";
  } else if (!std::strcmp(which, "curves")) {
    Application->CreateForm(curves);
    // Set as a field before Run, so the kind is in place when the window is shown.
    curves->curve_kind = 5;
    curves->Edit4->Text = "2*cos(3*p)";
  } else if (!std::strcmp(which, "clock")) {
    Application->CreateForm(clock_form);
    clock_form->prepare_open(10, 20);
  } else if (!std::strcmp(which, "sampling")) {
    Application->CreateForm(sampling);
    sampling->Memo1->Lines->SetText("是c1关于中心点O旋转生成的二次曲线");
  } else if (!std::strcmp(which, "matrixsize")) {
    // Made with new, not CreateForm: as in the VCL, the first form from CreateForm becomes the
    // main window, and that has to be the size dialog. The editor comes first because the fill
    // form takes a reference to it.
    pic_editor = new geomsim::Tformularymain(nullptr);
    pic_fill = new geomsim::Tformulary_marrangform(nullptr, *pic_editor);
    SizeForm* size = nullptr;
    Application->CreateForm(size);
    // Only the second word "determinant" gives true; another word or none gives false.
    size->set_request(argc > 2 && !std::strcmp(argv[2], "determinant"));
    size->Edit1->Text = "3";
    size->Edit2->Text = "3";
  } else if (!std::strcmp(which, "matrixfill")) {
    pic_editor = new geomsim::Tformularymain(nullptr);
    FillForm* fill_form = nullptr;
    Application->CreateForm(fill_form);
    // The grid gets its shape before fill, which does not resize it. The 2 and 3 match the two
    // rows of three texts below.
    fill_form->shape_grid(2, 3);
    fill(fill_form->StringGrid1, {{"1", "2", "3"}, {"a", "b", "c"}});
  } else if (!std::strcmp(which, "output")) {
    static geomsim::Tformulary_outshezhiform* output = nullptr;
    Application->CreateForm(output);
  } else if (!std::strcmp(which, "label")) {
    Application->CreateForm(label_form);
    label_form->Edit3->Text = "AB";
  } else if (!std::strcmp(which, "trace")) {
    Application->CreateForm(trace_form);
  } else if (!std::strcmp(which, "plot")) {
    Application->CreateForm(plot_form);
    // The text of the second argument does not matter, only that there is one. The handler is
    // called after both buttons are set, so it sees the final choice.
    if (argc > 2) {
      plot_form->RadioButton4->Checked = true;
      plot_form->RadioButton2->Checked = true;
      plot_form->RadioButton4Click(nullptr);
    }
  } else if (!std::strcmp(which, "about")) {
    Application->CreateForm(about);
  } else if (!std::strcmp(which, "hidden")) {
    Application->CreateForm(hidden);
    // The example page has B and the circle invisible, so there is something hidden to show.
    hidden->prepare_open(example_page());
  } else if (!std::strcmp(which, "steps")) {
    Application->CreateForm(steps);
    steps->prepare_open(example_page());
  } else if (!std::strcmp(which, "selection")) {
    Application->CreateForm(selection);
    // The page arrives with AB, M and the circle selected; the circle is also hidden, so the
    // picture covers a selected object that is not visible.
    selection->open(example_page());
  } else if (!std::strcmp(which, "pages")) {
    geomsim::World& w = example_page();
    // Each added page is a list with its name as the single line, and moving it hands ownership to
    // the page list. The edit field then gets 第4页, the next name in the row.
    for (const char* n : {"第2页", "第3页"}) {
      auto page = std::make_unique<TStringList>();
      page->Add(n);
      w.page_list.pages.push_back(std::move(page));
    }
    Application->CreateForm(pages);
    // Static so that it outlives this block, as the form stays open during Run.
    static TStringList blank;
    blank.Add("");
    pages->prepare_open(w, blank);
    pages->Edit1->Text = "第4页";
  } else if (!std::strcmp(which, "iteration")) {
    geomsim::World& w = example_page();
    // Entries 5 and 6 are A and B. The starts must be set before collect_derived_objects, which
    // works from them, and both steps come before prepare_open, which is handed only the world.
    w.iteration_starts = {w.object_list[5], w.object_list[6]};
    geomsim::collect_derived_objects(w, w.iteration_starts);
    Application->CreateForm(iteration);
    iteration->prepare_open(w);
    // There are two starts, so the picks go in pairs: A for A and M for B, then the button. The
    // pick after it begins another pair and is left without its partner.
    iteration->point_picked("点A");
    iteration->point_picked("点M");
    iteration->BitBtn1Click(nullptr);
    iteration->point_picked("点M");
  } else if (!std::strcmp(which, "object")) {
    geomsim::World& w = example_page();
    // example_page sets names but no texts, so every object gets its name as text before the form
    // is prepared.
    for (geomsim::Base_Transfer* o : w.object_list) o->text = o->name;
    // Replaces the three objects example_page had selected, so the form is prepared for one
    // object. Index 9 follows five blank-page objects and A, B, C and AB.
    w.selected_list = {w.object_list[9]};  // the midpoint M
    Application->CreateForm(object_form);
    object_form->prepare_open(w);
  } else if (!std::strcmp(which, "picture")) {
    Application->CreateForm(picture_form);
    picture_form->Edit5->Text = "title.bmp";
    // The bitmap needs its size before it is painted. The picture is drawn in memory; title.bmp is
    // just text for the field, and no such file is opened here.
    picture_form->Image1->Picture->Bitmap->SetSize(200, 150);
    geomsim::paint_title_picture(picture_form->Image1->Picture->Bitmap);
  } else if (!std::strcmp(which, "custombutton")) {
    // A local pointer is enough: the Application keeps the form until DestroyForms, and nothing
    // after this block uses f.
    geomsim::TForm16* f = nullptr;
    Application->CreateForm(f);
    f->Edit1->Text = "显示图形";
  } else if (!std::strcmp(which, "linkbutton")) {
    geomsim::TConnectForm* f = nullptr;
    Application->CreateForm(f);
    geomsim::ButtonRequest q;
    q.existing = true;
    q.style = 1;
    q.target = "第二页";
    q.caption = "跳至:第二页";
    // The target in the request is the second of the page names passed beside it, so the two must
    // be changed together.
    f->prepare_open(q, {"第一页", "第二页"});
  } else if (!std::strcmp(which, "movebutton")) {
    geomsim::TDotMoveForm* f = nullptr;
    Application->CreateForm(f);
    // Fields not set here keep the defaults of ButtonRequest, so the dialog is prepared from a
    // caption and a speed alone.
    geomsim::ButtonRequest q;
    q.caption = "移动: 点A->点B";
    q.speed = 50;
    f->prepare_open(q);
  } else if (!std::strcmp(which, "animationbutton")) {
    geomsim::TDongHuanForm* f = nullptr;
    Application->CreateForm(f);
    geomsim::ButtonRequest q;
    q.caption = "动画:点A 沿着 圆c";
    q.speed = 30;
    q.style = 3;
    f->prepare_open(q);
  } else if (!std::strcmp(which, "freemove")) {
    geomsim::TForm20* f = nullptr;
    Application->CreateForm(f);
    f->Edit4->Text = "自由移动 点A";
  } else if (!std::strcmp(which, "variables")) {
    // Static because attach connects it to a form that stays open during Run. It is reset to a
    // blank page before the form sees it.
    static geomsim::World vw;
    geomsim::reset_to_blank_page(vw, 800, 600);
    geomsim::TForm6* f = nullptr;
    Application->CreateForm(f);
    f->attach(vw);
    f->Edit3->Text = "边长";
    f->Edit4->Text = "x+1";
    f->BitBtn1Click(nullptr);
  } else if (!std::strcmp(which, "textlabel")) {
    geomsim::TTextForm* f = nullptr;
    Application->CreateForm(f);
    f->Memo1->Text = "三角形ABC中，∠A=60°";
  } else if (!std::strcmp(which, "background")) {
    geomsim::TForm24* f = nullptr;
    Application->CreateForm(f);
  } else if (!std::strcmp(which, "feedback")) {
    geomsim::TForm25* f = nullptr;
    Application->CreateForm(f);
    f->load(argc > 2 ? argv[2] : "feedback.ini");
  } else if (!std::strcmp(which, "constants")) {
    Application->CreateForm(constants);
    // True only for the second word "theorems", so plain "constants" passes false.
    constants->prepare_open(argc > 2 && !std::strcmp(argv[2], "theorems"));
  } else if (!std::strcmp(which, "plugins")) {
    // The chooser on the example plug-ins beside the program, the first chosen.
    static TStringList chosen;
    geomsim::TZtcjForm* f = nullptr;
    Application->CreateForm(f);
    // ExtractFilePath keeps the closing separator, so the folder name can be joined on directly: a
    // program in /a/b/ gives /a/b/Image Plug-in.
    f->prepare_open(ExtractFilePath(Application->ExeName) + "Image Plug-in", chosen);
    // f is captured by value because the handler runs after this local variable is gone. FormShow
    // is called first, since this handler takes its place and the choice must be made on the list
    // as it stands after showing.
    f->OnShow = [f](TObject*) {
      f->FormShow(nullptr);
      // The index of the last entry; for an empty list it is -1, which in the VCL means no
      // selection.
      f->FileListBox1->ItemIndex = f->FileListBox1->Items->Count() - 1;
      f->FileListBox1Click(nullptr);
    };
  } else {
    Application->CreateForm(matrix);
    // Rows start at 0 here, unlike the grids of the equation dialog. The determinant is 1*(4*5 -
    // 1*1) - 2*(3*5 - 1*0) = 19 - 30 = -11, not zero, so this matrix also has an inverse.
    fill(matrix->StringGrid1, {{"1", "2", "0"}, {"3", "4", "1"}, {"0", "1", "5"}});
    matrix->RadioButton4Click(nullptr);
    matrix->BitBtn1Click(nullptr);
  }
  Application->Run();
  // The forms go while the static worlds, curves and lists they were given still exist, as those
  // are destroyed only after main returns.
  Application->DestroyForms();
  return 0;
}
