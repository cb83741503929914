// Picture objects placed from the parts box with a picture file the user
// chooses: what the bench shows of them, and what it shows again when the
// experiment is reopened.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "reactsim/tests/bench_picture_fixture.h"
#include "reactsim/tests/halves_picture.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

class RenderPictureObject : public BenchPictureTest {
protected:
  void SetUp() override {
    BenchPictureTest::SetUp();
    folder = fs::temp_directory_path() / ("reactsim_picture_object_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    BenchPictureTest::TearDown();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  AnsiString write(const std::string& name, bool as_jpeg) {
    const AnsiString path((folder / name).string().c_str());
    write_halves_picture(path, as_jpeg);
    return path;
  }
  // Places a picture object at (x, y) with `path` chosen in the open dialog.
  void place(const AnsiString& path, int x, int y) {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    make(318, 0, x, y);
  }
  fs::path folder;
};

// The open dialog offers bitmaps and JPEG images; the letter a path ends in
// says how it is read, in either case.
TEST_F(RenderPictureObject, ABitmapOrAJpegImageIsShownAtItsPlaceAndAgainWhenTheExperimentIsReopened) {
  struct Case {
    const char* file;
    bool jpeg;
  };
  int saved = 0;
  for (const Case c :
       {Case{"halves.bmp", false}, Case{"halves.jpg", true}, Case{"PHOTO.JPG", true}, Case{"halves.jpeg", true}}) {
    SCOPED_TRACE(c.file);
    {
      seam::MessageBoxResponder boxes;
      boxes.Answer(IDNO);
      seam::ChooseMenuItem(f->menu_named("Menu_new"));
    }
    ASSERT_EQ(w->rq_count, 0);
    const AnsiString picture = write(c.file, c.jpeg);
    seam::MessageBoxResponder boxes;
    place(picture, 300, 250);
    ASSERT_EQ(w->rq_count, 1);
    EXPECT_EQ(boxes.Count(), 0);
    const RONGQI& r = w->rq[0];
    EXPECT_EQ(r.type, 318);
    EXPECT_EQ(r.mouth_x1, 40);
    EXPECT_EQ(r.mouth_y1, 30);
    click(700, 600);  // nothing selected: no frame over the picture
    // Its picture centred on the click: red left of the middle, blue right.
    EXPECT_TRUE(reddish(at(300 - 15, 250))) << std::hex << at(300 - 15, 250);
    EXPECT_TRUE(bluish(at(300 + 15, 250))) << std::hex << at(300 + 15, 250);
    EXPECT_EQ(at(300 - 25, 250), 0xffffffu);
    EXPECT_EQ(at(300 + 25, 250), 0xffffffu);

    const AnsiString doc((folder / ("bench" + std::to_string(++saved) + ".cem")).string().c_str());
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(doc);
      seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
    }
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    ASSERT_EQ(w->rq_count, 0);
    EXPECT_EQ(at(300 - 15, 250), 0xffffffu);
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(doc);
      seam::ChooseMenuItem(f->menu_named("Menu_open"));
    }
    ASSERT_EQ(w->rq_count, 1);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(reddish(at(300 - 15, 250))) << std::hex << at(300 - 15, 250);
    EXPECT_TRUE(bluish(at(300 + 15, 250))) << std::hex << at(300 + 15, 250);
  }
}

// A path that ends in neither letter is no picture: nothing is placed and
// the user is told which file could not be read.
TEST_F(RenderPictureObject, APathOfNoPictureKindPlacesNothingAndSaysSo) {
  const AnsiString gif = write("halves.gif", false);  // bitmap bytes under another name
  seam::MessageBoxResponder boxes;
  place(gif, 300, 250);
  EXPECT_EQ(w->rq_count, 0);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("halves.gif"), std::string::npos);
  EXPECT_EQ(at(300 - 15, 250), 0xffffffu);
}

}  // namespace
}  // namespace reactsim::test
