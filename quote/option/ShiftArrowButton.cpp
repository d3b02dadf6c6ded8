/*
 * Cuts a button's face from a shared strip bitmap and stretches it over the target rectangle.
 * OnPaint only gathers the window's live state; DrawItem is static, so it can draw a face on a DC
 * without a button window.
 */
#include "quote/option/ShiftArrowButton.h"

#include "config/ColorSet.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "quote/option/OptionConstants.h"

using namespace option;

namespace {

constexpr int kCellWidth = 16;
constexpr int kCellHeight = 9;
constexpr int kStyleCount = 3;

}  // namespace

BOOL CShiftArrowButton::Create(const CRect& rect, CWnd* parent, UINT id, const CBitmap* strip) {
  // Stored before the window exists, so a paint during creation already finds the strip.
  m_strip = strip;
  return CArrowButton::Create(WS_CHILD | WS_CLIPSIBLINGS, rect, parent, id);
}

CRect CShiftArrowButton::FaceCell(UINT id, BOOL enabled, int style) {
  const int direction = id == kShiftCallRightId || id == kShiftPutRightId ? 1 : 0;
  // The double modulo keeps negative styles in range: style -1 gives 2, so a right button takes
  // column 5, x 80 to 96.
  const int column = direction + 2 * (((style % kStyleCount) + kStyleCount) % kStyleCount);
  const int row = enabled ? 0 : 1;
  return CRect(column * kCellWidth, row * kCellHeight, (column + 1) * kCellWidth, (row + 1) * kCellHeight);
}

void CShiftArrowButton::DrawItem(CDC& dc, const CRect& rect, UINT id, BOOL enabled, BOOL pressed, const CBitmap* strip,
                                 const CColorSet* colors) {
  if (rect.IsRectEmpty()) return;
  if (strip != nullptr && strip->IsLoaded() && colors != nullptr) {
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap* old = mem.SelectObject(const_cast<CBitmap*>(strip));
    const CRect cell = FaceCell(id, enabled, colors->GetActiveStyle());
    dc.StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &mem, cell.left, cell.top, cell.Width(),
                  cell.Height(), SRCCOPY);
    // The strip must leave the memory DC before that DC is destroyed, since a bitmap can be
    // selected into only one DC at a time.
    mem.SelectObject(old);
  }
  if (!enabled || colors == nullptr) return;
  const COLORREF light = colors->GetColor(kClrHeaderLight), dark = colors->GetColor(kClrHeaderDark);
  dc.Draw3dRect(rect, pressed ? dark : light, pressed ? light : dark);
}

void CShiftArrowButton::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawItem(dc, client, static_cast<UINT>(GetDlgCtrlID()), IsWindowEnabled(), IsPressed(), m_strip,
           GetWndColorSet(GetParent() != nullptr ? GetParent() : this));
}
