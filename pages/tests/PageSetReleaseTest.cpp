#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PageSetRelease.h"
#include "pages/model/PaneData.h"

namespace {

// Settings that count their own end, so a test sees every pane's settings freed exactly once.
class CountedModeData : public CModeData {
 public:
  explicit CountedModeData(int* ended) : m_ended(ended) {}
  ~CountedModeData() override { ++*m_ended; }

 private:
  int* m_ended;
};

// A page of `frames` frames, each one pane whose settings count their end, and a last frame whose pane has
// none; the frame numbered `bare` holds no pane at all.
std::unique_ptr<CPageData> CountedPage(int frames, int* ended, int bare = -1) {
  auto page = std::make_unique<CPageData>();
  for (int f = 0; f < frames; ++f) {
    if (f == bare) {
      page->InsertFrame(nullptr);
      continue;
    }
    auto pane = std::make_unique<CPaneData>();
    pane->AddModeData(std::make_unique<CountedModeData>(ended), 3);
    pane->SetModeNo(3);
    page->InsertFrame(std::move(pane));
  }
  page->InsertFrame(std::make_unique<CPaneData>());
  return page;
}

// Whatever a page set holds (pages missing from its list, empty pages, panes without settings, fewer or more
// pages than are fetched ahead), freeing it ends every page's settings once and leaves the list empty.
TEST(PageSetReleaseTest, EveryPageIsFreedOnceWhateverItHolds) {
  const int kSetSizes[] = {0, 1, 3, 12};
  for (int size : kSetSizes) {
    int ended = 0;
    int made = 0;
    std::vector<std::unique_ptr<CPageData>> pages;
    for (int p = 0; p < size; ++p) {
      if (p % 5 == 2) {
        pages.push_back(nullptr);
        continue;
      }
      const int frames = p % 4;
      const int bare = p % 3 == 0 ? 0 : -1;
      made += frames - (bare == 0 && frames > 0 ? 1 : 0);
      pages.push_back(CountedPage(frames, &ended, bare));
    }
    ReleasePages(pages);
    EXPECT_TRUE(pages.empty()) << size;
    EXPECT_EQ(ended, made) << size;
  }
}

// A set's own end and the clearing of its pages free them the same way.
TEST(PageSetReleaseTest, ASetFreesItsPagesWhenClearedOrEnded) {
  int ended = 0;
  {
    CMultiPageData set;
    for (int p = 0; p < 6; ++p) set.InsertPage(-1, CountedPage(3, &ended));
    set.ClearPages(TRUE);
    EXPECT_EQ(ended, 18);
    EXPECT_EQ(set.GetStoredPageCount(), 0);
    for (int p = 0; p < 7; ++p) set.InsertPage(-1, CountedPage(2, &ended));
  }
  EXPECT_EQ(ended, 32);
}

}  // namespace
