#pragma once
// The demo installation the build makes: the ready tree the demo and the start-up tests run from.

#include <filesystem>

inline std::filesystem::path DistFolder() { return std::filesystem::path(VK_BINARY_DIR) / "dist"; }
