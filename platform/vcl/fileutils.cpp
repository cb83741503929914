#include "platform/vcl/fileutils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <QFile>

#include "platform/vcl/fileutils_p.h"
#include "platform/vcl/gbk.h"

namespace {

// A data file of the program's own res/ folder that is not on disk, read from
// the copy built into the program (a program copied on its own still has its
// pictures); false when the path names no such file.
bool embedded_res_bytes(const AnsiString& path, std::string* out);

std::string g_program_folder_override;  // native, with trailing '/'

bool is_ascii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// GBK program text -> native (UTF-8) text, nothing else.
std::string to_native_text(const AnsiString& path) { return is_ascii(path.str()) ? path.str() : GbkToUtf8(path); }

// Native (UTF-8) text -> program (GBK) text. A name on disk that is no UTF-8
// of characters GBK has is taken as the GBK bytes it most likely is (a folder
// unpacked from an archive made on a Chinese desktop: "水" in GBK is also
// UTF-8, of a letter GBK lacks), so that it lists readably and the name given
// back reaches the same file (MapPath).
AnsiString from_native_text(const std::string& s) {
  if (is_ascii(s)) return AnsiString(s);
  if (IsUtf8(s)) {
    AnsiString gbk = Utf8ToGbk(s);
    if (GbkToUtf8(gbk) == s) return gbk;
  }
  return AnsiString(s);
}

std::string native_program_folder() {
  if (!g_program_folder_override.empty()) return g_program_folder_override;
  std::vector<char> buf(PATH_MAX + 1);
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "./";
  std::string exe(buf.data(), static_cast<std::size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1);
}

bool exists_no_follow(const std::string& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0;
}

bool ascii_iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// The entry of dir whose name equals name ignoring ASCII case; "" if none.
std::string find_entry_ignoring_case(const std::string& dir, const std::string& name) {
  DIR* d = opendir(dir.empty() ? "/" : dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = readdir(d)) {
    if (ascii_iequal(e->d_name, name)) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

[[noreturn]] void raise_open(const AnsiString& path, int err) {
  throw EFOpenError("无法打开文件“" + path.str() + "”：" + fileimpl::ErrorText(err));
}

[[noreturn]] void raise_create(const AnsiString& path, int err) {
  throw EFCreateError("无法创建文件“" + path.str() + "”：" + fileimpl::ErrorText(err));
}

[[noreturn]] void raise_write(const AnsiString& path, int err) {
  throw EWriteError("无法写入文件“" + path.str() + "”：" + fileimpl::ErrorText(err));
}

bool write_all(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

mode_t default_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::string NativePath(const AnsiString& path) {
  std::string s = to_native_text(path);
  // In UTF-8 a '\\' byte is always the character itself.
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '\\') c = '/';
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  if (out.empty() || out[0] != '/') out = native_program_folder() + out;
  return out;
}

std::string MapPath(const AnsiString& path) {
  std::string full = NativePath(path);
  if (exists_no_follow(full)) return full;
  // Walk the components; fix the case of each one that is not found as written.
  std::string cur;  // mapped prefix, without trailing '/'
  std::size_t pos = 1;
  while (pos <= full.size()) {
    std::size_t end = full.find('/', pos);
    if (end == std::string::npos) end = full.size();
    std::string comp = full.substr(pos, end - pos);
    pos = end + 1;
    if (comp.empty()) continue;
    std::string candidate = cur + "/" + comp;
    if (comp != "." && comp != ".." && !exists_no_follow(candidate)) {
      std::string match = find_entry_ignoring_case(cur, comp);
      // A name kept on disk in GBK bytes, as from_native_text lists it.
      if (match.empty() && !is_ascii(comp)) {
        const std::string gbk = Utf8ToGbk(comp).str();
        if (gbk != comp) match = find_entry_ignoring_case(cur, gbk);
      }
      if (match.empty()) {
        // Nothing matches: keep the rest as written.
        return candidate + (end < full.size() ? full.substr(end) : std::string());
      }
      candidate = cur + "/" + match;
    }
    cur = candidate;
  }
  if (!full.empty() && full.back() == '/') cur += '/';
  return cur.empty() ? std::string("/") : cur;
}

bool FileExists(const AnsiString& path) {
  struct stat st;
  if (stat(MapPath(path).c_str(), &st) == 0) return S_ISREG(st.st_mode);
  return embedded_res_bytes(path, nullptr);
}

bool DirectoryExists(const AnsiString& path) {
  struct stat st;
  return stat(MapPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const AnsiString& path) {
  std::string p = MapPath(path);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  for (std::size_t i = 1; i <= p.size(); ++i) {
    if (i == p.size() || p[i] == '/') {
      std::string part = p.substr(0, i);
      if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
  }
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(const AnsiString& path) {
  std::string p = MapPath(path);
  struct stat st;
  if (lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return unlink(p.c_str()) == 0;
}

bool RemoveDir(const AnsiString& path) { return rmdir(MapPath(path).c_str()) == 0; }

namespace {

std::vector<AnsiString> names_in(const AnsiString& folder, bool folders) {
  std::vector<AnsiString> out;
  const std::string dir = MapPath(folder);
  DIR* d = opendir(dir.c_str());
  if (!d) return out;
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    if (stat((dir + "/" + name).c_str(), &st) != 0) continue;
    if (folders ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) out.push_back(from_native_text(n));
  return out;
}

}  // namespace

std::vector<AnsiString> FileNamesIn(const AnsiString& folder) { return names_in(folder, false); }
std::vector<AnsiString> FolderNamesIn(const AnsiString& folder) { return names_in(folder, true); }

bool RenameFile(const AnsiString& from, const AnsiString& to) {
  std::string src = MapPath(from), dst = MapPath(to);
  if (exists_no_follow(dst) && src != dst) return false;
  return ::rename(src.c_str(), dst.c_str()) == 0;
}

bool CopyFileMode(const AnsiString& from, const AnsiString& to) {
  struct stat st;
  if (stat(NativePath(from).c_str(), &st) != 0) return false;
  // Writable by its owner whatever `from` is: a copy of a program installed
  // read-only is still its owner's to replace.
  return chmod(NativePath(to).c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool CopyFile(const AnsiString& from, const AnsiString& to, bool failIfExists) {
  if (failIfExists && exists_no_follow(MapPath(to))) return false;
  try {
    WriteFileAtomically(to, ReadFileBytes(from));
    return true;
  } catch (const Exception&) { return false; }
}

AnsiString ExtractFilePath(const AnsiString& path) {
  int i = path.LastDelimiter("\\/:");
  return path.SubString(1, i);
}

AnsiString ExtractFileDir(const AnsiString& path) {
  int i = path.LastDelimiter("\\/:");
  // Drop the separator, but keep a root "/" and a drive's "X:\\".
  bool sep = i > 0 && (path[i] == '\\' || path[i] == '/');
  if (sep && i > 1 && !(i == 3 && path[2] == ':')) --i;
  return path.SubString(1, i);
}

AnsiString ExtractFileName(const AnsiString& path) {
  int i = path.LastDelimiter("\\/:");
  return path.SubString(i + 1, path.Length() - i);
}

AnsiString ExtractFileExt(const AnsiString& path) {
  int i = path.LastDelimiter(".\\/:");
  if (i > 0 && path[i] == '.') return path.SubString(i, path.Length() - i + 1);
  return AnsiString();
}

AnsiString ChangeFileExt(const AnsiString& path, const AnsiString& ext) {
  int i = path.LastDelimiter(".\\/:");
  if (i == 0 || path[i] != '.') i = path.Length() + 1;
  return path.SubString(1, i - 1) + ext;
}

AnsiString ExpandFileName(const AnsiString& path) {
  std::string s = to_native_text(path);
  for (char& c : s)
    if (c == '\\') c = '/';
  if (!s.empty() && s[0] == '/') return from_native_text(s);
  std::vector<char> buf(PATH_MAX + 1);
  if (!getcwd(buf.data(), buf.size())) return path;
  std::string cwd = buf.data();
  if (cwd.empty() || cwd.back() != '/') cwd += '/';
  return from_native_text(cwd + s);
}

AnsiString GetCurrentDir() {
  std::vector<char> buf(PATH_MAX + 1);
  return getcwd(buf.data(), buf.size()) ? from_native_text(buf.data()) : AnsiString();
}

bool SetCurrentDir(const AnsiString& path) { return chdir(MapPath(path).c_str()) == 0; }

AnsiString ProgramFolder() { return from_native_text(native_program_folder()); }

AnsiString ProgramDirectory() {
  AnsiString dir = ProgramFolder();
  while (dir.Length() > 1 && (dir[dir.Length()] == '/' || dir[dir.Length()] == '\\'))
    dir = dir.SubString(1, dir.Length() - 1);
  return dir;
}

AnsiString ProgramPath() {
  std::vector<char> buf(PATH_MAX + 1);
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  return n > 0 ? from_native_text(std::string(buf.data(), static_cast<std::size_t>(n))) : AnsiString();
}

void SetProgramFolder(const AnsiString& folder) {
  std::string s = folder.IsEmpty() ? std::string() : to_native_text(folder);
  for (char& c : s)
    if (c == '\\') c = '/';
  if (!s.empty() && s.back() != '/') s += '/';
  g_program_folder_override = s;
}

AnsiString TempFolder() {
  // A TMPDIR naming a folder that is not there or that we cannot write in
  // (a locked-down account's) leaves the system's own, so that temporary
  // files and undo steps still have a place.
  const char* t = std::getenv("TMPDIR");
  std::string s = (t && *t && access(t, W_OK | X_OK) == 0) ? t : "/tmp";
  if (s.back() != '/') s += '/';
  return from_native_text(s);
}

AnsiString HomeFolder() {
  const char* h = std::getenv("HOME");
  if (!h || !*h) return TempFolder();
  std::string s = h;
  if (s.back() != '/') s += '/';
  return from_native_text(s);
}

namespace {

// A folder we own alone: a real directory (not a link), ours, mode 0700.
bool is_private_folder(const std::string& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

std::string make_windows_folder() {
  std::string tmp = NativePath(TempFolder());
  std::string p = tmp + "lab-windows-" + std::to_string(getuid());
  mkdir(p.c_str(), 0700);
  if (!is_private_folder(p)) {
    // Someone else's folder (or a link) has that name: use a fresh one.
    std::string tmpl = tmp + "lab-windows-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    p = mkdtemp(buf.data()) ? std::string(buf.data()) : tmp.substr(0, tmp.size() - 1);
  }
  mkdir((p + "/temp").c_str(), 0700);
  return p;
}

}  // namespace

AnsiString WindowsFolder() {
  static const std::string folder = make_windows_folder();
  mkdir((folder + "/temp").c_str(), 0700);  // in case it was cleaned away
  return from_native_text(folder);
}

namespace {

bool embedded_res_bytes(const AnsiString& path, std::string* out) {
  const std::string own = native_program_folder() + "res/";
  const std::string p = NativePath(path);
  if (p.size() <= own.size() || p.compare(0, own.size(), own) != 0) return false;
  const std::string rest = p.substr(own.size());
  if (rest.find("..") != std::string::npos) return false;
  QFile f(QString::fromStdString(":/res/" + rest));
  if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
  if (out) {
    const QByteArray bytes = f.readAll();
    out->assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  return true;
}

}  // namespace

std::string ReadFileBytes(const AnsiString& path) {
  std::string p = MapPath(path);
  int fd = fileimpl::OpenExistingFile(p, O_RDONLY);
  if (fd < 0) {
    const int err = errno;
    std::string embedded;
    if (err == ENOENT && embedded_res_bytes(path, &embedded)) return embedded;
    raise_open(path, err);
  }
  struct stat st;
  std::string out;
  // The file's bytes are copied once, not once more at each growth.
  if (fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(std::size_t(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      throw EReadError("无法读取文件“" + path.str() + "”：" + fileimpl::ErrorText(err));
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

namespace fileimpl {

std::string ErrorText(int err) {
  // The reasons a user meets, said as the system says them in Chinese; any
  // other by its number.
  switch (err) {
    case ENOENT: return "没有那个文件或目录";
    case EACCES: return "权限不够";
    case EPERM: return "不允许的操作";
    case EROFS: return "只读文件系统";
    case ENOSPC: return "设备上没有空间";
    case EDQUOT: return "超出磁盘配额";
    case EISDIR: return "是一个目录";
    case ENOTDIR: return "不是目录";
    case EEXIST: return "文件已存在";
    case ENAMETOOLONG: return "文件名过长";
    case ELOOP: return "符号链接的层数过多";
    case EBUSY: return "设备或资源忙";
    case ETXTBSY: return "文本文件忙";
    case EMFILE:
    case ENFILE: return "打开的文件过多";
    case EFBIG: return "文件过大";
    case EIO: return "输入/输出错误";
    case ENOMEM: return "无法分配内存";
    case EINVAL: return "无效的参数";
    case EXDEV: return "无效的跨设备链接";
    case kNotAFileOfBytes: return "不是普通文件";
    default: return "错误代码 " + std::to_string(err);
  }
}

int OpenExistingFile(const std::string& path, int flags) {
  // Opened without waiting, so that a pipe with no writer answers at once.
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st;
  int err = 0;
  if (fstat(fd, &st) != 0) err = errno;
  else if (S_ISDIR(st.st_mode)) err = EISDIR;
  else if (!S_ISREG(st.st_mode)) err = kNotAFileOfBytes;
  else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) err = errno;
  if (err == 0) return fd;
  ::close(fd);
  errno = err;
  return -1;
}

// Where a replacement for the file at native path target is staged: the
// real file behind a link, so that the link survives.
std::string ResolveTarget(const std::string& target) {
  struct stat st;
  if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = realpath(target.c_str(), nullptr)) {
      std::string r = real;
      std::free(real);
      return r;
    }
  }
  return target;
}

int CreateTempBeside(const std::string& target, std::string& tempPath) {
  std::size_t slash = target.rfind('/');
  std::string dir = target.substr(0, slash + 1);
  std::string name = target.substr(slash + 1);
  // A file marked read-only (no one may write it), or one this user may not
  // write, is refused as writing into it would be: the rename that replaces
  // it needs only the folder's permission.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
    errno = EACCES;
    return -1;
  }
  // The temporary file's name is the target's between a dot and
  // ".tmp-XXXXXX", the target's cut short where the whole would be longer
  // than a name may be.
  constexpr std::size_t kLongestName = 255, kAround = 12;
  if (name.size() + kAround > kLongestName) name.resize(kLongestName - kAround);
  std::string tmpl = dir + "." + name + ".tmp-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  int fd = mkostemp(buf.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  tempPath = buf.data();
  struct stat st;
  mode_t mode = (stat(target.c_str(), &st) == 0) ? (st.st_mode & 07777) : default_file_mode();
  fchmod(fd, mode);
  return fd;
}

int FinishTemp(int fd, const std::string& tempPath, const std::string& target, bool flush) {
  if (flush && fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    unlink(tempPath.c_str());
    return err;
  }
  if (::close(fd) != 0) {
    int err = errno;
    unlink(tempPath.c_str());
    return err;
  }
  if (::rename(tempPath.c_str(), target.c_str()) != 0) {
    int err = errno;
    unlink(tempPath.c_str());
    return err;
  }
  if (flush) SyncFolderOf(target);
  return 0;
}

void SyncFolderOf(const std::string& target) {
  std::string dir = target.substr(0, target.rfind('/') + 1);
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace fileimpl

namespace {

void write_atomically(const AnsiString& path, std::string_view bytes, bool flush) {
  std::string target = fileimpl::ResolveTarget(MapPath(path));
  std::string temp;
  int fd = fileimpl::CreateTempBeside(target, temp);
  if (fd < 0) raise_create(path, errno);
  if (!write_all(fd, bytes.data(), bytes.size())) {
    int err = errno;
    ::close(fd);
    unlink(temp.c_str());
    raise_write(path, err);
  }
  if (int err = fileimpl::FinishTemp(fd, temp, target, flush)) raise_write(path, err);
}

}  // namespace

void WriteFileAtomically(const AnsiString& path, std::string_view bytes) { write_atomically(path, bytes, true); }

void WriteScratchFileAtomically(const AnsiString& path, std::string_view bytes) {
  write_atomically(path, bytes, false);
}

void WriteFilesTogether(const std::vector<std::pair<AnsiString, std::string>>& files, std::size_t* failed) {
  struct Written {
    std::string temp, target;
  };
  std::vector<Written> written;
  auto remove_temps = [&written] {
    for (const Written& w : written) unlink(w.temp.c_str());
  };
  for (const auto& [path, bytes] : files) {
    if (failed) *failed = written.size();
    Written w{{}, fileimpl::ResolveTarget(MapPath(path))};
    // A folder of the target's name would refuse only the rename, after the
    // files before it had been renamed: it is refused here.
    struct stat st {};
    const bool folder = ::stat(w.target.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    const int fd = folder ? -1 : fileimpl::CreateTempBeside(w.target, w.temp);
    if (fd < 0) {
      const int err = folder ? EISDIR : errno;
      remove_temps();
      raise_create(path, err);
    }
    const bool whole = write_all(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
    const int err = errno;
    if (::close(fd) != 0 || !whole) {
      unlink(w.temp.c_str());
      remove_temps();
      raise_write(path, whole ? errno : err);
    }
    written.push_back(std::move(w));
  }
  for (std::size_t i = 0; i < written.size(); ++i)
    if (::rename(written[i].temp.c_str(), written[i].target.c_str()) != 0) {
      const int err = errno;
      if (failed) *failed = i;
      for (std::size_t j = i; j < written.size(); ++j) unlink(written[j].temp.c_str());
      raise_write(files[i].first, err);
    }
  for (const Written& w : written) fileimpl::SyncFolderOf(w.target);
}
