#pragma once
// A path in the temporary folder that is this test process's alone: the name
// with the process's id after it. Two copies of a test program running at
// once (a plain and a sanitizer build, another shard or a repeat run beside
// this one) then never write, read or remove each other's files.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace reactsim::test {

inline std::filesystem::path own_temp_path(const std::string& name, const std::string& extension = "") {
  return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + extension);
}

}  // namespace reactsim::test
