/*
 * Checks how script lines written with Chinese keywords are turned into their short Latin forms,
 * and how the translated lines are then recognised. Single lines go through translate_cx_line with
 * a profile and a kind, and whole stored programs go through translate_cx_keywords, which rewrites
 * a table in place. The later tests take lines in the translated form, such as stop, if1(...) and
 * endif1, and check the predicates that tell a statement or block line from an assignment whose
 * name merely begins alike.
 */
#include <gtest/gtest.h>

#include "common/interp/keywords.h"
#include "common/tests/interp_fixture.h"

using namespace interp_test;

namespace {

TEST(KeywordPass, ReplacesOnlyKeywords) {
  // The kind changes the number rules. Kind 1 turns a decimal comma into a dot and separates the
  // arguments of pow with a semicolon: in pow(sin(1,5),2) the comma inside sin becomes a dot,
  // while pow's own becomes a semicolon. Kind 2 turns dots into commas but leaves file names such
  // as a.htm alone, and kind 0 keeps 1,5.
  struct Case {
    const ScriptProfile* p;
    int kind;
    const char* line;
    const char* want;
  } cases[] = {
      {&sample_profile(), 1, "判断1:如果(    )则执行", "if1(    )"},
      {&sample_profile(), 1, "结束判断1", "endif1"},
      {&sample_profile(), 1, "  判断2:如果(a>1和b<2或c=3)则执行", "  if2(a>1&&b<2||c=3)"},
      {&sample_profile(), 1, "判断1:如果(温和度>1 和 a<1)", "if1(温和度>1 && a<1)"},
      {&sample_profile(), 1, "判断1:如果(速度>1和时间<2或甲=乙)则执行", "if1(速度>1&&时间<2||甲=乙)"},
      {&sample_profile(), 1, "判断1:如果(a>1和温和度<2)", "if1(a>1&&温和度<2)"},
      {&sample_profile(), 1, "判断1:如果(温和度<2或和值>3)", "if1(温和度<2||和值>3)"},
      {&sample_profile(), 1, "判断1:如果((a>1或b>2)和c>3)", "if1((a>1||b>2)&&c>3)"},
      {&sample_profile(), 1, "判断1:如果(a和b>1)", "if1(a和b>1)"},
      {&sample_profile(), 1, "温和度=1", "温和度=1"},
      {&sample_profile(), 1, "播放声音(打开和关闭.wav)", "playsnd(打开和关闭.wav)"},
      {&sample_profile(), 1, "打开(说明.htm)", "open(说明.htm)"},
      {&sample_profile(), 1, "停止", "stop"},
      {&sample_profile(), 1, "停止 ", "stop "},
      {&sample_profile(), 1, "停止时间=3", "停止时间=3"},
      {&sample_profile(), 1, "暂停=1", "暂停=1"},
      {&sample_profile(), 1, "a=停止", "a=停止"},
      {&sample_profile(), 1, "重新运行()", "rerun()"},
      {&sample_profile(), 1, "退出", "exit"},
      {&sample_profile(), 1, "简单发声", "beep"},
      {&sample_profile(), 1, "判断力=2", "判断力=2"},
      {&sample_profile(), 1, "注释 判断和停止", "注释 判断和停止"},
      {&sample_profile(), 1, "a=pow(2,3)", "a=pow(2;3)"},
      {&sample_profile(), 1, "a=pow (1,5;2)+1,5", "a=pow (1.5;2)+1.5"},
      {&sample_profile(), 1, "a=pow(sin(1,5),2)", "a=pow(sin(1.5);2)"},
      {&sample_profile(), 2, "A.x=1.5", "A,x=1,5"},
      {&sample_profile(), 2, "打开(a.htm)", "open(a.htm)"},
      {&sample_profile(), 2, "播放声音(a.wav)", "playsnd(a.wav)"},
      {&sample_profile(), 0, "a=1,5", "a=1,5"},
  };
  for (const Case& c : cases) EXPECT_EQ(translate_cx_line(c.line, *c.p, c.kind), c.want) << c.line;
}

TEST(KeywordPass, RewritesStoredPrograms) {
  allcx tab(4);
  reset_cx_tab(tab);
  set_program(tab, 0, {"停止"});
  set_program(tab, 1, {"判断1:如果(1>0)则执行", "结束判断1"});
  // Slot 3 holds a line that slot 0 shows to be translatable, so its unchanged text proves that
  // the pass stops at the table's count and not at its capacity.
  tab.items[3].line_count = 1;
  tab.items[3].lines[0] = "停止";  // beyond count: left alone
  translate_cx_keywords(tab, sample_profile(), 1);
  EXPECT_EQ(tab.items[0].lines[0], "stop");
  EXPECT_EQ(tab.items[1].lines[0], "if1(1>0)");
  EXPECT_EQ(tab.items[1].lines[1], "endif1");
  EXPECT_EQ(tab.items[3].lines[0], "停止");
}

TEST(LineForms, StatementWordsAreWholeWords) {
  struct Case {
    const char* line;
    const char* word;
    bool want;
  } cases[] = {
      {"stop", "stop", true},     {"  stop  ", "stop", true}, {"stop()", "stop", true},    {"stop (1)", "stop", true},
      {"stopx=2", "stop", false}, {"stop=2", "stop", false},  {"stop = 2", "stop", false}, {"stopclock", "stop", false},
      {"exitv=1", "exit", false}, {"闪照(A)", "闪照", true},  {"闪照光=1", "闪照", false},
  };
  for (const Case& c : cases) EXPECT_EQ(cx_is_statement(c.line, cx_without_blanks(c.line), c.word), c.want) << c.line;
  EXPECT_TRUE(cx_is_if_line("if1(a>1)"));
  EXPECT_FALSE(cx_is_if_line("ifa=sin(1)"));
  EXPECT_FALSE(cx_is_if_line("iff=2"));
  EXPECT_TRUE(cx_is_end_line(" endif1 ", "endif1"));
  EXPECT_FALSE(cx_is_end_line("endif12", "endif1"));
  // Blanks around the end line are ignored, but one between the word and its label breaks the
  // match.
  EXPECT_FALSE(cx_is_end_line("endif 1", "endif1"));
}

TEST(LineForms, Blanks) {
  AnsiString s = "a = b\t+ 1 ";
  cx_remove_blanks(s);
  // Spaces go but the tab stays.
  EXPECT_EQ(s, "a=b\t+1");
  EXPECT_TRUE(cx_starts_with("playsnd(x)", "playsnd"));
  EXPECT_FALSE(cx_starts_with("play", "playsnd"));
}

}  // namespace
