/*
 * Lets a test write a World to a byte string, alter it and read it back without touching the disk.
 * new_document_world makes the world and connects the recorders it is given; the world holds only
 * pointers to them, so they must outlive it. read_bytes passes a string to the document reader,
 * and the put and patch helpers build or change such strings in little-endian order on any host.
 * TempFolder serves the tests that need real files.
 */
#pragma once
// Worlds for the document tests: on the heap, with their pictures, emptied,
// and with message boxes and the main window's document services recorded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mechsim/documents/document_opening.h"
#include "mechsim/documents/document_writer.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/user_prompts.h"
#include "mechsim/testing/document_scenes.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {

struct ShownBox {
  std::string text;
  std::string caption;
};

struct RecordingPrompts : UserPrompts {
  std::vector<ShownBox> shown;
  // Returned for every box, so a test sets it beforehand to play a user who chooses another
  // button.
  int answer = MSG_OK;
  int message_box(const AnsiString& text, const AnsiString& caption, MsgButtons) override {
    shown.push_back({text.str(), caption.str()});
    return answer;
  }
};

// Commands are logged in the order they arrive, so their sequence can be checked. The two-way ones
// log the direction too, and only the box state is remembered, for component_box_checked to
// return; that query is not logged.
struct RecordingDocumentWindow : DocumentWindow {
  std::vector<std::string> calls;
  bool box_checked = false;
  void enable_document_commands() override { calls.push_back("enable"); }
  void set_component_box_checked(bool c) override {
    box_checked = c;
    calls.push_back(c ? "check box" : "uncheck box");
  }
  bool component_box_checked() const override { return box_checked; }
  void show_component_box() override { calls.push_back("show box"); }
  void close_component_box() override { calls.push_back("close box"); }
  void hide_component_box() override { calls.push_back("hide box"); }
  void press_current_tool_button() override { calls.push_back("press tool"); }
  void set_canvas_stretched(bool s) override { calls.push_back(s ? "stretched" : "not stretched"); }
  void set_document_open(bool o) override { calls.push_back(o ? "doc open" : "doc closed"); }
  void clear_origin_drag() override { calls.push_back("no origin drag"); }
  void form_resize() override { calls.push_back("resize"); }
  void close_and_clear_drawing_board() override { calls.push_back("board closed"); }
};

// A world as the program holds it: pictures made, emptied, services recorded.
inline std::unique_ptr<World> new_document_world(RecordingPrompts* prompts = nullptr,
                                                 DocumentWindow* window = nullptr) {
  auto w = std::make_unique<World>();
  create_object_pictures(*w);
  clear_all_obj(*w);
  // Without a recorder the world keeps the port it was constructed with.
  if (prompts) w->ports.prompts = prompts;
  if (window) w->ports.document_window = window;
  return w;
}

inline OpenResult read_bytes(World& w, const std::string& bytes, const AnsiString& path = "test.exp") {
  return read_document_bytes(w, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), path);
}

// Little-endian pieces for building and patching documents in the tests.
inline void put_u32(std::string& s, std::uint32_t v) {
  // Lowest byte first: 1000, or 0x3E8, becomes E8 03 00 00.
  for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
inline void put_f64(std::string& s, double v) {
  std::uint64_t b;
  // Copies the bit pattern; reading the double through an integer pointer would be undefined
  // behaviour.
  std::memcpy(&b, &v, 8);
  for (int i = 0; i < 8; ++i) s.push_back(char((b >> (8 * i)) & 0xFF));
}
// The length does not count the closing zero byte: "ab" becomes 02 00 00 00 61 62 00, seven bytes.
inline void put_text(std::string& s, const std::string& t) {
  put_u32(s, std::uint32_t(t.size()));
  s += t;
  s.push_back('\0');
}
// Overwrites four bytes in place, so the size and all recorded offsets stay valid. at + 4 must not
// exceed the size.
inline void patch_u32(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}
inline std::uint32_t get_u32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  // Goes from the highest byte down. The cast to an unsigned byte matters: a plain char of 0xE8
  // may be negative and would set all the higher bits.
  for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(s[at + std::size_t(i)]);
  return v;
}

// A private folder for the files of one test, removed afterwards.
class TempFolder {
public:
  TempFolder() {
    // The process id keeps parallel test programs apart, the counter the folders within one
    // process.
    path_ = std::filesystem::temp_directory_path() /
            ("mechsim_documents_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The form with an error code does not throw, so a folder that cannot be removed does not end
    // the program from a destructor.
    std::filesystem::remove_all(path_, ec);
  }
  // Only forms the path; no file is created, so a test can also use it for a file that must be
  // missing.
  AnsiString file(const std::string& name) const { return AnsiString((path_ / name).string()); }
  const std::filesystem::path& path() const { return path_; }

private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};

}  // namespace mechsim
