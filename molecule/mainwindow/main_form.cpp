#include "molecule/mainwindow/main_form.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "molecule/commands/commands.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/documents/library.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/documents/packing.h"
#include "molecule/documents/vrml.h"
#include "molecule/engine/table_utils.h"
#include "molecule/engine/templates.h"
#include "molecule/mainwindow/main_services.h"
#include "molecule/reactions/reaction_commands.h"
#include "molecule/render/renderer.h"
#include "molecule/scene/builders.h"
#include "molecule/scene/manipulation.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace molecule {

char command_line_path[kCommandLineSize] = {};
TForm1* Form1 = nullptr;

bool set_command_line(const char* text) {
  command_line_path[0] = '\0';
  if (!text) return true;
  const std::size_t n = std::strlen(text);
  if (n >= std::size_t(kCommandLineSize)) return false;
  std::memcpy(command_line_path, text, n + 1);
  return true;
}

namespace {

std::string program_folder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

std::string file_bytes(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = bool(in);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

bool open_own_payload() {
  bool ok = false;
  const std::string self = file_bytes("/proc/self/exe", ok);
  std::string document;
  if (!ok || !read_packed_payload(self, document)) return false;
  const auto path = std::filesystem::temp_directory_path() / ("qvrc3d-" + std::to_string(::getpid()) + ".mzd");
  try {
    WriteFileAtomically(path.string().c_str(), document);
  } catch (const std::exception&) { return false; }
  return set_command_line(path.string().c_str());
}

// ---- construction -------------------------------------------------------------

TForm1::TForm1(TComponent* owner) : TForm(owner), services(std::make_unique<MainServices>(*this)) {
  Name = "Form1";
  Caption = Translate(2, "Melkaron——三维分子模型");
  SetBounds(0, 0, 1024, 720);
  KeyPreview = true;
  services->install(*world);

  MainMenu1 = new TMainMenu(this);
  MainMenu1->Name = "MainMenu1";
  BuildMenus();

  ToolBar5 = new TToolBar(this);
  ToolBar5->Name = "ToolBar5";
  ToolBar5->Parent = this;
  ToolBar5->Height = 30;
  BuildToolBar();

  StatusBar1 = new TStatusBar(this);
  StatusBar1->Name = "StatusBar1";
  StatusBar1->Parent = this;
  StatusBar1->Panels->Add()->Width = 300;
  StatusBar1->Panels->Add()->Width = 620;

  View = new TGLView(this);
  View->Name = "View";
  View->Parent = this;
  View->Align = alClient;
  View->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    ViewMouseDown(s, b, sh, x, y);
  };
  View->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { ViewMouseMove(s, sh, x, y); };
  View->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { ViewMouseUp(s, b, sh, x, y); };
  View->OnMouseWheel = [this](TObject* s, TShiftState, int delta, TPoint, bool& handled) {
    if (delta > 0) SpeedButton10Click(s);
    else SpeedButton15Click(s);
    handled = true;
  };

  Timer1 = new TTimer(this);
  Timer1->Interval = 50;
  Timer1->Enabled = false;
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

  // The light of the scene: directional, as the settings dialog starts it.
  scene.light.position[0] = scene.light.position[1] = scene.light.position[2] = 1;
  scene.light.position[3] = 0;
  for (int i = 0; i < 3; ++i) scene.light.diffuse[i] = scene.light.specular[i] = 0.9f;

  // The snapshot folder is this instance's own.
  snapshots = std::make_unique<SnapshotFolder>(
      (std::filesystem::path(program_folder()) / "temp" / std::to_string(::getpid())).string());

  OnShow = [this](TObject* s) { FormShow(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
  OnKeyDown = [this](TObject* s, unsigned short& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  Application->OnIdle = [this](TObject* s, bool& done) { AppIdle(s, done); };
  fit_view();
}

TForm1::~TForm1() {
  Application->OnIdle = nullptr;
  world->ports = default_ports();
}

void TForm1::BuildMenus() {
  TMenuItem* bar = MainMenu1->Items;
  auto item = [](TMenuItem* parent, const char* name, const char* caption, TNotifyEvent click = {},
                 const char* shortcut = nullptr) {
    return NewItem(parent, caption, std::move(click), shortcut ? TextToShortCut(shortcut) : 0, name);
  };
  TMenuItem* file = item(bar, "N1", "文件(&F)");
  item(
      file, "N2", "新建(&N)", [this](TObject* s) { N2Click(s); }, "Ctrl+N");
  item(
      file, "N3", "打开(&O)...", [this](TObject* s) { N3Click(s); }, "Ctrl+O");
  item(
      file, "N4", "保存(&S)", [this](TObject* s) { N4Click(s); }, "Ctrl+S");
  item(file, "N5", "另存为(&A)...", [this](TObject* s) { N5Click(s); });
  item(file, "N6", "-");
  item(
      file, "N20", "显示已有结构(&E)", [this](TObject* s) { N20Click(s); }, "Ctrl+D");
  item(file, "VRML1", "生成VRML文件", [this](TObject* s) { VRML1Click(s); });
  item(file, "N7", "保存图片(&P)...", [this](TObject* s) { SavePictureClick(s); });
  item(file, "C1", "编译成可执行文件(&C)", [this](TObject* s) { C1Click(s); });
  item(file, "N8", "-");
  item(file, "N9", "退出(&X)", [this](TObject*) { Close(); });

  TMenuItem* edit = item(bar, "N10", "编辑(&E)");
  N109 = item(
      edit, "N109", "撤消", [this](TObject* s) { N109Click(s); }, "F3");
  N63 = item(
      edit, "N63", "重做", [this](TObject* s) { N63Click(s); }, "F4");
  item(edit, "N11", "-");
  item(
      edit, "N12", "删除", [this](TObject* s) { SpeedButton20Click(s); }, "Del");
  item(edit, "N111", "分子式", [this](TObject* s) { N111Click(s); });
  TMenuItem* add = item(edit, "N30", "加成");
  static const struct {
    const char* name;
    const char* caption;
    int reagent;
  } additions[] = {{"HH1", "H-H", 1},     {"HCl1", "H-Cl", 2},   {"HBr1", "H-Br", 3},
                   {"ClCl1", "Cl-Cl", 4}, {"BrBr1", "Br-Br", 5}, {"HOH1", "H-OH", 6}};
  for (const auto& a : additions) {
    const int r = a.reagent;
    item(add, a.name, a.caption, [this, r](TObject*) { reaction(r); });
  }
  item(edit, "N32", "断键", [this](TObject*) { reaction(0); });
  item(edit, "N82", "羟基脱氢", [this](TObject*) { elimination(4); });
  TMenuItem* elim = item(edit, "N66", "消去");
  item(elim, "N67", "H-X", [this](TObject*) { elimination(2); });
  item(elim, "N69", "H-OH", [this](TObject*) { elimination(3); });
  item(elim, "HH3", "H-H", [this](TObject*) { elimination(1); });

  TMenuItem* connect = item(bar, "N13", "连接(&C)");
  static const struct {
    const char* name;
    const char* caption;
    uint8_t mode;
  } groups[] = {{"N14", "甲基", 1},   {"N15", "乙烯基", 2}, {"N16", "乙炔基", 3}, {"N17", "羟基", 4},
                {"N18", "醛基", 5},   {"N19", "氨基", 6},   {"N20", "硝基", 7},   {"N21", "苯基", 8},
                {"N22", "磺酸基", 9}, {"N23", "氟", 10},    {"N24", "氯", 11},    {"N25", "溴", 12},
                {"N26", "碘", 13},    {"N27", "氰基", 14}};
  // The halogen items are 连接's F, Cl, Br and I (N23 .. N26); the palette of
  // the tool bar runs the same.
  for (const auto& g : groups) {
    const uint8_t m = g.mode;
    item(connect, g.name, g.caption, [this, m](TObject*) { group_tool(m); });
  }

  TMenuItem* view = item(bar, "N40", "视图(&V)");
  item(view, "N62", "恢复初始状态(&B)", [this](TObject* s) { N62Click(s); });
  item(view, "N41", "绕X旋转", [this](TObject*) { spin(0); });
  item(view, "N42", "绕Y旋转", [this](TObject*) { spin(1); });
  item(view, "N43", "绕Z旋转", [this](TObject*) { spin(2); });
  item(view, "N65", "停止", [this](TObject* s) { N65Click(s); });
  item(view, "N44", "放大", [this](TObject* s) { SpeedButton10Click(s); });
  item(view, "N45", "缩小", [this](TObject* s) { SpeedButton15Click(s); });
  item(view, "N46", "-");
  item(view, "N94", "精度(&J)...", [this](TObject* s) { N94Click(s); });

  TMenuItem* help = item(bar, "N39", "帮助(&H)");
  item(help, "N41", "关于...(&A)", [this](TObject*) { (new TAbout(this))->Present(false); });
}

void TForm1::BuildToolBar() {
  auto button = [this](const char* name, const char* caption, TNotifyEvent click, int width = 40) {
    auto* b = new TSpeedButton(this);
    b->Name = name;
    b->Parent = ToolBar5;
    b->Caption = caption;
    b->Hint = caption;
    b->ShowHint = true;
    b->Flat = true;
    b->OnClick = std::move(click);
    b->SetBounds(0, 0, width, 26);
    return b;
  };
  auto sep = [this] {
    auto* bevel = new TBevel(this);
    bevel->Name = AnsiString("ToolSeparator") + IntToStr(++separators_);
    bevel->Parent = ToolBar5;
    bevel->SetBounds(0, 0, 6, 26);
  };
  button("SpeedButton11", "新建", [this](TObject* s) { N2Click(s); });
  button("SpeedButton12", "打开", [this](TObject* s) { N3Click(s); });
  button("SpeedButton13", "保存", [this](TObject* s) { N4Click(s); });
  sep();
  SpeedButton1 = button("SpeedButton1", "选取", [this](TObject* s) {
    SpeedButton1->Down = !SpeedButton1->Down;
    SpeedButton1Click(s);
  });
  SpeedButton2 = button("SpeedButton2", "甲烷", [this](TObject*) {
    PlaceMethaneArmed = true;
    PlaceBenzeneArmed = false;
  });
  SpeedButton6 = button("SpeedButton6", "苯环", [this](TObject*) {
    PlaceBenzeneArmed = true;
    PlaceMethaneArmed = false;
  });
  BuildManipulationControls();
  sep();
  static const struct {
    const char* name;
    const char* caption;
    uint8_t mode;
  } groups[] = {{"SpeedButton3", "甲基", 1},  {"SpeedButton4", "乙烯基", 2},  {"SpeedButton5", "乙炔基", 3},
                {"SpeedButton7", "羟基", 4},  {"SpeedButton8", "醛基", 5},    {"SpeedButton21", "氨基", 6},
                {"SpeedButton22", "硝基", 7}, {"SpeedButton23", "磺酸基", 9}, {"SpeedButton26", "氰基", 14}};
  for (const auto& g : groups) {
    const uint8_t m = g.mode;
    button(
        g.name, g.caption, [this, m](TObject*) { group_tool(m); }, 42);
  }
  button(
      "SpeedButton24", "卤素",
      [this](TObject*) {
        auto* palette = new TForm6(this, [this](int mode) { group_tool(uint8_t(mode)); });
        palette->Position = poMainFormCenter;
        palette->Show();
      },
      42);
  SpeedButton20 = button("SpeedButton20", "删除", [this](TObject* s) { SpeedButton20Click(s); });
  sep();
  SpeedButton10 = button("SpeedButton10", "放大", [this](TObject* s) { SpeedButton10Click(s); });
  SpeedButton15 = button("SpeedButton15", "缩小", [this](TObject* s) { SpeedButton15Click(s); });
  sep();
  ComboBox1 = new TComboBox(this);
  ComboBox1->Name = "ComboBox1";
  ComboBox1->Parent = ToolBar5;
  ComboBox1->Style = csDropDownList;
  ComboBox1->SetBounds(0, 2, 130, 24);
  for (const char* m : {"球棍模型Ⅰ型", "球棍模型Ⅱ型", "比例模型", "三维字符模型", "平面字符模型", "框架模型"})
    ComboBox1->Items->Add(m);
  ComboBox1->ItemIndex = 0;
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
}

// ---- life cycle -----------------------------------------------------------------

void TForm1::FormShow(TObject*) {
  if (!splash_shown) {
    splash_shown = true;
    // The splash is shown once the main window is up, so that it stands
    // above it.
    if (command_line_path[0] == '\0') {
      auto* greet = new TTimer(this);
      greet->Interval = 1;
      greet->OnTimer = [this, greet](TObject*) {
        greet->Enabled = false;
        (new TAbout(this))->Present(true);
      };
      greet->Enabled = true;
    }
  }
  if (command_line_path[0] == '\0') return;
  DocumentPath = command_line_path;
  command_line_path[0] = '\0';
  ReadDocument(DocumentPath);
}

void TForm1::fit_view() {
  scene.Resize(float(View->Width > 0 ? View->Width : 1), float(View->Height > 0 ? View->Height : 1));
}

void TForm1::FormResize(TObject*) {
  if (Closed) return;
  fit_view();
  RebuildScene();
}

void TForm1::FormCloseQuery(TObject*, bool& can_close) { can_close = confirm_discard(); }

void TForm1::FormClose(TObject*, TCloseAction&) {
  if (Closed) return;
  Closed = true;
  Timer1->Enabled = false;
  scene.ClearLists();
  snapshots->Clear();
}

void TForm1::AppIdle(TObject*, bool& done) {
  done = true;
  if (Closed || !RedrawPending) return;
  RedrawPending = false;
  if (View->ContextProblem() != 0 && !context_reported) {
    // Told once; documents and editing go on without the drawing.
    context_reported = true;
    if (View->ContextProblem() == 1) ShowMessage(":-)~ hrc == NULL");
    ShowMessage("Could not MakeCurrent");
  }
  N109->Enabled = snapshots->CanUndo();
  N63->Enabled = snapshots->CanRedo();
  if (!SelectMode) SpeedButton14->Down = false;
  SpeedButton14->Enabled = SelectMode;
  SpeedButton20->Enabled = !SpeedButton14->Down;
  // A rotation whose axis a new pick cleared ends here: the bar's return to
  // 0 stores the turned positions.
  if (!RotationAxisOn(scene)) ScrollBar1->Position = 0;
  scene.background[0] = settings.BackgroundColor.r;
  scene.background[1] = settings.BackgroundColor.g;
  scene.background[2] = settings.BackgroundColor.b;
  fit_view();
  View->Render([this] { RenderScene(scene); }, [this](TCanvas* c) { DrawLabels(scene, c); });
}

void TForm1::update_caption() {
  AnsiString c = Translate(2, "Melkaron——三维分子模型");
  if (!DocumentPath.IsEmpty()) c = c + " - " + ExtractFileName(DocumentPath);
  Caption = c;
}

// ---- services ---------------------------------------------------------------------

void TForm1::RebuildScene() {
  molecule::RebuildScene(*world, structures, settings, scene);
  StatusBar1->Panels->Items[0]->Text = "";
  RedrawPending = true;
}

void TForm1::StoreScenePositions() {
  molecule::StoreScenePositions(*world, structures, settings, scene);
  RedrawPending = true;
}

void TForm1::SaveSnapshot() {
  std::string problem;
  if (snapshots->Save(document_text(*world, settings, scene, structures), problem)) return;
  // Told once; editing goes on without undo steps.
  if (snapshot_reported) return;
  snapshot_reported = true;
  ShowMessage(AnsiString("The undo step could not be written: ") + problem.c_str());
}

bool TForm1::ReadDocument(const AnsiString& path) {
  bool ok = false;
  const std::string bytes = file_bytes(path.c_str(), ok);
  if (!ok) {
    ShowMessage(Translate(16, "不能打开文件") + "\n" + path);
    return false;
  }
  const ReadOutcome r = read_document(bytes, {world.get(), &settings, &scene, &structures});
  if (!r.taken) {
    ShowMessage(Translate(16, "不能打开文件") + "\n" + path);
    return false;
  }
  if (r.wrong_version) ShowMessage(Translate(17, "版本不对，请用高版本打开"));
  SelectMode = false;
  SpeedButton1->Down = false;
  if (scene.scaleX > 0.1f && scene.scaleX < 5) SpeedButton10->Enabled = SpeedButton15->Enabled = true;
  if (scene.scaleX > 5) SpeedButton10->Enabled = false;
  if (scene.scaleX < 0.1f) SpeedButton15->Enabled = false;
  RebuildScene();
  ChangeCount = 0;
  update_caption();
  return true;
}

bool TForm1::SaveDocument(const AnsiString& path) {
  try {
    WriteFileAtomically(path, document_text(*world, settings, scene, structures));
  } catch (const std::exception& e) {
    ShowMessage(AnsiString(e.what()));
    return false;
  }
  ChangeCount = 0;
  return true;
}

bool TForm1::confirm_discard() {
  if (ChangeCount <= 0) return true;
  const int a = ShowMessageBox("当前文档已经改变，是否保存？", Caption, MB_YESNOCANCEL);
  if (a == IDCANCEL) return false;
  if (a == IDYES) {
    N4Click(nullptr);
    return ChangeCount == 0;
  }
  return true;
}

// ---- the view -----------------------------------------------------------------------

void TForm1::ViewMouseDown(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  RedrawPending = true;
  if (button != mbLeft) return;
  if (!RotationAxisOn(scene)) {
    ShowRotationBar(false);
    Label3->Caption = Translate(10, "0.0°");
    Label3->Visible = false;
  }
  RotateDragActive = !scene.objects.empty() || !scene.bitmapTexts.empty() || !scene.outlineTexts.empty();
  LastMouseX = X, LastMouseY = Y;
  if (SelectMode) {
    PickAndMark(scene, float(X), float(Y));
    BranchDragActive = false;
    const PickResult r = FindPickedAtom(*world, scene, {SpeedButton14->Down, SpeedButtonTurn->Down});
    world->SelectedAtom = r.row;
    world->SelectedMolecule = r.row >= 0 ? r.molecule : -1;
    AtomRowPicked = r.atom_picked;
    AttachArmed = r.terminal;
    if (r.release_turn) SpeedButtonTurn->Down = false;
    if (r.branch_drag) {
      RotateDragActive = false;
      BranchDragActive = true;
      DragMoleculeDigit = r.drag_digit;
    }
    if (r.rotation_started) ShowRotationBar(true);
    return;
  }
  if (PlaceBenzeneArmed || PlaceMethaneArmed) {
    float px = 0, py = 0;
    PixelToPlacement(scene, X, Y, px, py);
    const bool placed = PlaceBenzeneArmed ? PlaceBenzene(*world, px, py) : PlaceMethane(*world, px, py);
    if (!placed) return;  // ten molecules: the button stays armed
    ++ChangeCount;
    PlaceBenzeneArmed = PlaceMethaneArmed = false;
    RebuildScene();
    SaveSnapshot();
  }
}

void TForm1::ViewMouseMove(TObject*, TShiftState, int X, int Y) {
  if (BranchDragActive) DragPickedMolecule(X, Y);
  if (!RotateDragActive) return;
  const float dx = float(X - LastMouseX) * 0.2f, dy = float(Y - LastMouseY) * 0.2f;
  if ((scene.rotX >= 0 && scene.rotX < 90) || (scene.rotX > 270 && scene.rotX < 360)) scene.rotY += dx;
  else scene.rotY -= dx;
  scene.rotX += dy;
  for (float* r : {&scene.rotY, &scene.rotX}) {
    if (*r > 360) *r -= 360;
    if (*r < 0) *r += 360;
  }
  LastMouseX = X, LastMouseY = Y;
  RedrawPending = true;
}

void TForm1::ViewMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  RedrawPending = true;
  RotateDragActive = false;
  // The branch walk of a special rotation used the slots' marks; they are
  // no pick of the user's.
  if (SpeedButtonTurn->Down) ClearPickedSlots();
  if (BranchDragActive) EndMoleculeDrag();
}

void TForm1::FormKeyDown(TObject* s, unsigned short& key, TShiftState) {
  const float step = scene.rotStep;
  const bool upright = (scene.rotX >= 0 && scene.rotX < 90) || (scene.rotX > 270 && scene.rotX < 360);
  switch (key) {
    case 'A': SpeedButton10Click(s); return;
    case 'S': SpeedButton15Click(s); return;
    case VK_SPACE:
      SpeedButton1->Down = !SpeedButton1->Down;
      SpeedButton1Click(s);
      return;
    case VK_UP: scene.rotX -= step; break;
    case VK_DOWN: scene.rotX += step; break;
    case VK_LEFT: scene.rotY += upright ? -step : step; break;
    case VK_RIGHT: scene.rotY += upright ? step : -step; break;
    default: return;
  }
  ++ChangeCount;
  for (float* r : {&scene.rotY, &scene.rotX}) {
    if (*r > 360) *r -= 360;
    if (*r < 0) *r += 360;
  }
  RedrawPending = true;
}

void TForm1::SpeedButton1Click(TObject*) {
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  if (!SelectMode) {
    SelectMode = true;
    SpinX = SpinY = SpinZ = false;
    if (Timer1->Enabled) N65Click(nullptr);
  } else {
    SelectMode = false;
    for (TOGLObject& o : scene.objects) o.selected = 0;
    ClearPickedSlots();
    world->SelectedAtom = world->SelectedMolecule = -1;
    if (ScrollBar1->Visible) {  // leaving picking mode ends a special rotation
      StoreScenePositions();
      HideRotationBar();
    }
  }
  SpeedButton1->Down = SelectMode;
  RedrawPending = true;
}

void TForm1::SpeedButton10Click(TObject*) {
  ++ChangeCount;
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  if (scene.scaleX >= 5) {
    SpeedButton10->Enabled = false;
  } else {
    scene.scaleX += 0.05f, scene.scaleY += 0.05f, scene.scaleZ += 0.05f;
    SpeedButton15->Enabled = true;
  }
  RedrawPending = true;
}

void TForm1::SpeedButton15Click(TObject*) {
  ++ChangeCount;
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  if (scene.scaleX > 0.1f) {
    scene.scaleX -= 0.05f, scene.scaleY -= 0.05f, scene.scaleZ -= 0.05f;
    SpeedButton10->Enabled = true;
  } else {
    SpeedButton15->Enabled = false;
  }
  RedrawPending = true;
}

void TForm1::spin(int axis) {
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  if (!Timer1->Enabled) {
    settings.SpinStartRot[0] = scene.rotX, settings.SpinStartRot[1] = scene.rotY, settings.SpinStartRot[2] = scene.rotZ;
  }
  Timer1->Enabled = true;
  SelectMode = false;
  SpeedButton1->Down = false;
  SpinX = axis == 0, SpinY = axis == 1, SpinZ = axis == 2;
}

void TForm1::N65Click(TObject*) {
  if (!Timer1->Enabled) return;
  Timer1->Enabled = false;
  scene.rotX = settings.SpinStartRot[0], scene.rotY = settings.SpinStartRot[1], scene.rotZ = settings.SpinStartRot[2];
  RedrawPending = true;
}

void TForm1::N62Click(TObject*) {
  scene.rotX = scene.rotY = scene.rotZ = 0;
  scene.scaleX = scene.scaleY = scene.scaleZ = 1;
  SpeedButton1->Down = false;
  SpeedButton14->Down = false;
  SelectMode = false;
  RedrawPending = true;
}

void TForm1::Timer1Timer(TObject*) {
  const bool upright = (scene.rotX >= 0 && scene.rotX < 90) || (scene.rotX > 270 && scene.rotX < 360);
  if (SpinX) scene.rotX -= scene.rotStep;
  if (SpinY) scene.rotY += upright ? -scene.rotStep : scene.rotStep;
  if (SpinZ) scene.rotZ -= scene.rotStep;
  for (float* r : {&scene.rotY, &scene.rotX}) {
    if (*r > 360) *r -= 360;
    if (*r < 0) *r += 360;
  }
  RedrawPending = true;
}

void TForm1::ComboBox1Change(TObject*) {
  static const struct {
    uint8_t style, type, labels3d;
  } styles[] = {{STYLE_BALL_STICK, 1, 0}, {STYLE_BALL_STICK, 0, 0}, {STYLE_SPACE_FILL, 1, 0},
                {STYLE_CHARACTERS, 1, 1}, {STYLE_CHARACTERS, 1, 0}, {STYLE_FRAME, 1, 0}};
  const int i = ComboBox1->ItemIndex;
  if (i < 0 || i >= 6) return;
  settings.ModelStyle = styles[i].style;
  settings.BallStickType = styles[i].type;
  settings.Labels3D = styles[i].labels3d;
  ++ChangeCount;
  RebuildScene();
}

// ---- commands -------------------------------------------------------------------------

void TForm1::N2Click(TObject*) {
  if (!confirm_discard()) return;
  ClearScene(*world, structures, scene);
  settings.RestoreColours();
  DocumentPath = "";
  ChangeCount = 0;
  SelectMode = false;
  SpeedButton1->Down = false;
  RebuildScene();
  update_caption();
}

void TForm1::N3Click(TObject*) {
  if (!confirm_discard()) return;
  auto* d = new TOpenDialog(this);
  d->Filter = "*.mzd|*.mzd";
  d->DefaultExt = "mzd";
  d->InitialDir = (std::filesystem::path(program_folder()) / "res" / "3d example").string().c_str();
  if (d->Execute() && ReadDocument(d->FileName)) {
    DocumentPath = d->FileName;
    update_caption();
  }
  delete d;
}

void TForm1::N4Click(TObject* s) {
  if (!DocumentPath.IsEmpty()) {
    SaveDocument(DocumentPath);
    return;
  }
  N5Click(s);
}

void TForm1::N5Click(TObject*) {
  auto* d = new TSaveDialog(this);
  d->Filter = "*.mzd|*.mzd";
  d->DefaultExt = "mzd";
  if (d->Execute() && SaveDocument(d->FileName)) {
    DocumentPath = d->FileName;
    update_caption();
  }
  delete d;
}

void TForm1::VRML1Click(TObject*) {
  const std::string text = vrml_text(scene, settings, MakerAddress.c_str(), 9);
  auto* d = new TSaveDialog(this);
  d->Filter = "*.wrl|*.wrl";
  d->DefaultExt = "wrl";
  if (d->Execute()) {
    try {
      WriteFileAtomically(d->FileName, text);
    } catch (const std::exception& e) { ShowMessage(AnsiString(e.what())); }
  }
  delete d;
}

void TForm1::SavePictureClick(TObject*) {
  auto* d = new TSaveDialog(this);
  d->Filter = "*.bmp|*.bmp|*.jpg|*.jpg";
  d->DefaultExt = "bmp";
  if (d->Execute()) {
    const AnsiString ext = ExtractFileExt(d->FileName).LowerCase();
    TBitmap frame;
    View->Grab(frame);
    try {
      if (ext == ".bmp") {
        frame.SaveToFile(d->FileName);
      } else if (ext == ".jpg" || ext == ".jpeg") {
        TJPEGImage j;
        j.Assign(&frame);
        j.CompressionQuality = 90;
        j.SaveToFile(d->FileName);
      } else {
        ShowMessage("Pictures are saved as .bmp or .jpg files.");
      }
    } catch (const std::exception& e) { ShowMessage(AnsiString(e.what())); }
  }
  delete d;
}

void TForm1::C1Click(TObject*) {
  auto* d = new TSaveDialog(this);
  d->Title = "编译成可执行文件";
  d->Filter = "(可执行文件 *.exe)|*.exe";
  d->DefaultExt = "exe";
  if (d->Execute()) {
    bool ok = false;
    const std::string stub = file_bytes((std::filesystem::path(program_folder()) / "res" / "data.obj").string(), ok);
    const AnsiString failed = Translate(MSG_PACK_FAILED, "不能正常编译,请检查您的文件系统,目标文件可能是只读属性。");
    if (!ok || stub.empty()) {
      ShowMessage(failed);
    } else {
      try {
        WriteFileAtomically(d->FileName, pack_viewer(stub, document_text(*world, settings, scene, structures)));
        std::error_code ec;
        std::filesystem::permissions(d->FileName.c_str(), std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add, ec);
        ShowMessage(Translate(MSG_PACK_DONE, "编译已经完成。"));
      } catch (const std::exception&) { ShowMessage(failed); }
    }
  }
  delete d;
}

void TForm1::N20Click(TObject*) {
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  world->ConnectMode = 0;
  if (!confirm_discard()) return;
  auto* d = new TOpenDialog(this);
  d->Title = "模型";
  d->Options = d->Options << ofAllowMultiSelect;
  d->InitialDir = (std::filesystem::path(program_folder()) / "res" / "3d model").string().c_str();
  if (d->Execute()) {
    std::vector<std::string> files;
    std::vector<AnsiString> names = d->Files;
    if (names.empty()) names.push_back(d->FileName);
    bool readable = true;
    for (const AnsiString& n : names) {
      bool ok = false;
      files.push_back(file_bytes(n.c_str(), ok));
      readable = readable && ok;
    }
    StructureTable loaded;
    int items = 0;
    std::string problem;
    if (!readable || !load_structures(files, loaded, items, problem)) {
      ShowMessage(LIBRARY_BAD_FILE);
    } else {
      ClearScene(*world, structures, scene);
      structures = std::move(loaded);
      settings.StructureItemCount = items;
      DocumentPath = "";
      ChangeCount = 0;
      RebuildScene();
      update_caption();
    }
  }
  delete d;
}

void TForm1::N94Click(TObject*) {
  auto* d = new TForm9(this);
  float p = settings.Precision;
  if (d->Choose(p)) settings.Precision = p;
  settings.StructurePrecision = settings.Precision - 5;
  delete d;
  RebuildScene();
}

void TForm1::N109Click(TObject*) {
  const std::string path = snapshots->Undo();
  if (!path.empty()) ReadDocument(path.c_str());
}

void TForm1::N63Click(TObject*) {
  const std::string path = snapshots->Redo();
  if (!path.empty()) ReadDocument(path.c_str());
}

void TForm1::group_tool(uint8_t mode) {
  std::string selected;
  for (const TOGLObject& o : scene.objects)
    if (o.selected) {
      selected = o.Name();
      break;
    }
  GroupToolClick(*world, mode, selected);
  RedrawPending = true;
}

void TForm1::SpeedButton20Click(TObject*) {
  molecule::SpeedButton20Click(*world);
  RedrawPending = true;
}

void TForm1::N111Click(TObject*) { molecule::N111Click(*world); }

// The reaction commands count the change and take the undo snapshot
// themselves, through the window's ports.
void TForm1::reaction(int reagent) {
  if (reagent == 0) N32Click(*world);
  else AdditionCommand(*world, std::uint8_t(reagent));
  RedrawPending = true;
}

void TForm1::elimination(int code) {
  EliminationCommand(*world, std::uint8_t(code));
  RedrawPending = true;
}

}  // namespace molecule
