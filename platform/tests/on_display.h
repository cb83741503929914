#pragma once
// The platform tests run offscreen; a case that needs the X display the tests
// run beside starts this test program again there, running the cases that
// `filter` names with the settings `env` gives ("NAME=value ..."), and reads
// what they print.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline bool DisplayBesideTests() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

inline std::string RunOnDisplay(const std::string& env, const std::string& filter) {
  const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX -u GTEST_FILTER QT_QPA_PLATFORM=xcb " +
                              env + " /proc/" + std::to_string(getpid()) + "/exe --gtest_filter=" + filter + " 2>&1";
  std::string out;
  FILE* child = popen(command.c_str(), "r");
  if (!child) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, child)) out += buf;
  pclose(child);
  return out;
}
