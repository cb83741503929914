#include "reactsim/db/databases.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/vcl/fileutils.h"
#include "reactsim/db/db_text.h"
#include "reactsim/model/lookups.h"

namespace reactsim {

namespace {

AnsiString at_line(const AnsiString& file, std::size_t line) {
  return file + " 第" + AnsiString(static_cast<int>(line + 1)) + "行";
}

// Walks the lines of one record; the first failure names its line.
struct LineCursor {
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
    if (!parse_db_real(lines[i], out)) return fail("不是数值");
    ++i;
    return true;
  }
  bool integer(int& out) {
    if (i >= lines.size()) return fail_cut();
    if (!parse_db_int(lines[i], out)) return fail("不是整数");
    ++i;
    return true;
  }
  bool fail(const char* why) {
    error = at_line(file, i) + ": " + why;
    return false;
  }
  bool fail_cut() {
    error = file + ": 文件在记录中间结束";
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
      record_line = c.i++;
      return true;
    }
    ++c.i;
  }
  c.error = c.file + ": 缺少结束行 </over>";
  return false;
}

bool positive(double v) { return v > 0 && std::isfinite(v); }

}  // namespace

DbReport parse_yp_db(std::string_view bytes, const AnsiString& file, YpTable& out, int& count) {
  DbReport rep;
  const auto lines = split_db_lines(bytes);
  count = 0;
  LineCursor c{lines, 1, file, {}};
  std::size_t record_line = 0;
  while (next_record(c, record_line)) {
    if (count >= MAX_YP) {
      rep.error = at_line(file, record_line) + ": 药品超过" + AnsiString(MAX_YP) + "种";
      return rep;
    }
    YAOPIN y;
    int state = 0, colour = 0;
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
    const int suffix_state = state_of_suffix(get_yp_state_part(y.yp_name));
    if (y.yp_name.Length() > 99) {
      rep.left_out.push_back(where + "名称超过99字节");
    } else if (!positive(y.mol_weight)) {
      rep.left_out.push_back(where + "分子量必须大于0");
    } else if (state < 1 || state > 6 || state != suffix_state) {
      rep.left_out.push_back(where + "状态代码与名称不符");
    } else if ((state == ST_SOLID || state == ST_LIQUID) && !positive(y.density)) {
      rep.left_out.push_back(where + "密度必须大于0");
    } else if (!std::isfinite(y.density) || !std::isfinite(y.solubility) || y.solubility < 0) {
      rep.left_out.push_back(where + "密度或溶解度无效");
    } else {
      out[static_cast<std::size_t>(count++)] = std::move(y);
    }
  }
  if (!c.error.IsEmpty()) {
    rep.error = c.error;
    return rep;
  }
  rep.loaded = true;
  return rep;
}

DbReport parse_fcs_db(std::string_view bytes, const AnsiString& file, FcsTable& out, int& count) {
  DbReport rep;
  const auto lines = split_db_lines(bytes);
  count = 0;
  LineCursor c{lines, 1, file, {}};
  std::size_t record_line = 0;
  while (next_record(c, record_line)) {
    if (count >= MAX_FCS) {
      rep.error = at_line(file, record_line) + ": 方程式超过" + AnsiString(MAX_FCS) + "个";
      return rep;
    }
    FANGCHENGSHI e;
    int r = 0, p = 0;
    if (!c.text(e.fcs_text) || !c.integer(r)) {
      rep.error = c.error;
      return rep;
    }
    if (r < 0 || r > MAX_FCS_TERMS) {
      rep.error = at_line(file, c.i - 1) + ": 反应物数目必须在0..10之间";
      return rep;
    }
    if (!c.integer(p)) {
      rep.error = c.error;
      return rep;
    }
    if (p < 0 || p > MAX_FCS_TERMS) {
      rep.error = at_line(file, c.i - 1) + ": 生成物数目必须在0..10之间";
      return rep;
    }
    e.reactant_count = r;
    e.product_count = p;
    bool ok = true;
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
      rep.left_out.push_back(where + "系数必须是大于0的整数");
    } else if (!positive(e.rate)) {
      rep.left_out.push_back(where + "反应速度必须大于0");
    } else if (!std::isfinite(e.k) || e.k < 0) {
      rep.left_out.push_back(where + "平衡常数无效");
    } else {
      out[static_cast<std::size_t>(count++)] = std::move(e);
    }
  }
  if (!c.error.IsEmpty()) {
    rep.error = c.error;
    return rep;
  }
  rep.loaded = true;
  return rep;
}

void install_yp_table(World& w, const YpTable& table, int count) {
  // Keys of every slot before the swap, so that slots follow their reagent.
  auto old_keys = std::make_unique<std::array<std::array<AnsiString, MAX_YP_SLOTS>, MAX_RQ>>();
  for (int v = 0; v < w.rq_count; ++v)
    for (int k = 0; k < w.rq[v].yp_count; ++k)
      if (w.rq[v].yp[k] >= 0) (*old_keys)[v][k] = w.yp[w.rq[v].yp[k]].yp_name;
  auto old_records = std::make_unique<YpTable>(w.yp);
  for (int i = 0; i < count; ++i) w.yp[i] = table[i];
  for (int i = count; i < MAX_YP; ++i) w.yp[i] = YAOPIN{};
  w.yp_count = count;
  for (int v = 0; v < w.rq_count; ++v) {
    RONGQI& r = w.rq[v];
    int kept = 0;
    for (int k = 0; k < r.yp_count; ++k) {
      if (r.yp[k] < 0) continue;
      const int old = r.yp[k];
      int now = find_yp_index(w, (*old_keys)[v][k]);
      if (now < 0 && w.yp_count < MAX_YP) {
        // The new table lacks it: the vessel keeps its reagent.
        w.yp[w.yp_count] = (*old_records)[old];
        now = w.yp_count++;
      }
      if (now < 0) continue;  // no room for it at all: the slot goes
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
  resolve_all_keys(w);
}

DbReport load_yp_db(World& w, const AnsiString& path) {
  std::string bytes;
  if (!read_db_file(MapPath(path), bytes)) {
    DbReport rep;
    rep.error = "无法打开药品库文件 " + path;
    install_yp_table(w, YpTable{}, 0);
    return rep;
  }
  auto table = std::make_unique<YpTable>();
  int count = 0;
  DbReport rep = parse_yp_db(bytes, path, *table, count);
  if (rep.loaded) install_yp_table(w, *table, count);
  return rep;
}

DbReport load_fcs_db(World& w, const AnsiString& path) {
  std::string bytes;
  auto table = std::make_unique<FcsTable>();
  int count = 0;
  DbReport rep;
  if (!read_db_file(MapPath(path), bytes)) {
    rep.error = "无法打开方程式库文件 " + path;
    rep.loaded = false;
  } else {
    rep = parse_fcs_db(bytes, path, *table, count);
    if (!rep.loaded) return rep;
  }
  for (int i = 0; i < MAX_FCS; ++i) w.fcs[i] = i < count ? std::move((*table)[i]) : FANGCHENGSHI{};
  w.fcs_count = count;
  resolve_all_keys(w);
  return rep;
}

AnsiString db_report_text(const DbReport& r) {
  AnsiString text = r.error;
  if (!r.left_out.empty()) {
    if (!text.IsEmpty()) text += "\r\n";
    text += "以下记录未被读入：";
    for (const auto& s : r.left_out) text += "\r\n" + s;
  }
  return text;
}

}  // namespace reactsim
