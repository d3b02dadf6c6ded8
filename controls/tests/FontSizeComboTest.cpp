// The font-size combo on a real offscreen window with the shipped string table: its entries, the choice of a
// size and the size it answers; and the mode icon's picture and check ring.
#include "controls/FontSizeCombo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/FontMgr2.h"
#include "controls/KVModeIcon.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wnd.h"
#include "testsupport/TempFolder.h"

namespace {

class FontSizeComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(host_.Create("SizeHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(combo_.Create(CRect(4, 4, 120, 28), &host_, 1090));
  }
  void TearDown() override {
    host_.DestroyWindow();
    CFontMgr2::SetUserDefaultSize(0);
    kvRCFileFini();
  }
  CWnd host_;
  CFontSizeCombo combo_;
};

TEST_F(FontSizeComboTest, ListsTheSizeTableAndAnswersTheChosenSize) {
  combo_.AddString("old");
  combo_.InitSizes();
  ASSERT_EQ(combo_.GetCount(), 15) << "the old entries are gone";
  for (int i = 0; i < 15; ++i) {
    const int size = CFontMgr2::kSizes[static_cast<size_t>(i)];
    EXPECT_EQ(static_cast<int>(combo_.GetItemData(i)), size);
    EXPECT_EQ(combo_.GetLBText(i), std::to_string(size) + " 點");
  }
  EXPECT_EQ(combo_.GetDlgCtrlID(), 1090);

  CFontMgr2::SetUserDefaultSize(22);
  EXPECT_EQ(combo_.GetSelSize(), 22) << "nothing chosen: the user's default size";

  struct Case {
    int asked;
    int index;
    int answered;
  };
  // A size outside the table selects the first entry.
  for (const Case& c : {Case{20, 8, 20}, Case{32, 14, 32}, Case{17, 0, 10}, Case{0, 0, 10}, Case{10, 0, 10}}) {
    combo_.SetCurSel(5);
    combo_.SelectSize(c.asked);
    EXPECT_EQ(combo_.GetCurSel(), c.index) << c.asked;
    EXPECT_EQ(combo_.GetSelSize(), c.answered) << c.asked;
  }
}

// A strip of two 8 x 8 images, red and green, as a picture file in a temporary folder.
std::string WriteTwoColourStrip(const std::filesystem::path& folder) {
  CDC dc;
  CBitmap bitmap;
  dc.CreateCompatibleDC(nullptr);
  bitmap.CreateCompatibleBitmap(&dc, 16, 8);
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, 8, 8), RGB(255, 0, 0));
  dc.FillSolidRect(CRect(8, 0, 16, 8), RGB(0, 255, 0));
  const std::string path = (folder / "strip.png").string();
  bitmap.SaveToFile(path);
  return path;
}

// The icon painted into a picture, as its window paints on screen.
class PaintableModeIcon : public CKVModeIcon {
 public:
  void PaintInto(CDC& dc) { OnPaint(dc); }
};

// The parent counts BN_CLICKED of its icon.
class IconHost : public CWnd {
 public:
  int clicks = 0;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(static_cast<DWORD>(wParam)) == BN_CLICKED && LOWORD(static_cast<DWORD>(wParam)) == 1104) {
      ++clicks;
      return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
  }
};

TEST(KVModeIconTest, DrawsItsImageCentredAndARingOnlyWhileChecked) {
  TempFolder temp("mode-icon");
  const std::filesystem::path folder = temp.Path();
  CImageList images;
  ASSERT_TRUE(images.Create(WriteTwoColourStrip(folder), 8, RGB(0, 0, 0)));
  IconHost host;
  ASSERT_TRUE(host.Create("IconHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
  PaintableModeIcon icon;
  ASSERT_TRUE(icon.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 40, 40), &host, 1104));
  icon.SetImage(&images, 1, 16, 16);
  EXPECT_FALSE(icon.IsChecked());

  auto paint = [&](CBitmap& bitmap, CDC& dc) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, 30, 30);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, 30, 30), RGB(1, 2, 3));
    icon.PaintInto(dc);
  };
  {
    CBitmap bitmap;
    CDC dc;
    paint(bitmap, dc);
    // The 16 x 16 square lies at 7..23; the green image of 8 x 8 at its centre, 11..19.
    EXPECT_EQ(dc.GetPixel(15, 15), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(11, 11), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(10, 10), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(dc.GetPixel(6, 15), GetSysColor(COLOR_BTNFACE)) << "no ring while unchecked";
  }
  icon.SetCheck(1);
  EXPECT_TRUE(icon.IsChecked());
  {
    CBitmap bitmap;
    CDC dc;
    paint(bitmap, dc);
    EXPECT_EQ(dc.GetPixel(6, 15), GetSysColor(COLOR_HIGHLIGHT)) << "the ring around the square";
    EXPECT_EQ(dc.GetPixel(15, 24), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(dc.GetPixel(15, 15), RGB(0, 255, 0)) << "the picture stays in place";
    EXPECT_EQ(dc.GetPixel(2, 2), GetSysColor(COLOR_BTNFACE));
  }
  EXPECT_TRUE(icon.ClickAsUser());
  EXPECT_EQ(host.clicks, 1);
  EXPECT_TRUE(icon.IsChecked()) << "the page, not the icon, decides the check";
  host.DestroyWindow();
  std::filesystem::remove_all(folder);
}

}  // namespace
