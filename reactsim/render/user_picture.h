#pragma once
// The picture file a user chose for a picture object.
#include <memory>
#include <string>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"
#include "reactsim/model/world.h"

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

// A packed player carries a copy of each picture its experiment's picture
// objects use, under this name in its archive: "pictures/" and a hash of the
// path as the document stores it, ".bmp" or ".jpg" by its kind. Empty for a
// path of no picture kind.
std::string packed_picture_entry(const AnsiString& path);
// The file a picture object of `w` reads for the path its document stores:
// in the player, the copy unpacked into the player's own folder when it
// carries one (the teacher's file may be on another machine, or moved);
// otherwise the path itself.
AnsiString user_picture_path(const World& w, const AnsiString& path);

}  // namespace reactsim
