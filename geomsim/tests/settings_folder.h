#pragma once
// The settings folder the geomsim tests use in place of the user's own.
#include <unistd.h>

#include <string>

namespace geomsim {

inline std::string test_settings_folder() { return "/tmp/geomsim_tests_settings_" + std::to_string(getpid()); }

}  // namespace geomsim
