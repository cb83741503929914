/*
 * Remembers a path with a 64-bit hash of the bytes last read or written there, and rehashes the
 * file later to see whether it changed. The bytes themselves are not kept. While the stamp is 0,
 * SavedElsewhere answers false without reading the file.
 */
#include "common/io/document_stamp.h"

#include <exception>
#include <string>

#include "platform/vcl/fileutils.h"

namespace common {

std::uint64_t content_stamp(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h ? h : 1;
}

void DocumentStamp::Took(const AnsiString& path, std::string_view bytes) {
  path_ = path;
  stamp_ = content_stamp(bytes);
}

void DocumentStamp::TookStamp(const AnsiString& path, std::uint64_t stamp) {
  path_ = path;
  stamp_ = stamp;
}

void DocumentStamp::Took(const AnsiString& path) {
  // A failed read clears path and stamp together, so a stamp from an earlier file does not linger.
  try {
    Took(path, ReadFileBytes(path));
  } catch (const std::exception&) { *this = {}; }
}

bool DocumentStamp::SavedElsewhere(const AnsiString& path) const {
  if (stamp_ == 0 || path != path_) return false;
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const std::exception&) { return false; }
  return content_stamp(bytes) != stamp_;
}

}  // namespace common
