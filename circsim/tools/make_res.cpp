// Makes the laboratory's data files: the short-circuit warning picture, the
// about box's picture, the bell's sound, the apparatus pictures of the "obj"
// folder, the tool bar's glyphs ("glyphs") and the help page ("Electrical
// Help"). Run as
//   circsim_make_res <res folder>
// Its output is committed in circsim/res/.
#include <cstdio>
#include <filesystem>
#include <string>

#include "circsim/tools/res_drawing.h"

void title_picture(const std::string& dir);  // title_picture.cpp

int main(int argc, char** argv) {
  using namespace res;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <res folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const std::string obj = dir + "/obj";
  warning_picture(dir);
  title_picture(dir);
  bell(obj + "/Bells.wav");
  coil(obj + "/xianquan0.obj", false);
  coil(obj + "/xianquan1.obj", true);
  magnet(obj + "/citie0.obj", true);
  magnet(obj + "/citie1.obj", false);
  field(obj + "/qiege0.obj", true);
  field(obj + "/qiege1.obj", false);
  rod(obj + "/jinshugan.obj");
  pole(obj + "/djct_n.obj", true);
  pole(obj + "/djct_s.obj", false);
  part_pictures(obj);
  std::filesystem::create_directories(dir + "/glyphs");
  tool_bar_glyphs(dir + "/glyphs");
  std::filesystem::create_directories(dir + "/Electrical Help");
  help_page(dir + "/Electrical Help");
  return 0;
}
