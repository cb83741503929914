// Numbers on a computer whose regional settings write a decimal comma: what
// the pupil types into the property editor and the older documents opened
// from 打开 mean the same as on any other computer.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/objects/media.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/locale.h"

namespace lenssim {
namespace {

using DecimalComma = LensWindowTest;

// A fibre drawn with its tool, its refractive index typed and OK pressed:
// a point is a decimal point everywhere, a comma only where the computer
// writes decimals with one; anything else is refused and said.
TEST_F(DecimalComma, TypedIndicesMeanTheSameUnderEitherSeparator) {
  const struct {
    char separator;
    const char* typed;
    float index;  // 0: refused
  } cases[] = {{',', "1.5", 1.5f}, {',', "1,5", 1.5f}, {',', "1.25e0", 1.25f}, {',', "1,5.2", 0},
               {'.', "1.5", 1.5f}, {'.', "1,5", 0},    {'.', "2e0", 2.0f},     {',', "abc", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.separator) + " " + c.typed);
    DecimalSeparatorScope machine(c.separator);
    new_page();
    boxes.Clear();
    tool("光导纤维")->Click();
    drag(400, 300, 500, 301);
    auto* fibre = dynamic_cast<RayFibre*>(f->world->SceneList.Tail()->Object);
    ASSERT_NE(fibre, nullptr);
    const float before = fibre->Index;
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(g->TypeValue(g->FindRow("折射率"), c.typed));
      f->properties().OkButton()->Click();
      if (c.index == 0) f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    if (c.index == 0) {
      EXPECT_EQ(messages().size(), 1u);
      EXPECT_FLOAT_EQ(fibre->Index, before);
    } else {
      EXPECT_EQ(messages(), std::vector<AnsiString>{});
      EXPECT_FLOAT_EQ(fibre->Index, c.index);
    }
  }
}

std::string seed(const char* name) {
  std::ifstream in(std::filesystem::path(LAB_FUZZ_CORPUS) / "lenssim_legacy" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The converted older document writes its reals with a point; opened with
// 打开 it gives the same scene whatever the computer's separator.
TEST_F(DecimalComma, AnOlderDocumentOpensTheSameUnderEitherSeparator) {
  const std::string path = std::string(TempFolder().c_str()) + "lenssim_legacy_comma.exo";
  {
    std::ofstream out(path, std::ios::binary);
    out << seed("seed_every_kind");
  }
  auto open = [&](char separator) {
    DecimalSeparatorScope machine(separator);
    seam::DialogResponder dialogs;
    boxes.Clear();
    boxes.Answer(IDYES);
    dialogs.FileName(path.c_str());
    seam::ChooseMenuItem(f->FileOpen);
    EXPECT_EQ(messages(), std::vector<AnsiString>{"点光源,物体,白屏,等工具已过时,在此版本中不能用."});
    EXPECT_EQ(scene_count(), 16);
    return DocumentContent(*f->world);
  };
  const std::string with_point = open('.');
  restart("");  // a fresh start of the program on the other computer
  EXPECT_EQ(open(','), with_point);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace lenssim
