// The pop-ups' text box on a real offscreen window: it shows its text read-only over several lines, in the text
// and background colours set, and keeps a font of its own whatever becomes of the description it was made from.
#include "controls/PopupEdit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/SysColor.h"
#include "platform/ui/Wnd.h"
#include "controls/tests/WindowPicture.h"

namespace {

constexpr UINT kEditId = 1;

class PopupEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.Create("PopupHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 320, 240), nullptr, 0));
    ASSERT_TRUE(edit_.Create(WS_BORDER, CRect(8, 70, 312, 232), &host_, kEditId));
  }
  void TearDown() override { host_.DestroyWindow(); }
  CWnd host_;
  CPopupEdit edit_;
};

TEST_F(PopupEditTest, ShowsItsTextReadOnlyInTheColoursSet) {
  EXPECT_EQ(edit_.GetDlgCtrlID(), static_cast<int>(kEditId));
  EXPECT_TRUE(edit_.IsReadOnly());
  EXPECT_EQ(edit_.GetBackColor(), GetSysColor(COLOR_WINDOW)) << "the system's until set";
  edit_.SetText("first line\nsecond line");
  EXPECT_EQ(edit_.GetText(), "first line\nsecond line");
  EXPECT_FALSE(edit_.TypeText("typed")) << "the user cannot change it";

  const COLORREF back = RGB(250, 250, 190), ink = RGB(178, 61, 0);
  edit_.SetBackColor(back);
  edit_.SetTextColor(ink);
  EXPECT_EQ(edit_.GetBackColor(), back);
  EXPECT_EQ(edit_.GetTextColor(), ink);
  WindowPicture picture(&edit_);
  ASSERT_TRUE(picture.ok);
  CRect client;
  edit_.GetClientRect(&client);
  const int all = client.Width() * client.Height();
  // The ground is the background set; the text is drawn in the ink set (antialiased edges aside).
  EXPECT_GT(picture.Count(client, back), all / 2);
  EXPECT_GT(picture.Count(client, ink), 0);
  EXPECT_EQ(picture.Count(client, GetSysColor(COLOR_WINDOW)), 0) << "no system ground is left";
}

TEST_F(PopupEditTest, KeepsAFontOfItsOwn) {
  LOGFONT lf{};
  lf.lfHeight = -16;
  lf.lfWeight = 700;
  lf.lfFaceName = "DejaVu Sans";
  edit_.SetFont(&lf);
  // The caller's description goes; the box keeps what it made of it.
  lf = LOGFONT{};
  LOGFONT shown{};
  ASSERT_TRUE(edit_.GetFont(&shown));
  EXPECT_EQ(shown.lfHeight, -16);
  EXPECT_EQ(shown.lfWeight, 700);
  EXPECT_EQ(shown.lfFaceName, "DejaVu Sans");
  // Another description replaces the box's font.
  LOGFONT big = shown;
  big.lfHeight = -32;
  edit_.SetFont(&big);
  ASSERT_TRUE(edit_.GetFont(&shown));
  EXPECT_EQ(shown.lfHeight, -32);
}

}  // namespace
