#include "reactsim/render/user_picture.h"

#include <exception>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/jpeg.h"

namespace reactsim {

UserPictureKind user_picture_kind(const AnsiString& path) {
  const std::string& s = path.str();
  if (s.empty()) return UserPictureKind::none;
  switch (s.back()) {
    case 'p':
    case 'P': return UserPictureKind::bitmap;
    case 'g':
    case 'G': return UserPictureKind::jpeg;
    default: return UserPictureKind::none;
  }
}

std::shared_ptr<TBitmap> read_user_picture(const AnsiString& path, bool* unreadable) {
  if (unreadable) *unreadable = false;
  const UserPictureKind kind = user_picture_kind(path);
  if (kind == UserPictureKind::none) return nullptr;
  auto b = std::make_shared<TBitmap>();
  try {
    if (!FileExists(path)) throw std::exception();
    if (kind == UserPictureKind::bitmap) {
      b->LoadFromFile(path);
    } else {
      TJPEGImage jpeg;
      jpeg.LoadFromFile(path);
      jpeg.AssignTo(b.get());
    }
  } catch (const std::exception&) {
    if (unreadable) *unreadable = true;
    return nullptr;
  }
  if (b->Empty()) {
    if (unreadable) *unreadable = true;
    return nullptr;
  }
  return b;
}

}  // namespace reactsim
