/*
 * Decides from a path's last letter how a picture file is read, loads it into a bitmap, and finds
 * the copy a packed player carries. The kind test comes first in both reading and naming, so a
 * path of no picture kind never reaches the disk there. The archive name depends on the path's
 * bytes alone, which lets the player work it out again without an index.
 */
#include "reactsim/render/user_picture.h"

#include <cstdint>
#include <cstdio>
#include <exception>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/jpeg.h"

namespace reactsim {

UserPictureKind user_picture_kind(const AnsiString& path) {
  const std::string& s = path.str();
  if (s.empty()) return UserPictureKind::none;
  // Only the last letter counts, so "photo.png" is taken for a JPEG.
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
    // A missing file takes the same exit as a failed load.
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
  // A load that raises nothing but yields no pixels also counts as unreadable.
  if (b->Empty()) {
    if (unreadable) *unreadable = true;
    return nullptr;
  }
  return b;
}

std::string packed_picture_entry(const AnsiString& path) {
  const UserPictureKind kind = user_picture_kind(path);
  if (kind == UserPictureKind::none) return std::string();
  // FNV-1a over the path's bytes: the same name at packing and in the
  // player, whatever folders and characters the path holds.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : path.str()) {
    // Without the cast, a signed char above 127 would extend its sign into the upper bits and
    // change the hash between platforms.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  char name[40];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
  return std::string("pictures/") + name + (kind == UserPictureKind::bitmap ? ".bmp" : ".jpg");
}

AnsiString user_picture_path(const World& w, const AnsiString& path) {
  if (!w.run_config.player) return path;
  const std::string entry = packed_picture_entry(path);
  if (entry.empty()) return path;
  const AnsiString packed = w.program_folder + "/" + AnsiString(entry.c_str());
  return FileExists(packed) ? packed : path;
}

}  // namespace reactsim
