// Writes the example documents of molecule/res/3d example and the seed
// corpus of the document reader's fuzz harness, built with our own builders.
// Usage: molecule_make_examples <res folder> <fuzz corpus folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "molecule/commands/commands.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/engine/builders.h"
#include "molecule/engine/templates.h"
#include "molecule/reactions/reaction_commands.h"
#include "molecule/scene/builders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "platform/vcl/graphics.h"

namespace fs = std::filesystem;
using namespace molecule;

namespace {

void write(const fs::path& p, const std::string& bytes) {
  const AnsiString path = Utf8ToGbk(p.string());
  ForceDirectories(ExtractFilePath(path));
  WriteFileAtomically(path, bytes);
}

std::string text_of(const World& w, const StructureTable& t = {}) {
  ViewSettings v;
  TSence s;
  return document_text(w, v, s, t);
}

// The window state of a click on a hydrogen end in picking mode.
class PickedEnd : public MainWindowPort {
public:
  bool AttachArmed() const override { return true; }
  bool AtomRowPicked() const override { return false; }
  bool SelectMode() const override { return true; }
};

// Attaches ConnectMode `mode` at the first hydrogen of a row of molecule m.
void attach_first_h(World& w, int m, uint8_t mode, int row = 0) {
  Atom& a = w.Molecules[m].Rows[row];
  for (BondSlot& s : a.Slots)
    if (s.Kind == KIND_H) {
      s.Picked = 1;
      break;
    }
  w.SelectedMolecule = m;
  w.SelectedAtom = row;
  w.ConnectMode = mode;
  static PickedEnd window;
  MainWindowPort* const was = w.ports.window;
  w.ports.window = &window;
  AttachGroup(w);
  w.ports.window = was;
}

// The program's own ball-and-stick scene, as the reaction commands see it
// through the main window.
class BuiltScene : public ScenePort {
public:
  explicit BuiltScene(World& w) : w_(w) {}
  int ObjectCount() const override { return int(s_.objects.size()); }
  const char* ObjectName(int i) const override { return s_.objects[std::size_t(i)].name; }
  int ObjectKind(int i) const override { return s_.objects[std::size_t(i)].kind; }
  bool ObjectSelected(int i) const override { return s_.objects[std::size_t(i)].selected != 0; }
  void SetObjectSelected(int i, bool v) override { s_.objects[std::size_t(i)].selected = v; }
  ScenePoint ObjectPoint(int i, int k) const override {
    const float* p = s_.objects[std::size_t(i)].points[k];
    return {p[0], p[1], p[2]};
  }
  void SetObjectPoint(int i, int k, ScenePoint p) override {
    float* q = s_.objects[std::size_t(i)].points[k];
    q[0] = p.x, q[1] = p.y, q[2] = p.z;
  }
  std::vector<std::string> ObjectNames() const override {
    std::vector<std::string> out;
    for (const TOGLObject& o : s_.objects) out.push_back(o.Name());
    return out;
  }
  void ClearSelection() override {
    for (TOGLObject& o : s_.objects) o.selected = 0;
  }
  void FreeObjects() override { s_.ClearLists(); }
  void BuildScene() override { molecule::BuildScene(w_, v_, s_); }
  void RebuildScene() override { molecule::RebuildScene(w_, t_, v_, s_); }
  void StoreScenePositions() override { molecule::StoreScenePositions(w_, t_, v_, s_); }
  // Selects the objects of the bond, as a click on it does.
  bool SelectBond(const std::string& bond) {
    bool found = false;
    for (TOGLObject& o : s_.objects)
      if (o.kind == OBJ_CYLINDER && o.Name() == bond) o.selected = 1, found = true;
    return found;
  }

private:
  World& w_;
  ViewSettings v_;
  StructureTable t_;
  TSence s_;
};

// Acetone as the lesson makes it: propan-2-ol (methane, -CH3 twice, -OH on
// the same carbon), then 羟基脱氢 on the bond of the carbon to its oxygen.
bool acetone(World& w) {
  PlaceMethane(w, 0, 0);
  attach_first_h(w, 0, 1);
  attach_first_h(w, 0, 1);
  attach_first_h(w, 0, 4);
  const Molecule& m = w.Molecules[0];
  std::string bond;
  for (const BondSlot& s : m.Rows[0].Slots)
    if (s.NeighbourName[0] == 'O') bond.assign(s.BondName, strnlen(s.BondName, NAME_BYTES));
  BuiltScene scene(w);
  const Ports was = w.ports;
  w.ports.scene = &scene;
  scene.RebuildScene();
  scene.StoreScenePositions();
  const bool picked = scene.SelectBond(bond);
  if (picked) EliminationCommand(w, 4);
  w.ports = was;
  w.SelectedAtom = w.SelectedMolecule = -1;
  return picked;
}

// The model library ("3d model"): ready-made structures of the lessons, in
// the library's own units (0.4 A; written as lengths / 4 of the scene's).
struct LibAtom {
  const char* element;
  double x, y, z;  // A
};
struct Element {
  const char* symbol;
  double fill, ball;  // radii, A
  float r, g, b;
};
const Element kElements[] = {
    {"C", 1.7, 0.45, 0.25f, 0.21f, 0.15f}, {"H", 1.2, 0.3, 0.27f, 0.87f, 0.68f}, {"O", 1.52, 0.4, 1, 0.2f, 0.2f},
    {"N", 1.55, 0.4, 0.2f, 0.2f, 1},       {"Na", 1.02, 0.3, 0.6f, 0.3f, 0.9f},  {"Cl", 1.81, 0.4, 0.1f, 0.9f, 0.1f},
};
const Element& element(const char* symbol) {
  for (const Element& e : kElements)
    if (std::string(e.symbol) == symbol) return e;
  return kElements[0];
}

// Bonds between every two atoms nearer than `bond` A.
std::string library_text(const char* name, const std::vector<LibAtom>& atoms, double bond, float r, float g, float b) {
  std::vector<std::pair<int, int>> bonds;
  for (std::size_t i = 0; i < atoms.size(); ++i)
    for (std::size_t j = i + 1; j < atoms.size(); ++j) {
      const double d = std::hypot(atoms[i].x - atoms[j].x, atoms[i].y - atoms[j].y, atoms[i].z - atoms[j].z);
      if (d < bond) bonds.emplace_back(int(i), int(j));
    }
  auto num = [](double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.4g", std::fabs(v) < 5e-5 ? 0.0 : v);
    return std::string(t);
  };
  // Library units: a scene unit is 0.1 A and the reader multiplies by 4.
  auto lib = [&](double angstrom) { return num(angstrom * 10 / 4); };
  std::string out = "2107\r\n" + std::string(name) + "\r\n" + std::to_string(atoms.size()) + "\r\n" +
                    std::to_string(bonds.size()) + "\r\n" + num(r) + "\r\n" + num(g) + "\r\n" + num(b) + "\r\n";
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const Element& e = element(atoms[i].element);
    out += std::string(e.symbol) + "(" + std::to_string(i + 1) + ")\r\n";
    for (const std::string& v :
         {lib(e.fill), lib(e.ball), num(e.r), num(e.g), num(e.b), lib(atoms[i].x), lib(atoms[i].y), lib(atoms[i].z)})
      out += v + "\r\n";
  }
  int k = 0;
  for (const auto& [i, j] : bonds) {
    out += "b" + std::to_string(++k) + "\r\n";
    for (const LibAtom* a : {&atoms[std::size_t(i)], &atoms[std::size_t(j)]})
      out += lib(a->x) + "\r\n" + lib(a->y) + "\r\n" + lib(a->z) + "\r\n";
  }
  return out;
}

void write_library(const fs::path& res) {
  const fs::path folder = res / "3d model";
  // Carbon dioxide: linear, C=O 1.16 A. The formula (F9) lists the elements
  // in the order of the file, so the carbon comes first: CO2, not O2C.
  write(folder / GbkToUtf8("二氧化碳.txt"),
        library_text("二氧化碳", {{"C", 0, 0, 0}, {"O", -1.16, 0, 0}, {"O", 1.16, 0, 0}}, 1.3, 0.08f, 0.57f, 0.82f));
  // Ammonia: N-H 1.01 A, H-N-H 106.7 degrees (a pyramid).
  {
    std::vector<LibAtom> a{{"N", 0, 0, 0}};
    const double hnh = 106.7 * 3.14159265358979 / 180, c = std::cos(hnh);
    // Each N-H at the angle t from the pyramid's axis: cos(HNH) = 1 - 1.5 sin^2(t).
    const double sin2 = (1 - c) / 1.5, t = std::asin(std::sqrt(sin2));
    for (int i = 0; i < 3; ++i) {
      const double phi = 2 * 3.14159265358979 * i / 3;
      a.push_back({"H", 1.01 * std::sin(t) * std::cos(phi), -1.01 * std::cos(t), 1.01 * std::sin(t) * std::sin(phi)});
    }
    write(folder / GbkToUtf8("氨.txt"), library_text("氨", a, 1.2, 0.55f, 0.73f, 0.15f));
  }
  // Sodium chloride: a cube of 3 x 3 x 3 ions, Na-Cl 2.82 A.
  {
    std::vector<LibAtom> a;
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j)
        for (int k = -1; k <= 1; ++k) a.push_back({(i + j + k + 3) % 2 ? "Na" : "Cl", 2.82 * i, 2.82 * j, 2.82 * k});
    write(folder / GbkToUtf8("氯化钠晶体.txt"), library_text("氯化钠晶体", a, 3.0, 0.6f, 0.6f, 0.6f));
  }
  // Diamond: the atoms of one cubic cell (a = 3.567 A), C-C 1.545 A.
  {
    std::vector<LibAtom> a;
    const double s = 3.567;
    const double base[4][3] = {{0, 0, 0}, {0, 0.5, 0.5}, {0.5, 0, 0.5}, {0.5, 0.5, 0}};
    for (int i = 0; i <= 1; ++i)
      for (int j = 0; j <= 1; ++j)
        for (int k = 0; k <= 1; ++k)
          for (const auto& p : base)
            for (double off : {0.0, 0.25}) {
              const double x = p[0] + off + i, y = p[1] + off + j, z = p[2] + off + k;
              if (x > 1.001 || y > 1.001 || z > 1.001) continue;
              bool seen = false;
              for (const LibAtom& q : a)
                seen = seen || std::hypot(q.x - (x - 0.5) * s, q.y - (y - 0.5) * s, q.z - (z - 0.5) * s) < 0.01;
              if (!seen) a.push_back({"C", (x - 0.5) * s, (y - 0.5) * s, (z - 0.5) * s});
            }
    write(folder / GbkToUtf8("金刚石.txt"), library_text("金刚石", a, 1.7, 0.55f, 0.73f, 0.15f));
  }
  // Graphite: two layers of rings, C-C 1.42 A, 3.35 A apart, the second
  // shifted by one bond (no bonds between the layers).
  {
    std::vector<LibAtom> a;
    const double d = 1.42, s3 = std::sqrt(3.0);
    for (int layer = 0; layer < 2; ++layer)
      for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j)
          for (int b = 0; b < 2; ++b) {
            const double x = d * s3 * (i + 0.5 * j), z = d * 1.5 * j + b * d + layer * d;
            if (std::hypot(x, z - d / 2) > 4.3) continue;
            a.push_back({"C", x, (layer - 0.5) * 3.35, z});
          }
    write(folder / GbkToUtf8("石墨.txt"), library_text("石墨", a, 1.5, 0.55f, 0.73f, 0.15f));
  }
}

// The preview of the colours dialog ("myres/chem.bmp", 97 x 81): a small
// ball-and-stick molecule on black, which the dialog draws transparent.
void write_preview(const fs::path& res) {
  TBitmap b(97, 81);
  TCanvas* c = b.Canvas;
  c->Brush->Color = clBlack;
  c->FillRect(Rect(0, 0, 97, 81));
  const int cx = 48, cy = 42;
  const int ends[4][2] = {{48, 10}, {18, 58}, {78, 58}, {60, 70}};
  c->Pen->Color = TColor(0x26BB8C);
  c->Pen->Width = 3;
  for (const auto& e : ends) {
    c->MoveTo(cx, cy);
    c->LineTo(e[0], e[1]);
  }
  c->Pen->Width = 1;
  c->Pen->Color = TColor(0x808080);
  c->Brush->Color = TColor(0xADDE45);
  for (const auto& e : ends) c->Ellipse(e[0] - 8, e[1] - 8, e[0] + 8, e[1] + 8);
  c->Brush->Color = TColor(0x3C5A6E);
  c->Ellipse(cx - 13, cy - 13, cx + 13, cy + 13);
  fs::create_directories(res / "myres");
  b.SaveToFile((res / "myres" / "chem.bmp").string().c_str());
}

// The help page the help command opens ("3d help/index.htm"), in GBK as
// every text of the program: every command of the menus and the tool bar,
// menu by menu.
void write_help(const fs::path& res) {
  struct Section {
    const char* heading;
    std::vector<std::pair<const char*, const char*>> rows;
  };
  const Section sections[] = {
      {"文件菜单",
       {
           {"新建", "Ctrl+N：清空窗口，开始一个新的文档；文档有未保存的修改时先询问是否保存。"},
           {"打开",
            "Ctrl+O：打开一个三维分子模型文件 (*.mzd)。程序自带的例子在程序文件夹的 res/3d example 中："
            "methane (甲烷)、ethane (乙烷)、benzene (苯)、乙烯、乙炔、乙醇、乙醛、丙酮、溴乙烷、甲苯。"},
           {"保存、另存为", "Ctrl+S：把分子、视角、颜色和光照保存到当前文件；没有文件名或选“另存为”时先选择文件名。"},
           {"另存为图片", "Ctrl+B：把窗口中的模型保存为 BMP 或 JPG 图片。"},
           {"编译成可执行文件",
            "把当前文档连同显示程序保存为一个单独的程序文件；在没有装本软件的电脑上运行它，就能看到这个模型。"},
           {"生成VRML文件", "把模型保存为 VRML (*.wrl) 文件，可以在网页或其他三维软件中查看。"},
           {"打印设置、打印", "选择打印机；Ctrl+P：打印窗口中的模型。"},
           {"退出", "Ctrl+Q：关闭程序；文档有未保存的修改时先询问是否保存。"},
       }},
      {"编辑菜单和工具栏",
       {
           {"撤消、重做", "F3、F4 键：退回或重做最近的修改；撤消后文档仍算作已修改，关闭时会询问是否保存。"},
           {"环境设置", "Ctrl+E：背景色、环境光、照射光和各种原子、键的颜色。"},
           {"字体", "Ctrl+F：选择字符模型中原子符号的字体。"},
           {"放大、缩小", "放大或缩小模型 (A、S 键，或鼠标滚轮)。"},
           {"恢复初始状态", "Ctrl+H：模型回到最初的方向和大小。"},
           {"水平旋转、竖直旋转 (工具栏的绕Y、绕X、绕Z)",
            "让模型绕该轴不停旋转；点击“选取”或右键菜单“旋转”中的“停止”让它停下。拖动鼠标也可以转动模型，方向键每次转动"
            "一步。"},
           {"显示已有结构 (工具栏的模型库)",
            "Ctrl+D：从模型库打开最多四个已有的结构 "
            "(water 即水、二氧化碳、氨、氯化钠晶体、石墨、金刚石)：双击一个结构，或者按住 Ctrl 选中几个后点击“确定”。"
            "窗口中原有的分子会被清除，模板栏隐藏；点击“新建”回来搭建分子。"},
           {"甲烷分子 (模板栏的 CH4)", "点击按钮，再在窗口中点击，放置一个甲烷分子；按错了按钮时按 Esc 键取消。"},
           {"苯环", "点击按钮，再在窗口中点击，放置一个苯环；选中一个氢原子时，在该处连接苯基。"},
           {"选取", "进入选取状态 (空格键)。点击氢原子的一端，再点击连接按钮，在该处连接基团。"},
           {"连接 (单键、双键、叁键、羟基、醛基、氰基、氨基、硝基、磺酸基)",
            "在选中的氢原子处连接该基团，模板栏的按钮也一样：-CH3 连接甲基，=CH2 和 ≡CH "
            "让选中的碳原子与新碳原子成双键或叁键 (甲烷接 =CH2 得到乙烯)。"},
           {"卤素原子 (模板栏的 X)", "连接氟、氯、溴或碘原子；X 按钮打开卤素面板。"},
           {"删除碳原子 (工具栏的删除)", "Del 键：删除选中的碳原子及其上的氢原子。"},
           {"分子拖动、特殊旋转 (工具栏的拖动、旋转)", "选取状态下拖动一个分子，或绕选中的键转动分子的一部分。"},
           {"断裂",
            "选取状态下点击一个单键，再选“断裂”：键断开，两端各补上一个氢原子；两部分仍属于同一个分子。"
            "这一命令和下面的加成、羟基脱氢、消去遇到不合适的键时，分子保持不变。"},
           {"加成",
            "选取状态下点击一个双键、叁键或碳氧双键，再选择 H-H、H-Cl、H-Br、Cl-Cl、Br-Br 或 "
            "H-OH，试剂加到该键的两端。"},
           {"羟基脱氢",
            "选取状态下点击碳原子与羟基之间的键，再选“羟基脱氢”：去掉两个氢原子，得到碳氧双键 (醇变成醛或酮)。"},
           {"消去",
            "选取状态下点击一个碳碳单键或双键，再在“消去”中选择 H-H、H-X 或 H-OH：两端各去掉一个原子，键升高一级。"},
           {"计算分子式", "F9 键：在状态栏显示每个分子的分子式，卤素原子写作 X。"},
       }},
      {"查看菜单和模型菜单",
       {
           {"显示工具栏、显示模板", "显示或隐藏窗口上方的工具栏和左边的模板栏。"},
           {"精度设置", "选择球和键画得多精细：越精细越圆滑，但画得越慢。"},
           {"球棍模型 (Ⅰ型、Ⅱ型)、比例模型、框架模型", "在模型菜单或工具栏的列表中选择模型的画法。"},
           {"符号模型 (三维字符、平面字符、线宽)", "用元素符号表示原子，可选立体或平面的字符和线的粗细。"},
       }},
      {"帮助菜单",
       {
           {"帮助", "打开本页。"},
           {"关于", "显示程序的名称。"},
       }},
  };
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"gbk\">\n"
      "<title>三维分子模型 帮助</title>\n</head>\n<body>\n<h1>三维分子模型 帮助</h1>\n"
      "<p>"
      "用模板和基团按钮搭建有机分子，从各个方向观察它们的立体结构。在窗口中单击右键，弹出菜单里有选取、删除、放大、缩小"
      "、旋转、恢复初始状态、模型、连接和环境设置。"
      "</p>\n<p>"
      "第一次使用：点击模板栏的 CH4，再在窗口中点击，放一个甲烷分子；按空格键进入选取状态，点击一个氢原子，再点击 -CH3 "
      "按钮，就得到乙烷。用“文件”菜单的“保存”保存，用“打开”看程序自带的例子。"
      "</p>\n";
  for (const Section& s : sections) {
    html += std::string("<h2>") + s.heading + "</h2>\n<table border=\"1\">\n<tr><th>命令</th><th>用法</th></tr>\n";
    for (const auto& [command, use] : s.rows)
      html += std::string("<tr><td>") + command + "</td><td>" + use + "</td></tr>\n";
    html += "</table>\n";
  }
  html += "</body>\n</html>\n";
  write(res / "3d help" / "index.htm", html);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <res folder> <corpus folder>\n", argv[0]);
    return 2;
  }
  const fs::path res = fs::absolute(argv[1]), corpus = fs::absolute(argv[2]);
  auto w = std::make_unique<World>();
  PlaceMethane(*w, 0, 0);
  write(res / "3d example" / "methane.mzd", text_of(*w));
  write(corpus / "methane.mzd", text_of(*w));
  w = std::make_unique<World>();
  PlaceBenzene(*w, 0, 0);
  write(res / "3d example" / "benzene.mzd", text_of(*w));
  w = std::make_unique<World>();
  PlaceMethane(*w, -30, 0);
  PlaceBenzene(*w, 30, 0);
  write(corpus / "methane_benzene.mzd", text_of(*w));
  w = std::make_unique<World>();
  PlaceMethane(*w, 0, 0);
  attach_first_h(*w, 0, 1);
  write(res / "3d example" / "ethane.mzd", text_of(*w));
  // The molecules of the lessons, built with the window's own builders.
  static const struct {
    const char* file;
    bool benzene;
    std::vector<std::pair<int, uint8_t>> steps;  // row, group
  } lessons[] = {
      {"乙醇.mzd", false, {{0, 1}, {1, 4}}},     // CH3-CH2-OH
      {"乙烯.mzd", false, {{0, 2}}},             // CH2=CH2
      {"乙炔.mzd", false, {{0, 3}}},             // CH≡CH
      {"溴乙烷.mzd", false, {{0, 1}, {1, 12}}},  // CH3-CH2-Br
      {"乙醛.mzd", false, {{0, 5}}},             // CH3-CHO
      {"甲苯.mzd", true, {{0, 1}}},              // C6H5-CH3
  };
  for (const auto& l : lessons) {
    w = std::make_unique<World>();
    if (l.benzene) PlaceBenzene(*w, 0, 0);
    else PlaceMethane(*w, 0, 0);
    for (const auto& [row, group] : l.steps) attach_first_h(*w, 0, group, row);
    write(res / "3d example" / GbkToUtf8(l.file), text_of(*w));
  }
  w = std::make_unique<World>();
  if (!acetone(*w)) {
    std::fprintf(stderr, "acetone: the C-O bond was not found\n");
    return 1;
  }
  write(res / "3d example" / GbkToUtf8("丙酮.mzd"), text_of(*w));
  write_library(res);
  StructureTable t;
  ExistingStructure st;
  st.name = "water";
  st.spheres = {{"O(1)", 13.8f, 3.1f, 0, 0, 0, 1, 0.2f, 0.2f}, {"H(2)", 8, 2, 9.6f, 0, 0, 0.27f, 0.87f, 0.68f}};
  st.bonds = {{"b1", 0, 0, 0, 9.6f, 0, 0, 0.55f, 0.73f, 0.15f, 0.5f}};
  t.structures.push_back(st);
  write(corpus / "structure.mzd", text_of(World{}, t));
  write(corpus / "empty.mzd", text_of(World{}));
  write(corpus / "bad_signature.mzd", "2106\r\n1\r\n");
  std::string lf = text_of(World{});
  std::string only_lf;
  for (char c : lf)
    if (c != '\r') only_lf += c;
  write(corpus / "lf_only.mzd", only_lf);
  write_preview(res);
  write_help(res);
  return 0;
}
