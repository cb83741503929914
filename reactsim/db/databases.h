#pragma once
// Readers of the reagent database (res\allyp.txt) and the equation database
// (res\allfcs.txt). A file that cannot be read leaves empty tables; a damaged
// one (a value that is no number, a file cut inside a record or before
// "</over>", too many records, more than 10 reactants or products) is refused
// with its file and line and the previous tables stay. Records whose values
// no run could use are left out and named in the report.
#include <array>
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

// Read a file and install it. Slots of the bench name their reagents by key
// across a reload: a reagent the new table lacks is kept as an extra record
// at its end.
DbReport load_yp_db(World& w, const AnsiString& path);
DbReport load_fcs_db(World& w, const AnsiString& path);

// Replaces the reagent table, re-resolving every slot and equation by key.
void install_yp_table(World& w, const YpTable& table, int count);

// One message text for a report (empty when there is nothing to say).
AnsiString db_report_text(const DbReport& r);

}  // namespace reactsim
