#pragma once
// The interpreter's tables: variables, programs, the last failure and the
// current assignment. A deliverable holds one instance of each (its globals
// `bl_tab`, `cx_tab`, `cx_error`, `zx`); every interpreter routine works on
// the tables it is given, so one code base serves every host's capacities.
#include <cstdint>

#include "common/interp/record_table.h"
#include "platform/vcl/ansistring.h"

namespace common {

struct bl_record {
  int32_t ref = 0;
  int32_t kind = 0;
  int32_t value_kind = 0;
  int32_t sub_kind = 0;
  int32_t obj_kind = 0;
  int32_t reserve[5] = {0, 0, 0, 0, 0};
  AnsiString obj_name;
  AnsiString reserve_text[2];
  AnsiString name;  // empty marks a free record
  AnsiString explain;
  AnsiString value;  // decimal text in the user's number format
  AnsiString init_value;
};

// Fixed capacity, chosen by the host once; the table never grows after that.
// Its records take memory a block at a time as they are written
// (record_table.h): the capacities are far above what an experiment uses.
struct allbl {
  explicit allbl(int capacity = 0) : items(static_cast<std::size_t>(capacity)) {}
  int capacity() const { return static_cast<int>(items.size()); }

  int32_t count = 0;
  record_table<bl_record, 16> items;  // 16 records: 4 KiB
};

inline constexpr int cx_max_lines = 500;

struct cx_record {
  int32_t line_count = 0;
  int32_t event_kind = 0;  // 1 point move, 2 click, 3 clock
  int32_t reserve[2] = {0, 0};
  AnsiString obj_name;  // only the geometry host uses it
  // Always cx_max_lines lines; they take memory as they are written.
  record_table<AnsiString, 32> lines = record_table<AnsiString, 32>(cx_max_lines);
};

struct allcx {
  explicit allcx(int capacity = 0) : items(static_cast<std::size_t>(capacity)) {}
  int capacity() const { return static_cast<int>(items.size()); }

  int32_t count = 0;  // program 0 is always the clock program
  record_table<cx_record, 16> items;
};

// Failure codes of a program run.
enum cx_error_code : int32_t {
  cx_err_exception = 1,   // unexpected failure inside the run
  cx_err_assignment = 5,  // an assignment that cannot be executed
  cx_err_condition = 30,  // a condition that cannot be evaluated
  cx_err_no_end = 31,     // a false condition without its end line
  cx_err_missing = 100,   // empty document path, or no such object
  cx_err_point = 101,     // point coordinates that cannot be evaluated
};

struct cx_error_record {
  int32_t code = 0;
  int32_t program = 0;
  int32_t line = 0;  // 0-based; for code 31 the program's line count
};

struct zx_record {
  int32_t target = 0;
  AnsiString statement;
  AnsiString target_name;
  AnsiString expression;
};

// The table sizes a laboratory chooses for itself (its profile carries them).
struct TableCapacity {
  int variables;
  int programs;
};

// Index of the variable called `name`, or -1. A "," in the name stands for "."
// (the decimal pass turned it into one) unless `keep_commas` is set, as the
// chemistry player wants. The search stops at the first free record.
int find_bl_index(const allbl& tab, const AnsiString& name, bool keep_commas = false);

// Every record gets an empty name and explanation and the value "0"; then
// record 0 becomes the time variable "t" and the count 1. Only record 0's
// block is made.
void reset_bl_tab(allbl& tab);

// One clock program (kind 3); every record's line count becomes 0. Only
// record 0's block is made.
void reset_cx_tab(allcx& tab);

}  // namespace common
