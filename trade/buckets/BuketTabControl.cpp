#include "trade/buckets/BuketTabControl.h"

#include <algorithm>

#include "ext/base/LayoutUIUtil.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/buckets/BuketTabComboInterface.h"
#include "trade/views/ViewGradient.h"

CBuketTabControl::CBuketTabControl() = default;

CBuketTabControl::~CBuketTabControl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CBuketTabControl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CKvtMainTab::Create(style, rect, parent, id)) return FALSE;
  const CRect box(kComboLeft, kComboTop, kComboRight, kComboListBottom);
  if (!m_combo.CreateAuto(box, this, kComboId)) return FALSE;
  // The box is small: it writes in the small caption font, as the kit's captions of small windows do.
  LOGFONT caption{};
  caption.lfHeight = -kCaptionFontHeight;
  CFont font;
  if (font.CreateFontIndirect(&caption)) m_combo.SetFont(&font, FALSE);
  // The box sits in the tab row: as high as the row leaves room for, its list opening below it.
  const int rowHeight = GetTabRowHeight();
  m_combo.MoveWindow(CRect(kComboLeft, kComboTop, kComboRight, std::max(kComboTop + 1, rowHeight - kComboTop)));
  SetHeaderMargin(kHeaderRoom + (m_menuShown ? kMenuButtonWidth : 0));
  return TRUE;
}

void CBuketTabControl::ShowMenuButton(BOOL show) {
  if ((show != FALSE) == (m_menuShown != FALSE)) return;
  m_menuShown = show ? TRUE : FALSE;
  SetHeaderMargin(GetHeaderMargin() + (m_menuShown ? kMenuButtonWidth : -kMenuButtonWidth));
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CBuketTabControl::RefreshCombo() {
  if (m_comboInterface != nullptr) m_comboInterface->FillCombo(&m_combo);
  LayoutUIUtil::CalcFitComboBoxWidth(&m_combo);
}

CRect CBuketTabControl::GetMenuZone() const {
  return CRect(0, kMenuZoneTop, kMenuButtonWidth, GetTabRowHeight() - 1);
}

int CBuketTabControl::HitTest(CPoint point) const {
  if (m_menuShown && GetMenuZone().PtInRect(point)) return -1;
  CRect client;
  GetClientRect(&client);
  if (!client.IsRectEmpty() && !client.PtInRect(point)) return -1;
  return TabAt(point);
}

void CBuketTabControl::PerformClick(CPoint point, BOOL rightButton) {
  if (!rightButton && m_menuShown && GetMenuZone().PtInRect(point)) {
    if (m_tabMenu == nullptr) return;
    CPoint screen = point;
    ::ClientToScreen(GetSafeHwnd(), &screen);
    m_tabMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y,
                              m_menuOwner != nullptr ? m_menuOwner : this);
    return;
  }
  const int tab = HitTest(point);
  if (tab >= 0) SelectAsUser(tab);
}

void CBuketTabControl::OnLButtonDown(UINT, CPoint point) { PerformClick(point, FALSE); }

void CBuketTabControl::OnRButtonDown(UINT, CPoint point) { PerformClick(point, TRUE); }

void CBuketTabControl::OnTabRowButtonDown(CPoint point, BOOL rightButton) { PerformClick(point, rightButton); }

BOOL CBuketTabControl::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != kComboId) return CKvtMainTab::OnCommand(wParam, lParam);
  switch (HIWORD(wParam)) {
    case CBN_SELCHANGE:
      // While the list is open the selection only follows the highlight; the choice comes when it closes.
      if (!m_combo.GetDroppedState() && m_comboInterface != nullptr) m_comboInterface->OnComboSelect(&m_combo);
      return TRUE;
    case CBN_CLOSEUP:
      if (m_combo.GetCurSel() != CB_ERR && m_comboInterface != nullptr) m_comboInterface->OnComboSelect(&m_combo);
      return TRUE;
    default:
      return TRUE;
  }
}

void CBuketTabControl::OnPaint(CDC& dc) {
  CKvtMainTab::OnPaint(dc);
  CRect client;
  GetClientRect(&client);
  // The room before the first tab matches the tab row's face, so the button and the box sit on the strip.
  dc.FillSolidRect(CRect(0, 0, std::min<int>(GetHeaderMargin(), client.Width()), GetTabRowHeight()),
                   GetSysColor(COLOR_BTNFACE));
  if (m_menuShown) DrawMenuButton(dc);
}

void CBuketTabControl::DrawMenuButton(CDC& dc) {
  const int height = GetTabRowHeight();
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  FillViewGradient(dc, CRect(0, 0, kMenuButtonWidth, height), light, face);
  const COLORREF frame = GetSysColor(COLOR_BTNSHADOW);
  dc.Draw3dRect(GetMenuZone(), frame, frame);
  // A downward triangle, 9 pixels wide at its top, centred a little below the middle.
  const int m = (height + 4) / 2;
  const COLORREF arrow = GetSysColor(COLOR_BTNTEXT);
  for (int r = 0; r <= 4; ++r) dc.FillSolidRect(2 + r, m - 2 + r, 9 - 2 * r, 1, arrow);
}
