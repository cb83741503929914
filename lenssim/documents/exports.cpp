#include "lenssim/documents/exports.h"

#include <cstring>
#include <exception>
#include <string_view>

#include "lenssim/documents/optics_document.h"
#include "platform/lang/translate.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/jpeg.h"

namespace lenssim {

AnsiString StubPath() { return ::ProgramFolder() + "NewEXE\\lenssim.pef"; }

bool WriteExecutable(World& w, const AnsiString& stub, const AnsiString& target, AnsiString& message) {
  if (!FileExists(stub)) {
    message = Translate(50, "不能生成EXE,文件丢失.");
    return false;
  }
  const OpticsFileHeader before = w.Header;
  try {
    TMemoryStream s;
    s.LoadFromFile(stub);
    s.Seek(0, soEnd);
    SaveDocument(w, s);
    WriteFileAtomically(target, std::string_view(static_cast<const char*>(s.Memory()), std::size_t(s.Size())));
  } catch (const std::exception&) {
    w.Header = before;
    message = Translate(52, "不能生成EXE") + "\n" + target;
    return false;
  }
  // The copy starts as the stub does.
  CopyFileMode(stub, target);
  return true;
}

bool ReadAppendedDocument(World& w, TCanvas* canvas, const AnsiString& path) {
  try {
    TMemoryStream s;
    s.LoadFromFile(path);
    const std::int64_t size = s.Size();
    if (size < EMPTY_DOCUMENT_SIZE) return false;
    const char* bytes = static_cast<const char*>(s.Memory());
    if (std::memcmp(bytes + size - 10, "VQMEXE\0\0\0\0", 10) != 0) return false;
    std::int32_t start = 0;
    std::memcpy(&start, bytes + size - 14, 4);
    if (start < 0 || start > size - EMPTY_DOCUMENT_SIZE) return false;
    OpticsFileHeader header;
    std::memcpy(&header.TotalSize, bytes + start + 4, 4);
    std::memcpy(header.Program.data(), bytes + start + 58, 62);
    if (!IsCurrentDocument(header) || header.TotalSize != size) return false;
    s.SetPosition(start);
    AnsiString error;
    if (!LoadDocument(w, canvas, s, error)) return false;
  } catch (const std::exception&) { return false; }
  w.Page.FileName = "";
  w.Page.Saved = true;
  return true;
}

bool SaveDrawingPicture(const TBitmap& picture, const AnsiString& path, AnsiString& message) {
  const AnsiString ext = ExtractFileExt(path).LowerCase();
  try {
    if (ext == ".bmp") {
      picture.SaveToFile(path);
    } else if (ext == ".jpg" || ext == ".jpeg") {
      TJPEGImage jpeg;
      jpeg.Assign(&picture);
      jpeg.SaveToFile(path);
    } else {
      message = "图片只能保存为 bmp 或 jpg 文件: " + path;
      return false;
    }
  } catch (const std::exception& e) {
    message = "不能保存图片: " + path + "\n" + e.what();
    return false;
  }
  return true;
}

TRect PrintRectangle(int page_width, int image_width, int image_height) {
  const long long h = image_width > 0 ? (long long)image_height * (page_width - 200) / image_width : 0;
  return Rect(100, 100, page_width - 100, int(h) + 100);
}

}  // namespace lenssim
