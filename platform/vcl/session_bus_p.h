#pragma once
// The session bus the toolkit connects to as a program starts (the menu bar
// asking for a global menu, the accessibility bridge).
#include <string>

// With no session bus named in the environment and none at the user's
// runtime folder, the bus library forks the program to run dbus-launch and
// asks it for one. Where no dbus-launch is installed (looked for as the
// library looks: in its own folder `library_dir`, then in every folder of
// `path`) that can only fail, and the fork costs the start a few
// milliseconds: this returns the address to name instead, the runtime
// folder's bus, which refuses at once while there is none there and is the
// user's bus once there is one. Empty: the environment stays as it is.
std::string SessionBusInsteadOfLaunching(const char* bus_address, const char* runtime_dir, const char* path,
                                         unsigned uid, const std::string& library_dir = "/usr/bin");

// The above, applied to this process's environment before the toolkit starts.
void NameSessionBusIfNoneCanStart();
