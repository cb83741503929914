/*
 * Checks path splitting, the mapping of Windows-style names to files on disk, whole-file writes,
 * streams and the loading of a window icon, using real files in a temporary folder. Tests create
 * or inspect files with native names through ReadRaw and WriteRaw, and call the code under test
 * with its own GBK, backslash or wrongly cased names, so an error in the mapping cannot hide on
 * both sides. Writers are held to all or nothing: after a failure the old bytes must be there and
 * entries_in must count no leftover temporary file. The program folder and the working folder
 * belong to the whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/tests/text_tempdir.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"

namespace {

// Counts files and folders directly inside the folder, without going deeper. A temporary file left
// behind by a writer shows up as one entry too many.
int entries_in(const std::string& folder) {
  int n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// The expected folder keeps its trailing separator and the extension keeps its dot, so dir and
// name joined give the path back.
struct PathCase {
  const char* path;
  const char* dir;
  const char* name;
  const char* ext;
};

class PathTextTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTextTable, SplitsAtTheLastSeparator) {
  const PathCase& c = GetParam();
  EXPECT_EQ(ExtractFilePath(c.path).str(), c.dir);
  EXPECT_EQ(ExtractFileName(c.path).str(), c.name);
  EXPECT_EQ(ExtractFileExt(c.path).str(), c.ext);
}

// A dot counts only within the last name, so C:\a.b\file has no extension, and of several dots the
// last one counts, as in b.tar.gz. A drive's colon ends the folder part just as a slash does.
INSTANTIATE_TEST_SUITE_P(Paths, PathTextTable,
                         ::testing::Values(PathCase{"res\\ground.pic", "res\\", "ground.pic", ".pic"},
                                           PathCase{"/opt/lab/mechsim", "/opt/lab/", "mechsim", ""},
                                           PathCase{"C:\\a.b\\file", "C:\\a.b\\", "file", ""},
                                           PathCase{"d:x.exp", "d:", "x.exp", ".exp"},
                                           PathCase{"a/b.tar.gz", "a/", "b.tar.gz", ".gz"},
                                           PathCase{"name", "", "name", ""},
                                           // A GBK character whose trail byte is '\\' is no separator.
                                           PathCase{"doc\\\x81\x5c.exp", "doc\\", "\x81\x5c.exp", ".exp"}));

TEST(PathText, ChangeFileExtAndFileDir) {
  EXPECT_EQ(ChangeFileExt("a\\b.exp", ".bak").str(), "a\\b.bak");
  // The dot in a.d belongs to the folder, so the new extension is appended to b rather than
  // replacing anything.
  EXPECT_EQ(ChangeFileExt("a.d\\b", ".eng").str(), "a.d\\b.eng");
  EXPECT_EQ(ExtractFileDir("/opt/lab/x").str(), "/opt/lab");
  // The trailing separator is dropped except at a root: without it "/" would be empty, and "C:"
  // would mean the drive's current folder.
  EXPECT_EQ(ExtractFileDir("/x").str(), "/");
  EXPECT_EQ(ExtractFileDir("C:\\x").str(), "C:\\");
}

// Sets up a small tree with mixed-case names and makes it the program folder, against which the
// relative names in these tests are resolved. TearDown clears that setting so that later tests do
// not look in this folder.
class MapPathTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.native("Res/Pictures"));
    WriteRaw(dir.native("Res/Pictures/Ground.PIC"), "pic");
    WriteRaw(dir.native("Res/muwen1.bmp"), "bmp");
    SetProgramFolder(dir.path(""));
  }
  void TearDown() override { SetProgramFolder(""); }
  TempDir dir;
};

TEST_F(MapPathTest, WindowsPathsFindFilesWhateverTheirCase) {
  EXPECT_EQ(MapPath("res\\pictures\\ground.pic"), dir.native("Res/Pictures/Ground.PIC"));
  // Mixed and doubled separators count as one, and an absolute path is matched to the names on
  // disk as a relative one is.
  EXPECT_EQ(MapPath(ExtractFilePath(dir.path("x")) + "\\RES\\\\muwen1.BMP"), dir.native("Res/muwen1.bmp"));
  EXPECT_TRUE(FileExists("RES\\PICTURES\\GROUND.PIC"));
  EXPECT_TRUE(DirectoryExists("res\\pictures\\"));
  // The folder is there, but a folder is not a file; the line above finds it with DirectoryExists.
  EXPECT_FALSE(FileExists("res\\pictures"));
  EXPECT_FALSE(FileExists("res\\nothing.pic"));
  EXPECT_TRUE(FileExists("res\\pictures\\..\\MUWEN1.bmp"));
  EXPECT_TRUE(FileExists(".\\res\\.\\muwen1.bmp"));
}

TEST_F(MapPathTest, ANewFileKeepsItsNameInTheMappedFolder) {
  // Parts that exist take their spelling from the disk, and a part that does not exist keeps the
  // caller's. So res becomes Res, while New.bmp and the whole of missing/a.bmp stay as written.
  EXPECT_EQ(MapPath("res\\pictures\\New.bmp"), dir.native("Res/Pictures/New.bmp"));
  EXPECT_EQ(MapPath("res\\missing\\a.bmp"), dir.native("Res/missing/a.bmp"));
  WriteFileAtomically("res\\Out.txt", "x");
  EXPECT_EQ(ReadRaw(dir.native("Res/Out.txt")), "x");
}

TEST_F(MapPathTest, GbkNamesAreUtf8OnDisk) {
  WriteRaw(dir.native("\xe4\xbe\x8b\xe5\xad\x90.exp"), "doc");  // "例子.exp" in UTF-8
  EXPECT_TRUE(FileExists("例子.exp"));                          // the literal is GBK
  EXPECT_EQ(ReadFileBytes(dir.path("") + "例子.exp"), "doc");
  EXPECT_EQ(ProgramFolder().str(), dir.folder());
}

// A folder unpacked from an archive made on a Chinese desktop keeps its names
// in GBK bytes: they are listed as the names they are, and open by those
// names, in a folder so named and in another letter case.
TEST_F(MapPathTest, NamesKeptInGbkBytesOnDiskAreListedAndOpened) {
  std::filesystem::create_directories(dir.native("\xc4\xa3\xd0\xcd"));  // "模型" in GBK
  WriteRaw(dir.native("\xc4\xa3\xd0\xcd/\xcb\xae.TXT"), "water");       // "水.TXT", also UTF-8 of a letter GBK lacks
  WriteRaw(dir.native("\xc4\xa3\xd0\xcd/\xe4\xb9\x99\xe9\x86\x87.txt"), "ethanol");  // "乙醇" in UTF-8
  std::vector<AnsiString> names = FileNamesIn(dir.path("") + "模型");
  // A directory is listed in no fixed order, so the names are sorted by their GBK bytes before
  // they are compared: 0xCB of the first name comes before 0xD2 of the second.
  std::sort(names.begin(), names.end(), [](const AnsiString& a, const AnsiString& b) { return a.str() < b.str(); });
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], AnsiString("水.TXT"));
  EXPECT_EQ(names[1], AnsiString("乙醇.txt"));
  EXPECT_EQ(ReadFileBytes(dir.path("") + "模型\\" + names[0]), "water");
  // The folder's name is in GBK bytes and this file's name in UTF-8, so each part of a path has to
  // be matched in its own encoding.
  EXPECT_EQ(ReadFileBytes(dir.path("") + "模型\\" + names[1]), "ethanol");
  EXPECT_TRUE(FileExists("模型\\水.txt"));
  EXPECT_FALSE(FileExists("模型\\火.txt"));
}

TEST(Files, WorkingFolderAndExpandedNames) {
  TempDir dir;
  std::filesystem::create_directories(dir.native("Examples"));
  // The working folder is shared by the whole process, so it is kept here and restored at the end.
  AnsiString saved = GetCurrentDir();
  ASSERT_TRUE(SetCurrentDir(dir.path("examples")));  // found whatever the case
  // The system reports the working folder with symbolic links resolved, so the expected path is
  // resolved too; the temporary folder may lie behind a link.
  const std::string real = std::filesystem::canonical(dir.native("Examples")).string();
  EXPECT_EQ(GetCurrentDir().str(), real);
  // Only the text is worked on: a\b.exp does not exist, yet it is joined to the working folder and
  // its backslash turned. A path that is already absolute stays as it is.
  EXPECT_EQ(ExpandFileName("a\\b.exp").str(), real + "/a/b.exp");
  EXPECT_EQ(ExpandFileName("/x/y").str(), "/x/y");
  EXPECT_FALSE(SetCurrentDir(dir.path("none")));
  ASSERT_TRUE(SetCurrentDir(saved));
}

TEST(Files, TheWindowsFolderIsPrivateAndHasATempFolder) {
  AnsiString win = WindowsFolder();
  ASSERT_FALSE(win.IsEmpty());
  // AnsiString counts from 1, so this is the last character. The folder comes without a trailing
  // separator, and callers add their own, as below.
  EXPECT_NE(win[win.Length()], '/');
  // A second call gives the same folder, so a file put there can be found again by asking anew.
  EXPECT_EQ(WindowsFolder(), win);
  EXPECT_TRUE(DirectoryExists(win + "\\temp"));
  auto perms = std::filesystem::status(NativePath(win)).permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  WriteFileAtomically(win + "\\temp\\qvrmap.tmp", "x");
  EXPECT_TRUE(FileExists(win + "\\temp\\qvrmap.tmp"));
  EXPECT_TRUE(DeleteFile(win + "\\temp\\qvrmap.tmp"));
}

// A file marked read-only is refused and keeps its bytes, as writing into it
// would be; a name as long as the system allows (255 bytes) is written.
TEST(Files, AReadOnlyFileIsRefusedAndALongestNameWritten) {
  TempDir dir;
  WriteFileAtomically(dir.path("lesson.exp"), "kept");
  std::filesystem::permissions(dir.native("lesson.exp"), std::filesystem::perms(0444));
  // Replacing a file by rename needs write permission on the folder only, so the mode of the file
  // itself has to be looked at for this to be refused.
  EXPECT_THROW(WriteFileAtomically(dir.path("lesson.exp"), "new"), EFCreateError);
  EXPECT_THROW(TFileStream(dir.path("lesson.exp"), fmCreate), EFCreateError);
  EXPECT_EQ(ReadRaw(dir.native("lesson.exp")), "kept");
  EXPECT_EQ(entries_in(dir.folder()), 1);
  // 251 letters and the 4 of ".exp" make 255 bytes. A temporary file beside it cannot be named by
  // adding a suffix to this name, which would pass the limit.
  const std::string longest = std::string(251, 'a') + ".exp";
  WriteFileAtomically(dir.path(longest), "long");
  EXPECT_EQ(ReadRaw(dir.native(longest)), "long");
  EXPECT_EQ(entries_in(dir.folder()), 2);
}

TEST(Files, FilesWrittenTogetherAreAllWrittenOrNoneIsTouched) {
  TempDir dir;
  ASSERT_TRUE(ForceDirectories(dir.path("a")));
  WriteFilesTogether({{dir.path("a/课件.nxp"), "document"}, {dir.path("a/课件.htm"), "page"}});
  EXPECT_EQ(ReadFileBytes(dir.path("a/课件.nxp")), "document");
  EXPECT_EQ(ReadFileBytes(dir.path("a/课件.htm")), "page");
  // The page's folder is not there: the document keeps its bytes, and no
  // temporary file is left beside it.
  std::size_t failed = 9;
  try {
    WriteFilesTogether({{dir.path("a/课件.nxp"), "second"}, {dir.path("a/none/课件.htm"), "page"}}, &failed);
    ADD_FAILURE() << "the page could not be written";
  } catch (const EFCreateError& e) { EXPECT_NE(std::string(e.what()).find("none"), std::string::npos) << e.what(); }
  EXPECT_EQ(failed, 1u);
  EXPECT_EQ(ReadFileBytes(dir.path("a/课件.nxp")), "document");
  EXPECT_EQ(entries_in(dir.native("a")), 2);
  // A folder of the page's name refuses it before the document is renamed.
  ASSERT_TRUE(DeleteFile(dir.path("a/课件.htm")));
  // A file cannot be renamed over a folder. Were this noticed only at the page's own rename, the
  // document would already hold the new bytes.
  ASSERT_TRUE(ForceDirectories(dir.path("a/课件.htm")));
  EXPECT_THROW(WriteFilesTogether({{dir.path("a/课件.nxp"), "third"}, {dir.path("a/课件.htm"), "page"}}),
               EFCreateError);
  EXPECT_EQ(ReadFileBytes(dir.path("a/课件.nxp")), "document");
  // The two entries are now the document and the folder that took the page's name.
  EXPECT_EQ(entries_in(dir.native("a")), 2);
}

TEST(Files, CopyRenameDeleteAndForceDirectories) {
  TempDir dir;
  EXPECT_TRUE(ForceDirectories(dir.path("a\\b\\c")));
  EXPECT_TRUE(DirectoryExists(dir.path("a/b/c")));
  WriteFileAtomically(dir.path("a/one.txt"), "1");
  // A scratch write replaces the whole file and leaves no temporary beside it.
  WriteScratchFileAtomically(dir.path("a/scratch.txt"), "first");
  WriteScratchFileAtomically(dir.path("a/scratch.txt"), "2");
  EXPECT_EQ(ReadRaw(dir.native("a/scratch.txt")), "2");
  EXPECT_EQ(entries_in(dir.native("a")), 3) << "one, scratch, b";
  EXPECT_TRUE(DeleteFile(dir.path("a/scratch.txt")));
  EXPECT_TRUE(CopyFile(dir.path("a/one.txt"), dir.path("a/two.txt"), true));
  // The last argument refuses an existing target, so the same copy works once and then fails. With
  // false, as on the next line, a missing source still fails.
  EXPECT_FALSE(CopyFile(dir.path("a/one.txt"), dir.path("a/two.txt"), true));
  EXPECT_FALSE(CopyFile(dir.path("a/none.txt"), dir.path("a/three.txt"), false));
  // The system's own rename would silently replace two.txt, so the target has to be checked for.
  EXPECT_FALSE(RenameFile(dir.path("a/one.txt"), dir.path("a/two.txt"))) << "the target exists";
  EXPECT_TRUE(RenameFile(dir.path("a/one.txt"), dir.path("a/b/moved.txt")));
  EXPECT_EQ(ReadRaw(dir.native("a/b/moved.txt")), "1");
  EXPECT_TRUE(DeleteFile(dir.path("a/two.txt")));
  EXPECT_FALSE(DeleteFile(dir.path("a/two.txt")));
  // The folder is there, but DeleteFile removes files only.
  EXPECT_FALSE(DeleteFile(dir.path("a/b")));
}

TEST(Files, AtomicWriteReplacesTheFileAndKeepsItsMode) {
  TempDir dir;
  WriteRaw(dir.native("doc.exp"), "old");
  // The replacement is a new file with a mode of its own, so 0640 survives only if it is carried
  // over from the old one.
  std::filesystem::permissions(dir.native("doc.exp"), std::filesystem::perms(0640));
  WriteFileAtomically(dir.path("doc.exp"), "new contents");
  EXPECT_EQ(ReadRaw(dir.native("doc.exp")), "new contents");
  EXPECT_EQ(std::filesystem::status(dir.native("doc.exp")).permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640));
  EXPECT_EQ(entries_in(dir.folder()), 1) << "no temporary file is left";
}

// Writes beyond a small file-size limit fail for real (EFBIG), as on a full disk.
class FileSizeLimit {
public:
  // Going over the limit raises SIGXFSZ, which by default ends the process; once it is ignored,
  // the write returns an error instead. Only the soft limit is lowered, because an ordinary
  // process may raise that again up to the hard one, as the destructor does.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = saved_;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_);
  }

private:
  rlimit saved_{};
  void (*old_)(int) = nullptr;
};

TEST(Files, AFailedWriteLeavesTheOldFile) {
  TempDir dir;
  WriteRaw(dir.native("doc.exp"), "old");
  std::string big(4096, 'x');
  bool raised = false;
  std::string message;
  {
    // The limit of 64 bytes is far below the 4096 to be written. It lasts for this block only, so
    // the checks and whatever the test program writes afterwards are not held to it.
    FileSizeLimit limit(64);
    try {
      WriteFileAtomically(dir.path("doc.exp"), big);
    } catch (const EWriteError& e) {
      // The exception is gone once the handler ends, so its text is copied out for the checks
      // below.
      raised = true;
      message = e.what();
    }
  }
  EXPECT_TRUE(raised);
  EXPECT_NE(message.find("doc.exp"), std::string::npos) << message;
  EXPECT_EQ(ReadRaw(dir.native("doc.exp")), "old");
  EXPECT_EQ(entries_in(dir.folder()), 1) << "the temporary file is removed";
}

TEST(Files, WritingIntoAMissingFolderRaisesAndCreatesNothing) {
  TempDir dir;
  EXPECT_THROW(WriteFileAtomically(dir.path("no/such/doc.exp"), "x"), EFCreateError);
  EXPECT_THROW(WriteScratchFileAtomically(dir.path("no/such/temp1.tmp"), "x"), EFCreateError);
  // Not even the first folder of the missing path was made; creating folders is left to
  // ForceDirectories.
  EXPECT_EQ(entries_in(dir.folder()), 0);
}

TEST(Streams, MemoryStreamReadsWritesAndSeeks) {
  TMemoryStream ms;
  std::int32_t v = 0x01020304;
  ms.WriteBuffer(&v, 4);
  ms.WriteBuffer("abc", 3);
  EXPECT_EQ(ms.Size(), 7);
  EXPECT_EQ(ms.Position(), 7);
  ms.SetPosition(0);
  std::int32_t r = 0;
  ms.ReadBuffer(&r, 4);
  EXPECT_EQ(r, v);
  char buf[8] = {};
  EXPECT_EQ(ms.Read(buf, 8), 3) << "a read stops at the end";
  ms.SetPosition(5);
  // Two of the 7 bytes are left at position 5. Read would return those two, but ReadBuffer must
  // fill the whole request and raises.
  EXPECT_THROW(ms.ReadBuffer(buf, 3), EReadError);
  // Cutting the stream to 2 bytes pulls the position back to the new end.
  ms.SetSize(2);
  EXPECT_EQ(ms.Position(), 2);
  // Seeking past the end is allowed, and the write then fills the gap with zeros. The integer was
  // stored low byte first as 4, 3, 2, 1; the cut kept 4 and 3, and bytes 2 and 3 must read as zero
  // rather than as the old 2 and 1.
  ms.Seek(4, soBeginning);
  ms.WriteBuffer("z", 1);
  EXPECT_EQ(std::string(static_cast<const char*>(ms.Memory()), 5), std::string("\x04\x03\0\0z", 5));
}

TEST(Streams, FileStreamOpenErrorsNameTheFile) {
  TempDir dir;
  try {
    TFileStream fs(dir.path("absent.exo"), fmOpenRead | fmShareDenyNone);
    FAIL() << "opened a missing file";
  } catch (const EFOpenError& e) { EXPECT_NE(std::string(e.what()).find("absent.exo"), std::string::npos) << e.what(); }
  // The system lets a folder be opened for reading, so the stream has to tell the two apart
  // itself.
  EXPECT_THROW(TFileStream(dir.path(""), fmOpenRead), EFOpenError) << "a folder is no file";
}

// A pipe named like a document (or a device) is refused at once: opened
// as a file it would wait for a writer for good, and a device be read
// without end. A writer that turns up after a while ends the wait of an
// opener that does wait, so the failure shows without hanging the test.
TEST(Files, APipeNamedLikeADocumentIsRefusedWithoutWaiting) {
  TempDir dir;
  const std::string pipe = dir.path("lesson.exp").str();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int i = 0; i < 150 && !done; ++i) {
      // Without blocking, opening a pipe for writing fails at once while nobody has it open for
      // reading. It succeeds only when a reader has turned up, and closing it then gives that
      // reader the end of the file. The loop gives up after about 1.5 seconds.
      const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  // Returns true only for the message that says the path is not a regular file, so a pipe reported
  // as missing would not pass.
  auto refused = [](auto&& open) {
    try {
      open();
    } catch (const EFOpenError& e) { return std::string(e.what()).find("不是普通文件") != std::string::npos; }
    return false;
  };
  EXPECT_TRUE(refused([&] { ReadFileBytes(pipe.c_str()); }));
  EXPECT_TRUE(refused([&] { TFileStream fs(pipe.c_str(), fmOpenRead); }));
  EXPECT_TRUE(refused([&] { ReadFileBytes("/dev/null"); }));
  // Ends the writer's loop at its next turn. The thread must be joined before it goes out of
  // scope, or the program is terminated.
  done = true;
  writer.join();
}

TEST(Streams, FileStreamCreateReplacesOnlyWhenTheWriteSucceeds) {
  TempDir dir;
  WriteRaw(dir.native("doc.exo"), "old");
  try {
    TFileStream fs(dir.path("doc.exo"), fmCreate);
    fs.WriteBuffer("half", 4);
    EXPECT_EQ(ReadRaw(dir.native("doc.exo")), "old") << "nothing replaced while writing";
    // Leaving the block destroys the stream without a Commit, which drops the half-written data
    // and its temporary file.
    throw EWriteError("the writer gave up");
  } catch (const EWriteError&) {}
  EXPECT_EQ(ReadRaw(dir.native("doc.exo")), "old");
  EXPECT_EQ(entries_in(dir.folder()), 1);

  {
    TFileStream fs(dir.path("doc.exo"), fmCreate);
    fs.WriteBuffer("new", 3);
    // Commit puts the new contents in place while the stream still exists, so the next line
    // already sees them.
    fs.Commit();
    EXPECT_EQ(ReadRaw(dir.native("doc.exo")), "new");
  }
  {
    // Unlike fmCreate, this opens the existing bytes: "er" goes after "new", and all 5 are read
    // back through the same stream.
    TFileStream fs(dir.path("doc.exo"), fmOpenReadWrite);
    fs.Seek(0, soEnd);
    fs.WriteBuffer("er", 2);
    fs.SetPosition(0);
    char buf[5];
    fs.ReadBuffer(buf, 5);
    EXPECT_EQ(std::string(buf, 5), "newer");
    EXPECT_EQ(fs.Size(), 5);
  }
}

TEST(Streams, MemoryStreamFilesRoundTrip) {
  TempDir dir;
  TMemoryStream ms;
  // A zero byte and 0xFF show that the bytes pass through untouched by any handling as text.
  ms.WriteBuffer("\0\x01\xff", 3);
  ms.SaveToFile(dir.path("blob.bin"));
  TMemoryStream back;
  back.LoadFromFile(dir.path("blob.bin"));
  EXPECT_EQ(back.Bytes(), ms.Bytes());
  EXPECT_EQ(back.Position(), 0);
  TFileStream fs(dir.path("blob.bin"), fmOpenRead);
  TMemoryStream copy;
  // A count of 0 asks for the whole source rather than for nothing, hence the 3 bytes returned.
  EXPECT_EQ(copy.CopyFrom(fs, 0), 3);
  EXPECT_EQ(copy.Bytes(), ms.Bytes());
}

}  // namespace

// The program's res/ files are built into it too: a file missing from the
// folder beside the program is read from the built-in copy, one on disk wins,
// and nothing outside res/ or above it is ever taken from the copy.
TEST(Files, TheProgramsOwnResFilesAreReadFromItsBuiltInCopyWhenMissing) {
  TempDir dir;
  SetProgramFolder(dir.path(""));
  EXPECT_TRUE(FileExists("res\\sub\\probe.txt"));
  EXPECT_EQ(ReadFileBytes(dir.path("res/sub/probe.txt")), "built into the program\n");
  // The built-in copy answers only to its exact place under res/. The third path would lead to the
  // same file, but one with ".." in it is not looked up there.
  for (const char* elsewhere : {"sub/probe.txt", "res/probe.txt", "res/sub/../sub/probe.txt", "res/missing.txt"}) {
    EXPECT_FALSE(FileExists(dir.path(elsewhere))) << elsewhere;
    EXPECT_THROW(ReadFileBytes(dir.path(elsewhere)), std::exception) << elsewhere;
  }
  std::filesystem::create_directories(dir.native("res/sub"));
  // The same name now exists on disk with other bytes, which shows which of the two is read.
  WriteRaw(dir.native("res/sub/probe.txt"), "on disk");
  EXPECT_EQ(ReadFileBytes("res/sub/probe.txt"), "on disk");
  SetProgramFolder("");
}

TEST(Files, TheWindowIconIsAnyPictureTheProgramCanRead) {
  TempDir dir;
  SetProgramFolder(dir.path(""));
  TBitmap icon;
  icon.SetSize(16, 16);
  icon.SaveToFile(dir.path("icon.bmp"));
  EXPECT_TRUE(Application->SetIconFile(dir.path("icon.bmp")));
  // Read by what the bytes are, whatever the name says.
  std::string bmp = ReadFileBytes(dir.path("icon.bmp"));
  WriteRaw(dir.native("bitmap.png"), bmp);
  EXPECT_TRUE(Application->SetIconFile(dir.path("bitmap.png")));
  static const char gif[] =
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
      "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
  // The picture contains zero bytes, so its length is given; the 1 taken off is the literal's
  // closing zero.
  WriteRaw(dir.native("dot.gif"), std::string(gif, sizeof gif - 1));
  EXPECT_TRUE(Application->SetIconFile(dir.path("dot.gif")));
  WriteRaw(dir.native("not-a-picture.bmp"), "text");
  EXPECT_FALSE(Application->SetIconFile(dir.path("not-a-picture.bmp")));
  // The first 30 bytes still begin like a bitmap, so knowing the format is not enough: the picture
  // must also be readable.
  WriteRaw(dir.native("cut-short.bmp"), bmp.substr(0, 30));
  EXPECT_FALSE(Application->SetIconFile(dir.path("cut-short.bmp")));
  EXPECT_FALSE(Application->SetIconFile(dir.path("missing.bmp")));
  SetProgramFolder("");
}
