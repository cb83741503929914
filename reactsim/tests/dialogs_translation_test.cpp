// Reagent names and conditions between the databases' Chinese and a language
// file: the identity with the built-in texts, the split at the last "(",
// the named reagents, the word order of the conditions and the way back.
#include <gtest/gtest.h>

#include <string>

#include "platform/lang/translate.h"
#include "reactsim/dialogs/name_translation.h"

namespace reactsim {
namespace {

constexpr const char* kEnglish =
    "[Texts]\n"
    "115=(solid)\n116=(liquid)\n117=(gas)\n118=(dissolved)\n119=(solution)\n120=(ion)\n121=(indicator)\n"
    "205=starch\n206=inert gas\n207=phenolphthalein\n211=magenta\n"
    "213=heat\n214=strong heat\n215=high temperature\n218=T\n220=\"catalyst \"\n";

struct English : ::testing::Test {
  English() { lang::SetActive(lang::Dictionary::FromBytes(kEnglish), ".eng"); }
  ~English() override { lang::ResetActive(); }
};

TEST(NameTranslation, TheBuiltInTextsChangeNothingButABlankCondition) {
  lang::ResetActive();
  for (const char* name : {"H2O(液体)", "惰性气体(气体)", "Ca(OH)2(固体)", "NaCl", "", "X(未知) 注"}) {
    EXPECT_EQ(yp_name_to_lang(name), name);
    EXPECT_EQ(yp_name_from_lang(name), name);
  }
  for (const char* k : {"加热", "温度>100", "催化剂MnO2 加热", "高温"}) {
    EXPECT_EQ(condition_to_lang(k), k);
    EXPECT_EQ(condition_from_lang(k), k);
  }
  EXPECT_EQ(condition_to_lang(" "), "");
  EXPECT_EQ(condition_from_lang(" "), "");
  EXPECT_EQ(condition_to_lang(""), "");
}

TEST_F(English, NamesTranslateTheirSuffixAndTheNamedReagentsOnly) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"H2O(液体)", "H2O(liquid)"},
      {"Ca(OH)2(固体)", "Ca(OH)2(solid)"},   // the formula's own brackets stay
      {"惰性气体(气体)", "inert gas(gas)"},  // both parts
      {"酚酞(指示剂)", "phenolphthalein(indicator)"},
      {"蔗糖(溶解)", "蔗糖(dissolved)"},  // a Chinese name not in the table
      {"NaCl(溶液)", "NaCl(solution)"},
      {"NaCl", "NaCl"},        // no "(": unchanged
      {"X(未知)", "X(未知)"},  // a suffix outside the table
  };
  for (const Case& c : cases) {
    EXPECT_EQ(yp_name_to_lang(c.stored), c.shown) << c.stored;
    EXPECT_EQ(yp_name_from_lang(c.shown), c.stored) << c.shown;
  }
  // A name part starting with printable ASCII is never compared with the
  // named reagents.
  EXPECT_EQ(yp_name_from_lang("starch(solid)"), "淀粉(固体)");
  EXPECT_EQ(yp_name_to_lang("A淀粉(固体)"), "A淀粉(solid)");
}

TEST_F(English, ConditionsReplaceEveryWordInPlaceAndComeBack) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"加热", "heat"},
      {"加强热", "strong heat"},  // one word: "加热" does not match inside it
      {"催化剂MnO2 加热", "catalyst MnO2 heat"},
      {"温度>100 高温", "T>100 high temperature"},
      {"电解", "电解"},  // no text in the file: the word itself
  };
  for (const Case& c : cases) { EXPECT_EQ(condition_to_lang(c.stored), c.shown) << c.stored; }
  // Back: "heat" inside "strong heat" is replaced first, in table order, so
  // that pair does not come back; the rest do.
  EXPECT_EQ(condition_from_lang("catalyst MnO2 heat"), "催化剂MnO2 加热");
  EXPECT_EQ(condition_from_lang("T>100 high temperature"), "温度>100 高温");
  EXPECT_EQ(condition_from_lang("strong heat"), "strong 加热");
}

TEST(NameTranslation, WordsMatchOnlyAtCharacterBoundaries) {
  // "加热" in GBK is two double-byte characters; a text whose trail and lead
  // bytes happen to spell it across a boundary must not match.
  const std::string word = AnsiString("热").str();
  ASSERT_EQ(word.size(), 2u);
  const std::string shifted = std::string("A") + "\xB0" + word + "\xB0";
  const AnsiString text(shifted);
  // At boundaries: "A", "\xB0<热 lead>", "<热 trail>\xB0": no 热 inside.
  EXPECT_EQ(replace_gbk_words(text, "热", "X"), text);
  EXPECT_EQ(replace_gbk_words("热热a热", "热", "X"), "XXaX");
}

}  // namespace
}  // namespace reactsim
