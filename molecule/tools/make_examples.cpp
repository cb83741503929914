// Writes the example documents of molecule/res/3d example and the seed
// corpus of the document reader's fuzz harness, built with our own builders.
// Usage: molecule_make_examples <res folder> <fuzz corpus folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "molecule/commands/commands.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/engine/builders.h"
#include "molecule/engine/templates.h"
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
// every text of the program.
void write_help(const fs::path& res) {
  static const char* const rows[][2] = {
      {"新建甲烷分子 (CH4)", "点击按钮，再在窗口中点击，放置一个甲烷分子。"},
      {"苯环", "点击按钮，再在窗口中点击，放置一个苯环；选中一个氢原子时，在该处连接苯基。"},
      {"选取", "进入选取状态 (空格键)。点击氢原子的一端，再点击连接按钮，在该处连接基团。"},
      {"连接甲基、烯基、炔基、羟基、醛基、氨基、硝基、磺酸基、氰基",
       "在选中的氢原子处连接该基团。=CH2 和 ≡CH 让选中的碳原子与新碳原子成双键或叁键：甲烷接 =CH2 得到乙烯。"},
      {"X", "打开卤素面板，连接氟、氯、溴或碘原子。"},
      {"删除", "删除选中的碳原子及其上的氢原子。"},
      {"放大、缩小", "放大或缩小模型 (A、S 键，或鼠标滚轮)。"},
      {"绕X、绕Y、绕Z", "让模型绕该轴不停旋转；拖动鼠标也可以转动模型，方向键每次转动一步。"},
      {"模型 (球棍、比例、字符、框架)", "在工具栏的列表或模型菜单中选择模型的画法。"},
      {"分子拖动、特殊旋转", "选取状态下拖动一个分子，或绕选中的键转动分子的一部分。"},
      {"模型库", "打开模型库中最多四个已有的结构。"},
      {"加成 (编辑菜单)",
       "选取状态下点击一个双键、叁键或碳氧双键，再选择 H-H、H-Cl、H-Br、Cl-Cl、Br-Br 或 H-OH，试剂加到该键的两端。"},
      {"消去 (编辑菜单)", "点击一个碳碳单键或双键，选择 H-H、H-X 或 H-OH：两端各去掉一个原子，键升高一级。"},
      {"断裂", "点击一个单键，把它断开；两部分仍属于同一个分子。"},
      {"羟基脱氢", "点击碳原子与羟基之间的键：去掉两个氢原子，得到碳氧双键 (醇变成醛或酮)。"},
      {"计算分子式", "F9 键：在状态栏显示每个分子的分子式，卤素原子写作 X。"},
      {"撤消、重做", "F3、F4 键：退回或重做最近的修改；撤消后文档仍算作已修改，关闭时会询问是否保存。"},
      {"环境设置", "背景色、环境光、照射光和各种原子、键的颜色。"},
      {"另存为图片、打印、生成VRML文件、编译成可执行文件",
       "把模型保存为图片或 VRML 文件，打印，或编译成单独的演示程序。"},
  };
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"gbk\">\n"
      "<title>三维分子模型 帮助</title>\n</head>\n<body>\n<h1>三维分子模型 帮助</h1>\n"
      "<p>用模板和基团按钮搭建有机分子，从各个方向观察它们的立体结构。</p>\n<table border=\"1\">\n"
      "<tr><th>命令</th><th>用法</th></tr>\n";
  for (const auto& r : rows) html += std::string("<tr><td>") + r[0] + "</td><td>" + r[1] + "</td></tr>\n";
  html += "</table>\n</body>\n</html>\n";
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
