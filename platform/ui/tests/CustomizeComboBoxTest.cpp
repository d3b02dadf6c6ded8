// The coloured combo on real offscreen windows: items carry their own text colour (else the combo's), and the face
// and the items are drawn in the combo's colours, on screen as in a picture.
#include "platform/ui/CustomizeComboBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/testing/RecordingWnd.h"

namespace {

constexpr UINT kColourComboId = 1276;
constexpr COLORREF kComboBack = RGB(0, 0, 64);
constexpr COLORREF kComboText = RGB(255, 255, 0);
constexpr COLORREF kComboBorder = RGB(0, 200, 0);
constexpr COLORREF kComboRed = RGB(255, 0, 0);

class CustomizeComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.Create("ComboHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0));
    ASSERT_TRUE(combo_.Create(CRect(10, 10, 160, 34), &parent_, kColourComboId));
    combo_.SetColors(kComboBack, kComboText, kComboBorder);
    combo_.AddString("上市");
    combo_.AddString("上櫃");
  }
  void TearDown() override { parent_.DestroyWindow(); }
  // The pixels of the colour inside a rectangle of a picture.
  static int Count(const CDC& dc, const CRect& r, COLORREF colour) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += dc.GetPixel(x, y) == colour;
    return n;
  }
  static int Count(const QImage& image, COLORREF colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        n += RGB(c.red(), c.green(), c.blue()) == colour;
      }
    return n;
  }
  CRecordingWnd parent_{WM_COMMAND};
  CKVCustomizeComboBox combo_;
};

TEST_F(CustomizeComboBoxTest, ItemsCarryTheirOwnTextColour) {
  EXPECT_EQ(combo_.GetDlgCtrlID(), static_cast<int>(kColourComboId));
  EXPECT_EQ(combo_.GetItemColor(0), kComboText) << "without a colour of its own: the combo's";
  EXPECT_EQ(combo_.SetItemColor(1, kComboRed), 0);
  EXPECT_EQ(combo_.GetItemColor(1), kComboRed);
  EXPECT_EQ(combo_.GetItemColor(0), kComboText);
  EXPECT_EQ(combo_.SetItemColor(2, kComboRed), CB_ERR);
  EXPECT_EQ(combo_.SetItemColor(-1, kComboRed), CB_ERR);
  EXPECT_EQ(combo_.GetItemColor(2), CLR_INVALID);
  combo_.ResetContent();
  combo_.AddString("興櫃");
  EXPECT_EQ(combo_.GetItemColor(0), kComboText) << "a refilled combo forgets the old colours";
}

// Printing: the whole face for a visible height of 0 (or one at least the box's), only its top rows for a box cut
// by the bottom of the print.
TEST_F(CustomizeComboBoxTest, PrintingDrawsTheFaceWholeOrOnlyItsVisibleTop) {
  const struct {
    int visible;
    int rows;  // the face's rows printed (the box is 24 high)
  } cases[] = {{0, 24}, {30, 24}, {10, 10}, {1, 1}};
  for (const auto& c : cases) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 200, 40));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, 200, 40), kComboRed);
    ASSERT_TRUE(combo_.Printing(&dc, c.visible));
    EXPECT_GT(Count(dc, CRect(0, 0, 150, 40), kComboBorder), 0) << c.visible;
    int lastRow = -1;
    for (int y = 0; y < 40; ++y)
      if (dc.GetPixel(75, y) != kComboRed) lastRow = y;
    EXPECT_EQ(lastRow + 1, c.rows) << "visible height " << c.visible;
  }
  EXPECT_FALSE(combo_.Printing(nullptr, 0));
}

// The face: background, a border all round, the selected item's text in its own colour, the arrow in the text
// colour; an item of the list on the background, the selected one inverted.
TEST_F(CustomizeComboBoxTest, FaceAndItemsAreDrawnInTheCombosColours) {
  combo_.SetItemColor(1, kComboRed);
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 200, 80));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  const CRect face(0, 0, 150, 24);
  struct Case {
    int selected;
    COLORREF text;  // the colour of the item text on the face
    COLORREF absent;
  };
  for (const Case& c : {Case{1, kComboRed, kComboText}, Case{-1, kComboRed, kComboRed}}) {
    combo_.SetCurSel(c.selected);
    dc.FillSolidRect(CRect(0, 0, 200, 80), RGB(255, 255, 255));
    combo_.DrawFace(dc, face);
    EXPECT_EQ(dc.GetPixel(0, 0), kComboBorder);
    EXPECT_EQ(dc.GetPixel(149, 23), kComboBorder);
    EXPECT_EQ(dc.GetPixel(5, 2), kComboBack);
    const CRect textArea(1, 1, 130, 23);
    if (c.selected >= 0) {
      EXPECT_GT(Count(dc, textArea, c.text), 5) << "the selected item in its own colour";
      EXPECT_EQ(Count(dc, textArea, c.absent), 0);
    } else {
      EXPECT_EQ(Count(dc, textArea, kComboRed) + Count(dc, textArea, kComboText), 0) << "no selection: no text";
    }
    EXPECT_GT(Count(dc, CRect(130, 1, 149, 23), kComboText), 3) << "the drop arrow";
  }
  const CRect item(0, 40, 150, 60);
  combo_.DrawItem(dc, 0, item, FALSE);
  EXPECT_EQ(dc.GetPixel(1, 41), kComboBack);
  EXPECT_GT(Count(dc, item, kComboText), 5);
  combo_.DrawItem(dc, 1, item, TRUE);
  EXPECT_EQ(dc.GetPixel(1, 41), kComboText) << "the selected item on the text colour";
  EXPECT_GT(Count(dc, item, kComboBack), 5) << "its text in the background colour";
  EXPECT_EQ(Count(dc, item, kComboRed), 0);
}

// On screen the control shows our face, not the style's.
TEST_F(CustomizeComboBoxTest, TheWindowShowsTheDrawnFace) {
  combo_.SetItemColor(0, kComboRed);
  combo_.SetCurSel(0);
  QWidget* frame = wndlayer::WidgetOf(&combo_);
  ASSERT_NE(frame, nullptr);
  // The control takes its place in the frame once the event loop has laid the frame out.
  QCoreApplication::processEvents();
  const QImage shot = frame->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_GT(Count(shot, kComboBack), shot.width() * shot.height() / 3);
  EXPECT_GT(Count(shot, kComboBorder), shot.width());
  EXPECT_GT(Count(shot, kComboRed), 5);
}

}  // namespace
