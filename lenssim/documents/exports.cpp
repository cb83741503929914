#include "lenssim/documents/exports.h"

#include <cstring>
#include <exception>
#include <string_view>

#include "common/io/canvas_print.h"
#include "common/io/packed_program.h"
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
    // Why, as a failed save says it: the folder, the name, the disk.
    message = Translate(52, "不能生成EXE") + "\n" + target + "\n" + WriteFailureText(target);
    return false;
  }
  // The copy starts as the stub does, and stays its owner's to replace.
  CopyFileMode(stub, target);
  return true;
}

bool ReadAppendedDocument(World& w, TCanvas* canvas, const AnsiString& path, AnsiString* damage) {
  // The trailer: the document's start and "VQMEXE"; only a document it
  // names is read, never the whole program. A program with the trailer
  // carries a lesson: when that cannot be read, the pupil is told so rather
  // than shown an empty bench.
  bool named = false;
  const auto locate = [&named](std::string_view trailer, std::uint64_t size, const common::PayloadPeek& peek,
                               common::PayloadPlace& place) {
    if (size < std::uint64_t(EMPTY_DOCUMENT_SIZE) || std::memcmp(trailer.data() + 4, "VQMEXE\0\0\0\0", 10) != 0)
      return false;
    named = true;
    std::int32_t start = 0;
    std::memcpy(&start, trailer.data(), 4);
    if (start < 0 || std::uint64_t(start) > size - EMPTY_DOCUMENT_SIZE) return false;
    std::string head;
    if (!peek(std::uint64_t(start), 120, head)) return false;
    OpticsFileHeader header;
    std::memcpy(&header.TotalSize, head.data() + 4, 4);
    std::memcpy(header.Program.data(), head.data() + 58, 62);
    if (!IsCurrentDocument(header) || std::uint64_t(header.TotalSize) != size) return false;
    place = {std::uint64_t(start), size - std::uint64_t(start)};
    return true;
  };
  AnsiString error;
  const auto refuse = [&] {
    if (named && damage) *damage = Translate(9, "文件格已经损,不能打开.") + DamagePlace(error);
    return false;
  };
  try {
    std::string document;
    if (!common::read_appended_payload(path, 14, locate, document)) return refuse();
    TMemoryStream s;
    s.WriteBuffer(document.data(), int(document.size()));
    s.SetPosition(0);
    if (!LoadDocument(w, canvas, s, error)) return refuse();
  } catch (const std::exception&) { return refuse(); }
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
  } catch (const std::exception&) {
    message = "不能保存图片: " + path + "\n" + WriteFailureText(path);
    return false;
  }
  return true;
}

TRect PrintRectangle(int page_width, int page_height, int image_width, int image_height) {
  const TRect r = common::print_rect(page_width - 200, page_height - 200, image_width, image_height);
  return Rect(100, 100, r.Right + 100, r.Bottom + 100);
}

}  // namespace lenssim
