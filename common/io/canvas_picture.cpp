/*
 * Saves a bitmap as a picture file in the format that the name's extension picks. The format is
 * settled before a picture is built, so an unsupported name returns with a message and no file is
 * touched. Later failures arrive as exceptions and become a false return.
 */
#include "common/io/canvas_picture.h"

#include <exception>

#include "platform/lang/translate.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/picture.h"

namespace common {

PictureFormat picture_format_of(const AnsiString& file_name) {
  // Lowercasing first makes "Plot.JPG" yield ".jpg" and so jpeg; a name without an extension
  // matches no case and yields none.
  const AnsiString ext = ExtractFileExt(file_name).LowerCase();
  if (ext == ".bmp") return PictureFormat::bmp;
  if (ext == ".jpg" || ext == ".jpeg") return PictureFormat::jpeg;
  if (ext == ".png") return PictureFormat::png;
  return PictureFormat::none;
}

bool save_canvas_picture(const TBitmap& canvas, const AnsiString& file_name, AnsiString* error) {
  const PictureFormat format = picture_format_of(file_name);
  if (format == PictureFormat::none) {
    if (error)
      *error = Translate(0, "不能保存为这种图片: ") + ExtractFileName(file_name) +
               Translate(0, "。请使用扩展名 .bmp、.jpg 或 .png。");
    return false;
  }
  try {
    TPicture picture;
    picture.Assign(&canvas);
    picture.Bitmap->SetPixelFormat(pf24bit);
    // TPicture writes by the extension: JPEG for ".jpg"/".jpeg", PNG, else BMP.
    picture.SaveToFile(file_name);
    return true;
  } catch (const std::exception&) {
    // The reason in the user's language, not the system's English text.
    if (error) *error = Translate(0, "保存图片失败，不能写入文件: ") + file_name;
    return false;
  }
}

}  // namespace common
