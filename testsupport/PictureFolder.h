#pragma once
// Where the tests put the pictures they render for a person to look at: $VK_TEST_OUTPUT when set, else
// test-output beside the test's working folder (made when missing).

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path PictureFolder() {
  const char* env = std::getenv("VK_TEST_OUTPUT");
  std::filesystem::path folder = env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                                                 : std::filesystem::current_path() / "test-output";
  std::filesystem::create_directories(folder);
  return folder;
}
