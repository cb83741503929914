/*
 * Unpacks zip archives with minizip and writes them with fixed metadata. unpack_file and
 * unpack_bytes differ just in how the archive is opened; both hand it to unpack, which has plan
 * check the whole directory before the disk is touched. It then walks the entries a second time in
 * the same order, with make_folders and write_entry producing them. Failures travel through fail
 * into the UnpackResult. Files are written under a temporary name and renamed once complete, so a
 * half-written one does not appear under its final name.
 */
#include "platform/zip/zip_archive.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unzip.h>
#include <zip.h>

namespace zip {

namespace {

// ---- reading from memory through minizip's I/O hooks -----------------------

struct MemoryStream {
  std::string_view bytes;
  std::uint64_t at = 0;
};

// The file name is ignored: opaque already points to the stream, which the caller owns, so
// mem_close has nothing to free.
voidpf ZCALLBACK mem_open(voidpf opaque, const void*, int) {
  auto* s = static_cast<MemoryStream*>(opaque);
  s->at = 0;
  return s;
}
// Gives what is left when more is asked for: at 90 of 100 bytes, a request for 32 returns 10, and
// the next one returns 0.
uLong ZCALLBACK mem_read(voidpf, voidpf stream, void* buf, uLong size) {
  auto* s = static_cast<MemoryStream*>(stream);
  if (s->at >= s->bytes.size()) return 0;
  const std::uint64_t n = std::min<std::uint64_t>(size, s->bytes.size() - s->at);
  std::memcpy(buf, s->bytes.data() + s->at, n);
  s->at += n;
  return static_cast<uLong>(n);
}
uLong ZCALLBACK mem_write(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T ZCALLBACK mem_tell(voidpf, voidpf stream) { return static_cast<MemoryStream*>(stream)->at; }
long ZCALLBACK mem_seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* s = static_cast<MemoryStream*>(stream);
  std::uint64_t base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = s->at; break;
    case ZLIB_FILEFUNC_SEEK_END: base = s->bytes.size(); break;
    default: return -1;
  }
  // Written as a subtraction so that base + offset cannot wrap. With 100 bytes, base 60 and offset
  // 50, 60 > 50 fails the seek; landing exactly on the end is allowed.
  if (offset > s->bytes.size() || base > s->bytes.size() - offset) return -1;
  s->at = base + offset;
  return 0;
}
int ZCALLBACK mem_close(voidpf, voidpf) { return 0; }
int ZCALLBACK mem_error(voidpf, voidpf) { return 0; }

struct UnzCloser {
  void operator()(void* z) const { unzClose(z); }
};
using Unz = std::unique_ptr<void, UnzCloser>;

// ---- the checks -------------------------------------------------------------

constexpr unsigned kEncryptedFlag = 1u;
constexpr unsigned kMadeByUnix = 3u;

struct Planned {
  std::string relative;
  bool folder = false;
  std::uint64_t size = 0;
};

// Returns false so that a caller can record the reason and leave in one statement.
bool fail(UnpackResult& r, std::string why) {
  r.ok = false;
  r.error = std::move(why);
  return false;
}

// Walks the central directory: every entry's name, kind and declared size.
bool plan(unzFile z, const UnpackLimits& limits, std::vector<Planned>& out, UnpackResult& r) {
  unz_global_info64 gi{};
  if (unzGetGlobalInfo64(z, &gi) != UNZ_OK) return fail(r, "no zip directory");
  if (gi.number_entry > limits.max_entries) return fail(r, "too many entries");
  std::uint64_t total = 0;
  int rc = unzGoToFirstFile(z);
  if (rc == UNZ_END_OF_LIST_OF_FILE) return true;  // an empty archive
  for (; rc == UNZ_OK; rc = unzGoToNextFile(z)) {
    // Counts the entries walked as well, so the limit does not rest on the archive's declared
    // number alone.
    if (out.size() >= limits.max_entries) return fail(r, "too many entries");
    unz_file_info64 info{};
    // Room for a name of 4096 bytes and its terminator; longer names are refused below.
    char name[4097];
    if (unzGetCurrentFileInfo64(z, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
      return fail(r, "damaged directory entry");
    if (info.size_filename >= sizeof name) return fail(r, "entry name too long");
    // Takes the length from the directory, not from the first NUL, so that entry_path sees a NUL
    // inside the name.
    const std::string_view raw(name, info.size_filename);
    Planned p;
    if (!entry_path(raw, p.relative, &p.folder)) return fail(r, "entry leaves the folder: " + std::string(raw));
    if (info.flag & kEncryptedFlag) return fail(r, "encrypted entry: " + std::string(raw));
    if ((info.version >> 8) == kMadeByUnix) {
      // The Unix mode sits in the upper 16 bits. For a link, 0xA1FF0000 >> 16 is 0xA1FF, and the
      // type mask leaves 0xA000, S_IFLNK, which is refused. A type of 0 means none was stored and
      // passes.
      const unsigned mode = static_cast<unsigned>(info.external_fa >> 16) & S_IFMT;
      if (mode != 0 && mode != S_IFREG && mode != S_IFDIR) return fail(r, "link or special entry: " + std::string(raw));
    }
    if (!p.folder) {
      // The first test keeps the subtraction in the second from wrapping. With a limit of 100 and
      // a total of 70, an entry of 40 is refused because 70 > 60.
      if (info.uncompressed_size > limits.max_bytes || total > limits.max_bytes - info.uncompressed_size)
        return fail(r, "archive too large");
      total += info.uncompressed_size;
      p.size = info.uncompressed_size;
    }
    // Folders are kept too, so that the index in out matches the entry's position in the
    // directory; unpack relies on this.
    out.push_back(std::move(p));
  }
  if (rc != UNZ_END_OF_LIST_OF_FILE) return fail(r, "damaged zip directory");
  return true;
}

// Creates each missing folder of `relative` under `root`; refuses a part
// that exists as anything but a real folder (a link could lead outside).
bool make_folders(const std::string& root, const std::string& relative, bool last_too) {
  std::string path = root;
  std::size_t at = 0;
  while (at <= relative.size()) {
    std::size_t end = relative.find('/', at);
    if (end == std::string::npos) {
      // The last part is the file itself: for "a/b/c.txt" the folders a and a/b are made, then the
      // walk stops here. For a folder entry last_too is true and the last part is made as well.
      if (!last_too) return true;
      end = relative.size();
    }
    path += '/';
    path.append(relative, at, end - at);
    struct stat st {};
    // lstat looks at the link itself, where stat would follow it and report its target as a
    // folder.
    if (lstat(path.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return false;
    } else if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
      return false;
    }
    at = end + 1;
  }
  return true;
}

bool write_entry(unzFile z, const std::string& target, std::uint64_t declared, UnpackResult& r) {
  if (unzOpenCurrentFile(z) != UNZ_OK) return fail(r, "entry cannot be read: " + target);
  // The temporary file lies in the target's own folder, so the rename stays within one file
  // system.
  std::string tmp = target + ".unpack-XXXXXX";
  const int fd = mkstemp(tmp.data());
  if (fd < 0) {
    unzCloseCurrentFile(z);
    return fail(r, "cannot create " + target);
  }
  std::vector<char> buf(1 << 16);
  std::uint64_t written = 0;
  bool good = true;
  for (;;) {
    const int n = unzReadCurrentFile(z, buf.data(), static_cast<unsigned>(buf.size()));
    if (n < 0) {
      good = fail(r, "damaged entry: " + target);
      break;
    }
    if (n == 0) break;
    written += static_cast<unsigned>(n);
    // Checked before the block is written, so the disk never receives more than the size plan
    // counted against the limit.
    if (written > declared) {
      good = fail(r, "entry longer than declared: " + target);
      break;
    }
    // write may take only part of the block; the rest is sent from off onwards.
    for (int off = 0; off < n;) {
      const ssize_t w = ::write(fd, buf.data() + off, static_cast<std::size_t>(n - off));
      if (w <= 0) {
        good = fail(r, "cannot write " + target);
        break;
      }
      off += static_cast<int>(w);
    }
    if (!good) break;
  }
  // Closing is what reports a checksum mismatch, once the data have been read to the end, so its
  // result counts as much as the reads.
  const int crc = unzCloseCurrentFile(z);
  if (good && crc != UNZ_OK) good = fail(r, "damaged entry: " + target);
  if (good && written != declared) good = fail(r, "entry shorter than declared: " + target);
  // mkstemp creates the file readable by its owner only; this gives it ordinary file permissions.
  fchmod(fd, 0644);
  if (::close(fd) != 0 && good) good = fail(r, "cannot write " + target);
  if (good) {
    struct stat st {};
    if (lstat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) good = fail(r, "a folder stands at " + target);
  }
  // rename replaces an existing file in one step, and a link at target is itself replaced, not
  // written through.
  if (good && std::rename(tmp.c_str(), target.c_str()) != 0) good = fail(r, "cannot replace " + target);
  if (!good) ::unlink(tmp.c_str());
  r.bytes += good ? written : 0;
  return good;
}

// Takes ownership of raw, which may be null when the open failed, and closes it on every path from
// the point where z holds it.
UnpackResult unpack(unzFile raw, const std::string& folder, const UnpackLimits& limits) {
  UnpackResult r;
  if (!raw) {
    r.error = "not a zip archive";
    return r;
  }
  Unz z(raw);
  std::vector<Planned> entries;
  if (!plan(z.get(), limits, entries, r)) return r;
  std::string root = folder;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  std::error_code ec;
  std::filesystem::create_directories(root, ec);
  if (!std::filesystem::is_directory(root, ec)) {
    r.error = "cannot create " + root;
    return r;
  }
  std::size_t i = 0;
  // Repeats plan's walk, with i advancing together with the archive's position, so entries[i]
  // describes the current entry.
  for (int rc = unzGoToFirstFile(z.get()); rc == UNZ_OK && i < entries.size(); rc = unzGoToNextFile(z.get()), ++i) {
    const Planned& p = entries[i];
    if (!make_folders(root, p.relative, p.folder)) {
      fail(r, "cannot make the folders of " + p.relative);
      return r;
    }
    if (p.folder) continue;
    if (!write_entry(z.get(), root + "/" + p.relative, p.size, r)) return r;
    ++r.files;
  }
  r.ok = true;
  return r;
}

}  // namespace

// Splits at both separators and joins the kept parts with '/': "a\.\b//c/" gives "a/b/c" and is a
// folder. On false, relative may hold the parts read so far and must not be used.
bool entry_path(std::string_view name, std::string& relative, bool* is_folder) {
  relative.clear();
  if (is_folder) *is_folder = false;
  if (name.empty()) return false;
  if (name.front() == '/' || name.front() == '\\') return false;
  if (name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  const bool folder = name.back() == '/' || name.back() == '\\';
  std::size_t at = 0;
  while (at < name.size()) {
    std::size_t end = at;
    while (end < name.size() && name[end] != '/' && name[end] != '\\') ++end;
    const std::string_view part = name.substr(at, end - at);
    if (part == "..") return false;
    if (!part.empty() && part != ".") {
      if (!relative.empty()) relative += '/';
      relative.append(part);
    }
    at = end + 1;
  }
  // Nothing remains of a name such as "./", which would stand for the root itself.
  if (relative.empty()) return false;
  if (is_folder) *is_folder = folder;
  return true;
}

UnpackResult unpack_file(const std::string& archive, const std::string& folder, const UnpackLimits& limits) {
  return unpack(unzOpen64(archive.c_str()), folder, limits);
}

UnpackResult unpack_bytes(std::string_view archive, const std::string& folder, const UnpackLimits& limits) {
  // Lives on this stack frame, which is enough because unpack closes the archive before it
  // returns.
  MemoryStream stream{archive, 0};
  zlib_filefunc64_def io{};
  io.zopen64_file = mem_open;
  io.zread_file = mem_read;
  io.zwrite_file = mem_write;
  io.ztell64_file = mem_tell;
  io.zseek64_file = mem_seek;
  io.zclose_file = mem_close;
  io.zerror_file = mem_error;
  io.opaque = &stream;
  return unpack(unzOpen2_64("memory", &io), folder, limits);
}

bool write_archive(const std::string& path, std::vector<Entry> entries) {
  // entries is the caller's copy, so sorting it leaves the caller's order alone.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  std::string tmp = path + ".zip-XXXXXX";
  // mkstemp only reserves a unique name here; minizip opens the file again by that name.
  const int fd = mkstemp(tmp.data());
  if (fd < 0) return false;
  ::close(fd);
  zipFile z = zipOpen64(tmp.c_str(), APPEND_STATUS_CREATE);
  bool good = z != nullptr;
  zip_fileinfo info{};
  info.tmz_date.tm_year = 2000;  // one fixed stamp: 2000-01-01 00:00:00
  info.tmz_date.tm_mon = 0;
  info.tmz_date.tm_mday = 1;
  for (const Entry& e : entries) {
    if (!good) break;
    info.external_fa = static_cast<uLong>(e.unix_mode) << 16;
    // With a mode set this is (3 << 8) | 20 = 788, and plan gets the Unix mark back as 788 >> 8 =
    // 3. Without it, readers would have no reason to take external_fa as a Unix mode.
    const uLong made_by = e.unix_mode ? (kMadeByUnix << 8) | 20 : 0;
    // The negative window size asks zlib for raw deflate data without a zlib header, the form a
    // zip entry holds.
    good = zipOpenNewFileInZip4_64(z, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_BEST_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                   made_by, 0, e.bytes.size() >= 0xffffffffu) == ZIP_OK;
    if (good && !e.bytes.empty())
      good = zipWriteInFileInZip(z, e.bytes.data(), static_cast<unsigned>(e.bytes.size())) == ZIP_OK;
    if (zipCloseFileInZip(z) != ZIP_OK) good = false;
  }
  // zipClose writes the central directory, so the archive is unusable until it succeeds and the
  // rename has to wait for it.
  if (z && zipClose(z, nullptr) != ZIP_OK) good = false;
  if (good) {
    ::chmod(tmp.c_str(), 0644);
    good = std::rename(tmp.c_str(), path.c_str()) == 0;
  }
  if (!good) ::unlink(tmp.c_str());
  return good;
}

// A failure to create parent shows up in mkdtemp, which then fails too. mkdtemp fills in the X's
// within tmpl and gives the folder owner-only access.
std::string make_private_folder(const std::string& parent, const std::string& prefix) {
  std::error_code ec;
  std::filesystem::create_directories(parent, ec);
  std::string tmpl = parent;
  if (tmpl.empty() || tmpl.back() != '/') tmpl += '/';
  tmpl += prefix + "XXXXXX";
  return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

// Errors are dropped: what cannot be deleted stays, and the caller is not told.
void remove_folder(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace zip
