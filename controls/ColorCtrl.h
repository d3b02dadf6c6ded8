#pragma once
// CColorCtrl: a dialog control that paints its text in colours of its own, one pair while enabled and one
// while disabled, over a transparent background unless told otherwise. Over a font control (CColorCtrl<
// CFontCtrlEx<CStatic, kFontBold, 14>>) it keeps that control's font.

#include <string>

#include "controls/ControlCreate.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/SysColor.h"

template <class T>
class CColorCtrl : public T {
 public:
  // Creates the control at its place of the dialog (through T's own creation when it has one) in its colours.
  BOOL Create(CWnd* parent, int id, const std::string& text, const CRect& rect, DWORD style = 0) {
    BOOL created = FALSE;
    if constexpr (requires(T& t) { t.Create(parent, id, text, rect, style); })
      created = T::Create(parent, id, text, rect, style);
    else
      created = CreateDlgControl(static_cast<T&>(*this), parent, id, text, rect, style);
    if (created) Apply();
    return created;
  }
  void SetColors(COLORREF text, COLORREF background) {
    m_text = text;
    m_background = background;
    Apply();
  }
  void SetDisabledColors(COLORREF text, COLORREF background) {
    m_disabledText = text;
    m_disabledBackground = background;
    Apply();
  }
  void SetTransparent(BOOL transparent) {
    m_transparent = transparent;
    Apply();
  }
  COLORREF GetTextColor() const { return m_text; }
  COLORREF GetBackgroundColor() const { return m_background; }
  COLORREF GetDisabledTextColor() const { return m_disabledText; }
  COLORREF GetDisabledBackgroundColor() const { return m_disabledBackground; }
  BOOL IsTransparent() const { return m_transparent; }

 private:
  void Apply() {
    if (this->GetSafeHwnd() != nullptr)
      this->SetTextColors(m_text, m_background, m_disabledText, m_disabledBackground, m_transparent);
  }

  COLORREF m_text = GetSysColor(COLOR_BTNTEXT);
  COLORREF m_background = GetSysColor(COLOR_BTNFACE);
  COLORREF m_disabledText = GetSysColor(COLOR_GRAYTEXT);
  COLORREF m_disabledBackground = GetSysColor(COLOR_BTNFACE);
  BOOL m_transparent = TRUE;
};
