/*
 * Checks when SessionBusInsteadOfLaunching gives a bus address and when it gives an empty string.
 * An address is expected only if none is set, no socket waits in the runtime folder, and no
 * runnable dbus-launch is on the path or in the library's folder. The test sets this up with real
 * folders, files and a listening socket.
 */
#include "platform/vcl/session_bus_p.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/tests/text_tempdir.h"

namespace {

// A listening socket at `file`, as a running bus leaves.
int listen_at(const std::string& file) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  // Zeroed first, and the copy below keeps one byte back, because copy writes no terminator of its
  // own.
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  file.copy(a.sun_path, sizeof a.sun_path - 1);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 1) != 0) return -1;
  return fd;
}

// Without the execute bits the file exists but cannot be run, which tells a check for existence
// from a check for a program.
void make_program(const std::string& file, bool runnable) {
  std::ofstream(file) << "#!/bin/sh\n";
  chmod(file.c_str(), runnable ? 0755 : 0644);
}

}  // namespace

TEST(SessionBus, NamedOnlyWhereNoBusIsKnownAndNoneCanBeLaunched) {
  TempDir t;
  const std::string runtime = t.native("run"), with_bus = t.native("run-bus"), bin = t.native("bin"),
                    other = t.native("other"), library = t.native("lib");
  for (const std::string& d : {runtime, with_bus, bin, other, library}) mkdir(d.c_str(), 0700);
  const int bus = listen_at(with_bus + "/bus");
  ASSERT_GE(bus, 0);
  make_program(bin + "/dbus-launch", true);
  make_program(other + "/dbus-launch", false);  // there, but not a program
  // A plain file where the bus would be is no bus.
  std::ofstream(runtime + "/bus") << "";
  // Three entries that must give no launcher: a file that is not runnable, a folder that does not
  // exist, and an empty entry at the end.
  const std::string none_path = other + ":" + t.native("missing") + ":";
  struct Case {
    const char* what;
    const char* address;
    std::string runtime, path, library;
    std::string expected;
  } cases[] = {
      {"a bus named already", "unix:path=/somewhere/bus", runtime, none_path, library, ""},
      {"an empty name is none", "", runtime, none_path, library, "unix:path=" + runtime + "/bus"},
      {"no bus, no launcher", nullptr, runtime, none_path, library, "unix:path=" + runtime + "/bus"},
      {"the user's bus is running", nullptr, with_bus, none_path, library, ""},
      {"a launcher on the path", nullptr, runtime, none_path + ":" + bin, library, ""},
      {"a launcher in the library's folder", nullptr, runtime, none_path, bin, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SessionBusInsteadOfLaunching(c.address, c.runtime.c_str(), c.path.c_str(), 1000, c.library), c.expected)
        << c.what;
  // Without a runtime folder the library looks in the user's own.
  EXPECT_EQ(SessionBusInsteadOfLaunching(nullptr, nullptr, none_path.c_str(), 1234, library),
            "unix:path=/run/user/1234/bus");
  // An empty folder in the path is the working folder.
  const std::filesystem::path was = std::filesystem::current_path();
  // From here only an empty path entry can find the launcher in bin; the last call has no such
  // entry and gets the address.
  std::filesystem::current_path(bin);
  EXPECT_EQ(SessionBusInsteadOfLaunching(nullptr, runtime.c_str(), (other + "::").c_str(), 1000, library), "");
  EXPECT_EQ(SessionBusInsteadOfLaunching(nullptr, runtime.c_str(), (other + ":").c_str(), 1000, library), "");
  EXPECT_EQ(SessionBusInsteadOfLaunching(nullptr, runtime.c_str(), other.c_str(), 1000, library),
            "unix:path=" + runtime + "/bus");
  // The working folder belongs to the whole process, so it is put back for later tests.
  std::filesystem::current_path(was);
  close(bus);
}
