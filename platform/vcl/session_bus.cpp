/*
 * Works out whether a session bus address has to be named, by looking for whatever makes that
 * needless: an address given, then a socket in the runtime folder, then a dbus-launch that can be
 * run. The first one found ends the search with an empty answer. NameSessionBusIfNoneCanStart
 * feeds in the process's environment and passes a non-empty answer to setenv.
 */
#include "platform/vcl/session_bus_p.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace {

bool is_socket(const std::string& file) {
  struct stat st {};
  return stat(file.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

bool launcher_in(std::string_view dir) {
  if (dir.empty()) dir = ".";
  const std::string file = std::string(dir) + "/dbus-launch";
  return access(file.c_str(), X_OK) == 0;
}

}  // namespace

std::string SessionBusInsteadOfLaunching(const char* bus_address, const char* runtime_dir, const char* path,
                                         unsigned uid, const std::string& library_dir) {
  if (bus_address && *bus_address) return {};
  const std::string dir = runtime_dir && *runtime_dir ? std::string(runtime_dir) : "/run/user/" + std::to_string(uid);
  const std::string socket = dir + "/bus";
  // The library connects there by itself.
  if (is_socket(socket)) return {};
  if (launcher_in(library_dir)) return {};
  // Without a path the system's own; an empty folder in it is the working one.
  for (std::string_view rest = path ? path : "/bin:/usr/bin";;) {
    const std::size_t colon = rest.find(':');
    if (launcher_in(rest.substr(0, colon))) return {};
    if (colon == std::string_view::npos) break;
    // A colon at the end leaves an empty rest, which still gets its turn: "/bin:" tries /bin, then
    // the working folder.
    rest.remove_prefix(colon + 1);
  }
  return "unix:path=" + socket;
}

void NameSessionBusIfNoneCanStart() {
  const std::string address = SessionBusInsteadOfLaunching(
      std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"), std::getenv("PATH"), getuid());
  if (!address.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 0);
}
