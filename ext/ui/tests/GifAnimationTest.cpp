// The wizard's moving preview: an animated GIF given as bytes loads and plays at once; bytes that are no GIF
// leave the preview empty; RemoveAll empties it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ext/ui/GifAnimation.h"
#include "platform/ui/Wnd.h"

namespace {

std::vector<char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(GifAnimationTest, APreviewFromBytesPlaysAndBadBytesLeaveItEmpty) {
  CWnd host;
  ASSERT_TRUE(host.Create("PreviewHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CGifAnimation preview;
  ASSERT_TRUE(preview.Create(0, CRect(10, 10, 110, 110), &host, 8437));
  preview.SetBKColor(RGB(255, 255, 255));
  const std::vector<char> gif = FileBytes(std::string(VK_RES_DIR) + "/anigif/1000.gif");
  ASSERT_GT(gif.size(), 6u);
  std::vector<char> truncated(gif.begin(), gif.begin() + 6);
  const std::string text = "GIF89a is only the start of a picture";
  const struct {
    const char* name;
    const void* data;
    size_t size;
    bool loads;
  } rows[] = {{"the busy picture", gif.data(), gif.size(), true},
              {"no bytes", nullptr, 0, false},
              {"a GIF header alone", truncated.data(), truncated.size(), false},
              {"text", text.data(), text.size(), false},
              {"the busy picture again", gif.data(), gif.size(), true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(preview.LoadAnimatedGif(row.data, row.size) != FALSE, row.loads);
    EXPECT_EQ(preview.IsOpen() != FALSE, row.loads) << "a failed load leaves the preview empty";
    EXPECT_EQ(preview.IsPlaying() != FALSE, row.loads) << "a loaded preview moves at once";
    if (row.loads) {
      EXPECT_EQ(preview.GetPictureSize(), CSize(24, 24));
      EXPECT_GE(preview.GetFrameCount(), 2);
    }
  }
  // The bytes were copied: the caller's buffer may go.
  std::vector<char> scratch = gif;
  ASSERT_TRUE(preview.LoadAnimatedGif(scratch.data(), scratch.size()));
  std::fill(scratch.begin(), scratch.end(), '\0');
  EXPECT_TRUE(preview.Seek(3));
  EXPECT_EQ(preview.GetCurrentFrame(), 3);
  preview.RemoveAll();
  EXPECT_FALSE(preview.IsOpen());
  EXPECT_FALSE(preview.IsPlaying());
  host.DestroyWindow();
}

// The wizard's shipped previews (9512 + 3 x mode index): each that ships loads as two pictures of the preview's
// size; the modes with demo pages have one, the modes without stay empty.
TEST(GifAnimationTest, TheShippedModePreviewsAreTwoPicturesEach) {
  CWnd host;
  ASSERT_TRUE(host.Create("PreviewHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  CGifAnimation preview;
  ASSERT_TRUE(preview.Create(0, CRect(0, 0, 300, 210), &host, 8437));
  // Tick, bar, market breadth, quote, time and sales, option, bid/ask, signal, sector, K chart, news, multi-chart,
  // quick report and performance; the user and match report modes have none yet.
  const std::vector<int> shipped = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
  for (int index = 0; index < 16; ++index) {
    SCOPED_TRACE(index);
    const std::vector<char> gif = FileBytes(std::string(VK_RES_DIR) + "/anigif/" + std::to_string(9512 + 3 * index) + ".gif");
    const bool ships = std::find(shipped.begin(), shipped.end(), index) != shipped.end();
    EXPECT_EQ(!gif.empty(), ships);
    if (gif.empty()) continue;
    ASSERT_TRUE(preview.LoadAnimatedGif(gif.data(), gif.size()));
    EXPECT_EQ(preview.GetFrameCount(), 2);
    EXPECT_EQ(preview.GetPictureSize(), CSize(300, 210));
  }
  host.DestroyWindow();
}
