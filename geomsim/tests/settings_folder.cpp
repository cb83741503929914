// The recent-document list and the user's reference lists go to a settings
// folder of this test process's own for the whole run: set before the first
// test, emptied by each main-window test, and removed when the run ends, so
// that a test without a main window of its own (which may save a document)
// leaves nothing behind in the shared temporary folder or the user's home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "geomsim/tests/settings_folder.h"

namespace geomsim {
namespace {

class SettingsFolder : public ::testing::Environment {
public:
  void SetUp() override {
    std::filesystem::remove_all(test_settings_folder());
    setenv("XDG_CONFIG_HOME", test_settings_folder().c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(test_settings_folder()); }
};

[[maybe_unused]] ::testing::Environment* const settings_folder =
    ::testing::AddGlobalTestEnvironment(new SettingsFolder);

}  // namespace
}  // namespace geomsim
