// What a user reads when a file or a picture cannot be used: the platform's
// own messages name the file and say why in Chinese, with no English reason
// of the system or of a picture library appended.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/gif/gif_image.h"
#include "platform/tests/text_tempdir.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/streams.h"

namespace {

// The message with the path, the names of picture formats and a bitmap's
// marker taken out: what is left holds no Latin letter.
bool SaysItInChinese(std::string message, const std::string& path) {
  for (const std::string& name :
       {path, std::string("BMP"), std::string("JPEG"), std::string("GIF"), std::string("“BM”")})
    for (std::size_t at; (at = message.find(name)) != std::string::npos;) message.erase(at, name.size());
  for (const char c : message)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
  return true;
}

TEST(ErrorTexts, FileAndPictureErrorsNameTheFileAndSayWhyInChinese) {
  TempDir dir;
  WriteRaw(dir.native("junk.bmp"), "this is not a picture at all");
  WriteRaw(dir.native("junk.jpg"), "\xFF\xD8\xFF\xE0 this is not a picture at all");
  WriteRaw(dir.native("junk.gif"), "GIF89a this is not a picture at all");
  const struct {
    const char* what;
    std::string path;
    std::function<void(const AnsiString&)> use;
  } cases[] = {
      {"a missing bitmap", dir.native("none.bmp"), [](const AnsiString& p) { TBitmap().LoadFromFile(p); }},
      {"a bitmap that is none", dir.native("junk.bmp"), [](const AnsiString& p) { TBitmap().LoadFromFile(p); }},
      {"a damaged JPEG", dir.native("junk.jpg"), [](const AnsiString& p) { TJPEGImage().LoadFromFile(p); }},
      {"a damaged GIF", dir.native("junk.gif"), [](const AnsiString& p) { TGIFImage().LoadFromFile(p); }},
      {"a stream on a missing file", dir.native("none.exp"), [](const AnsiString& p) { TFileStream(p, fmOpenRead); }},
      {"a document written into a missing folder", dir.native("no/such/doc.exp"),
       [](const AnsiString& p) { WriteFileAtomically(p, "x"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.use(AnsiString(c.path));
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      const std::string message = e.Message();
      EXPECT_NE(message.find(c.path), std::string::npos) << message;
      EXPECT_TRUE(SaysItInChinese(message, c.path)) << message;
    }
  }
}

}  // namespace
