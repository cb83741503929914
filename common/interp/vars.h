#pragma once
// The interpreter's tables: variables, programs, the last failure and the
// current assignment. A deliverable holds one instance of each (its globals
// `bl_tab`, `cx_tab`, `cx_error`, `zx`); every interpreter routine works on
// the tables it is given, so one code base serves every host's capacities.
#include <atomic>
#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "common/interp/record_table.h"
#include "platform/vcl/ansistring.h"

namespace common {

// How many times any variable's name has been written, in any table: an
// index of a table's names built at one count answers as the table did then.
inline std::atomic<std::uint64_t> bl_names_written{0};

// A variable's name: an AnsiString that is read as one, and written only
// through its own constructors and assignments, each of which moves
// bl_names_written (a move empties the name it comes from, so it counts too).
// The one reference to the text that could change it counts as a write when
// it is handed out.
class bl_name {
public:
  bl_name() = default;
  bl_name(const AnsiString& s) : s_(s) { written(); }
  bl_name(AnsiString&& s) noexcept : s_(std::move(s)) { written(); }
  bl_name(const char* s) : s_(s) { written(); }
  bl_name(const bl_name& o) : s_(o.s_) { written(); }
  bl_name(bl_name&& o) noexcept : s_(std::move(o.s_)) { written(); }
  bl_name& operator=(const bl_name& o) { return set(o.s_); }
  bl_name& operator=(bl_name&& o) noexcept {
    s_ = std::move(o.s_);
    written();
    return *this;
  }
  bl_name& operator=(const AnsiString& s) { return set(s); }
  bl_name& operator=(AnsiString&& s) noexcept {
    s_ = std::move(s);
    written();
    return *this;
  }
  bl_name& operator=(const char* s) { return set(AnsiString(s)); }
  bl_name& operator+=(const AnsiString& s) {
    s_ += s;
    written();
    return *this;
  }

  operator const AnsiString&() const& { return s_; }
  operator const AnsiString&() & { return s_; }
  // The text for a routine that fills an AnsiString& in place (a document
  // reader's field): handing it out counts as the write, so the reference is
  // for that one write only. A template, so that every read of a name takes
  // the conversions above instead.
  template <class T>
  requires std::same_as<T, AnsiString>
  operator T&() & {
    written();
    return s_;
  }
  const char* c_str() const { return s_.c_str(); }
  const std::string& str() const { return s_.str(); }
  int Length() const { return s_.Length(); }
  bool IsEmpty() const { return s_.IsEmpty(); }
  char operator[](int i) const { return s_[i]; }
  AnsiString SubString(int start, int count) const { return s_.SubString(start, count); }
  int Pos(const AnsiString& sub) const { return s_.Pos(sub); }
  int LastDelimiter(const AnsiString& delims) const { return s_.LastDelimiter(delims); }
  AnsiString Trim() const { return s_.Trim(); }
  AnsiString TrimLeft() const { return s_.TrimLeft(); }
  AnsiString TrimRight() const { return s_.TrimRight(); }
  AnsiString UpperCase() const { return s_.UpperCase(); }
  AnsiString LowerCase() const { return s_.LowerCase(); }
  int ToInt() const { return s_.ToInt(); }
  int ToIntDef(int def) const { return s_.ToIntDef(def); }
  double ToDouble() const { return s_.ToDouble(); }

  friend AnsiString operator+(const bl_name& a, const AnsiString& b) { return a.s_ + b; }
  friend AnsiString operator+(const AnsiString& a, const bl_name& b) { return a + b.s_; }
  friend AnsiString operator+(const bl_name& a, const char* b) { return a.s_ + b; }
  friend AnsiString operator+(const char* a, const bl_name& b) { return a + b.s_; }
  friend AnsiString operator+(const bl_name& a, const bl_name& b) { return a.s_ + b.s_; }
  friend bool operator==(const bl_name& a, const bl_name& b) { return a.s_ == b.s_; }
  friend bool operator==(const bl_name& a, const AnsiString& b) { return a.s_ == b; }
  friend bool operator==(const bl_name& a, const char* b) { return a.s_ == b; }
  friend std::strong_ordering operator<=>(const bl_name& a, const bl_name& b) { return a.s_ <=> b.s_; }
  friend std::strong_ordering operator<=>(const bl_name& a, const AnsiString& b) { return a.s_ <=> b; }

private:
  static void written() noexcept { bl_names_written.fetch_add(1, std::memory_order_relaxed); }
  bl_name& set(const AnsiString& s) {
    s_ = s;
    written();
    return *this;
  }
  AnsiString s_;
};

// The index find_bl_index keeps of a table's names. It is built only after
// the plain searches since the last change of a name have read about as many
// records as the table uses, and it is dropped whenever bl_names_written has
// moved. A copied or moved table starts without one.
class bl_name_index {
public:
  bl_name_index() noexcept;
  bl_name_index(const bl_name_index&) noexcept;
  bl_name_index(bl_name_index&&) noexcept;
  bl_name_index& operator=(const bl_name_index&) noexcept;
  bl_name_index& operator=(bl_name_index&&) noexcept;
  ~bl_name_index();

  struct data;
  std::unique_ptr<data> kept;
};

struct bl_record {
  int32_t ref = 0;
  int32_t kind = 0;
  int32_t value_kind = 0;
  int32_t sub_kind = 0;
  int32_t obj_kind = 0;
  int32_t reserve[5] = {0, 0, 0, 0, 0};
  AnsiString obj_name;
  AnsiString reserve_text[2];
  bl_name name;  // empty marks a free record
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
  mutable bl_name_index name_index;   // find_bl_index's own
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
// chemistry player wants. The search stops at the first free record. A table
// searched many times between changes of names is searched through an index
// of its names (bl_name_index); the answers are the same.
int find_bl_index(const allbl& tab, const AnsiString& name, bool keep_commas = false);

// Every record gets an empty name and explanation and the value "0"; then
// record 0 becomes the time variable "t" and the count 1. Only record 0's
// block is made.
void reset_bl_tab(allbl& tab);

// One clock program (kind 3); every record's line count becomes 0. Only
// record 0's block is made.
void reset_cx_tab(allcx& tab);

}  // namespace common
