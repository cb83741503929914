/*
 * Writes a program file and verifies it by reading it back, and extracts data appended to such a
 * file. Extraction works from the end: the trailer is loaded, the caller's locator interprets it,
 * peeking at other ranges if it needs to, and the range it names is checked against the file size
 * before it is loaded.
 */
#include "common/io/packed_program.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/streams.h"

namespace common {

bool write_packed_program(const AnsiString& target, std::string_view bytes, AnsiString* error) {
  try {
    WriteFileAtomically(target, bytes);
  } catch (const std::exception&) {
    if (error) *error = AnsiString("不能写入文件：") + target;
    return false;
  }
  namespace fs = std::filesystem;
  // With an error_code the call reports failure through ec instead of throwing, which matters
  // because it stands outside both try blocks.
  std::error_code ec;
  fs::permissions(MapPath(target), fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::add, ec);
  if (ec) {
    DeleteFile(target);
    if (error) *error = AnsiString("不能把文件设为可执行：") + target;
    return false;
  }
  try {
    if (ReadFileBytes(target) == bytes) return true;
  } catch (const std::exception&) {
    // Reported below: what was written cannot be read back.
  }
  DeleteFile(target);
  if (error) *error = AnsiString("文件没有完整写入：") + target;
  return false;
}

namespace {

bool read_at(TFileStream& f, std::uint64_t offset, std::uint64_t length, std::string& out) {
  // Read takes its count as an int, so a longer range is read in pieces of 1 GiB, which fit one.
  constexpr std::uint64_t CHUNK = 1u << 30;
  out.assign(std::size_t(length), '\0');
  f.SetPosition(std::int64_t(offset));
  for (std::uint64_t done = 0; done < length;) {
    const int n = int(std::min(CHUNK, length - done));
    if (f.Read(out.data() + done, n) != n) return false;
    done += std::uint64_t(n);
  }
  return true;
}

}  // namespace

bool read_appended_payload(const AnsiString& path, std::size_t trailer_size, const PayloadLocator& locate,
                           std::string& payload) {
  try {
    TFileStream f(path, fmOpenRead);
    const std::int64_t size = f.Size();
    if (size < 0 || std::uint64_t(size) < trailer_size) return false;
    const std::uint64_t file_size = std::uint64_t(size);
    std::string trailer;
    if (!read_at(f, file_size - trailer_size, trailer_size, trailer)) return false;
    PayloadPlace place;
    // The peek borrows the local file stream, so a locator may call it only while it runs and must
    // not keep it.
    const PayloadPeek peek = [&f, file_size](std::uint64_t offset, std::size_t length, std::string& out) {
      return offset <= file_size && length <= file_size - offset && read_at(f, offset, length, out);
    };
    if (!locate(trailer, file_size, peek, place)) return false;
    // Compared by subtraction because offset + length could wrap around. In a file of 100 bytes,
    // offset 90 leaves room for a length of 10 at most.
    if (place.offset > file_size || place.length > file_size - place.offset) return false;
    return read_at(f, place.offset, place.length, payload);
  } catch (const std::exception&) { return false; }
}

}  // namespace common
