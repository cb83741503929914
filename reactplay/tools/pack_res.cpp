// Makes the resource archives a packed player carries, from the laboratory's
// own files beside its program: res001.obj (background mode 1: res/ with the
// shaded pictures, the databases, the balance and tool pictures, and sound/)
// and res002.obj (mode 0: the same with the black-and-white apparatus
// pictures of res/white/ in res/). Usage: reactplay_pack_res <lab folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/zip/zip_archive.h"

namespace fs = std::filesystem;

namespace {

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool packed_output(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".obj" || ext == ".tm";
}

// Every file under root/sub as "sub/relative" -> bytes.
void add_tree(const fs::path& root, const std::string& sub, std::map<std::string, std::string>& out, bool skip_white) {
  const fs::path base = root / sub;
  if (!fs::is_directory(base)) return;
  for (auto& e : fs::recursive_directory_iterator(base)) {
    if (!e.is_regular_file()) continue;
    const std::string rel = fs::relative(e.path(), base).generic_string();
    if (skip_white && rel.rfind("white/", 0) == 0) continue;
    if (packed_output(e.path())) continue;
    out[sub + "/" + rel] = read_all(e.path());
  }
}

bool write(const fs::path& path, const std::map<std::string, std::string>& files) {
  std::vector<zip::Entry> entries;
  for (const auto& [name, bytes] : files) entries.push_back({name, bytes});
  if (zip::write_archive(path.string(), std::move(entries))) return true;
  std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: reactplay_pack_res <laboratory folder>\n");
    return 2;
  }
  const fs::path lab = argv[1];
  std::map<std::string, std::string> shaded;
  add_tree(lab, "res", shaded, true);
  add_tree(lab, "sound", shaded, false);
  if (shaded.empty()) {
    std::fprintf(stderr, "no res/ folder in %s\n", lab.string().c_str());
    return 1;
  }
  std::map<std::string, std::string> plain = shaded;
  std::map<std::string, std::string> white;
  add_tree(lab / "res", "white", white, false);
  for (const auto& [name, bytes] : white) plain["res/" + name.substr(6)] = bytes;
  return write(lab / "res" / "res001.obj", shaded) && write(lab / "res" / "res002.obj", plain) ? 0 : 1;
}
