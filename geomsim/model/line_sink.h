#pragma once
// Where the lines of a record or a page go as they are written: a string
// list (a page's block, a clipboard record, a test's list) or one packed
// buffer, every line after its length, as the undo ring keeps a snapshot.
// Writing a page straight into the buffer makes no list of its lines first.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include "platform/vcl/ansistring.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

class LineSink {
public:
  virtual ~LineSink() = default;
  virtual void add(std::string_view line) = 0;
  void add(const AnsiString& line) { add(std::string_view(line.str())); }
  void add(const char* line) { add(std::string_view(line)); }
  // Decimal, as IntToStr writes it.
  void add_int(int v) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    add(std::string_view(digits, std::size_t(end - digits)));
  }
  void add_flag(bool f) { add(f ? "1" : "0"); }
};

// Appends each line to a string list.
class ListSink final : public LineSink {
public:
  explicit ListSink(TStringList& list) : list_(list) {}
  using LineSink::add;
  void add(std::string_view line) override { list_.Add(AnsiString(line)); }

private:
  TStringList& list_;
};

// Appends each line to one buffer after its length (four bytes, as the
// machine holds a 32-bit count).
class PackedSink final : public LineSink {
public:
  explicit PackedSink(std::string& out) : out_(out) {}
  using LineSink::add;
  void add(std::string_view line) override {
    const std::uint32_t n = std::uint32_t(line.size());
    out_.append(reinterpret_cast<const char*>(&n), sizeof n);
    out_.append(line);
  }

private:
  std::string& out_;
};

}  // namespace geomsim
