#pragma once
// The circuit experiment document (".ele"): GBK text, one value per line,
// the sections in a fixed order. Four versions are read; version 5.0 is
// always written. Integers are written as IntToStr, reals as FloatToStr
// (15 digits, "." whatever the locale), a curve's layout values from their
// single-precision value.
//
// The reader fills a world that was just emptied (clear_all_obj) and checks
// as it goes; a document it refuses raises DocumentRefused, so the caller
// reads into a fresh world and keeps the open one (documents/opening.h).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "circsim/model/world.h"
#include "platform/vcl/stringlist.h"

namespace circsim {

// The six accepted first lines and their version codes (2, 3, -3, -4); 0
// for any other line. The comparison is exact: case and blanks count.
int ele_version(const AnsiString& header);

// A real as the writer writes it: a number, or "INF", "-INF", "NAN" for one
// that is not finite.
bool real_of_text(const AnsiString& s, double& v);
inline constexpr const char* ELE_HEADER_V50 = "Kestavon 电路部分 v5.0 Quenvar";

struct DocumentRefused : std::runtime_error {
  // message_id 56: not a document of a known version, or a table count
  // beyond the table's capacity; 0: the body breaks off or holds a value
  // that does not convert. `line` is the 0-based index of the line at fault.
  DocumentRefused(int id, int line_index, const char* what)
      : std::runtime_error(what), message_id(id), line(line_index) {}
  int message_id;
  int line;
};

struct ReadReport {
  int version = 0;
  int pictures_left_out = 0;         // picture blocks whose bytes were no picture
  int pictures_with_bad_digits = 0;  // blocks left out for characters that are no digits
};

// Reads the document's lines into `w` and rebuilds what derives from them
// (terminal geometry, the id counter, the curves' pictures); it does not
// solve. `w` must be empty (clear_all_obj). Open reads every ".v" of a
// variable name as ".u" (the old name of a voltage); the command-line open
// reads the names unchanged.
ReadReport read_ele(const TStrings& lines, World& w, bool rename_voltages = true);

// The document of the experiment, version 5.0. With `value_lines`, the
// indices in `out` of the lines that the run changes on its own are
// appended to it: the variables' values, the EMF, place, angle and speed
// of the moving apparatus, the state of the diodes and relays and the
// samples of the curves.
void write_ele(const World& w, TStrings& out, std::vector<int>* value_lines = nullptr);

// The digest by which the window tells an edited experiment from the one
// last saved or opened: of the written lines, those the run changes
// (`value_lines`, as write_ele gives them) read as empty. Two experiments
// that differ only in what the run changes have the same digest.
std::uint64_t edit_digest(const TStrings& lines, const std::vector<int>& value_lines);

// The same of the experiment as write_ele would write it now, but that a
// picture folds as its size, depth and pixels rather than as the lines of
// its block (Save's digest is taken so too).
std::uint64_t edit_digest(const World& w);

// The text of the lines write_ele writes, each ended by CR LF (as the line
// list's Text), with their digest when `digest` is given.
std::string ele_text(const World& w, std::uint64_t* digest = nullptr);

// One annotation box's lines and one curve's lines after its two picture
// size lines, as the document holds them (the clipboard shares them). The
// readers start at line `pos`, leave it after the record and raise
// DocumentRefused for a line that is missing or does not convert.
void write_annotation(const ZHU_SHI_S& z, TStrings& lines);
void write_curve_body(const FUN_GRAPH& g, TStrings& lines);
void read_annotation(const TStrings& lines, int& pos, ZHU_SHI_S& z);
void read_curve_body(const TStrings& lines, int& pos, FUN_GRAPH& g);

// The user's text of a refusal: message 56 (80 for a header refused at the
// command-line open), or the line at fault.
AnsiString refusal_text(World& w, const DocumentRefused& e, bool command_line = false);

}  // namespace circsim
