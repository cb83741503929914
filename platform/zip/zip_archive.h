#pragma once
// Zip archives on zlib's minizip: unpacking an archive (a file or bytes in
// memory) into a folder, writing one from named entries, and the private
// per-process folders archives are unpacked into. Paths are native (UTF-8,
// '/'-separated).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zip {

struct UnpackLimits {
  std::size_t max_entries = 10000;
  std::uint64_t max_bytes = 512ull << 20;  // all entries unpacked together
};

struct UnpackResult {
  bool ok = false;
  std::string error;  // why the archive was refused (for logs and tests)
  std::size_t files = 0;
  std::uint64_t bytes = 0;
};

// The folder-relative path an entry name stands for: "\\" and "/" both
// separate, "." parts and empty parts drop. False (the archive is refused)
// for an empty name, an absolute name, a drive letter or any ":", a ".."
// part or a NUL byte. A name ending in a separator is a folder (the result
// keeps no trailing '/'; *is_folder tells).
bool entry_path(std::string_view name, std::string& relative, bool* is_folder = nullptr);

// Unpacks every entry into `folder` (created when missing), recreating the
// entries' folders and overwriting existing files; each file is written
// beside its name and renamed over it. The archive is read whole first and
// refused, with nothing written, when it is no zip, when an entry name does
// not stay inside the folder (entry_path), when an entry is a link or
// encrypted, or when it has more entries or declares more bytes than the
// limits. An entry whose data turn out damaged (or longer than declared)
// stops the unpacking there and refuses the archive; what was written
// before it stays.
UnpackResult unpack_file(const std::string& archive, const std::string& folder, const UnpackLimits& limits = {});
UnpackResult unpack_bytes(std::string_view archive, const std::string& folder, const UnpackLimits& limits = {});

struct Entry {
  std::string name;  // with '/' separators
  std::string bytes;
  // A Unix file mode stored with the entry (0: none, the default); an
  // S_IFLNK mode makes the entry a link whose bytes are its target.
  std::uint32_t unix_mode = 0;
};

// Writes the entries as a deflated zip: names sorted, one fixed time stamp,
// no attributes beyond unix_mode, so the same entries always give the same bytes. The
// archive is written to a temporary file beside `path` and renamed over it;
// false (and `path` untouched) when that fails.
bool write_archive(const std::string& path, std::vector<Entry> entries);

// A new folder only this process uses, made with mkdtemp under `parent`
// (created when missing) as <prefix>XXXXXX; "" when it cannot be made.
std::string make_private_folder(const std::string& parent, const std::string& prefix);
// Removes a folder and everything in it (links are removed, never followed).
void remove_folder(const std::string& folder);

}  // namespace zip
