// The frame and trade tests are unit tests of the main frame and its panes: they open frames without an
// installation, so the colour resource a frame loads when it is created comes from the source tree (the
// installation's copy of the same file is what the program and the end-to-end tests read).

#include <gtest/gtest.h>

#include <string>

#include "config/ColorSet.h"

namespace {

class SourceColorResource : public ::testing::Environment {
 public:
  void SetUp() override { CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors"); }
};

[[maybe_unused]] ::testing::Environment* const kSourceColorResource =
    ::testing::AddGlobalTestEnvironment(new SourceColorResource);

}  // namespace
