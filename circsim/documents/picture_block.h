#pragma once
// Picture blocks: a picture inside a line list (a document, the clipboard)
// written as its BMP file in hexadecimal text. A block is N + 3 lines: the
// count N of whole 1024-byte pieces, the remainder R (0..1023), N lines of
// 2048 upper-case digits and one line of 2R digits (empty when R is 0).
// The conversion works in memory; no temporary file is written.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/stringlist.h"

namespace circsim {

// A block whose lines do not form one (a count below 0, a remainder outside
// 0..1023, a line of the wrong length or with a non-digit, too few lines).
// `line` is the 0-based index of the offending line in the list.
struct BrokenPictureBlock : std::runtime_error {
  BrokenPictureBlock(int line_index, const char* what) : std::runtime_error(what), line(line_index) {}
  int line;
};

// Appends the block of `bytes` to `out`.
void write_picture_block(const std::vector<std::uint8_t>& bytes, TStrings& out);
// Hands the block's lines one by one to `line`, in one buffer it may take.
void write_picture_block(const std::vector<std::uint8_t>& bytes, const std::function<void(std::string&)>& line);
// Appends the block of the bitmap's BMP file.
void save_bmp(const TBitmap& picture, TStrings& out);

// Takes the block that starts at line `pos` of `lines` and returns its
// bytes; `pos` then names the first line after it. A broken block raises
// BrokenPictureBlock and leaves `pos` as it was. Each data line gives its
// first 2048 (last line: 2R) characters; a longer line's rest is not read.
// With `bad_characters` a character that is no upper-case hex digit is
// counted there and decoding goes on (its byte then means nothing); without
// it such a character breaks the block.
std::vector<std::uint8_t> read_picture_block(const TStrings& lines, int& pos, int* bad_characters = nullptr);

}  // namespace circsim
