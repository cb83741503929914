#pragma once
// Files and paths. The programs write Windows paths in GBK ("res\\ground.pic",
// ExtractFilePath(exe) + "\\res\\muwen1.bmp"); every call here takes such a
// program path and maps it onto the file system with MapPath.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vcl/ansistring.h"

// The native (UTF-8, '/'-separated) path for a program path:
//  - '\\' becomes '/', runs of separators collapse to one;
//  - a relative path is taken relative to the program folder;
//  - each component that does not exist as written is matched against the
//    directory's entries ignoring ASCII case; the first component that
//    matches nothing, and everything after it, stay as written (so a path of
//    a file to be created maps its existing folders).
std::string MapPath(const AnsiString& path);
// The same text rules without touching the disk: separators normalised,
// GBK turned into UTF-8. For paths of files that need not exist.
std::string NativePath(const AnsiString& path);

bool FileExists(const AnsiString& path);  // a regular file (or a link to one)
bool DirectoryExists(const AnsiString& path);
// Creates the folder and its missing parents; true when it exists afterwards.
bool ForceDirectories(const AnsiString& path);
bool DeleteFile(const AnsiString& path);
// Removes a folder, which must be empty.
bool RemoveDir(const AnsiString& path);
// The names (GBK) of a folder's files, or of its sub-folders, sorted by
// their bytes; "." and ".." are left out, an unreadable folder lists none.
std::vector<AnsiString> FileNamesIn(const AnsiString& folder);
std::vector<AnsiString> FolderNamesIn(const AnsiString& folder);
// Renames (moves) a file; false when the target exists or the move fails.
bool RenameFile(const AnsiString& from, const AnsiString& to);
// Copies a file; with failIfExists, an existing target is left alone and the
// call fails. The target is written atomically.
bool CopyFile(const AnsiString& from, const AnsiString& to, bool failIfExists);

// Path text helpers; '\\', '/' and ':' all count as separators.
AnsiString ExtractFilePath(const AnsiString& path);  // keeps the separator
AnsiString ExtractFileDir(const AnsiString& path);   // without it
AnsiString ExtractFileName(const AnsiString& path);
AnsiString ExtractFileExt(const AnsiString& path);  // with the dot, "" if none
AnsiString ChangeFileExt(const AnsiString& path, const AnsiString& ext);
// An absolute path for a path relative to the current working folder (for
// paths the user typed or gave on the command line).
AnsiString ExpandFileName(const AnsiString& path);

// The process's current working folder, without a trailing separator.
AnsiString GetCurrentDir();
bool SetCurrentDir(const AnsiString& path);

// Folder of the running executable, with a trailing '/' (GBK).
AnsiString ProgramFolder();
// The same without its trailing separators ("/" stays).
AnsiString ProgramDirectory();
// The executable's own path.
AnsiString ProgramPath();
// For tests and tools: use this folder as the program folder ("" restores).
void SetProgramFolder(const AnsiString& folder);
// The system's temporary folder, with a trailing '/': TMPDIR where the
// program can write in it, else /tmp.
AnsiString TempFolder();
// The user's home folder, with a trailing '/' (the temporary folder when
// the system names none).
AnsiString HomeFolder();
// Stands in for the Windows folder, where the programs keep fixed-name
// temporary files in its "temp" folder: a private folder of this user
// (mode 0700, created on first use, "temp" inside it). Without a trailing
// separator, as the system reports the Windows folder.
AnsiString WindowsFolder();

// The whole file as bytes; EFOpenError naming the file when it cannot be read.
std::string ReadFileBytes(const AnsiString& path);
// Writes bytes to a temporary file beside the target, flushes it to disk and
// renames it over the target. On failure the target is untouched, the
// temporary file removed, and EFCreateError / EWriteError names the file.
void WriteFileAtomically(const AnsiString& path, std::string_view bytes);
// The same without the flush to disk, for scratch files that need not
// outlive a crash (a running program's undo steps): a reader still sees the
// old file or the whole new one, never a part.
void WriteScratchFileAtomically(const AnsiString& path, std::string_view bytes);
// Writes files that belong together (a document and the page that opens it):
// each into a temporary file beside its target, flushed to disk, and only
// when all are written are they renamed over their targets. When one cannot
// be written, no target is touched, the temporary files are removed and
// EFCreateError / EWriteError names that file (and `failed`, where given,
// tells which of them it was). A rename fails only where the disk itself
// does; it raises EWriteError too, the files before it renamed.
void WriteFilesTogether(const std::vector<std::pair<AnsiString, std::string>>& files, std::size_t* failed = nullptr);
// Gives `to` the permission bits of `from` (a copy of a program stays one
// that can be started), and its owner's right to write it (a copy of a
// program installed read-only can be replaced); false when either cannot be
// reached.
bool CopyFileMode(const AnsiString& from, const AnsiString& to);
