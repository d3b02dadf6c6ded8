#include "pages/model/PageSetRelease.h"

#include <cstddef>

#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"

namespace {

constexpr size_t kCacheLineBytes = 64;
// Of a pane's settings only the start is fetched (their size is the mode's): the rest of the object follows
// in the lines after it, which the processor fetches itself once it reads along them.
constexpr size_t kSettingsFetchBytes = 8 * kCacheLineBytes;
// How many pages ahead of the one being freed the chain's first block is fetched: one level of the chain a
// page, so each level is in the cache by the time the next one is read from it.
constexpr size_t kPagesAhead = 4;

void Fetch(const void* at, size_t bytes) {
  const char* start = static_cast<const char*>(at);
  for (size_t offset = 0; offset < bytes; offset += kCacheLineBytes) __builtin_prefetch(start + offset);
}

template <typename Visit>
void EachPane(const CPageData& page, Visit&& visit) {
  for (int i = 0; i < kMaxFramesPerPage; ++i)
    if (const CMultiPaneDataSet* frame = page.GetFrame(i))
      for (const auto& pane : frame->GetPanes())
        if (pane) visit(*pane);
}

// The levels of a page's chain, each read from the blocks the level before it fetched.
void FetchLevel(const CPageData& page, size_t level) {
  switch (level) {
    case 0:
      Fetch(&page, sizeof page);
      break;
    case 1:
      for (int i = 0; i < kMaxFramesPerPage; ++i)
        if (const CMultiPaneDataSet* frame = page.GetFrame(i)) Fetch(frame, sizeof *frame);
      break;
    case 2:
      for (int i = 0; i < kMaxFramesPerPage; ++i)
        if (const CMultiPaneDataSet* frame = page.GetFrame(i))
          if (!frame->GetPanes().empty()) Fetch(frame->GetPanes().data(), frame->GetPanes().size() * sizeof(void*));
      break;
    case 3:
      EachPane(page, [](const CPaneData& pane) { Fetch(&pane, sizeof pane); });
      break;
    default:
      EachPane(page, [](const CPaneData& pane) {
        if (const CModeData* settings = pane.GetCurModeData()) Fetch(settings, kSettingsFetchBytes);
        Fetch(pane.GetToolDataCommand().data(), 1);
      });
  }
}

}  // namespace

void ReleasePages(std::vector<std::unique_ptr<CPageData>>& pages) {
  const size_t count = pages.size();
  for (size_t i = 0; i < count; ++i) {
    for (size_t level = 0; level <= kPagesAhead; ++level) {
      const size_t ahead = i + kPagesAhead - level;
      if (ahead < count && pages[ahead]) FetchLevel(*pages[ahead], level);
    }
    pages[i].reset();
  }
  pages.clear();
}
