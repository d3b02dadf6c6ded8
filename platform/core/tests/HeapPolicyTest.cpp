#include "platform/core/HeapPolicy.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

namespace {

// Called through volatile pointers, so the compiler cannot drop an allocation that is freed unread.
void* (*volatile g_alloc)(size_t) = std::malloc;
void (*volatile g_free)(void*) = std::free;

void* Touched(size_t bytes) {
  void* block = g_alloc(bytes);
  if (block != nullptr) std::memset(block, 1, bytes);
  return block;
}

class HeapPolicyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ApplyHeapPolicy()); }
};

// A block below the map threshold comes from the heap and leaves the count of mapped blocks as it was; one above
// it is mapped apart.
TEST_F(HeapPolicyTest, BlocksBelowTheMapThresholdComeFromTheHeap) {
  struct Case {
    size_t bytes;
    bool mapped;
  };
  const Case cases[] = {
      {size_t{40} << 20, false},
      {kHeapMapThreshold - (size_t{1} << 20), false},
      {kHeapMapThreshold * 2, true},
  };
  for (const Case& c : cases) {
    const size_t before = mallinfo2().hblks;
    void* block = Touched(c.bytes);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblks - before, c.mapped ? 1u : 0u) << c.bytes << " bytes";
    g_free(block);
  }
}

// A hundred megabytes in blocks of a megabyte, freed: the heap keeps them for the next document instead of giving
// them back to the system, and nothing of it waits in the deferred bins of small blocks.
TEST_F(HeapPolicyTest, FreedMemoryStaysInTheHeapAndSmallBlocksMergeAtOnce) {
  constexpr size_t kBlocks = 100;
  constexpr size_t kBlock = size_t{1} << 20;
  std::vector<void*> large;
  for (size_t i = 0; i < kBlocks; ++i) large.push_back(Touched(kBlock));
  std::vector<void*> small;
  for (int i = 0; i < 20000; ++i) small.push_back(Touched(24 + i % 64));
  const size_t arena = mallinfo2().arena;
  EXPECT_GE(arena, kBlocks * kBlock);
  for (void* block : small) g_free(block);
  EXPECT_EQ(mallinfo2().fsmblks, 0u);
  for (void* block : large) g_free(block);
  EXPECT_GE(mallinfo2().arena, kBlocks * kBlock);
  EXPECT_GE(mallinfo2().fordblks, kBlocks * kBlock);
}

}  // namespace
