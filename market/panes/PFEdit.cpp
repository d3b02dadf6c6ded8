/*
 * Holds a date range and shows it as centred text in a box that takes no input. SetDates checks
 * both ends, stores them and writes the text made by FormatRange; DrawForPrint later draws that
 * same window text into another DC. The overridden input handlers do nothing, which keeps the text
 * under the control of SetDates.
 */
#include "market/panes/PFEdit.h"

#include "market/MarketConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Font.h"

namespace {

constexpr int kLastMonth = 12;
constexpr int kLastDay = 31;
// The printed box is this much taller than the shown one.
constexpr int kPrintExtraHeight = 2;

// The month's length is not considered: 2/31 passes, 13/1 and 4/0 do not.
bool IsDayOfMonth(int month, int day) { return month >= 1 && month <= kLastMonth && day >= 1 && day <= kLastDay; }

}  // namespace

BOOL CPFEdit::Create(const CRect& rect, CWnd* parent, UINT id) {
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::Edit;
  item.id = static_cast<int>(id);
  item.rect = rect;
  item.style = ES_CENTER | ES_READONLY;
  if (!CreateFromTemplate(item, parent)) return FALSE;
  SetDisplayOnly();
  return TRUE;
}

std::string CPFEdit::FormatRange(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay) {
  const std::string from = StrFormat("%04d/%02d/%02d", fromYear, fromMonth, fromDay);
  const std::string to = StrFormat("%04d/%02d/%02d", toYear, toMonth, toDay);
  return StrFormat("%s - %s", from.c_str(), to.c_str());
}

BOOL CPFEdit::SetDates(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay) {
  // Both ends are checked before any member is written, so a refused range leaves dates and text
  // in step.
  if (!IsDayOfMonth(fromMonth, fromDay) || !IsDayOfMonth(toMonth, toDay)) return FALSE;
  m_fromYear = fromYear;
  m_fromMonth = fromMonth;
  m_fromDay = fromDay;
  m_toYear = toYear;
  m_toMonth = toMonth;
  m_toDay = toDay;
  SetText(FormatRange(fromYear, fromMonth, fromDay, toYear, toMonth, toDay));
  return TRUE;
}

void CPFEdit::DrawForPrint(CDC& dc, int x, int y, CFont* font) const {
  CRect box;
  GetClientRect(&box);
  box.bottom += kPrintExtraHeight;
  // The client rectangle starts at (0, 0), so the offset puts its corner at (x, y).
  box.OffsetRect(x, y);
  dc.Draw3dRect(box, kPFEditFrameTopLeft, kPFEditFrameBottomRight);
  CRect inside = box;
  // Leaves the one-pixel frame uncovered by the white fill.
  inside.DeflateRect(1, 1);
  dc.FillSolidRect(inside, RGB(0xFF, 0xFF, 0xFF));
  CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
  const COLORREF oldText = dc.SetTextColor(RGB(0, 0, 0));
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  dc.DrawText(GetText(), inside, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldText);
  if (font != nullptr) dc.SelectObject(old);
}

// The empty bodies do not call the base class, so the edit control's own reaction, such as taking
// a caret on a click, does not happen.
void CPFEdit::OnChar(UINT, UINT, UINT) {}
void CPFEdit::OnLButtonDown(UINT, CPoint) {}
void CPFEdit::OnLButtonDblClk(UINT, CPoint) {}
void CPFEdit::OnRButtonDown(UINT, CPoint) {}
BOOL CPFEdit::IsTextAcceptable(const std::string&) const { return FALSE; }
