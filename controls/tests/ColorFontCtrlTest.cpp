// The font and colour controls: which font a control's style bits make, and the colours a colour control
// starts with and takes.

#include <gtest/gtest.h>

#include "controls/ColorCtrl.h"
#include "controls/FontCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SysColor.h"

namespace {

TEST(FontCtrlTest, StyleBitsSwitchOnAndOffWithTheSwitchOffSetWinning) {
  LOGFONT base;
  base.lfHeight = -12;
  base.lfWeight = FW_NORMAL;
  // The base is italic so that switching italic off has a visible effect.
  base.lfItalic = 1;
  struct Case {
    UINT on;
    UINT off;
    int height;
    LONG weight;
    BYTE italic;
    BYTE underline;
    BYTE strike;
    LONG lfHeight;
  };
  // The second row asks for bold on and off at once, and off wins; the last does the same with
  // italic while underline and strike-out stay on. A height of 0 keeps the base's -12, any other
  // replaces it, sign included.
  const Case cases[] = {
      {kFontBold, 0, 14, FW_BOLD, 1, 0, 0, 14},
      {kFontBold, kFontBold, 0, FW_NORMAL, 1, 0, 0, -12},
      {0, kFontItalic, 0, FW_NORMAL, 0, 0, 0, -12},
      {kFontItalic | kFontUnderline | kFontStrikeOut, kFontItalic, -20, FW_NORMAL, 0, 1, 1, -20},
  };
  for (const Case& c : cases) {
    const LOGFONT lf = ApplyFontBits(base, c.on, c.off, c.height);
    EXPECT_EQ(lf.lfWeight, c.weight) << c.on << "/" << c.off;
    EXPECT_EQ(lf.lfItalic, c.italic) << c.on << "/" << c.off;
    EXPECT_EQ(lf.lfUnderline, c.underline) << c.on << "/" << c.off;
    EXPECT_EQ(lf.lfStrikeOut, c.strike) << c.on << "/" << c.off;
    EXPECT_EQ(lf.lfHeight, c.lfHeight) << c.on << "/" << c.off;
  }
}

class CtrlHost : public CDialog {
 public:
  CtrlHost() : CDialog(900) {}

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Size(300, 120); }
};

TEST(FontCtrlTest, ABoldHeadingGetsItsFontAtCreationAndLosesTheBoldWhenSwitchedOff) {
  CtrlHost host;
  ASSERT_TRUE(host.Create(900));
  CColorCtrl<CFontCtrlEx<CStatic, kFontBold, 14>> heading;
  // These getters run before the window exists, so the colours must already be set by
  // construction.
  EXPECT_EQ(heading.GetTextColor(), GetSysColor(COLOR_BTNTEXT));
  EXPECT_EQ(heading.GetBackgroundColor(), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(heading.GetDisabledTextColor(), GetSysColor(COLOR_GRAYTEXT));
  EXPECT_TRUE(heading.IsTransparent());
  ASSERT_TRUE(heading.Create(&host, 1151, "第一台主機 網路錯誤", CRect(10, 10, 290, 30)));
  EXPECT_EQ(host.GetDlgItem(1151), &heading);
  LOGFONT lf;
  ASSERT_TRUE(heading.GetFont(&lf));
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfHeight, 14);

  // A control without font bits on the same host supplies the height that the heading should fall
  // back to.
  CStatic plain;
  ASSERT_TRUE(CreateDlgControl(plain, &host, 1152, "x", CRect(10, 40, 290, 60), 0));
  LOGFONT plainFont;
  ASSERT_TRUE(plain.GetFont(&plainFont));
  heading.SetFontStyle(0, kFontBold, 0);
  ASSERT_TRUE(heading.GetFont(&lf));
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  EXPECT_EQ(lf.lfHeight, plainFont.lfHeight) << "height 0 keeps the control's own height";
  // The window is destroyed while both control objects are still alive; being declared after the
  // host, they are destructed before it.
  host.DestroyWindow();
}

}  // namespace
