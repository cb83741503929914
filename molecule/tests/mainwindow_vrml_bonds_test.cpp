// 生成VRML文件 of a benzene ring in the ball-and-stick style: every bond,
// the ones straight up and down the view included, is turned about an axis
// a VRML viewer can use.
#include <cmath>
#include <sstream>

#include "molecule/tests/window_fixture.h"
#include "platform/testing/commands.h"

namespace molecule::test {
namespace {

TEST(MainWindowVrml, EveryBondOfTheRingTurnsAboutARealAxis) {
  ProgramCopy folder("vrml-bonds");
  auto w = main_window();
  seam::MouseClick(w->SpeedButton6, 5, 5);  // 苯环
  seam::MouseClick(w->View, 200, 150);
  ASSERT_EQ(molecules(*w), 1);
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("benzene.wrl"));
  seam::ChooseMenuItem(menu(*w, "VRML1"));
  std::istringstream text(bytes_of(folder.on_disk("benzene.wrl")));
  int rotations = 0, vertical = 0;
  for (std::string line; std::getline(text, line);) {
    if (line.rfind("rotation ", 0) != 0) continue;
    ++rotations;
    std::istringstream r(line.substr(9));
    double x = 0, y = 0, z = 0, angle = 0;
    ASSERT_TRUE(r >> x >> y >> z >> angle) << line;
    EXPECT_GT(std::sqrt(x * x + y * y + z * z), 1e-3) << line;
    vertical += std::fabs(angle) < 1e-6 || std::fabs(angle - M_PI) < 1e-6;
  }
  EXPECT_GE(rotations, 12);  // six ring bonds, six C-H bonds
  EXPECT_GE(vertical, 2);    // the ring's top and bottom hydrogens at least
}

}  // namespace
}  // namespace molecule::test
