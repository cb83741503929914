// Typesets the formula templates' worked examples with the laboratory's own
// formula engine and writes them as the bitmaps of the folder "tubiaolizi"
// the formula editor shows in its example area.
// Usage: geomsim_example_pictures <folder>   (geomsim/res/tubiaolizi/)
#include <cstdio>
#include <string>

#include "geomsim/expr/math_cal.h"
#include "platform/vcl/application.h"
#include "platform/vcl/graphics.h"

namespace {

// A picture's file name and the example it shows, in the editor's notation.
struct Example {
  const char* file;
  const char* text;
};

const Example EXAMPLES[] = {
    {"kaifang.bmp", "ext(8;3)=2"},
    {"cifangyunsuan.bmp", "cub(2;3)=8"},
    {"kaipingfanggen.bmp", "sqrt(16)=4"},
    {"ln.bmp", "ln(1)=0"},
    {"log.bmp", "log(2;8)=3"},
    {"lg.bmp", "lg(100)=2"},
    {"lim.bmp", "lim(x;∞;1/x)=0"},
    {"xiangliang.bmp", "vec(AB)+vec(BC)=vec(AC)"},
    {"qiuhe.bmp", "sum(i=1;n;i)=n*(n+1)/2"},
    {"qiuji.bmp", "prod(i=1;n;i)=n!"},
    {"daoshu2.bmp", "derive(y;x)=2x"},
    {"daoshu1.bmp", "pderive(z;x)=2x"},
    {"danhang.bmp", "f(x)=con(1;x;x>0)"},
    {"juzhen.bmp", "matrix(2;2;1:2:3:4)"},
    {"hanglieshi.bmp", "range(2;2;1:2:3:4)=-2"},
    {"shangxiabiao.bmp", "tab(2;1;x)"},
    {"shangbiao.bmp", "tab(2;;x)"},
    {"xiabiao.bmp", "tab(;1;x)"},
    {"jifen.bmp", "ing1(1:0;x;x)=1/2"},
    {"youtiaojian.bmp", "f(x)=lak(3;con(2;x+1;x>0:x<3):con(2;x-1;x>3:x<5):con(1;sqrt(x);x>6))"},
    {"bingji.bmp", "A∪B={x|x∈A或x∈B}"},
    {"jiaoji.bmp", "A∩B={x|x∈A且x∈B}"},
};

// The editor's typesetting on a white bitmap of the formula's size and a
// margin of 5; false when the engine refuses the text.
bool typeset(const char* text, TBitmap& bitmap) {
  geomsim::MathCal m;
  const AnsiString converted = m.to_function_notation(geomsim::MathCal::remove_spaces(text));
  m.root = m.parse(converted);
  if (!m.root || m.job_failed()) {
    if (m.root) m.free_tree(m.root);
    return false;
  }
  m.link_parents(m.root);
  TCanvas* canvas = bitmap.Canvas;
  canvas->Font->Name = "Times New Roman";
  canvas->Font->Height = 21;
  canvas->Font->Color = clBlack;
  m.bracket_count = 0;
  m.measure_heights(m.root, canvas);
  m.measure_widths(m.root, canvas);
  const int w = m.root->box_width, h = m.root->box_height;
  if (m.job_failed() || w <= 0 || h <= 0) {
    m.free_tree(m.root);
    return false;
  }
  bitmap.SetSize(w + 10, h + 10);
  canvas->Brush->Style = bsSolid;
  canvas->Brush->Color = clWhite;
  canvas->Pen->Color = clWhite;
  canvas->Rectangle(0, 0, w + 10, h + 10);
  canvas->Pen->Color = clBlack;
  canvas->Brush->Style = bsClear;
  m.cursor_x = 5;
  m.cursor_y = h / 2 + 5;
  m.text_color = m.bracket_color = m.condition_color = m.operator_color = m.function_color = m.script_color = clBlack;
  m.draw_tree(m.root, canvas);
  m.free_tree(m.root);
  m.root = nullptr;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  Application->Initialize();
  if (argc < 2) {
    std::fprintf(stderr, "usage: geomsim_example_pictures <folder>\n");
    return 2;
  }
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  int failed = 0;
  for (const Example& e : EXAMPLES) {
    TBitmap bitmap(1, 1);
    bitmap.SetPixelFormat(pf24bit);
    if (!typeset(e.text, bitmap)) {
      std::fprintf(stderr, "%s: the engine refuses its example\n", e.file);
      ++failed;
      continue;
    }
    bitmap.SaveToFile(AnsiString(folder + e.file));
  }
  return failed ? 1 : 0;
}
