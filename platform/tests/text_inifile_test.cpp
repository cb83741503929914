/*
 * Checks TIniFile, which reads and writes settings by section and key, and IniDocument, which
 * parses ini text and writes it back. Values set through TIniFile reach the disk on UpdateFile or
 * when the object is destroyed, so tests close a block before they look at the file. Typed reads
 * return the caller's default when the key is missing or its text does not fit the type. Expected
 * files are compared byte for byte, which also covers line ends, comments and GBK names.
 */
#include <gtest/gtest.h>

#include "platform/tests/text_tempdir.h"
#include "platform/vcl/inidocument.h"
#include "platform/vcl/inifile.h"
#include "platform/vcl/stringlist.h"
#include "platform/win/locale.h"

namespace {

TEST(IniFile, AMissingFileReadsDefaultsAndIsNotCreated) {
  TempDir dir;
  {
    TIniFile ini(dir.path("none.ini"));
    EXPECT_EQ(ini.ReadString("View", "Font", "宋体"), "宋体");
    EXPECT_EQ(ini.ReadInteger("View", "Size", 12), 12);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("View", "Zoom", 1.5), 1.5);
    EXPECT_TRUE(ini.ReadBool("View", "Grid", true));
    EXPECT_FALSE(ini.SectionExists("View"));
  }
  // The object is already destroyed here, and with nothing changed its destructor must not leave
  // an empty file behind.
  EXPECT_TRUE(ReadRaw(dir.native("none.ini")).empty());
  EXPECT_FALSE(std::filesystem::exists(dir.native("none.ini")));
}

TEST(IniFile, ReadsTheFileAsThePlatformDoes) {
  TempDir dir;
  WriteRaw(dir.native("set.ini"),
           "; settings\r\n"
           "[Main]\r\n"
           "  Count = 42  \r\n"
           "Mask=0x1F\r\n"
           "Bad=4x\r\n"
           "Flag=0\r\n"
           "Caption=\"  padded  \"\r\n"
           "no equals sign here\r\n"
           "\n"
           "[\x81\x5d]\n"  // a GBK character whose trail byte is ']'
           "名称=提示\n");
  TIniFile ini(dir.path("set.ini"));
  EXPECT_EQ(ini.ReadInteger("MAIN", "count", 0), 42);
  // The prefix 0x marks a hexadecimal number: 1F is 16 + 15 = 31. In the next check "4x" is not a
  // number as a whole, so the default comes back rather than 4.
  EXPECT_EQ(ini.ReadInteger("Main", "Mask", 0), 31);
  EXPECT_EQ(ini.ReadInteger("Main", "Bad", -1), -1);
  EXPECT_FALSE(ini.ReadBool("Main", "Flag", true));
  // Blanks around a bare value are trimmed, as with Count; the quotes are taken off and protect
  // the blanks inside them.
  EXPECT_EQ(ini.ReadString("Main", "Caption", ""), "  padded  ");
  EXPECT_EQ(ini.ReadString("\x81\x5d", "名称", ""), "提示");
  TStringList keys;
  ini.ReadSection("main", keys);
  // Keys come in file order and in the file's spelling, and the line without an equals sign is
  // left out.
  EXPECT_EQ(keys.Text().str(), "Count\r\nMask\r\nBad\r\nFlag\r\nCaption\r\n");
  TStringList sections;
  ini.ReadSections(sections);
  EXPECT_EQ(sections.Count(), 2);
}

TEST(IniFile, GbkWritesRoundTripWithCrLfAndKeepComments) {
  TempDir dir;
  WriteRaw(dir.native("lab.ini"), "; keep me\n[Old]\nA=1\n");
  {
    TIniFile ini(dir.path("lab.ini"));
    ini.WriteString("实验", "标题", "单摆 实验");
    ini.WriteString("实验", "Lead", " x");
    ini.WriteInteger("Old", "A", 2);
    ini.WriteBool("Old", "B", true);
    {
      // Numbers are written and read with the current decimal separator, so it is set to a point
      // here to make the expected bytes certain.
      DecimalSeparatorScope dot('.');
      ini.WriteFloat("Old", "G", 9.8);
    }
    ini.UpdateFile();
  }
  // The LF file comes back with CRLF throughout, new keys join the end of their section, and a new
  // section follows a blank line. Lead is quoted because its leading blank would be trimmed on the
  // next read.
  EXPECT_EQ(
      ReadRaw(dir.native("lab.ini")),
      std::string("; keep me\r\n[Old]\r\nA=2\r\nB=1\r\nG=9.8\r\n\r\n[实验]\r\n标题=单摆 实验\r\nLead=\" x\"\r\n"));
  TIniFile back(dir.path("lab.ini"));
  EXPECT_EQ(back.ReadString("实验", "标题", ""), "单摆 实验");
  EXPECT_EQ(back.ReadString("实验", "Lead", ""), " x");
  {
    DecimalSeparatorScope dot('.');
    EXPECT_DOUBLE_EQ(back.ReadFloat("Old", "G", 0), 9.8);
  }
  {
    DecimalSeparatorScope comma(',');
    EXPECT_DOUBLE_EQ(back.ReadFloat("Old", "G", -1), -1) << "'9.8' is no number under ','";
  }
}

TEST(IniFile, EraseAndDeleteAreWrittenOnUpdate) {
  TempDir dir;
  WriteRaw(dir.native("x.ini"), "[A]\r\nk=1\r\nj=2\r\n[B]\r\nm=3\r\n");
  {
    TIniFile ini(dir.path("x.ini"));
    // Sections and keys are found whatever their case, so b removes [B] and K removes k. The
    // object no longer shows them, though the file is still unchanged.
    ini.EraseSection("b");
    ini.DeleteKey("A", "K");
    EXPECT_FALSE(ini.SectionExists("B"));
    EXPECT_FALSE(ini.ValueExists("A", "k"));
  }  // the destructor writes what is pending
  EXPECT_EQ(ReadRaw(dir.native("x.ini")), "[A]\r\nj=2\r\n");
}

}  // namespace

TEST(IniDocument, AHeaderIsWrittenBackAsItWasRead) {
  // The name ends in a GBK lead byte once the control bytes after it are
  // trimmed; "[name]" would make "]" its trail byte and lose the section.
  const std::string text = std::string("[ab\xBF\x01]\r\ny=0e5\r\n");
  const IniDocument doc = IniDocument::Parse(text);
  // The entry is looked up by the trimmed name, while Serialize below must give back the untrimmed
  // header.
  ASSERT_NE(doc.FindEntry("ab\xBF", "y"), nullptr);
  EXPECT_EQ(doc.Serialize(), text);
  const IniDocument again = IniDocument::Parse(doc.Serialize());
  const IniDocument::Line* y = again.FindEntry("ab\xBF", "y");
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->value, "0e5");
}

TEST(IniDocument, AByteOrderMarkIsWrittenBack) {
  // Reading drops one mark; writing puts it back, so a first key that
  // itself begins with the mark's bytes keeps them.
  const std::string text = "\xEF\xBB\xBF\xEF\xBB\xBFkey=1\r\n[s]\r\nb=2\r\n";
  const IniDocument doc = IniDocument::Parse(text);
  EXPECT_EQ(doc.Serialize(), text);
  // Entries ahead of the first header belong to the section with the empty name. Without the mark
  // written back, this second reading would take the key's own three bytes for it.
  ASSERT_NE(IniDocument::Parse(doc.Serialize()).FindEntry("", "\xEF\xBB\xBFkey"), nullptr);
  // A text that had no mark gets none.
  EXPECT_EQ(IniDocument::Parse("a=1\r\n").Serialize(), "a=1\r\n");
}
