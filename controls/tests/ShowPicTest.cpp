#include <string>

#include <gtest/gtest.h>

#include "controls/ShowPic.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"

namespace show_pic_test {

constexpr COLORREF kChart = RGB(0, 0, 0);

class ShowPicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
    dc.CreateCompatibleDC(nullptr);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 220, 120));
    dc.SelectObject(&bitmap);
    Clear();
  }
  void TearDown() override { SetResBitmapFolder(""); }
  void Clear() { dc.FillSolidRect(CRect(0, 0, 220, 120), kChart); }
  int Marked(const CRect& r) const {
    int n = 0;
    for (int x = r.left; x < r.right; ++x)
      for (int y = r.top; y < r.bottom; ++y) n += dc.GetPixel(x, y) != kChart ? 1 : 0;
    return n;
  }
  CBitmap bitmap;
  CDC dc;
};

// The picture stands centred on the point with its bottom two pixels above it; near the area's top it moves
// inside with clamping, and without clamping its place is recorded but nothing is drawn.
TEST_F(ShowPicTest, ThePictureStandsAboveThePointAndClampsIntoTheArea) {
  const int w = 13, h = 13;
  const struct {
    CPoint at;
    int clamp;
    CRect rect;
    bool drawn;
  } cases[] = {{CPoint(100, 60), 1, CRect(100 - w / 2, 60 - 2 - h, 100 - w / 2 + w, 60 - 2), true},
               {CPoint(100, 60), 0, CRect(100 - w / 2, 60 - 2 - h, 100 - w / 2 + w, 60 - 2), true},
               {CPoint(100, 15), 1, CRect(94, 10, 94 + w, 10 + h), true},
               {CPoint(100, 15), 0, CRect(94, 0, 94 + w, h), false},
               {CPoint(12, 60), 1, CRect(10, 45, 10 + w, 45 + h), true},
               {CPoint(12, 60), 0, CRect(6, 45, 6 + w, 45 + h), false}};
  for (const auto& c : cases) {
    Clear();
    CShowPic pic;
    pic.SetClamp(c.clamp);
    ASSERT_EQ(pic.Draw(&dc, 10, 10, 200, 100, c.at.x, c.at.y, 2, nullptr), 1) << c.at.x << "," << c.at.y;
    EXPECT_EQ(pic.GetRect(), c.rect) << c.at.x << "," << c.at.y << " clamp " << c.clamp;
    EXPECT_EQ(pic.WasDrawn() != FALSE, c.drawn);
    EXPECT_EQ(Marked(CRect(0, 0, 220, 120)) > 0, c.drawn) << c.at.x << "," << c.at.y << " clamp " << c.clamp;
    // Only the picture's own pixels change; its transparent corners show the chart.
    EXPECT_EQ(Marked(CRect(0, 0, 220, 120)), Marked(c.rect));
    EXPECT_EQ(dc.GetPixel(c.rect.left, c.rect.top), kChart);
  }
}

// A point outside the area, an empty area, one smaller than the picture or no DC place nothing and keep the last
// rectangle.
TEST_F(ShowPicTest, NothingIsPlacedOutsideTheArea) {
  CShowPic pic;
  pic.SetClamp(1);
  ASSERT_EQ(pic.Draw(&dc, 10, 10, 200, 100, 100, 60, 0, nullptr), 1);
  const CRect kept = pic.GetRect();
  Clear();
  EXPECT_EQ(pic.Draw(&dc, 10, 10, 200, 100, 5, 5, 0, nullptr), 0);
  EXPECT_EQ(pic.Draw(&dc, 10, 10, 200, 100, 200, 60, 0, nullptr), 0) << "the right edge is outside";
  EXPECT_EQ(pic.Draw(&dc, 10, 10, 10, 100, 10, 60, 0, nullptr), 0);
  EXPECT_EQ(pic.Draw(&dc, 10, 10, 20, 100, 15, 60, 0, nullptr), 0) << "narrower than the picture";
  EXPECT_EQ(pic.Draw(nullptr, 10, 10, 200, 100, 100, 60, 0, nullptr), 0);
  EXPECT_EQ(pic.GetRect(), kept);
  EXPECT_EQ(Marked(CRect(0, 0, 220, 120)), 0);
}

}  // namespace show_pic_test
