// Memory an answer costs while parsed into the result document, measured as the peak resident size of a child
// process: in proportion to the answer, whatever the shape of its rows.

#include <gtest/gtest.h>

#include <atomic>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "plugins/interface/ITSObj.h"
#include "plugins/tradeservice/ReqItem.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/hk/HKQueryHisOrder.h"
#include "plugins/tradeservice/stock/QueryAll.h"
#include "plugins/tradeservice/tests/LargeAnswers.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under the address checker the resident size holds its red zones, shadow and quarantine of freed blocks: the
// peak is then counted from the program's own allocations, as the checker's hooks report them.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* ptr);
}
std::atomic<long long> g_live{0};
std::atomic<long long> g_peakLive{0};
void OnMalloc(const volatile void*, size_t size) {
  const long long live = g_live += static_cast<long long>(size);
  long long peak = g_peakLive.load();
  while (live > peak && !g_peakLive.compare_exchange_weak(peak, live)) {
  }
}
void OnFree(const volatile void* ptr) {
  g_live -= static_cast<long long>(__sanitizer_get_allocated_size(ptr));
}
long long PeakBytesSince(long long startLive) { return g_peakLive.load() - startLive; }
#endif

struct Peak {
  int outcome = -1;
  double ratio = 0;  // peak growth over the answer's size
};

// Parses the answer in a child process with the request class of the page and writes the document; the growth of
// the child's peak resident size while doing so, over the answer's size.
template <typename Request>
Peak MeasureInChild(size_t bytes, const std::function<std::string(int)>& row) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    CReqItem item;
    item.answer = large_answers::Answer(row, bytes);
    // A fresh start for the peak: the free memory inherited from the test process goes back to the system, and
    // the peak resident size is set to what is resident now.
    malloc_trim(0);
    std::FILE* clear = std::fopen("/proc/self/clear_refs", "w");
    if (clear) {
      std::fputs("5", clear);
      std::fclose(clear);
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    const long long startLive = g_peakLive = g_live.load();
#endif
    Peak peak;
    {
      Request request;
      CTarvFmt fmt;
      TSResultData data;
      fmt.SetResultData(&data);
      peak.outcome = request.ProcessAnswer(&item, &fmt);
      std::string doc = fmt.WriteBig5();
      rusage after{};
      getrusage(RUSAGE_SELF, &after);
#if defined(__SANITIZE_ADDRESS__)
      peak.ratio = static_cast<double>(PeakBytesSince(startLive)) / static_cast<double>(item.answer.size());
#else
      peak.ratio = static_cast<double>(after.ru_maxrss - before.ru_maxrss) * 1024 / static_cast<double>(item.answer.size());
#endif
    }
    ssize_t written = write(pipeEnds[1], &peak, sizeof peak);
    _exit(written == sizeof peak ? 0 : 1);
  }
  close(pipeEnds[1]);
  Peak peak;
  ssize_t got = read(pipeEnds[0], &peak, sizeof peak);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(got, static_cast<ssize_t>(sizeof peak));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return peak;
}

}  // namespace

TEST(AnswerMemoryTest, PeakMemoryIsInProportionToTheAnswer) {
  const size_t kAnswer = 16u * 1024 * 1024;
  const size_t kEmptyRows = 4u * 1024 * 1024;
  const auto empty = [](int) { return std::string("<Row/>"); };
  const struct {
    const char* name;
    Peak peak;
    int outcome;
    double most;
  } kCases[] = {
      {"order history into the document", MeasureInChild<CHKQueryHisOrder>(kAnswer, large_answers::HistoryRow), 1, 6},
      {"orders with actions, typed rows too", MeasureInChild<CXMLParser_QueryAll>(kAnswer, large_answers::OrderRow), 1, 12},
      // Rows that are next to nothing in the answer but each a full record: refused once out of proportion.
      {"empty history rows", MeasureInChild<CHKQueryHisOrder>(kEmptyRows, empty), 0, 64},
      {"empty order rows", MeasureInChild<CXMLParser_QueryAll>(kEmptyRows, empty), 0, 64},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.peak.outcome, c.outcome) << c.name;
    EXPECT_LE(c.peak.ratio, c.most) << c.name;
    std::printf("%s: peak grew by %.1f times the answer\n", c.name, c.peak.ratio);
  }
}
