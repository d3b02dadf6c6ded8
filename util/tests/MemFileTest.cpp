#include <gtest/gtest.h>

#include <string>

#include "platform/core/MemFile.h"

namespace {

TEST(MemFileTest, ReadsAndWritesAtItsPositionLikeAFile) {
  CMemFile file;
  file.Write("abcdef", 6);
  EXPECT_EQ(file.GetPosition(), 6u);
  char buffer[8] = {};
  EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0u) << "nothing is left past the end";

  file.SeekToBegin();
  EXPECT_EQ(file.Read(buffer, 2), 2u);
  EXPECT_EQ(std::string(buffer, 2), "ab");
  file.Write("XYZWV", 5);  // overwrites "cdef" and grows by one
  EXPECT_EQ(file.GetContent(), "abXYZWV");
  EXPECT_EQ(file.GetLength(), 7u);

  file.SetLength(3);
  EXPECT_EQ(file.GetPosition(), 3u) << "a position past the new end moves back to it";
  EXPECT_EQ(file.GetContent(), "abX");
  file.SetLength(5);
  EXPECT_EQ(file.GetContent(), std::string("abX\0\0", 5));
  EXPECT_EQ(file.SeekToEnd(), 5u);
  file.SetLength(0);
  EXPECT_EQ(file.GetPosition(), 0u);
  EXPECT_TRUE(file.GetContent().empty());
}

}  // namespace
