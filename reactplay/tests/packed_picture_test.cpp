// A player packed through the laboratory's menu carries the pictures of its
// picture objects: it shows them when the teacher's files are gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "reactplay/mainwindow/player_form.h"
#include "reactplay/tests/player_fixture.h"
#include "reactsim/tests/halves_picture.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactplay {
namespace {

namespace fs = std::filesystem;

// The laboratory's main window over its built program folder, where the
// player's stub and archives lie.
class PackedPicture : public reactsim::test::MainWindowTest {
protected:
  // The folder is set before the base set-up and reset after the base tear-down, so it holds all
  // the while the base fixture is up.
  void SetUp() override {
    SetProgramFolder(AnsiString(REACTSIM_PROGRAM_DIR));
    MainWindowTest::SetUp();
  }
  // The player window goes first; deleting it is harmless when no test made one, as the pointer is
  // then null.
  void TearDown() override {
    delete player;
    player = nullptr;
    MainWindowTest::TearDown();
    SetProgramFolder(AnsiString());
  }
  AnsiString write_halves(const std::string& name, bool as_jpeg) {
    const AnsiString path(dir.native(name));
    reactsim::test::write_halves_picture(path, as_jpeg);
    return path;
  }
  // The player's bench pixel (0x00BBGGRR).
  std::uint32_t player_at(int x, int y) const {
    // The mask drops the top byte, so that only the three colour bytes are compared.
    return static_cast<std::uint32_t>(player->Image1->Picture->Bitmap->Canvas->Pixel(x, y)) & 0xffffff;
  }

  // Destroyed after TearDown, so the packed file and the pictures outlast the player window.
  PlayerDir dir;
  TForm1* player = nullptr;
};

// Each pass places a picture on the laboratory's bench, packs the bench, removes the picture file
// and opens the packed player. The pixels 15 to the left and right of the object's centre must
// then show the red and the blue half.
TEST_F(PackedPicture, ThePackedPlayerShowsAPictureObjectWhoseFileHasGone) {
  struct Case {
    const char* file;
    bool jpeg;
  };
  for (const Case c : {Case{"halves.bmp", false}, Case{"halves.jpg", true}}) {
    SCOPED_TRACE(c.file);
    {
      // The second pass starts with the first one's object still on the bench; without a new bench
      // the count of 1 below would not hold.
      seam::MessageBoxResponder boxes;
      boxes.Answer(IDNO);
      seam::ChooseMenuItem(f->menu_named("Menu_new"));
    }
    const AnsiString picture = write_halves(c.file, c.jpeg);
    // Kept outside the inner blocks because it must catch the packing message and later any
    // message of the player's start.
    seam::MessageBoxResponder boxes;
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(picture);
      seam::MouseClick(part_button("图片对象"), 5, 5);
      click(300, 250);
    }
    ASSERT_EQ(w->rq_count, 1);
    ASSERT_EQ(w->rq[0].type, 318);
    const std::string packed = dir.native(std::string("lesson_") + c.file + ".exe");
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(AnsiString(packed));
      seam::ChooseMenuItem(f->menu_named("N27"));
    }
    ASSERT_GE(boxes.Count(), 1);
    ASSERT_EQ(boxes.Last().text, AnsiString("编译成功"));
    // Removed before the player is opened, so the picture it shows can only come out of the packed
    // file.
    fs::remove(picture.str());

    // Null on the first pass; on the second this closes the BMP pass's player before its successor
    // opens.
    delete player;
    boxes.Clear();
    player = new TForm1(nullptr, AnsiString(packed));
    player->Show();
    for (int i = 0; i < 10; ++i) seam::ProcessEvents();
    EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();
    const reactsim::World& pw = *player->world;
    ASSERT_EQ(pw.rq_count, 1);
    const int x = pw.rq[0].x, y = pw.rq[0].y;
    EXPECT_TRUE(reactsim::test::reddish(player_at(x - 15, y))) << std::hex << player_at(x - 15, y);
    EXPECT_TRUE(reactsim::test::bluish(player_at(x + 15, y))) << std::hex << player_at(x + 15, y);
  }
}

}  // namespace
}  // namespace reactplay
