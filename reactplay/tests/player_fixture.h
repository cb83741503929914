/*
 * Gives the tests a temporary folder that removes itself, reading and writing of whole files as
 * bytes, and direct access to a world's program and variable tables. Tests build paths with
 * PlayerDir::native, write a player file there and compare what was unpacked with read_native and
 * entries_under. The table helpers write straight into the records and keep the tables' counts in
 * step.
 */
#pragma once
// Folders, files and program tables for the player's tests.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "reactsim/model/world.h"

namespace reactplay {

// Owns its folder and cannot be copied, since the first copy destroyed would remove the folder
// under the other.
class PlayerDir {
public:
  PlayerDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "reactplay-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, hence the writable string. On failure the path stays
    // empty and the destructor removes nothing.
    path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~PlayerDir() {
    // The error code keeps remove_all from throwing out of the destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  PlayerDir(const PlayerDir&) = delete;
  PlayerDir& operator=(const PlayerDir&) = delete;
  std::string native(const std::string& name) const { return path_ + "/" + name; }
  const std::string& folder() const { return path_; }

private:
  std::string path_;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string read_native(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces an existing file; the stream closes on return, so a read straight afterwards sees all
// the bytes.
inline void write_native(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Every file and folder under root, relative and sorted.
inline std::vector<std::string> entries_under(const std::string& root) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!std::filesystem::exists(root, ec)) return out;
  for (auto& e : std::filesystem::recursive_directory_iterator(root))
    out.push_back(std::filesystem::relative(e.path(), root).string());
  std::sort(out.begin(), out.end());
  return out;
}

// Puts the lines into program `program` and the named variables (value "0"
// unless given) into the table after "t".
inline void set_program(reactsim::World& w, int program, const std::vector<std::string>& lines) {
  auto& rec = w.cx_tab.items[static_cast<std::size_t>(program)];
  rec.line_count = static_cast<int>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) rec.lines[i] = AnsiString(lines[i]);
  // The count only grows: program 3 in an empty table makes it 4, and setting program 0 later
  // leaves it at 4.
  if (w.cx_tab.count <= program) w.cx_tab.count = program + 1;
}

inline void set_variable(reactsim::World& w, const char* name, const char* value) {
  // An existing variable keeps its slot and gets the new value; a new one is appended.
  int i = reactsim::find_variable(w.bl_tab, name);
  if (i < 0) {
    i = w.bl_tab.count++;
    w.bl_tab.items[static_cast<std::size_t>(i)].name = name;
  }
  w.bl_tab.items[static_cast<std::size_t>(i)].value = value;
}

inline std::string variable(const reactsim::World& w, const char* name) {
  // An unknown name gives "?", so the comparison fails visibly instead of index -1 being read.
  const int i = reactsim::find_variable(w.bl_tab, name);
  return i < 0 ? std::string("?") : w.bl_tab.items[static_cast<std::size_t>(i)].value.str();
}

}  // namespace reactplay
