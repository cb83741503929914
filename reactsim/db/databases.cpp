/*
 * Reads the reagent and equation databases from text into records, installs them in the World's
 * tables and writes them back as text. Reading and installing are separate steps: a read result
 * carries its report, records and content stamp, and the World changes only on installing. A parse
 * stops at the first broken line, while a complete record with an unacceptable value is just
 * listed as left out. Installing a table and saving one both finish their changes before
 * resolve_all_keys runs. The stamp kept in the World lets db_file_changed compare a file's
 * contents with those last installed or saved.
 */
#include "reactsim/db/databases.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "common/io/document_stamp.h"
#include "platform/lang/translate.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/db/db_text.h"
#include "reactsim/model/lookups.h"

namespace reactsim {

namespace {

AnsiString at_line(const AnsiString& file, std::size_t line) {
  return file + " " + Translate(923, "第") + AnsiString(static_cast<int>(line + 1)) + Translate(924, "行");
}

// Walks the lines of one record; the first failure names its line.
struct LineCursor {
  // The lines and the file name are held by reference, so both must outlive the cursor.
  const std::vector<std::string_view>& lines;
  std::size_t i;
  const AnsiString& file;
  AnsiString error;

  bool text(AnsiString& out) {
    if (i >= lines.size()) return fail_cut();
    out = AnsiString(std::string(lines[i++]));
    return true;
  }
  bool real(double& out) {
    if (i >= lines.size()) return fail_cut();
    // A failed conversion leaves i on the bad line, because fail() builds its message from i. Only
    // a successful read moves on.
    if (!parse_db_real(lines[i], out)) return fail(Translate(925, "不是数值"));
    ++i;
    return true;
  }
  bool integer(int& out) {
    if (i >= lines.size()) return fail_cut();
    if (!parse_db_int(lines[i], out)) return fail(Translate(926, "不是整数"));
    ++i;
    return true;
  }
  bool fail(const AnsiString& why) {
    error = at_line(file, i) + ": " + why;
    return false;
  }
  // Names no line, since the file ran out before the record was complete.
  bool fail_cut() {
    error = file + ": " + Translate(927, "文件在记录中间结束");
    return false;
  }
};

// Moves past the lines before the next "</next>" and that line itself,
// which is the record's line. False at "</over>", and at the end of the
// file with the error that the closing line is missing.
bool next_record(LineCursor& c, std::size_t& record_line) {
  while (c.i < c.lines.size()) {
    const std::string_view line = c.lines[c.i];
    if (line == "</over>") return false;
    if (line == "</next>") {
      // Keeps the index of the marker for later messages about the record and leaves the cursor on
      // its first field.
      record_line = c.i++;
      return true;
    }
    ++c.i;
  }
  c.error = c.file + ": " + Translate(928, "缺少结束行") + " </over>";
  return false;
}

// The comparison is false for NaN and isfinite rejects infinity, so both fail along with zero and
// negatives.
bool positive(double v) { return v > 0 && std::isfinite(v); }

}  // namespace

DbReport parse_yp_db(std::string_view bytes, const AnsiString& file, std::vector<YAOPIN>& out) {
  DbReport rep;
  const auto lines = split_db_lines(bytes);
  out.clear();
  // Starts at index 1: the first line is the heading that yp_db_text writes, and it is skipped
  // without being checked.
  LineCursor c{lines, 1, file, {}};
  std::size_t record_line = 0;
  while (next_record(c, record_line)) {
    // Left-out records don't count towards the limit. The error comes only when a further record
    // starts after MAX_YP have been accepted; those stay in out, but loaded remains false.
    if (out.size() >= std::size_t(MAX_YP)) {
      rep.error =
          at_line(file, record_line) + ": " + Translate(929, "药品超过") + AnsiString(MAX_YP) + Translate(930, "种");
      return rep;
    }
    YAOPIN y;
    int state = 0, colour = 0;
    // The order of these calls is the file format and must match the order in which yp_db_text
    // writes the fields. Evaluation stops at the first failure, so c.error describes that line.
    if (!c.text(y.yp_text) || !c.text(y.yp_name) || !c.real(y.mol_weight) || !c.real(y.valence) ||
        !c.text(y.state_word) || !c.integer(state) || !c.integer(colour) || !c.real(y.density) || !c.real(y.yp_real1) ||
        !c.real(y.yp_real2) || !c.text(y.yp_text2) || !c.real(y.solubility)) {
      rep.error = c.error;
      return rep;
    }
    y.state = state;
    y.colour = colour;
    y.state_text = y.state_word;
    const AnsiString where = at_line(file, record_line) + " " + y.yp_name + ": ";
    // The tests form one chain, so a record with several bad values is listed once, with the first
    // reason that applies.
    if (y.yp_name.Length() > 99) {
      rep.left_out.push_back(where + Translate(931, "名称超过99字节"));
    } else if (!positive(y.mol_weight)) {
      rep.left_out.push_back(where + Translate(932, "分子量必须大于0"));
    } else if (state < 1 || state > 6) {
      // The state is taken as written, whatever the key's suffix says (the
      // writer derives it from the suffix, and keeps a key without one).
      rep.left_out.push_back(where + Translate(933, "状态代码无效"));
    } else if ((state == ST_SOLID || state == ST_LIQUID) && !positive(y.density)) {
      rep.left_out.push_back(where + Translate(934, "密度必须大于0"));
    } else if (!std::isfinite(y.density) || !std::isfinite(y.solubility) || y.solubility < 0) {
      rep.left_out.push_back(where + Translate(935, "密度或溶解度无效"));
    } else {
      out.push_back(std::move(y));
    }
  }
  // next_record returns false both at the closing line and at the end of the file; only the second
  // sets an error.
  if (!c.error.IsEmpty()) {
    rep.error = c.error;
    return rep;
  }
  rep.loaded = true;
  return rep;
}

DbReport parse_fcs_db(std::string_view bytes, const AnsiString& file, std::vector<FANGCHENGSHI>& out) {
  DbReport rep;
  const auto lines = split_db_lines(bytes);
  out.clear();
  LineCursor c{lines, 1, file, {}};
  std::size_t record_line = 0;
  while (next_record(c, record_line)) {
    if (out.size() >= std::size_t(MAX_FCS)) {
      rep.error =
          at_line(file, record_line) + ": " + Translate(936, "方程式超过") + AnsiString(MAX_FCS) + Translate(937, "个");
      return rep;
    }
    FANGCHENGSHI e;
    int r = 0, p = 0;
    if (!c.text(e.fcs_text) || !c.integer(r)) {
      rep.error = c.error;
      return rep;
    }
    if (r < 0 || r > MAX_FCS_TERMS) {
      rep.error = at_line(file, c.i - 1) + ": " + Translate(938, "反应物数目必须在0..10之间");
      return rep;
    }
    if (!c.integer(p)) {
      rep.error = c.error;
      return rep;
    }
    if (p < 0 || p > MAX_FCS_TERMS) {
      rep.error = at_line(file, c.i - 1) + ": " + Translate(939, "生成物数目必须在0..10之间");
      return rep;
    }
    e.reactant_count = r;
    e.product_count = p;
    bool ok = true;
    // Names come first, then coefficients, reactants before products each time. With r = 2 and p =
    // 1 that is two reactant names, one product name, two reactant coefficients and one product
    // coefficient. Once ok is false the remaining loops read nothing, which keeps the first error.
    for (int j = 0; ok && j < r; ++j) ok = c.text(e.reactants[j]);
    for (int j = 0; ok && j < p; ++j) ok = c.text(e.products[j]);
    for (int j = 0; ok && j < r; ++j) ok = c.integer(e.reactant_coef[j]);
    for (int j = 0; ok && j < p; ++j) ok = c.integer(e.product_coef[j]);
    ok = ok && c.real(e.heat) && c.text(e.condition) && c.real(e.rate) && c.real(e.k) && c.text(e.mode) &&
         c.text(e.fcs_type) && c.text(e.fcs_text2) && c.text(e.fcs_text3) && c.text(e.fcs_text4);
    if (!ok) {
      rep.error = c.error;
      return rep;
    }
    const AnsiString where = at_line(file, record_line) + " " + e.fcs_text + ": ";
    bool coef_ok = true;
    for (int j = 0; j < r; ++j) coef_ok = coef_ok && e.reactant_coef[j] >= 1;
    for (int j = 0; j < p; ++j) coef_ok = coef_ok && e.product_coef[j] >= 1;
    if (!coef_ok) {
      rep.left_out.push_back(where + Translate(940, "系数必须是大于0的整数"));
    } else if (!positive(e.rate)) {
      rep.left_out.push_back(where + Translate(941, "反应速度必须大于0"));
    } else if (!std::isfinite(e.k) || e.k < 0) {
      rep.left_out.push_back(where + Translate(942, "平衡常数无效"));
    } else {
      out.push_back(std::move(e));
    }
  }
  if (!c.error.IsEmpty()) {
    rep.error = c.error;
    return rep;
  }
  rep.loaded = true;
  return rep;
}

DbReport parse_yp_db(std::string_view bytes, const AnsiString& file, YpTable& out, int& count) {
  std::vector<YAOPIN> records;
  DbReport rep = parse_yp_db(bytes, file, records);
  // After a failed parse this is the number of records accepted before the error, so the caller
  // must look at loaded as well. Slots of out from count onwards keep their former contents.
  count = static_cast<int>(records.size());
  std::move(records.begin(), records.end(), out.begin());
  return rep;
}

DbReport parse_fcs_db(std::string_view bytes, const AnsiString& file, FcsTable& out, int& count) {
  std::vector<FANGCHENGSHI> records;
  DbReport rep = parse_fcs_db(bytes, file, records);
  count = static_cast<int>(records.size());
  std::move(records.begin(), records.end(), out.begin());
  return rep;
}

void install_yp_table(World& w, const YpTable& table, int count) { install_yp_table(w, table.data(), count); }

// The count must not exceed MAX_YP. The table may be null when count is 0, as nothing is then read
// from it.
void install_yp_table(World& w, const YAOPIN* table, int count) {
  // Keys of every slot before the swap, so that slots follow their reagent
  // (nothing to keep on an empty bench).
  const bool vessels = w.rq_count > 0;
  std::unique_ptr<std::array<std::array<AnsiString, MAX_YP_SLOTS>, MAX_RQ>> old_keys;
  std::unique_ptr<YpTable> old_records;
  if (vessels) {
    old_keys = std::make_unique<std::array<std::array<AnsiString, MAX_YP_SLOTS>, MAX_RQ>>();
    for (int v = 0; v < w.rq_count; ++v)
      for (int k = 0; k < w.rq[v].yp_count; ++k)
        if (w.rq[v].yp[k] >= 0) (*old_keys)[v][k] = w.yp[w.rq[v].yp[k]].yp_name;
    // The records are copied too, because a reagent absent from the new table has to be put back
    // after w.yp has been overwritten.
    old_records = std::make_unique<YpTable>(w.yp);
  }
  for (int i = 0; i < count; ++i) w.yp[i] = table[i];
  for (int i = count; i < MAX_YP; ++i) w.yp[i] = YAOPIN{};
  w.yp_count = count;
  for (int v = 0; v < w.rq_count; ++v) {
    RONGQI& r = w.rq[v];
    int kept = 0;
    for (int k = 0; k < r.yp_count; ++k) {
      if (r.yp[k] < 0) continue;
      const int old = r.yp[k];
      // The search uses the name saved before the swap, since the old index may now point to a
      // different reagent.
      int now = find_yp_index(w, (*old_keys)[v][k]);
      if (now < 0 && w.yp_count < MAX_YP) {
        // The new table lacks it: the vessel keeps its reagent.
        w.yp[w.yp_count] = (*old_records)[old];
        // The kept reagent becomes an ordinary member of the table: with count 3 it takes slot 3
        // and yp_count becomes 4, so a later save writes it as well.
        now = w.yp_count++;
      }
      if (now < 0) continue;  // no room for it at all: the slot goes
      // Closes the gaps left by dropped slots. For yp = {5, -1, 7} the third slot's amounts move
      // to the second and yp_count ends at 2. As kept never exceeds k, no slot is overwritten
      // before it has been read. Every per-slot array has to move together with the index.
      if (kept != k) {
        r.mass[kept] = r.mass[k];
        r.volume[kept] = r.volume[k];
        r.mol[kept] = r.mol[k];
        r.ref_mol[kept] = r.ref_mol[k];
        r.mass_bl[kept] = r.mass_bl[k];
        r.mol_bl[kept] = r.mol_bl[k];
        r.deposit_amount[kept] = r.deposit_amount[k];
        r.deposit_amount2[kept] = r.deposit_amount2[k];
      }
      r.yp[kept++] = now;
    }
    r.yp_count = kept;
  }
  // Runs last, so that it sees the finished table and the compacted vessels.
  resolve_all_keys(w);
}

YpRead read_yp_db(const AnsiString& path) {
  YpRead r;
  std::string bytes;
  if (!read_db_file(path, bytes)) {
    r.report.error = Translate(920, "无法打开药品库文件 ") + path;
    return r;
  }
  // opened and loaded are distinct: a damaged file is opened but not loaded, and install_yp_db
  // treats the two failures differently.
  r.opened = true;
  r.stamp = common::content_stamp(bytes);
  // Only the file's records are held, not a whole table's worth.
  r.report = parse_yp_db(bytes, path, r.table);
  return r;
}

FcsRead read_fcs_db(const AnsiString& path) {
  FcsRead r;
  std::string bytes;
  if (!read_db_file(path, bytes)) {
    r.report.error = Translate(921, "无法打开方程式库文件 ") + path;
    return r;
  }
  r.opened = true;
  r.stamp = common::content_stamp(bytes);
  r.report = parse_fcs_db(bytes, path, r.table);
  return r;
}

DbReport install_yp_db(World& w, const YpRead& r) {
  // The stamp is taken over even from a damaged file, whose records are not installed, so
  // db_file_changed stays false until that file's contents change again.
  w.yp_db_stamp = r.stamp;
  // A file that could not be opened empties the table, though reagents still in vessels are
  // appended again by install_yp_table. A damaged file leaves the table as it was.
  if (!r.opened) install_yp_table(w, nullptr, 0);
  else if (r.report.loaded) install_yp_table(w, r.table.data(), static_cast<int>(r.table.size()));
  return r.report;
}

DbReport install_fcs_db(World& w, FcsRead&& r) {
  w.fcs_db_stamp = r.stamp;
  // A file that cannot be opened empties the table; a damaged one keeps it.
  if (r.opened && !r.report.loaded) return r.report;
  // When the file was not opened nothing was parsed, so the count is 0 and the loop below resets
  // every slot.
  const int count = static_cast<int>(r.table.size());
  for (int i = 0; i < MAX_FCS; ++i)
    w.fcs[i] = i < count ? std::move(r.table[static_cast<std::size_t>(i)]) : FANGCHENGSHI{};
  w.fcs_count = count;
  resolve_all_keys(w);
  return r.report;
}

DbReport load_yp_db(World& w, const AnsiString& path) { return install_yp_db(w, read_yp_db(path)); }

DbReport load_fcs_db(World& w, const AnsiString& path) { return install_fcs_db(w, read_fcs_db(path)); }

// Gives an empty text when there is nothing to report; otherwise the error comes first, then one
// line for each left-out record.
AnsiString db_report_text(const DbReport& r) {
  AnsiString text = r.error;
  if (!r.left_out.empty()) {
    if (!text.IsEmpty()) text += "\r\n";
    text += Translate(922, "以下记录未被读入：");
    for (const auto& s : r.left_out) text += "\r\n" + s;
  }
  return text;
}

namespace {

// Ties the bracketed suffix of a reagent's key to the state word and code stored with it.
struct StateRow {
  const char* suffix;
  const char* word;
  int32_t code;
};
constexpr StateRow kStates[] = {
    {"(固体)", "固体", ST_SOLID},     {"(液体)", "液体", ST_LIQUID}, {"(气体)", "气体", ST_GAS},
    {"(溶解)", "溶解", ST_DISSOLVED}, {"(离子)", "离子", ST_ION},    {"(指示剂)", "指示剂", ST_INDICATOR},
};

void add_line(std::string& out, std::string_view s) {
  out.append(s);
  out.append("\r\n");
}

// Tests for finiteness as well, so NaN and infinity count as too small and get replaced by the
// default.
bool at_least(double v, double bound) { return std::isfinite(v) && v >= bound; }

}  // namespace

// Brings a record into the form in which it is saved, changing it in place. Trailing spaces are
// dropped only if a closing bracket precedes them; any other key is left alone and added to
// bad_keys when that is given.
void normalise_yp(YAOPIN& y, std::vector<AnsiString>* bad_keys) {
  std::string key = y.yp_name.c_str();
  std::size_t end = key.size();
  while (end > 0 && key[end - 1] == ' ') --end;
  if (end > 0 && key[end - 1] == ')') y.yp_name = AnsiString(key.substr(0, end));
  else if (bad_keys) bad_keys->push_back(y.yp_name);
  // The suffix decides the state: a match overwrites word, text and code together, and without a
  // match the record keeps those it had.
  const AnsiString part = get_yp_state_part(y.yp_name);
  for (const StateRow& row : kStates)
    if (part == row.suffix) {
      y.state_word = row.word;
      y.state_text = row.word;
      y.state = row.code;
    }
  // The density limit depends on the state just set. A solid with density 0 gets 1.0, a gas with 0
  // gets 0.0013, and dissolved or ionic reagents are set to 0. This lets saved solids and liquids
  // pass the density test in parse_yp_db.
  if (y.state == ST_SOLID || y.state == ST_LIQUID) {
    if (!at_least(y.density, 0.001)) y.density = 1.0;
  } else if (y.state == ST_GAS) {
    if (!at_least(y.density, 0.00001)) y.density = 0.0013;
  } else if (y.state == ST_DISSOLVED || y.state == ST_ION) {
    y.density = 0;
  }
  // These two are overwritten for every record, whatever was loaded.
  y.yp_real1 = 100;
  y.yp_real2 = 1000;
}

namespace {

bool write_db_file(const AnsiString& path, const std::string& bytes, AnsiString& error) {
  try {
    WriteFileAtomically(path, bytes);
    return true;
  } catch (const std::exception&) {
    // Turns the exception into a message and a false result, so the save functions report failure
    // by their return value.
    error = Translate(918, "不能写入文件：") + path;
    return false;
  }
}

}  // namespace

// Building the text also normalises the World's own records, so the table in memory agrees with
// what is written.
std::string yp_db_text(World& w, std::vector<AnsiString>* bad_keys) {
  std::string out;
  // Only an estimate of the size; the string grows if the records are longer.
  out.reserve(static_cast<std::size_t>(w.yp_count) * 120 + 64);
  add_line(out, "//-----Melkaron药品库-----");
  for (int i = 0; i < w.yp_count; ++i) {
    YAOPIN& y = w.yp[static_cast<std::size_t>(i)];
    normalise_yp(y, bad_keys);
    add_line(out, "</next>");
    add_line(out, y.yp_text.str());
    add_line(out, y.yp_name.str());
    add_line(out, format_db_real(y.mol_weight));
    add_line(out, format_db_real(y.valence));
    add_line(out, y.state_word.str());
    add_line(out, std::to_string(y.state));
    add_line(out, std::to_string(y.colour));
    add_line(out, format_db_real(y.density));
    add_line(out, format_db_real(y.yp_real1));
    add_line(out, format_db_real(y.yp_real2));
    add_line(out, y.yp_text2.str());
    add_line(out, format_db_real(y.solubility));
  }
  add_line(out, "</over>");
  return out;
}

std::string fcs_db_text(World& w) {
  std::string out;
  out.reserve(static_cast<std::size_t>(w.fcs_count) * 200 + 64);
  add_line(out, "//-----Melkaron方程式库-----");
  for (int n = 0; n < w.fcs_count; ++n) {
    FANGCHENGSHI& e = w.fcs[static_cast<std::size_t>(n)];
    // Any mode or type outside the known words falls back to the default, and the change stays in
    // the World.
    if (e.mode != "可逆") e.mode = "单向";
    if (e.fcs_type != "离子" && e.fcs_type != "扩展") e.fcs_type = "普通";
    // The title is renumbered from the position in the table, so the first equation is 方程式0 and
    // earlier titles are replaced.
    e.fcs_text = AnsiString("方程式") + AnsiString(n);
    add_line(out, "</next>");
    add_line(out, e.fcs_text.str());
    add_line(out, std::to_string(e.reactant_count));
    add_line(out, std::to_string(e.product_count));
    bool ionic = false;
    for (int j = 0; j < e.reactant_count; ++j) {
      add_line(out, e.reactants[static_cast<std::size_t>(j)].str());
      ionic = ionic || get_yp_state_part(e.reactants[static_cast<std::size_t>(j)]) == "(离子)";
    }
    for (int j = 0; j < e.product_count; ++j) {
      add_line(out, e.products[static_cast<std::size_t>(j)].str());
      ionic = ionic || get_yp_state_part(e.products[static_cast<std::size_t>(j)]) == "(离子)";
    }
    for (int j = 0; j < e.reactant_count; ++j)
      add_line(out, std::to_string(e.reactant_coef[static_cast<std::size_t>(j)]));
    for (int j = 0; j < e.product_count; ++j)
      add_line(out, std::to_string(e.product_coef[static_cast<std::size_t>(j)]));
    // A single ionic reactant or product makes the whole equation ionic, overriding the type
    // chosen above. This has to come after both term loops and before the type is written.
    if (ionic) e.fcs_type = "离子";
    add_line(out, format_db_real(e.heat));
    add_line(out, e.condition.str());
    add_line(out, format_db_real(e.rate));
    add_line(out, format_db_real(e.k));
    add_line(out, e.mode.str());
    add_line(out, e.fcs_type.str());
    add_line(out, e.fcs_text2.str());
    add_line(out, e.fcs_text3.str());
    add_line(out, e.fcs_text4.str());
  }
  add_line(out, "</over>");
  return out;
}

bool save_yp_db(World& w, const AnsiString& path, AnsiString& error, std::vector<AnsiString>* bad_keys) {
  const std::string text = yp_db_text(w, bad_keys);
  // Building the text may have trimmed reagent names, so the keys are resolved again, even if the
  // write then fails.
  resolve_all_keys(w);
  if (!write_db_file(path, text, error)) return false;
  // Updated only after a successful write; a failed save keeps the former stamp.
  w.yp_db_stamp = common::content_stamp(text);
  return true;
}

bool save_fcs_db(World& w, const AnsiString& path, AnsiString& error) {
  const std::string text = fcs_db_text(w);
  resolve_all_keys(w);
  if (!write_db_file(path, text, error)) return false;
  w.fcs_db_stamp = common::content_stamp(text);
  return true;
}

// Compares contents, so a file rewritten with the same bytes counts as unchanged. A file that
// cannot be read also gives false.
bool db_file_changed(const AnsiString& path, uint64_t stamp) {
  std::string bytes;
  if (!read_db_file(path, bytes)) return false;
  return common::content_stamp(bytes) != stamp;
}

}  // namespace reactsim
