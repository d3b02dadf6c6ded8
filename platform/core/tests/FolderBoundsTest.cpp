/*
 * Runs IsPathInsideFolder over a table of paths and expected answers against a real tree, since
 * one case depends on a symbolic link on disk.
 */
#include "platform/core/FolderBounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(FolderBoundsTest, TellsWhetherAPathStaysBelowItsFolder) {
  TempFolder temp("vk-bounds");
  const std::string root = temp / "root";
  temp.Write("root/a/file.txt", "x");
  temp.Write("outside/secret.txt", "y");
  // The link lies below root but its target does not, so root/link/new.txt must be refused too,
  // although that file does not exist and only its parent can be resolved.
  fs::create_directory_symlink(temp / "outside", root + "/link");
  const struct {
    std::string file;
    bool inside;
  } cases[] = {
      {root + "/a/file.txt", true},
      {root + "/a/new/not-yet.txt", true},
      {root + "/./a/../a/file.txt", true},
      {root, false},
      {root + "/", false},
      {root + "/../outside/secret.txt", false},
      {root + "/a/../../outside/secret.txt", false},
      {root + "/link/secret.txt", false},
      {root + "/link/new.txt", false},
      {temp / "rootless/file.txt", false},  // a sibling whose name begins with the folder's
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPathInsideFolder(c.file, root), c.inside) << c.file;
  EXPECT_FALSE(IsPathInsideFolder(root + "/a/file.txt", "")) << "no folder holds nothing";
}

}  // namespace
