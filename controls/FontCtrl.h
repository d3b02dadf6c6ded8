#pragma once
// CFontCtrl: a dialog control with a font of its own, made from the control's font with some style bits
// switched on or off and, when given, another height; CFontCtrlEx fixes the switched-on bits and the height at
// compile time (a bold heading of height 14 is CFontCtrlEx<CStatic, kFontBold, 14>). The font lives as long as
// the control.

#include <string>

#include "controls/ControlCreate.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

// Style bits of the switch-on and switch-off sets.
constexpr UINT kFontBold = 0x01;
constexpr UINT kFontItalic = 0x02;
constexpr UINT kFontUnderline = 0x04;
constexpr UINT kFontStrikeOut = 0x08;

// The font description a control's font becomes: a bit of the switch-off set wins over the same bit of the
// switch-on set; height 0 keeps the height.
inline LOGFONT ApplyFontBits(LOGFONT lf, UINT on, UINT off, int height) {
  if (off & kFontBold) lf.lfWeight = FW_NORMAL;
  else if (on & kFontBold) lf.lfWeight = FW_BOLD;
  const auto flag = [on, off](UINT bit, BYTE current) -> BYTE {
    if (off & bit) return 0;
    return (on & bit) ? 1 : current;
  };
  lf.lfItalic = flag(kFontItalic, lf.lfItalic);
  lf.lfUnderline = flag(kFontUnderline, lf.lfUnderline);
  lf.lfStrikeOut = flag(kFontStrikeOut, lf.lfStrikeOut);
  if (height != 0) lf.lfHeight = height;
  return lf;
}

template <class T>
class CFontCtrl : public T {
 public:
  // Creates the control at its place of the dialog and gives it its font.
  BOOL Create(CWnd* parent, int id, const std::string& text, const CRect& rect, DWORD style = 0) {
    if (!CreateDlgControl(static_cast<T&>(*this), parent, id, text, rect, style)) return FALSE;
    ApplyFont();
    return TRUE;
  }
  // The style bits to switch on and off and the height (0: kept); a control that exists takes the font now.
  void SetFontStyle(UINT on, UINT off, int height) {
    m_on = on;
    m_off = off;
    m_height = height;
    if (this->GetSafeHwnd() != nullptr) ApplyFont();
  }
  UINT GetFontOn() const { return m_on; }
  UINT GetFontOff() const { return m_off; }
  int GetFontHeight() const { return m_height; }

 protected:
  // Builds the font from the control's own one (kept from the first time, so switching a bit off again works)
  // and sets it; nothing when no bit and no height is asked for.
  void ApplyFont() {
    if (m_on == 0 && m_off == 0 && m_height == 0) return;
    if (!m_hasBase) {
      if (!this->GetFont(&m_base)) return;
      m_hasBase = true;
    }
    const LOGFONT lf = ApplyFontBits(m_base, m_on, m_off, m_height);
    m_font.DeleteObject();
    if (m_font.CreateFontIndirect(&lf)) this->SetFont(&m_font, TRUE);
  }

  UINT m_on = 0;
  UINT m_off = 0;
  int m_height = 0;

 private:
  LOGFONT m_base;
  bool m_hasBase = false;
  CFont m_font;
};

template <class T, UINT On, int Height>
class CFontCtrlEx : public CFontCtrl<T> {
 public:
  CFontCtrlEx() {
    this->m_on = On;
    this->m_height = Height;
  }
};
