#include "frame/KVTheme.h"

#include "platform/ui/Font.h"
#include "platform/ui/CommandBarColors.h"

namespace {

LOGFONT MenuLogFont(const std::string& face) {
  LOGFONT lf;
  lf.lfHeight = -MulDiv(CKVTheme::kMenuFontPoints, GetScreenLogPixelsY(), CKVTheme::kPointsPerInch);
  // Every other field 0, as the set-up asks: no weight given, no character set.
  lf.lfWeight = 0;
  lf.lfCharSet = 0;
  lf.lfFaceName = face;
  return lf;
}

}  // namespace

int CKVTheme::SetMenuFont(CFont* font, const std::string& face) {
  if (font == nullptr) return 0;
  const LOGFONT lf = MenuLogFont(face);
  font->DeleteObject();
  font->CreateFontIndirect(&lf);
  return 1;
}

MenuLook CKVTheme::MenuLookOf(const std::string& face) {
  MenuLook look;
  look.font = MenuLogFont(face);
  look.popupFill = GetCommandBarColor(kBarColorToolBarFace);
  look.popupFrame = GetCommandBarColor(kBarColorMenuBarBorder);
  look.popupGripper = GetCommandBarColor(kBarColorMenuBarFace);
  look.gripperWidth = kPopupGripperWidth;
  // A pop-up from the bar is open towards the entry that opened it, in its own fill.
  look.popupJoin = GetCommandBarColor(kBarColorToolBarFace);
  return look;
}

void CKVTheme::Install(const std::string& face) { SetMenuLook(MenuLookOf(face)); }
