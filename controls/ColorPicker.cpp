/*
 * Paints a button with a colour swatch and lets the user change the colour through a pop-up. Mouse
 * and keys both send kColorPickerDropDown, which WindowProc turns into ShowPopup; the pop-up calls
 * back into OnChosen, which stores the colour and then notifies the parent. The colour set is
 * borrowed, so it must outlive its use here.
 */
#include "controls/ColorPicker.h"

#include <vector>

#include "config/ColorSet.h"
#include "controls/ControlsConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"

CKvColorPicker::CKvColorPicker() = default;

CKvColorPicker::~CKvColorPicker() {
  // The pop-up's callback holds this pointer, so its window is closed while the button still
  // exists.
  if (m_popup && m_popup->GetSafeHwnd() != nullptr) m_popup->DestroyWindow();
}

BOOL CKvColorPicker::Create(const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("KvColorPicker", std::string(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id);
}

void CKvColorPicker::SetColor(COLORREF color) {
  m_color = color;
  // Before the window exists the colour is just stored. No erase is asked for, as DrawPicker fills
  // the whole client area.
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

CColorPopup* CKvColorPicker::GetPopup() const {
  // The object stays in m_popup after the pop-up closes, so the window and its visibility decide,
  // not the pointer.
  return m_popup && m_popup->GetSafeHwnd() != nullptr && m_popup->IsWindowVisible() ? m_popup.get() : nullptr;
}

BOOL CKvColorPicker::ShowPopup() {
  if (!IsWindowEnabled()) return FALSE;
  if (m_popup && m_popup->GetSafeHwnd() != nullptr) m_popup->DestroyWindow();
  std::vector<COLORREF> colors;
  if (m_colorSet != nullptr) {
    // The list always has kPaletteColors entries; those the colour set does not write stay 0,
    // black.
    colors.assign(kPaletteColors, 0);
    m_colorSet->GetSelectSymbolColors(colors.data(), kPaletteColors, kPalette);
  }
  CRect rect;
  GetClientRect(&rect);
  rect.DeflateRect(1, 1);
  ClientToScreen(GetSafeHwnd(), &rect);
  const std::string defaultText =
      (m_style & kColorPickerStyleDefaultRow) != 0 ? LoadString(IDS_COLOR_PICKER_DEFAULT) : std::string();
  m_popup = std::make_unique<CColorPopup>();
  if (!m_popup->Create(rect, this, colors, m_color, m_default, defaultText,
                       [this](COLORREF color) { OnChosen(color); })) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvColorPicker::ShowPopup the colour pop-up cannot be made");
    m_popup.reset();
    return FALSE;
  }
  return TRUE;
}

void CKvColorPicker::OnChosen(COLORREF color) {
  // Stored before the parent is told, so a handler that calls GetColor gets the new colour.
  // Choosing the same colour again notifies too.
  SetColor(color);
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), kColorPickerSelChange),
                        reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

LRESULT CKvColorPicker::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The message's result is that of ShowPopup, so a sender learns whether the pop-up opened.
  if (message == kColorPickerDropDown) return ShowPopup();
  return CWnd::WindowProc(message, wParam, lParam);
}

void CKvColorPicker::DrawPicker(CDC& dc, const CRect& client) {
  const BOOL enabled = IsWindowEnabled();
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(client, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  CRect swatch = client;
  // A client area of 30 by 20 leaves a dark box of 22 by 12, and the colour fills 20 by 10 inside
  // it, leaving a one-pixel border.
  swatch.DeflateRect(kSwatchInset, kSwatchInset);
  if (swatch.IsRectEmpty()) return;
  dc.FillSolidRect(swatch, GetSysColor(COLOR_BTNSHADOW));
  swatch.DeflateRect(1, 1);
  // A disabled button shows no colour: the user cannot change it there.
  dc.FillSolidRect(swatch, enabled ? m_color : GetSysColor(COLOR_BTNFACE));
}

void CKvColorPicker::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawPicker(dc, client);
}

void CKvColorPicker::OnLButtonUp(UINT /*flags*/, CPoint /*point*/) { SendMessage(kColorPickerDropDown); }

void CKvColorPicker::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (ch == VK_SPACE || ch == VK_RETURN || ch == VK_DOWN) {
    SendMessage(kColorPickerDropDown);
    return;
  }
  CWnd::OnKeyDown(ch, repeat, flags);
}
