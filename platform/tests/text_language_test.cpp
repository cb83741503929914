/*
 * Checks texts looked up in language files and the decimal separator that number conversions use.
 * The dictionary case parses bytes held in memory, while the ProgramLanguage cases write a file
 * into a fresh program folder, load it into the shared translation state and reset that state
 * afterwards. The Locale cases change the separator through Windows-style calls and finish by
 * taking it from the environment again, because tests in one process share it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/lang/translate.h"
#include "platform/tests/text_tempdir.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace {

TEST(LanguageFile, BadLinesAreSkippedAndKeepTheirDefaults) {
  // The unclosed "[Texts" line is skipped without changing the section, so 077 and the lines after
  // it still join the texts that stand before any header. The later "[texts]" returns to those
  // texts after [TForm1], whatever its case.
  lang::Dictionary d = lang::Dictionary::FromBytes(
      "; English texts\r\n"
      "76=All multi-line notes are used.\r\n"
      "this line has no equals sign\r\n"
      "7a=not an id\r\n"
      "PrintFailed=Printing failed.\r\n"
      "=no key\r\n"
      "[Texts\r\n"
      "077=Leading zeros\r\n"
      "076=A duplicate\r\n"
      "221=\" volt\"\r\n"
      "222=Line one\\nLine two \\\\ end\r\n"
      "[TForm1]\r\n"
      "N2.Caption=&File\r\n"
      "[texts]\r\n"
      "223=\x81\x5cn\r\n");  // a GBK trail byte '\\' before 'n' is no escape
  // 76 and 076 are the same id and the first line wins. The dropped duplicate is not counted among
  // the skipped lines below.
  EXPECT_EQ(d.Translate("76", "默认").str(), "All multi-line notes are used.");
  EXPECT_EQ(d.Translate(77, "默认").str(), "Leading zeros");
  EXPECT_EQ(d.Translate("7a", "默认"), "默认");
  EXPECT_EQ(d.Translate("printfailed", "打印失败").str(), "Printing failed.");
  EXPECT_EQ(d.Translate(78, "默认"), "默认");
  // The quotes are removed and the blank inside them is kept.
  EXPECT_EQ(d.Translate(221, " 伏特").str(), " volt");
  EXPECT_EQ(d.Translate(222, "").str(), "Line one\nLine two \\ end");
  EXPECT_EQ(d.Translate(223, "").str(), "\x81\x5cn");
  ASSERT_NE(d.Find("tform1", "n2.caption"), nullptr);
  EXPECT_EQ(d.Find("TForm1", "N2.Caption")->str(), "&File");
  EXPECT_EQ(d.Find("TForm1", "N3.Caption"), nullptr);
  EXPECT_EQ(d.SkippedLines(), 4);  // no '=', "7a", "=no key", "[Texts"
}

class ProgramLanguage : public ::testing::Test {
protected:
  void SetUp() override { SetProgramFolder(dir.path("")); }
  // Both settings outlive a test, so a loaded dictionary or a deleted folder would otherwise reach
  // the next one.
  void TearDown() override {
    lang::ResetActive();
    SetProgramFolder("");
  }
  // Built before SetUp and destroyed after TearDown, so the folder exists for as long as it is the
  // program folder.
  TempDir dir;
};

TEST_F(ProgramLanguage, BuiltInTextsWithoutALanguageFile) {
  EXPECT_FALSE(lang::LoadProgramLanguage("mechsim"));
  EXPECT_FALSE(lang::IsActive());
  EXPECT_EQ(lang::LanguageExt(), ".chs");
  EXPECT_EQ(Translate(76, "实验室中的多行注释已经用完了。"), "实验室中的多行注释已经用完了。");
}

TEST_F(ProgramLanguage, TheProgramsLanguageFileReplacesTexts) {
  WriteRaw(dir.native("circsim.eng"), "[Texts]\n55=Open failed.\n");
  EXPECT_TRUE(lang::LoadProgramLanguage("circsim"));
  EXPECT_TRUE(lang::IsActive());
  EXPECT_EQ(lang::LanguageExt(), ".eng");
  EXPECT_EQ(Translate("55", "打开不成功。").str(), "Open failed.");
  EXPECT_EQ(Translate(56, "否"), "否");
  // The file is still on disk, but after the reset the caller's own text comes back.
  lang::ResetActive();
  EXPECT_EQ(Translate(55, "打开不成功。"), "打开不成功。");
}

TEST_F(ProgramLanguage, WithoutANameTheExecutablesNameIsUsed) {
  AnsiString exe = ChangeFileExt(ExtractFileName(ProgramPath()), "");
  ASSERT_FALSE(exe.IsEmpty());
  WriteRaw(dir.native(exe.str() + ".eng"), "20=Cannot delete this atom\n");
  EXPECT_TRUE(lang::LoadProgramLanguage());
  EXPECT_EQ(Translate(20, "不能删除该原子").str(), "Cannot delete this atom");
}

TEST(Locale, ProbeAndSettingsChange) {
  char buf[20] = {};
  SetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_SDECIMAL, ",");
  // The returned length includes the closing zero: one character and the zero make 2.
  ASSERT_EQ(GetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_SDECIMAL, buf, sizeof buf), 2);
  EXPECT_STREQ(buf, ",");
  EXPECT_EQ(GetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_SDECIMAL, buf, 1), 0) << "no room for the zero";
  EXPECT_FALSE(SetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_SDECIMAL, ",,"));

  int heard = 0;
  // The sum tells the outcomes apart: 1 is one call with the comma in force, 100 a call made too
  // early, 2 a second call.
  int key = AddSettingsListener([&] { heard += DecimalSeparator() == ',' ? 1 : 100; });
  BroadcastSettingsChange();
  RemoveSettingsListener(key);
  EXPECT_EQ(heard, 1) << "listeners run after the conversions took the new separator";
  EXPECT_DOUBLE_EQ(StrToFloat("0,5"), 0.5);

  // A document reader forces '.' and the user's ',' comes back even when
  // the reader fails.
  try {
    DecimalSeparatorScope dot('.');
    EXPECT_EQ(FloatToStr(0.5), "0.5");
    EXPECT_EQ(GetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_SDECIMAL, buf, sizeof buf), 2);
    EXPECT_STREQ(buf, ".");
    throw std::runtime_error("damaged document");
  } catch (const std::runtime_error&) {}
  EXPECT_EQ(DecimalSeparator(), ',');
  GetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_SDECIMAL, buf, sizeof buf);
  EXPECT_STREQ(buf, ",");
  EXPECT_EQ(FloatToStr(0.5), "0,5");

  ResetLocaleFromEnvironment();
}

TEST(Locale, AnUnknownEnvironmentLocaleMeansAPoint) {
  const char* old = std::getenv("LC_ALL");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  setenv("LC_ALL", "xx_NOWHERE.bogus", 1);
  // Starting from ',' shows that the '.' below comes from the reset.
  SetDecimalSeparator(',');
  ResetLocaleFromEnvironment();
  EXPECT_EQ(DecimalSeparator(), '.');
  if (old) setenv("LC_ALL", saved.c_str(), 1);
  else unsetenv("LC_ALL");
  // Runs after LC_ALL is put back, so later tests get the separator of the real environment.
  ResetLocaleFromEnvironment();
}

}  // namespace
