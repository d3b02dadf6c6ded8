#pragma once
// The build tree's ready-to-run folder and the source tree's root, where the tests find the version modules, the
// shipped string tables and the tools (the tests run under CTest, which the build hands both folders).

#include <string>

inline std::string DistFolder() { return std::string(VK_BINARY_DIR) + "/dist"; }
inline std::string SourceFolder() { return VK_SOURCE_DIR; }
