#pragma once
// The picture file a user chose for a picture object.
#include <memory>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"

namespace reactsim {

// How the last character of the path says the file is to be read: "p" or
// "P" (.bmp) as a bitmap, "g" or "G" (.jpg, .jpeg) as a JPEG image; any
// other path is no picture.
enum class UserPictureKind { none, bitmap, jpeg };
UserPictureKind user_picture_kind(const AnsiString& path);

// The picture read from `path` by its kind; null for a path of no picture
// kind, a missing file, or one that does not read (then `unreadable` is set
// when given).
std::shared_ptr<TBitmap> read_user_picture(const AnsiString& path, bool* unreadable = nullptr);

}  // namespace reactsim
