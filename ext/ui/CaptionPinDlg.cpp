#include "ext/ui/CaptionPinDlg.h"

#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// The tip id of the pin (the caption's own buttons use lower ones).
constexpr UINT kPinTipId = 16;
// The pin's colours: its outline, the face under the pointer, the head while the switch is on.
constexpr COLORREF kPinInk = RGB(240, 240, 240);
constexpr COLORREF kPinHotFace = RGB(80, 100, 140);
constexpr COLORREF kPinOnHead = RGB(250, 200, 60);

}  // namespace

CCaptionPinDlg::CCaptionPinDlg(UINT templateId, CWnd* parent) : COwnerDrawCaptionDlg(templateId, parent) {}

BOOL CCaptionPinDlg::OnInitDialog() {
  COwnerDrawCaptionDlg::OnInitDialog();
  CMenu* menu = GetSystemMenu(FALSE);
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING | (m_topmost ? MF_CHECKED : 0), kCaptionPinCommand, LoadString(IDS_CAPTION_PIN_ITEM));
  ApplyTopmost();
  return TRUE;
}

void CCaptionPinDlg::ApplyTopmost() {
  if (GetSafeHwnd() == nullptr) return;
  // Off removes the state only from a window that has it.
  if (m_topmost || IsWindowTopMost(GetSafeHwnd())) SetWindowTopMost(GetSafeHwnd(), m_topmost ? TRUE : FALSE);
  GetSystemMenu(FALSE)->CheckMenuItem(kCaptionPinCommand, m_topmost ? MF_CHECKED : MF_UNCHECKED);
  m_pinCell = m_topmost ? kCaptionPinCellOn : kCaptionPinCellOff;
}

void CCaptionPinDlg::SetTopmost() {
  m_topmost = !m_topmost;
  ApplyTopmost();
  SetToolTips();
  RedrawCaption();
}

CRect CCaptionPinDlg::GetPinRect() const {
  const CRect rect = GetTitleBarDetailRect();
  const int top = rect.Height() < kCaptionPinSize ? rect.top : rect.top + (rect.Height() - kCaptionPinSize) / 2;
  const int right = rect.right - kCaptionPinRightGap;
  return CRect(right - kCaptionPinSize, top, right, top + kCaptionPinSize);
}

void CCaptionPinDlg::DrawTitleBarDetail(CDC& dc, const CRect&) { DrawPin(dc, m_pinCell); }

void CCaptionPinDlg::DrawPin(CDC& dc, int cell) const {
  // The strip's three cells drawn in place: a pin, lying while off, standing with a lit head while on; the hot
  // cell has a raised face.
  const CRect r = GetPinRect();
  if (cell == kCaptionPinCellHot) dc.FillSolidRect(r, kPinHotFace);
  CPen pen(PS_SOLID, 1, kPinInk);
  CPen* old = dc.SelectObject(&pen);
  if (cell == kCaptionPinCellOn) {
    const CRect head(r.left + 4, r.top + 2, r.right - 4, r.top + 8);
    dc.FillSolidRect(head, kPinOnHead);
    dc.Draw3dRect(head, kPinInk, kPinInk);
    dc.MoveTo(r.left + 2, r.top + 8);
    dc.LineTo(r.right - 2, r.top + 8);
    dc.MoveTo(r.left + r.Width() / 2, r.top + 8);
    dc.LineTo(r.left + r.Width() / 2, r.bottom - 1);
  } else {
    const CRect head(r.left + 8, r.top + 4, r.right - 2, r.bottom - 4);
    dc.Draw3dRect(head, kPinInk, kPinInk);
    dc.MoveTo(r.left + 8, r.top + 2);
    dc.LineTo(r.left + 8, r.bottom - 2);
    dc.MoveTo(r.left + 1, r.top + r.Height() / 2);
    dc.LineTo(r.left + 8, r.top + r.Height() / 2);
  }
  dc.SelectObject(old);
}

void CCaptionPinDlg::SetToolTips() {
  COwnerDrawCaptionDlg::SetToolTips();
  AddCaptionTip(kPinTipId, GetPinRect(), LoadString(m_topmost ? IDS_CAPTION_PIN_ON_TIP : IDS_CAPTION_PIN_OFF_TIP));
}

LRESULT CCaptionPinDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND: {
      const UINT command = static_cast<UINT>(wParam);
      if (command >= kCaptionPinCommand && command <= kCaptionPinCommandLast) {
        SetTopmost();
        return 0;
      }
      break;
    }
    case WM_NCLBUTTONDOWN: {
      CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      if (ScreenToClient(GetSafeHwnd(), &point) && GetPinRect().PtInRect(point)) {
        SetTopmost();
        return 0;
      }
      break;
    }
    case WM_NCMOUSEMOVE: {
      CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      const bool inside = ScreenToClient(GetSafeHwnd(), &point) && GetPinRect().PtInRect(point);
      const int cell = m_topmost ? kCaptionPinCellOn : inside ? kCaptionPinCellHot : kCaptionPinCellOff;
      if (cell != m_pinCell) {
        m_pinCell = cell;
        RedrawCaption();
      }
      break;
    }
    default:
      break;
  }
  return COwnerDrawCaptionDlg::WindowProc(message, wParam, lParam);
}
