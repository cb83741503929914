#include "reactsim/documents/player_packing.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "common/io/packed_program.h"
#include "platform/vcl/fileutils.h"
#include "platform/zip/zip_archive.h"
#include "reactsim/documents/player_payload.h"
#include "reactsim/render/user_picture.h"

namespace reactsim {

namespace {

bool read_whole(const AnsiString& path, std::string& out, AnsiString& error) {
  try {
    out = ReadFileBytes(path);
    return true;
  } catch (const std::exception&) {
    error = AnsiString("不能读取文件：") + path;
    return false;
  }
}

// A private scratch folder for the archive: in the temporary folder, or,
// when that is missing, full or not ours to write, beside the target the
// user chose. The archive is unpacked there whole; a folder that cannot take
// it is removed and the next is tried. "" when none will do: `error` then
// says whether the archive is damaged or no folder had room.
std::string unpacked_scratch(const std::string& archive, const AnsiString& archive_path, const AnsiString& target,
                             AnsiString& error) {
  const std::string beside_target = std::filesystem::path(MapPath(target)).parent_path().string();
  bool damaged = false;
  for (const std::string& parent : {std::string(TempFolder().str()), beside_target}) {
    if (parent.empty()) continue;
    const std::string folder = zip::make_private_folder(parent, ".reactsim_pack_");
    if (folder.empty()) continue;
    if (zip::unpack_bytes(archive, (std::filesystem::path(folder) / "files").string()).ok) return folder;
    // Refused: a folder that takes the archive's own bytes had room, so the
    // archive is at fault; one that does not is full or closed to us.
    try {
      WriteFileAtomically(AnsiString(folder) + "/probe", archive);
      damaged = true;
    } catch (const std::exception&) {}
    zip::remove_folder(folder);
    if (damaged) break;
  }
  error = damaged ? AnsiString("不能读取文件：") + archive_path
                  : AnsiString("临时文件夹没有空间或不能写入：") + TempFolder();
  return std::string();
}

// `archive` with the updates that differ from its entries put in: unpacked
// into a private folder, the files replaced there, and written again.
bool updated_archive(std::string& archive, const AnsiString& archive_path, const std::vector<ArchiveUpdate>& updates,
                     const AnsiString& target, AnsiString& error) {
  std::vector<std::pair<std::string, std::string>> now;
  for (const ArchiveUpdate& u : updates) {
    if (!FileExists(u.path)) continue;
    std::string bytes;
    if (!read_whole(u.path, bytes, error)) return false;
    now.emplace_back(u.entry, std::move(bytes));
  }
  if (now.empty()) return true;
  const std::string folder = unpacked_scratch(archive, archive_path, target, error);
  if (folder.empty()) return false;
  struct Remove {
    std::string folder;
    ~Remove() { zip::remove_folder(folder); }
  } remove{folder};
  const std::filesystem::path files = std::filesystem::path(folder) / "files";
  bool same = true;
  for (const auto& [entry, bytes] : now) {
    std::string old;
    AnsiString ignored;
    const AnsiString at = (files / entry).string();
    same = same && FileExists(at) && read_whole(at, old, ignored) && old == bytes;
  }
  if (same) return true;
  std::vector<zip::Entry> entries;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(files, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::string name = std::filesystem::relative(it->path(), files).generic_string();
    bool replaced = false;
    for (const auto& n : now) replaced = replaced || n.first == name;
    if (replaced) continue;
    std::string bytes;
    if (!read_whole(it->path().string(), bytes, error)) return false;
    entries.push_back({name, std::move(bytes)});
  }
  if (ec) {
    error = AnsiString("不能读取文件：") + archive_path;
    return false;
  }
  for (auto& [entry, bytes] : now) entries.push_back({entry, std::move(bytes)});
  const std::string packed = folder + "/archive.zip";
  if (!zip::write_archive(packed, std::move(entries)) || !read_whole(packed, archive, error)) {
    error = AnsiString("临时文件夹没有空间或不能写入：") + AnsiString(folder);
    return false;
  }
  return true;
}

}  // namespace

std::vector<ArchiveUpdate> player_database_files(const AnsiString& program_folder) {
  return {{"res/allyp.txt", program_folder + "/res/allyp.txt"}, {"res/allfcs.txt", program_folder + "/res/allfcs.txt"}};
}

std::vector<ArchiveUpdate> player_picture_files(const World& w) {
  std::vector<ArchiveUpdate> out;
  for (int n = 0; n < w.rq_count; ++n) {
    const RONGQI& r = w.rq[static_cast<std::size_t>(n)];
    if (r.type != 318) continue;
    const std::string entry = packed_picture_entry(r.picture_file);
    if (entry.empty()) continue;
    bool known = false;
    for (const ArchiveUpdate& u : out) known = known || u.entry == entry;
    if (!known) out.push_back({entry, r.picture_file});
  }
  return out;
}

AnsiString player_stub_path(const AnsiString& program_folder) { return program_folder + "/res/reactplay.tm"; }

AnsiString player_archive_path(const AnsiString& program_folder, int background_mode) {
  return program_folder + (background_mode == 1 ? "/res/res001.obj" : "/res/res002.obj");
}

bool pack_player(const AnsiString& stub_path, const AnsiString& archive_path, std::string_view experiment,
                 const AnsiString& target, AnsiString& error, const std::vector<ArchiveUpdate>& updates) {
  // The stub and the archive are the laboratory's own files: packing over
  // one of them would spoil every later packing.
  for (const AnsiString& source : {stub_path, archive_path}) {
    std::error_code ec;
    if (std::filesystem::equivalent(MapPath(source), MapPath(target), ec)) {
      error = AnsiString("不能写在程序自己的文件上：") + target;
      return false;
    }
  }
  std::string stub, archive;
  if (!read_whole(stub_path, stub, error) || !read_whole(archive_path, archive, error) ||
      !updated_archive(archive, archive_path, updates, target, error))
    return false;
  const std::string program = player_payload_bytes(stub, archive, experiment);
  // The player reads what it will find before anything is written.
  PlayerPayload check;
  if (program.empty() || !read_player_payload(program, check) || check.archive != archive ||
      check.experiment != experiment || static_cast<std::size_t>(check.stub_size) != stub.size()) {
    error = AnsiString("打包的文件太大：") + target;
    return false;
  }
  return common::write_packed_program(target, program, &error);
}

}  // namespace reactsim
