// The command bars' theme: the menu font of the text face at 9 points of the screen, and the look the program's
// menus take from it.

#include "frame/KVTheme.h"

#include <gtest/gtest.h>

#include <iterator>

#include "platform/ui/Font.h"
#include "platform/ui/SysColor.h"

namespace kv_theme_test {

// The font starts at 12 points in another face, so anything left over from it would show. The
// height is negative because it measures the characters rather than the line: at 96 pixels an
// inch, 9 * 96 / 72 gives -12.
TEST(KVThemeTest, TheMenuFontIsTheFaceAtNinePointsOfTheScreenWithNothingElseSet) {
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(120, "DejaVu Sans"));
  EXPECT_EQ(CKVTheme::SetMenuFont(&font, "Noto Sans CJK TC"), 1);
  LOGFONT lf;
  font.GetLogFont(&lf);
  EXPECT_EQ(lf.lfFaceName, "Noto Sans CJK TC");
  EXPECT_EQ(lf.lfHeight, -MulDiv(9, GetScreenLogPixelsY(), 72));
  EXPECT_EQ(font.PointSize10(), 0) << "the point size of the font it replaced is gone";
  const LONG others[] = {lf.lfWidth, lf.lfEscapement, lf.lfOrientation, lf.lfWeight, lf.lfItalic,
                         lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfQuality};
  // On failure the number printed is the position in the list above, 0 for lfWidth.
  for (size_t i = 0; i < std::size(others); ++i) EXPECT_EQ(others[i], 0) << "field " << i;
  // Without a font to fill, the call returns 0 instead of 1.
  EXPECT_EQ(CKVTheme::SetMenuFont(nullptr, "Noto Sans CJK TC"), 0);
}

TEST(KVThemeTest, InstallingGivesTheMenusTheMenuFontOnFramedPopupsWithAGripperJoinedToTheBar) {
  // The menu look is shared by the whole process. It is saved, the installed one is copied, and
  // the old one is put back before the checks, so other tests do not see the change.
  const MenuLook before = GetMenuLook();
  CKVTheme::Install("Noto Sans CJK TC");
  const MenuLook look = GetMenuLook();
  SetMenuLook(before);
  EXPECT_EQ(look.font.lfFaceName, "Noto Sans CJK TC");
  EXPECT_EQ(look.font.lfHeight, -MulDiv(9, GetScreenLogPixelsY(), 72));
  EXPECT_EQ(look.popupFill, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(look.popupFrame, GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(look.popupGripper, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(look.gripperWidth, CKVTheme::kPopupGripperWidth);
  EXPECT_EQ(look.popupJoin, look.popupFill) << "open towards the bar entry, in the fill";
}

}  // namespace kv_theme_test
