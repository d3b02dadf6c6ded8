// The trade report's pictures as the resource module finds them: the strip of the three group buttons and
// the strip whose images 6 and 7 are the two frames of the account switch icon's blink.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/ui/UiConstants.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ImageList.h"

namespace {

constexpr COLORREF kPaper = RGB(255, 0, 255);

class TradeReportPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps"); }
  void TearDown() override { SetResBitmapFolder(std::string()); }

  // One image drawn on paper, pixel by pixel.
  static std::vector<COLORREF> Drawn(const CImageList& images, int index) {
    const CSize size = images.GetImageSize();
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, size.cx, size.cy);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, size.cx, size.cy), kPaper);
    EXPECT_TRUE(images.Draw(&dc, index, CPoint(0, 0)));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  }
  // Where the picture lies: '#' for a drawn pixel, '.' for the paper the mask left.
  static std::string Shape(const std::vector<COLORREF>& pixels) {
    std::string shape;
    for (COLORREF c : pixels) shape += c == kPaper ? '.' : '#';
    return shape;
  }
};

TEST_F(TradeReportPicturesTest, TheGroupButtonsHaveThreeDistinctPictures) {
  CImageList groups;
  ASSERT_TRUE(groups.Create(GetResBitmapPath(kTradeReportGroupBitmap), kTradeReportGroupIconWidth,
                            kTradeReportPictureMask));
  ASSERT_EQ(groups.GetImageCount(), 3);
  EXPECT_EQ(groups.GetImageSize(), CSize(48, 16));
  const std::string stock = Shape(Drawn(groups, 0)), futures = Shape(Drawn(groups, 1)),
                    overseas = Shape(Drawn(groups, 2));
  for (const std::string* picture : {&stock, &futures, &overseas}) {
    EXPECT_NE(picture->find('#'), std::string::npos) << "a picture, not only mask";
    EXPECT_NE(picture->find('.'), std::string::npos) << "the mask colour is left out";
  }
  EXPECT_NE(stock, futures);
  EXPECT_NE(futures, overseas);
}

TEST_F(TradeReportPicturesTest, TheSwitchIconBlinksBetweenTwoFramesOfOneShape) {
  CImageList icons;
  ASSERT_TRUE(icons.Create(GetResBitmapPath(kTradeReportSwitchBitmap), kTradeReportSwitchIconSize,
                           kTradeReportPictureMask));
  ASSERT_GE(icons.GetImageCount(), kTradeReportBlinkLitFrame + 1);
  EXPECT_EQ(icons.GetImageSize(), CSize(16, 16));
  const std::vector<COLORREF> lit = Drawn(icons, kTradeReportBlinkLitFrame);
  const std::vector<COLORREF> dim = Drawn(icons, kTradeReportBlinkDimFrame);
  EXPECT_NE(Shape(lit).find('#'), std::string::npos);
  EXPECT_EQ(Shape(lit), Shape(dim)) << "the two frames cover the same pixels";
  EXPECT_NE(lit, dim) << "in other colours, so the icon blinks";
}

}  // namespace
