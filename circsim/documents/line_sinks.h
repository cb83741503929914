#pragma once
// Where the document writer's lines go: a line list, the file's text, or
// the saved-state digest, which folds each line as it comes and keeps none.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "circsim/documents/picture_block.h"
#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/stringlist.h"

namespace circsim {

// The writer hands each line to a sink as it makes it.
class LineSink {
public:
  virtual ~LineSink() = default;
  virtual void line(const AnsiString& s) = 0;
  virtual void line(AnsiString&& s) = 0;
  // A line the run changes (a variable's value, a moving apparatus', a
  // diode's or relay's state, a curve's sample): the digest reads it as
  // empty.
  virtual void value_line(const AnsiString& s) = 0;
  // A line in a buffer the writer goes on using (the sink may take it).
  virtual void buffer_line(std::string& s) = 0;
  // A picture object's picture (none: an empty block): its picture block.
  virtual void picture(const TBitmap* b) {
    write_picture_block(b ? b->SaveToBytes() : std::vector<std::uint8_t>(), [this](std::string& s) { buffer_line(s); });
  }
};

class ListSink final : public LineSink {
public:
  ListSink(TStrings& l, std::vector<int>* value_lines) : l_(l), value_lines_(value_lines) {}
  void line(const AnsiString& s) override { l_.Add(s); }
  void line(AnsiString&& s) override { l_.Add(std::move(s)); }
  void value_line(const AnsiString& s) override {
    if (value_lines_) value_lines_->push_back(l_.Count());
    l_.Add(std::move(s));
  }
  void buffer_line(std::string& s) override { l_.Add(AnsiString(std::move(s))); }

private:
  TStrings& l_;
  std::vector<int>* value_lines_;
};

// Each line's own hash folded in order; a value line folds as an empty one.
// A picture folds as what its block is made from (its size, its depth and
// its pixels), without the file image and the digits of the block.
class DigestFold {
public:
  void fold(std::string_view line) { fold_hash(hash_(line)); }
  void fold_value() { fold_hash(empty_); }
  void fold_picture(const TBitmap* b) {
    fold_hash(b ? static_cast<std::size_t>(b->Width()) : ~std::size_t{0});
    if (!b) return;
    fold_hash(static_cast<std::size_t>(b->Height()));
    fold_hash(b->PixelFormat() == pf32bit ? 32 : 24);
    const std::size_t row = 4 * static_cast<std::size_t>(b->Width());
    for (int y = 0; y < b->Height(); ++y) fold({reinterpret_cast<const char*>(b->ScanLine(y)), row});
  }
  std::uint64_t value() const { return h_; }

private:
  void fold_hash(std::size_t line) {
    h_ = (h_ ^ line) * 1099511628211ull;
    h_ ^= h_ >> 29;
  }
  std::hash<std::string_view> hash_;
  std::size_t empty_ = hash_(std::string_view());
  std::uint64_t h_ = 14695981039346656037ull;
};

class DigestSink final : public LineSink {
public:
  void line(const AnsiString& s) override { fold_.fold(s.str()); }
  void line(AnsiString&& s) override { fold_.fold(s.str()); }
  void value_line(const AnsiString&) override { fold_.fold_value(); }
  void buffer_line(std::string& s) override { fold_.fold(s); }
  void picture(const TBitmap* b) override { fold_.fold_picture(b); }
  std::uint64_t value() const { return fold_.value(); }

private:
  DigestFold fold_;
};

// The document's text, each line ended by CR LF as a line list writes it,
// and its digest in the same pass.
class TextSink final : public LineSink {
public:
  explicit TextSink(std::string& text) : text_(text) {}
  void line(const AnsiString& s) override { add(s.str()); }
  void line(AnsiString&& s) override { add(s.str()); }
  void value_line(const AnsiString& s) override {
    text_ += s.str();
    text_ += "\r\n";
    fold_.fold_value();
  }
  void buffer_line(std::string& s) override { add(s); }
  void picture(const TBitmap* b) override {
    write_picture_block(b ? b->SaveToBytes() : std::vector<std::uint8_t>(), [this](std::string& s) {
      text_ += s;
      text_ += "\r\n";
    });
    fold_.fold_picture(b);
  }
  std::uint64_t value() const { return fold_.value(); }

private:
  void add(std::string_view s) {
    text_ += s;
    text_ += "\r\n";
    fold_.fold(s);
  }
  std::string& text_;
  DigestFold fold_;
};

}  // namespace circsim
