#pragma once
// Readers of the reagent database (res\allyp.txt) and the equation database
// (res\allfcs.txt). A file that cannot be read leaves empty tables; a damaged
// one (a value that is no number, a file cut inside a record or before
// "</over>", too many records, more than 10 reactants or products) is refused
// with its file and line and the previous tables stay. Records whose values
// no run could use are left out and named in the report.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "reactsim/model/world.h"

namespace reactsim {

struct DbReport {
  bool loaded = false;               // the table was replaced
  AnsiString error;                  // why the file was refused or missing
  std::vector<AnsiString> left_out;  // records left out, with their line and reason
};

using YpTable = std::array<YAOPIN, MAX_YP>;
using FcsTable = std::array<FANGCHENGSHI, MAX_FCS>;

// Parsers over the file's bytes; `file` names the file in the messages.
DbReport parse_yp_db(std::string_view bytes, const AnsiString& file, YpTable& out, int& count);
DbReport parse_fcs_db(std::string_view bytes, const AnsiString& file, FcsTable& out, int& count);
// The same into a list of the file's records alone.
DbReport parse_yp_db(std::string_view bytes, const AnsiString& file, std::vector<YAOPIN>& out);
DbReport parse_fcs_db(std::string_view bytes, const AnsiString& file, std::vector<FANGCHENGSHI>& out);

// Read a file and install it. Slots of the bench name their reagents by key
// across a reload: a reagent the new table lacks is kept as an extra record
// at its end.
DbReport load_yp_db(World& w, const AnsiString& path);
DbReport load_fcs_db(World& w, const AnsiString& path);

// The same in two steps: a file read and parsed, on any thread (the
// program's start reads both beside the toolkit's), then installed into the
// world as the loads above do.
template <class Record>
struct DbRead {
  bool opened = false;  // the file could be read
  uint64_t stamp = 0;   // common::content_stamp of the bytes read
  DbReport report;
  std::vector<Record> table;
};
using YpRead = DbRead<YAOPIN>;
using FcsRead = DbRead<FANGCHENGSHI>;
YpRead read_yp_db(const AnsiString& path);
FcsRead read_fcs_db(const AnsiString& path);
DbReport install_yp_db(World& w, const YpRead& r);
DbReport install_fcs_db(World& w, FcsRead&& r);

// Replaces the reagent table, re-resolving every slot and equation by key.
void install_yp_table(World& w, const YpTable& table, int count);
void install_yp_table(World& w, const YAOPIN* table, int count);

// The writers. Each normalises the records of the world's table first (the
// reagent key's trailing blanks, its state word and code from the key's
// suffix, the density bounds of the state and the spare reals; the
// equation's mode, type and identifier), then gives the file's bytes. A key
// that does not end in ")" is named in `bad_keys` (message 145) and written
// as it is.
std::string yp_db_text(World& w, std::vector<AnsiString>* bad_keys = nullptr);
std::string fcs_db_text(World& w);
// Writes the table to `path` through a temporary file renamed over it; false
// with `error` naming the file when it cannot be written (the old file stays).
bool save_yp_db(World& w, const AnsiString& path, AnsiString& error, std::vector<AnsiString>* bad_keys = nullptr);
bool save_fcs_db(World& w, const AnsiString& path, AnsiString& error);
// Whether the file at `path` holds other bytes than those of `stamp` (the
// common::content_stamp of what the program last read or wrote): another
// program has saved it since. A file that cannot be read has nothing to lose
// and counts as unchanged.
bool db_file_changed(const AnsiString& path, uint64_t stamp);

// The writers' normalisation of one reagent record (what yp_db_text does to
// every record): the key's trailing blanks cut, a key not ending in ")" named
// in `bad_keys`, state word and code from the suffix, the state's density
// bounds and the spare reals.
void normalise_yp(YAOPIN& y, std::vector<AnsiString>* bad_keys);

// One message text for a report (empty when there is nothing to say).
AnsiString db_report_text(const DbReport& r);

}  // namespace reactsim
