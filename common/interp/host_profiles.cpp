/*
 * Builds the constant tables that tell one shared interpreter how each laboratory's programs read:
 * keyword phrases to rewrite, statement words to recognise, table capacity, flags and dialect. The
 * keyword lists extend one common head. Each public function builds its table on the first call
 * and returns the same object afterwards, so callers may keep the reference until the program
 * exits.
 */
#include "common/interp/host.h"

namespace {

using P = cx_keyword_place;
using S = cx_statement;

// The pairs every laboratory with a keyword pass shares, up to "简单发声".
std::vector<cx_keyword> common_head() {
  // The entry for "if" must precede the label, tail and condition entries, since those act only on
  // a line that already begins with "if". So 判断:如果(a>1和b<2)则执行 becomes if(a>1&&b<2); an empty
  // replacement deletes its phrase.
  return {
      {"结束判断", "endif", P::statement}, {"判断", "if", P::statement},
      {":如果", "", P::if_label},          {"则执行", "", P::if_tail},
      {"和", "&&", P::condition},          {"或", "||", P::condition},
      {"播放声音", "playsnd", P::statement}, {"打开", "open", P::statement},
      {"简单发声", "beep", P::statement},
  };
}

std::vector<cx_keyword> lab_keywords() {
  std::vector<cx_keyword> k = common_head();
  k.insert(k.end(), {{"暂停", "pause", P::statement},
                     {"停止", "stop", P::statement},
                     {"重新运行", "rerun", P::statement},
                     {"退出", "exit", P::statement}});
  return k;
}

std::vector<cx_keyword> geometry_keywords() {
  std::vector<cx_keyword> k = common_head();
  // 暂停 is a prefix of 暂停时钟, but a statement phrase matches only before "(", a blank or the line's
  // end, so neither can take the other's line.
  k.insert(k.end(), {{"暂停时钟", "pauseclock", P::statement},
                     {"停止时钟", "stopclock", P::statement},
                     {"暂停", "pause", P::statement},
                     {"停止", "stop", P::statement},
                     {"重新运行", "rerun", P::statement},
                     {"退出", "exit", P::statement},
                     {"启动时钟", "startclock", P::statement},
                     {"开始", "run", P::statement},
                     {"画点", "drawdot", P::statement},
                     {"隐藏", "hide", P::statement},
                     {"显示", "show", P::statement}});
  return k;
}

}  // namespace

const cx_host_profile& geomsim_profile() {
  static const cx_host_profile p{
      "geomsim", geomsim_capacity, geometry_keywords(),
      {{"playsnd", S::playsnd}, {"open", S::open}, {"beep", S::beep},
       {"pauseclock", S::pauseclock}, {"stopclock", S::stopclock}, {"startclock", S::startclock},
       {"run", S::run}, {"stop", S::stop}, {"drawdot", S::drawdot}, {"hide", S::hide},
       {"show", S::show}, {"exit", S::exit}},
      /*keyword_pass_before_run=*/true, /*open_does_nothing=*/false, /*unsaved_open_message=*/true, {}};
  return p;
}

const cx_host_profile& mechsim_profile() {
  // 闪照 has no keyword entry: it is matched as the user writes it. The flags are positional, in the
  // order named in geomsim_profile.
  static const cx_host_profile p{
      "mechsim", mechsim_capacity, lab_keywords(),
      {{"playsnd", S::playsnd}, {"open", S::open}, {"闪照", S::flash}, {"beep", S::beep},
       {"pause", S::pause}, {"stop", S::stop}, {"rerun", S::rerun}, {"exit", S::exit}},
      false, false, true, {}};
  return p;
}

const cx_host_profile& circsim_profile() {
  // With no keyword list, only the English statement words are recognised here.
  static const cx_host_profile p{
      "circsim", circsim_capacity, {},
      {{"playsnd", S::playsnd}, {"open", S::open}, {"beep", S::beep}, {"exit", S::exit}},
      false, false, /*unsaved_open_message=*/false, {}};
  return p;
}

const cx_host_profile& reactsim_profile() {
  static const cx_host_profile p{
      "reactsim", reactsim_capacity, lab_keywords(),
      {{"playsnd", S::playsnd}, {"open", S::open}, {"beep", S::beep}, {"pause", S::pause},
       {"stop", S::stop}, {"rerun", S::rerun}, {"exit", S::exit}},
      false, /*open_does_nothing=*/true, true, {}};
  return p;
}

const cx_dialect& reactplay_dialect() {
  // Keeping commas means "a,b" and "a.b" stay different names.
  static const cx_dialect d{/*keep_commas=*/true, /*pow_separator=*/',', /*clock_random_geta=*/false,
                            /*tiny_value=*/"0.0", /*quoted_first_is_zero=*/false, "和", "或"};
  return d;
}
