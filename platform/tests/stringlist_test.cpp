/*
 * Drives TStringList through its text, index, name=value, object, notification and file
 * operations, and compares the exact lines or bytes that result. Text going in is split at CR, LF
 * or CRLF, while text coming out ends its lines with CRLF, so a list that is saved and loaded
 * again has the same lines. The helper lines_of turns a list into plain strings for the
 * comparisons, and SetTextTable feeds in the splitting cases one by one. Chinese literals are GBK
 * bytes here, which matters wherever single bytes are compared or counted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tests/text_tempdir.h"
#include "platform/vcl/gbk.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/stringlist.h"

namespace {

// Copies the bytes of each line, so a failed comparison prints both lists in full.
std::vector<std::string> lines_of(const TStrings& l) {
  std::vector<std::string> out;
  for (const AnsiString& s : l) out.push_back(s.str());
  return out;
}

struct SplitCase {
  const char* text;
  std::vector<std::string> lines;
};

class SetTextTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SetTextTable, SplitsAtEveryLineEnd) {
  TStringList l;
  l.SetText(GetParam().text);
  EXPECT_EQ(lines_of(l), GetParam().lines);
}

// A line end closes a line and opens none after it: "a", CRLF, "b", CRLF is two lines, a lone LF
// is one empty line, and empty text is no line. CRLF counts once, so LF followed by CRLF leaves
// one empty line in between.
INSTANTIATE_TEST_SUITE_P(LineEnds, SetTextTable,
                         ::testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}},
                                           SplitCase{"a\r\nb\r\n", {"a", "b"}}, SplitCase{"a\nb", {"a", "b"}},
                                           SplitCase{"a\rb\r", {"a", "b"}}, SplitCase{"a\r\n\r\nb", {"a", "", "b"}},
                                           SplitCase{"\n", {""}}, SplitCase{"a\n\r\nb", {"a", "", "b"}},
                                           SplitCase{"a\rb\nc\r", {"a", "b", "c"}}));

TEST(StringList, TextEndsEveryLineWithCrLf) {
  TStringList l;
  l.Add("x=1");
  l.Add("");
  l.Add("y");
  EXPECT_EQ(l.Text().str(), "x=1\r\n\r\ny\r\n");
  TStringList empty;
  EXPECT_EQ(empty.Text().str(), "");
}

TEST(StringList, EditingAndIndexErrors) {
  TStringList l;
  EXPECT_EQ(l.Add("b"), 0);
  l.Insert(0, "a");
  // An index equal to the count appends, so 2 is allowed with a and b in the list. The next insert
  // at 2 then pushes d to 3.
  l.Insert(2, "d");
  l.Insert(2, "c");
  EXPECT_EQ(lines_of(l), (std::vector<std::string>{"a", "b", "c", "d"}));
  l.Delete(1);
  l.SetStrings(0, "A");
  // The delete left a, c, d and the assignment made it A, c, d; swapping the ends gives d, c, A.
  l.Exchange(0, 2);
  EXPECT_EQ(lines_of(l), (std::vector<std::string>{"d", "c", "A"}));
  EXPECT_THROW(l.Strings(3), ERangeError);
  EXPECT_THROW(l.Strings(-1), ERangeError);
  EXPECT_THROW(l.Insert(5, "x"), ERangeError);
  EXPECT_THROW(l.Delete(3), ERangeError);
  try {
    l.Delete(7);
  } catch (const ERangeError& e) { EXPECT_STREQ(e.what(), "List index out of bounds (7)"); }
  EXPECT_EQ(l.Count(), 3);
}

TEST(StringList, IndexOfIgnoresAsciiCaseButNotGbkTrailBytes) {
  TStringList l;
  l.Add("Alpha");
  l.Add("\x81\x41");  // a GBK character whose trail byte is 'A'
  l.Add("提示");
  EXPECT_EQ(l.IndexOf("ALPHA"), 0);
  EXPECT_EQ(l.IndexOf("\x81\x61"), -1);  // trail byte 'a': another character
  EXPECT_EQ(l.IndexOf("\x81\x41"), 1);
  EXPECT_EQ(l.IndexOf("提示"), 2);
  EXPECT_EQ(l.IndexOf("Alph"), -1);
}

TEST(StringList, NameValueLines) {
  TStringList l;
  l.SetText("Width=120\r\nno pair\r\n标题=单摆=1\r\n=empty name\r\n");
  EXPECT_EQ(l.Names(0), "Width");
  EXPECT_EQ(l.Names(1), "");
  EXPECT_EQ(l.ValueFromIndex(2), "单摆=1");
  EXPECT_EQ(l.Values("WIDTH"), "120");
  EXPECT_EQ(l.Values("标题"), "单摆=1");
  EXPECT_EQ(l.Values("Height"), "");
  // Names gives an empty name for "no pair" too, but a line without an equals sign is no pair, so
  // the search passes index 1 and stops at 3.
  EXPECT_EQ(l.IndexOfName(""), 3);
  // The name is found whatever its case and the line is rewritten with the spelling given here. An
  // absent name is appended, and an empty value removes its line.
  l.SetValues("width", "80");
  l.SetValues("Height", "60");
  l.SetValues("标题", "");
  EXPECT_EQ(l.Text().str(), "width=80\r\nno pair\r\n=empty name\r\nHeight=60\r\n");
}

TEST(StringList, ObjectsTravelWithTheirLines) {
  TObject a, b;
  TStringList l;
  l.AddObject("a", &a);
  l.AddObject("b", &b);
  l.Exchange(0, 1);
  EXPECT_EQ(l.Objects(0), &b);
  TStringList copy;
  copy.Assign(l);
  EXPECT_EQ(copy.Objects(1), &a);
  EXPECT_EQ(copy.Strings(1), "a");
}

TEST(StringList, ChangeHookRunsAfterEveryChangeAndOncePerBatch) {
  TStringList l;
  int hook = 0, events = 0;
  int countSeen = -1;
  l.SetChangeHook([&] {
    ++hook;
    countSeen = l.Count();
  });
  l.OnChange = [&](TObject* sender) {
    ++events;
    EXPECT_EQ(sender, &l);
  };
  l.Add("a");
  EXPECT_EQ(countSeen, 1) << "the hook sees the list after the change";
  l.SetStrings(0, "b");
  l.Delete(0);
  EXPECT_EQ(hook, 3);
  l.BeginUpdate();
  l.Add("x");
  l.Add("y");
  // Batches nest: the inner EndUpdate still lies inside the outer batch and stays silent. The
  // outer one reports all the edits as a single change, taking the hook from 3 to 4 with three
  // lines in the list.
  l.BeginUpdate();
  l.SetText("p\r\nq\r\nr");
  l.EndUpdate();
  EXPECT_EQ(hook, 3) << "nothing while batched";
  l.EndUpdate();
  EXPECT_EQ(hook, 4);
  EXPECT_EQ(countSeen, 3);
  EXPECT_EQ(events, 4);
  l.BeginUpdate();
  l.EndUpdate();
  EXPECT_EQ(hook, 4) << "an empty batch is no change";
}

TEST(StringList, GbkTextRoundTripsThroughAFileWithCrLf) {
  TempDir dir;
  TStringList l;
  l.Add("提示");
  l.Add("金属杆的速度 = 3 米/秒");
  l.Add("");
  l.SaveToFile(dir.path("doc.txt"));
  std::string raw = ReadRaw(dir.native("doc.txt"));
  EXPECT_EQ(raw, std::string("提示\r\n金属杆的速度 = 3 米/秒\r\n\r\n"));
  // On disk as GBK: two bytes per character, decoding to the UTF-8 text.
  EXPECT_EQ(GbkToUtf8(AnsiString(raw.substr(0, 4))), "\xe6\x8f\x90\xe7\xa4\xba");

  TStringList back;
  back.LoadFromFile(dir.path("doc.txt"));
  EXPECT_EQ(lines_of(back), lines_of(l));
}

TEST(StringList, LoadAcceptsLfFilesAndKeepsTheListOnFailure) {
  TempDir dir;
  WriteRaw(dir.native("unix.txt"), "one\ntwo\n");
  TStringList l;
  l.LoadFromFile(dir.path("unix.txt"));
  EXPECT_EQ(lines_of(l), (std::vector<std::string>{"one", "two"}));
  try {
    l.LoadFromFile(dir.path("missing.txt"));
    FAIL() << "no exception";
  } catch (const EFOpenError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos) << e.what();
  }
  EXPECT_EQ(l.Count(), 2);
}

TEST(StringList, StreamsReadFromThePositionAndWriteCrLf) {
  TMemoryStream ms;
  ms.WriteBuffer("HEAD", 4);
  TStringList l;
  l.Add("a");
  l.Add("提示");
  l.SaveToStream(ms);
  // Loading starts after the four bytes of HEAD; from 0 the first line would read HEADa.
  ms.SetPosition(4);
  TStringList back;
  back.LoadFromStream(ms);
  EXPECT_EQ(lines_of(back), lines_of(l));
  EXPECT_EQ(std::string(static_cast<const char*>(ms.Memory()), static_cast<std::size_t>(ms.Size())),
            std::string("HEADa\r\n提示\r\n"));
}

}  // namespace
