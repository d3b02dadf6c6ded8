// The pool the typed result rows take their memory from: a freed block serves its size again, the pool keeps no
// more than its limit, a row made from kept memory starts as a new row, and rows made on one thread are freed on
// another.

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "plugins/interface/ResultPool.h"
#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/ResultStockOrderDetail.h"

namespace {

TEST(ResultPoolTest, AFreedBlockServesTheSizesOfItsClass) {
  struct Case {
    size_t first;
    size_t second;
    size_t keptAfterFree;  // bytes the pool holds once the first block is freed
    bool reused;
  };
  const Case cases[] = {
      {1, 16, 16, true},     {16, 17, 16, false},   {17, 32, 32, true},
      {4081, 4096, 4096, true}, {4096, 4095, 4096, true}, {4097, 4097, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
    CResultPool pool;
    void* p = pool.Allocate(c.first);
    std::memset(p, 0x5A, c.first);
    pool.Deallocate(p, c.first);
    EXPECT_EQ(pool.KeptBytes(), c.keptAfterFree);
    void* q = pool.Allocate(c.second);
    // The whole of what was asked is the caller's (a checked build catches a block short of it).
    std::memset(q, 0xA5, c.second);
    EXPECT_EQ(pool.KeptBytes(), c.reused ? 0 : c.keptAfterFree);
    if (c.reused) {
      EXPECT_EQ(q, p);
    }
    pool.Deallocate(q, c.second);
  }
}

TEST(ResultPoolTest, KeepsNoMoreThanItsLimit) {
  CResultPool pool(4 * 64);
  std::vector<void*> blocks;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 10; ++i) blocks.push_back(pool.Allocate(64));
    if (round == 1) {
      EXPECT_EQ(pool.KeptBytes(), 0u) << "the kept blocks are handed out first";
    }
    for (void* b : blocks) pool.Deallocate(b, 64);
    blocks.clear();
    EXPECT_EQ(pool.KeptBytes(), 4u * 64);
  }
}

// Rows of the module's own pool, as the request classes make them.
std::unique_ptr<CResultOrder> OrderWithActions(const std::string& tag, int actions) {
  auto order = std::make_unique<CResultOrder>();
  for (int n = 1; n <= order->TextCount(); ++n) order->Text(n) = tag + std::to_string(n);
  for (int a = 0; a < actions; ++a) {
    auto detail = std::make_unique<CResultStockOrderDetail>();
    for (int n = 1; n <= detail->TextCount(); ++n) detail->Text(n) = tag + "/" + std::to_string(a);
    order->Details().push_back(std::move(detail));
  }
  return order;
}

TEST(ResultPoolTest, ARowMadeFromKeptMemoryStartsEmpty) {
  auto order = OrderWithActions("long enough to live outside the string ", 3);
  // Every block the row counts (itself, its texts, its details and their list) is the pool's.
  const size_t rowBytes = order->Footprint();
  const size_t before = g_resultPool.KeptBytes();
  order.reset();
  const size_t kept = g_resultPool.KeptBytes();
  EXPECT_GE(kept, before + rowBytes) << "the row's texts go back to the pool";

  auto again = std::make_unique<CResultOrder>();
  EXPECT_LT(g_resultPool.KeptBytes(), kept) << "the new row takes kept memory";
  ASSERT_EQ(again->TextCount(), CResultOrder::kTexts);
  for (int n = 1; n <= again->TextCount(); ++n) EXPECT_EQ(again->Text(n), "") << n;
  EXPECT_TRUE(again->Details().empty());
  EXPECT_EQ(again->Count(), 0);
}

TEST(ResultPoolTest, RowsMadeOnOneThreadAreFreedOnAnother) {
  constexpr int kWorkers = 4;
  constexpr int kRows = 400;
  std::vector<std::vector<std::unique_ptr<CResultOrder>>> made(kWorkers);
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([w, &made] {
      for (int i = 0; i < kRows; ++i) made[w].push_back(OrderWithActions(std::to_string(w) + ":" + std::to_string(i), 3));
    });
  }
  for (auto& t : workers) t.join();
  workers.clear();
  // Each worker frees the rows of the next while making rows of its own from what the others give back.
  std::vector<int> wrong(kWorkers, 0);
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([w, &made, &wrong] {
      for (int i = 0; i < kRows; ++i) {
        const std::string tag = std::to_string(w) + "#" + std::to_string(i);
        auto mine = OrderWithActions(tag, 2);
        if (mine->Text(CResultOrder::kTexts) != tag + std::to_string(CResultOrder::kTexts) ||
            mine->Details().at(1)->Text(1) != tag + "/1") {
          ++wrong[w];
        }
        made[(w + 1) % kWorkers][i].reset();
      }
    });
  }
  for (auto& t : workers) t.join();
  for (int w = 0; w < kWorkers; ++w) EXPECT_EQ(wrong[w], 0) << "worker " << w;
  EXPECT_LE(g_resultPool.KeptBytes(), CResultPool::kKeptBytes);
}

// Threads that take and give back blocks of the same classes at once: a block is never handed to two holders at
// a time (each holder's mark stays in its blocks until it gives them back), and the pool's count of kept bytes
// ends at what it holds, so no taking or giving back was lost between threads.
TEST(ResultPoolTest, ThreadsTakingAndGivingBackAtOnceNeverShareABlock) {
  constexpr int kThreads = 6;
  constexpr int kRounds = 20000;
  constexpr size_t kHeld = 8;  // blocks each thread holds at once
  const size_t sizes[] = {16, 48, 400};
  CResultPool pool;
  std::vector<int> shared(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      std::vector<std::pair<unsigned char*, size_t>> held;
      const auto mark = static_cast<unsigned char>(t + 1);
      for (int r = 0; r < kRounds; ++r) {
        const size_t bytes = sizes[static_cast<size_t>(r) % std::size(sizes)];
        auto* block = static_cast<unsigned char*>(pool.Allocate(bytes));
        std::memset(block, mark, bytes);
        held.emplace_back(block, bytes);
        if (held.size() < kHeld) continue;
        for (const auto& [b, n] : held) {
          for (size_t i = 0; i < n; ++i) {
            if (b[i] != mark) {
              ++shared[t];
              break;
            }
          }
          pool.Deallocate(b, n);
        }
        held.clear();
      }
      for (const auto& [b, n] : held) pool.Deallocate(b, n);
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(shared[t], 0) << "thread " << t;
  // Every block went back, so taking them all again empties the pool exactly.
  const size_t kept = pool.KeptBytes();
  size_t taken = 0;
  std::vector<std::pair<void*, size_t>> again;
  while (pool.KeptBytes() > 0 && again.size() < kThreads * kHeld * std::size(sizes)) {
    const size_t before = pool.KeptBytes();
    for (size_t bytes : sizes) {
      void* b = pool.Allocate(bytes);
      again.emplace_back(b, bytes);
    }
    taken += before - pool.KeptBytes();
  }
  EXPECT_EQ(pool.KeptBytes(), 0u);
  EXPECT_EQ(taken, kept);
  for (const auto& [b, n] : again) pool.Deallocate(b, n);
}

}  // namespace
