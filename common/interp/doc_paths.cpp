/*
 * Splits the folder off a document path, recognises web addresses, resolves a target below the
 * folder and tells whether a file is a program. The resolver checks the target's parts as text
 * first and then compares the paths with links followed. Its output is written only on success.
 */
#include "common/interp/doc_paths.h"

#include <filesystem>
#include <system_error>

#include "common/interp/text_scan.h"

namespace common {

std::string cx_document_folder(std::string_view document_path) {
  const std::size_t cut = document_path.find_last_of("/\\");
  if (cut == std::string_view::npos) return std::string();
  // The separator stays on: "C:\lab\a.txt" gives "C:/lab/".
  std::string folder(document_path.substr(0, cut + 1));
  for (char& c : folder)
    if (c == '\\') c = '/';
  return folder;
}

bool cx_is_web_address(std::string_view target) {
  return starts_with_nocase(target, "http:") || starts_with_nocase(target, "https:") ||
         starts_with_nocase(target, "mailto:");
}

bool cx_resolve_in_folder(std::string_view folder, std::string_view target, bool plain_name, std::string& out) {
  if (folder.empty() || target.empty()) return false;
  if (target.front() == '/' || target.front() == '\\') return false;
  std::string rel;
  std::size_t start = 0;
  // The bound includes the end of the text, so "a/" yields a last, empty part and is refused like
  // "a//b".
  while (start <= target.size()) {
    std::size_t end = target.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = target.size();
    const std::string_view part = target.substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part.find(':') != std::string_view::npos) return false;
    if (end < target.size() && plain_name) return false;
    if (!rel.empty()) rel += '/';
    rel.append(part);
    start = end + 1;
  }
  std::string path(folder);
  if (path.back() != '/') path += '/';
  path += rel;
  // A symbolic link inside the folder must not lead out of it either.
  std::error_code ec;
  namespace fs = std::filesystem;
  // Follows links in the part of the path that exists, so a target not yet on disk can be compared
  // too.
  const fs::path base = fs::weakly_canonical(fs::path(std::string(folder)), ec);
  if (!ec) {
    const fs::path real = fs::weakly_canonical(fs::path(path), ec);
    if (!ec) {
      const std::string b = base.string(), r = real.string();
      // The closing slash keeps "/a/doc" from matching "/a/docs/x".
      const std::string bs = (!b.empty() && b.back() == '/') ? b : b + '/';
      if (r.compare(0, bs.size(), bs) != 0) return false;
    }
  }
  out = std::move(path);
  return true;
}

bool cx_is_executable_file(const std::string& path) {
  static const char* const kPrograms[] = {".exe",      ".com", ".bat", ".cmd",  ".pif", ".scr", ".msi", ".msp",
                                          ".cpl",      ".vbs", ".vbe", ".js",   ".jse", ".wsf", ".wsh", ".hta",
                                          ".lnk",      ".ps1", ".sh",  ".bash", ".py",  ".pl",  ".jar", ".desktop",
                                          ".appimage", ".run", ".bin", ".elf",  ".so",  ".dll", ".reg", ".inf"};
  for (const char* ext : kPrograms)
    if (ends_with_nocase(path, ext)) return true;
  std::error_code ec;
  namespace fs = std::filesystem;
  // Reached when no extension matched; status follows links, and a missing file or a folder gives
  // false.
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::is_regular_file(st)) return false;
  const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  return (st.permissions() & exec) != fs::perms::none;
}

}  // namespace common
