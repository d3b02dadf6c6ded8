// The two-state button on real offscreen windows: a click flips the state and tells the parent, a release
// outside is no click, the program's own state changes tell nobody, and each state shows its own picture on
// screen and in print.
#include "platform/ui/TwoStateButton.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/testing/RecordingWnd.h"

namespace {

constexpr UINT kZoomId = 6129;

class TwoStateButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.Create("BtnHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(button_.Create(WS_CHILD | WS_VISIBLE, CRect(50, 10, 66, 26), &parent_, kZoomId));
  }
  void TearDown() override { parent_.DestroyWindow(); }
  // The button printed at a scale into a white picture; the colour at a button pixel.
  struct Print {
    CBitmap bitmap;
    CDC dc;
    int scale;
    COLORREF At(int x, int y) const { return dc.GetPixel(10 + x * scale, 10 + y * scale); }
  };
  void PrintInto(Print& p, int scale) {
    p.scale = scale;
    p.bitmap.CreateCompatibleBitmap(nullptr, 100, 100);
    p.dc.CreateCompatibleDC(nullptr);
    p.dc.SelectObject(&p.bitmap);
    p.dc.FillSolidRect(CRect(0, 0, 100, 100), RGB(255, 255, 255));
    ASSERT_TRUE(button_.Printing(&p.dc, scale, 10, 10));
  }
  CRecordingWnd parent_{WM_COMMAND};
  CKVTwoStateBtn button_;
};

TEST_F(TwoStateButtonTest, AClickFlipsTheStateAndTellsTheParent) {
  QWidget* w = wndlayer::WidgetOf(&button_);
  const WPARAM clicked = static_cast<WPARAM>(MAKELONG(kZoomId, BN_CLICKED));
  EXPECT_EQ(button_.GetState(), 0);
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
  EXPECT_EQ(button_.GetState(), 1);
  EXPECT_EQ(parent_.received, std::vector<WPARAM>{clicked});
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
  EXPECT_EQ(button_.GetState(), 0);
  EXPECT_EQ(parent_.received.size(), 2u);

  // Pressed inside, released outside: no click.
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
  EXPECT_EQ(button_.GetState(), 0);
  EXPECT_EQ(parent_.received.size(), 2u);

  button_.SetState(7);
  EXPECT_EQ(button_.GetState(), 1);
  button_.SetState(0);
  EXPECT_EQ(parent_.received.size(), 2u) << "the program's own changes tell nobody";
}

TEST_F(TwoStateButtonTest, EachStateDrawsItsOwnPicture) {
  // A strip of two 16 x 16 pictures: red for state 0, blue for state 1, with a magenta (transparent) corner.
  CBitmap strip;
  ASSERT_TRUE(strip.CreateCompatibleBitmap(nullptr, 32, 16));
  {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&strip);
    dc.FillSolidRect(CRect(0, 0, 16, 16), RGB(255, 0, 0));
    dc.FillSolidRect(CRect(16, 0, 32, 16), RGB(0, 0, 255));
    dc.FillSolidRect(CRect(0, 0, 2, 2), RGB(255, 0, 255));
    dc.FillSolidRect(CRect(16, 0, 18, 2), RGB(255, 0, 255));
  }
  button_.SetBitmap(&strip);
  button_.SetColors(RGB(0, 255, 0), RGB(0, 0, 0));
  for (int state : {0, 1}) {
    button_.SetState(state);
    for (int scale : {1, 2}) {
      Print p;
      PrintInto(p, scale);
      EXPECT_EQ(p.At(8, 8), state == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255)) << state << " " << scale;
      EXPECT_EQ(p.At(0, 0), RGB(0, 255, 0)) << "the transparent corner shows the face";
      EXPECT_EQ(p.At(15, 15), state == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255));
      EXPECT_EQ(p.dc.GetPixel(10 + 16 * scale + 1, 10), RGB(255, 255, 255)) << "nothing past the button";
    }
  }

  // Without a strip: the drawn glyphs differ between the states.
  button_.SetBitmap(nullptr);
  Print zoom, restore;
  button_.SetState(0);
  PrintInto(zoom, 1);
  button_.SetState(1);
  PrintInto(restore, 1);
  int differing = 0, glyph = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      differing += zoom.At(x, y) != restore.At(x, y);
      glyph += zoom.At(x, y) == RGB(0, 0, 0);
    }
  }
  EXPECT_GT(glyph, 0);
  EXPECT_GT(differing, 0);
  CDC* none = nullptr;
  EXPECT_FALSE(button_.Printing(none, 1, 0, 0));
  EXPECT_FALSE(button_.Printing(&zoom.dc, 0, 0, 0));
}

TEST_F(TwoStateButtonTest, ACaptionButtonDrawsItsTextInItsBorderAndSinksWhilePressed) {
  // A wider button, as a list's mode choice is; black text on white inside a blue border.
  button_.MoveWindow(CRect(50, 10, 90, 26));
  button_.SetCaption("WW");
  EXPECT_EQ(button_.GetCaption(), "WW");
  button_.SetColors(RGB(255, 255, 255), RGB(0, 0, 0));
  button_.SetBorderColor(RGB(0, 0, 255));
  struct Look {
    COLORREF corner, border;
    int ink;
  };
  auto look = [&](int state) {
    button_.SetState(state);
    Print p;
    PrintInto(p, 1);
    Look l{p.At(3, 13), p.At(0, 8), 0};
    // Dark pixels inside the border: the (smoothed) text and the shadow edges.
    for (int y = 1; y < 15; ++y)
      for (int x = 1; x < 39; ++x) {
        const COLORREF c = p.At(x, y);
        l.ink += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96 ? 1 : 0;
      }
    return l;
  };
  const Look up = look(0), down = look(1);
  EXPECT_EQ(up.border, RGB(0, 0, 255));
  EXPECT_EQ(up.corner, RGB(255, 255, 255)) << "the face, away from the text";
  EXPECT_GT(up.ink, 0) << "the caption is drawn";
  EXPECT_EQ(down.border, RGB(0, 0, 255));
  EXPECT_NE(down.corner, RGB(255, 255, 255)) << "the pressed face is darker";
  EXPECT_GT(down.ink, up.ink) << "the pressed button's shadow edges";
  // The caption taken away, the glyph form draws again.
  button_.SetCaption("");
  button_.SetState(0);
  Print glyph;
  PrintInto(glyph, 1);
  EXPECT_NE(glyph.At(0, 8), RGB(0, 0, 255));
}

}  // namespace
