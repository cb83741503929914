/*
 * Turns a command line into words, finds the program that the first word names and starts it with
 * the rest as its argument list. Splitting comes first, so a folder with blanks in it has to be
 * quoted. Each failure on the way returns its own code at once, and nothing is started. When
 * headless, the resolved program and its arguments are only recorded.
 */
#include "platform/win/exec.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/fileutils.h"

namespace seam {
std::vector<Started>& ProgramsStarted() {
  static std::vector<Started> started;
  return started;
}
}  // namespace seam

// Scans once, building the current word in `cur`. For example a\\"b c" d gives two words, a\b c
// and d: the two backslashes become one, and the quote then groups the blank. A quote left open
// groups up to the end of the line.
std::vector<AnsiString> SplitCommandLine(const AnsiString& line) {
  std::vector<AnsiString> out;
  const std::string s = line.c_str();
  std::string cur;
  bool in_token = false, quoted = false;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\\') {
      std::size_t n = 0;
      while (i < s.size() && s[i] == '\\') ++n, ++i;
      in_token = true;
      if (i < s.size() && s[i] == '"') {
        cur.append(n / 2, '\\');
        // An odd count makes the quote literal, so it is consumed here; after an even count it is
        // left for the next pass, which toggles grouping.
        if (n % 2) {
          cur += '"';
          ++i;
        }
      } else {
        cur.append(n, '\\');
      }
      continue;
    }
    if (c == '"') {
      quoted = !quoted;
      // Marks a word even if nothing follows, so that "" yields an empty argument instead of
      // vanishing.
      in_token = true;
      ++i;
      continue;
    }
    if ((c == ' ' || c == '\t') && !quoted) {
      if (in_token) out.emplace_back(cur.c_str());
      cur.clear();
      in_token = false;
      ++i;
      continue;
    }
    cur += c;
    in_token = true;
    ++i;
  }
  if (in_token) out.emplace_back(cur.c_str());
  return out;
}

namespace {

bool EndsWithExe(const AnsiString& name) {
  const AnsiString lower = name.LowerCase();
  return lower.Length() > 4 && lower.SubString(lower.Length() - 3, 4) == ".exe";
}

AnsiString WithoutExe(const AnsiString& name) { return name.SubString(1, name.Length() - 4); }

// The program's native path, or the error.
unsigned Resolve(const AnsiString& program, QString& path) {
  const bool has_folder = program.Pos("\\") || program.Pos("/") || program.Pos(":");
  std::vector<AnsiString> names{program};
  // The name as given is tried first, then without its suffix: tools/run.exe, then tools/run.
  if (EndsWithExe(program)) names.push_back(WithoutExe(program));
  if (!has_folder) {
    for (const AnsiString& n : names) {
      path = QStandardPaths::findExecutable(ToQ(n));
      if (!path.isEmpty()) return WINEXEC_STARTED;
    }
    return WINEXEC_FILE_NOT_FOUND;
  }
  bool exists = false;
  for (const AnsiString& n : names) {
    if (!FileExists(n)) continue;
    // Remembered so that a file found but not executable is told apart from a missing one.
    exists = true;
    const QFileInfo info(QString::fromStdString(MapPath(n)));
    if (info.isExecutable()) {
      path = info.absoluteFilePath();
      return WINEXEC_STARTED;
    }
  }
  if (exists) return WINEXEC_BAD_FORMAT;
  return DirectoryExists(ExtractFileDir(program)) ? WINEXEC_FILE_NOT_FOUND : WINEXEC_PATH_NOT_FOUND;
}

}  // namespace

unsigned WinExec(const char* command_line, unsigned) {
  EnsureApplication();
  if (!command_line) return WINEXEC_FILE_NOT_FOUND;
  const std::vector<AnsiString> words = SplitCommandLine(command_line);
  if (words.empty() || words.front().IsEmpty()) return WINEXEC_FILE_NOT_FOUND;
  QString program;
  if (const unsigned r = Resolve(words.front(), program); r != WINEXEC_STARTED) return r;
  QStringList args;
  seam::Started record{FromQ(program), {}};
  for (std::size_t i = 1; i < words.size(); ++i) {
    args << ToQ(words[i]);
    record.arguments.push_back(words[i]);
  }
  if (seam::Headless()) {
    seam::ProgramsStarted().push_back(record);
    return WINEXEC_STARTED;
  }
  return QProcess::startDetached(program, args) ? WINEXEC_STARTED : WINEXEC_BAD_FORMAT;
}
