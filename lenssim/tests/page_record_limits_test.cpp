// Lessons written elsewhere, byte by byte, whose page record holds a ray
// width at or past its limits: a width the drawing can show opens as it is;
// one no pen can draw (the rays would vanish from the bench) is refused as a
// damaged document and the open scene stays.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "lenssim/documents/optics_document.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace lenssim {
namespace {

using PageRecordLimits = LensWindowTest;

template <typename T>
void put(std::string& s, T v) {
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void put_field(std::string& s, const std::string& text, std::size_t width) {
  std::string f = text;
  f.resize(width, '\0');
  s += f;
}

// An empty lesson of 242 bytes: header, page record, start offset, trailer.
std::string lesson_with_ray_width(std::int32_t width) {
  std::string d;
  put(d, 6.0f);
  put(d, std::int32_t(242));
  put_field(d, "vqm", 20);
  put_field(d, "2008-9-1 8:00:00", 30);
  put_field(d, "\xce\xef\xc0\xed\xb9\xe2\xd1\xa7\xc8\xed\xbc\xfe", 62);  // 物理光学软件 in GBK
  put(d, 1.0f);
  put(d, std::uint8_t(0));
  put(d, width);
  put(d, std::int32_t(0));
  d += std::string("\x01\x01\x00", 3);
  put(d, std::int32_t(255));
  put(d, std::int32_t(0xCACACA));
  put(d, std::int32_t(255));
  put(d, std::int32_t(0));
  d += std::string(76, '\0');
  put(d, std::int32_t(0));
  d += std::string("VQMEXE\0\0\0\0", 10);
  return d;
}

TEST_F(PageRecordLimits, ARayWidthNoPenCanDrawIsADamagedLesson) {
  const AnsiString folder = TempFolder() + "lenssim_ray_width\\";
  ForceDirectories(folder);
  const struct {
    std::int32_t width;
    bool opens;
  } cases[] = {{0, true}, {3, true}, {100, true}, {101, false}, {-1, false}, {2147483647, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    new_page();
    place_mirror(100, 100, 300, 140);
    const std::string content = DocumentContent(*f->world);
    boxes.Clear();
    const AnsiString path = folder + "光线 " + IntToStr(c.width) + ".exo";
    WriteFileAtomically(path, lesson_with_ray_width(c.width));
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(f->FileOpen);
    EXPECT_EQ(questions(), 1);
    if (c.opens) {
      EXPECT_EQ(messages(), std::vector<AnsiString>{});
      EXPECT_EQ(f->world->Page.RayWidth, c.width);
      EXPECT_EQ(f->world->Page.FileName, path);
      EXPECT_EQ(scene_count(), 0);
    } else {
      EXPECT_EQ(messages(), std::vector<AnsiString>{"文件格已经损,不能打开."});
      EXPECT_EQ(scene_count(), 2);
      EXPECT_EQ(DocumentContent(*f->world), content);
    }
    DeleteFile(path);
  }
}

}  // namespace
}  // namespace lenssim
