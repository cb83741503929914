// Zip archives as a packed experiment carries them: unpacking into a scratch
// folder never writes outside it, and what it writes are regular files and
// folders only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/zip/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const std::string root = fuzz_support::scratch_file("zip");
  const std::string out = root + "/inside/out";
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(root + "/inside", ec);
  const zip::UnpackResult r =
      zip::unpack_bytes(fuzz_support::bytes_of(data, size), out, {.max_entries = 64, .max_bytes = 1 << 20});
  std::uint64_t bytes = 0;
  for (auto& e : fs::recursive_directory_iterator(root)) {
    const std::string p = e.path().string();
    if (p.compare(0, out.size(), out) != 0 && p != root + "/inside")
      fuzz_support::broken("wrote outside the folder", p);
    if (e.is_symlink()) fuzz_support::broken("made a link", p);
    if (!e.is_directory() && !e.is_regular_file()) fuzz_support::broken("made a special file", p);
    if (e.is_regular_file()) bytes += e.file_size();
  }
  if (bytes > (1u << 20)) fuzz_support::broken("unpacked past the byte limit");
  if (r.ok && r.bytes != bytes) fuzz_support::broken("bytes counted and written differ");
  fs::remove_all(root, ec);
  return 0;
}
