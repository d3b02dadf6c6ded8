/*
 * Draws the mode's name centred in a box whose edges swap colours on a timer, and asks for the
 * mode wizard on a click or Enter. Screen painting and printing share DrawPlaceholder: the screen
 * uses the font size stored in m_nFontSize, while printing measures for its own device context.
 * That stored size is refreshed on resizing and on WM_SECTOR_NOTIFY, so a repaint for a blink need
 * not measure again. The variant at the end paints just the background and ignores clicks.
 */
#include "pages/panes/UnassignedPaneWnd.h"

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"

namespace {
COLORREF UnassignedColor(CColorSet* colors, int index, COLORREF fallback) {
  return colors != nullptr ? colors->GetColor(index) : fallback;
}
}  // namespace

int CUnassignedPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // Not CPaneWnd::OnCreate: the pane shows no market data and so is no receiver of the stock manager.
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  SetTimer(kUnassignedBlinkTimerId, kUnassignedBlinkMs);
  return 0;
}

// Tries the sizes from smallest to largest and keeps the last one whose text fits the allowed
// fraction of the client width. If none fits, or no font can be had, the smallest size is
// returned. A null dc means measuring on a temporary memory context.
int CUnassignedPaneWnd::ChooseFontSize(CDC* dc) {
  const int candidates[] = {CFontMgr2::GetMinFontSize(), CFontMgr2::GetMiddleFontSize(),
                            CFontMgr2::GetMaxFontSize()};
  CDC screen;
  CBitmap surface;
  if (dc == nullptr) {
    if (!screen.CreateCompatibleDC(nullptr) || !surface.CreateCompatibleBitmap(&screen, 1, 1)) return candidates[0];
    screen.SelectObject(&surface);
    dc = &screen;
  }
  CRect client;
  GetClientRect(&client);
  const std::string name = GetModeName();
  int chosen = candidates[0];
  for (int size : candidates) {
    CFontRef font;
    // A missing font skips just that size, whereas text that is too wide ends the search, which
    // relies on the candidates being in ascending order.
    if (!CFontMgr2::GetTextFontRef(size, &font) || !font) continue;
    const CSize extent = font->CalcTextSize(dc, name);
    // Multiplying across avoids integer division. If the fraction were 1/2, a client 200 wide
    // would accept text of 100 (200 > 200 is false) and reject 101 (202 > 200).
    if (extent.cx * kUnassignedWidthDenominator > client.Width() * kUnassignedWidthNumerator) break;
    chosen = size;
  }
  return chosen;
}

void CUnassignedPaneWnd::DrawPlaceholder(CDC* dc, BOOL printing) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CColorSet* colors = GetWndColorSet(this);
  const COLORREF back = UnassignedColor(colors, kColorUnassignedBack, RGB(0, 0, 0));
  dc->FillSolidRect(client, back);

  // A printing context can measure text differently from the screen, so the stored size is not
  // used for it.
  int size = printing ? ChooseFontSize(dc) : m_nFontSize;
  if (size == 0) size = CFontMgr2::GetMinFontSize();
  CFontRef font;
  // Without a font the background is already filled, but neither name nor box is drawn.
  if (!CFontMgr2::GetTextFontRef(size, &font) || !font) return;
  const std::string name = GetModeName();
  const CSize text = font->CalcTextSize(dc, name);
  const CSize reference = font->CalcTextSizeCached(dc, kUnassignedReferenceChar);

  const int x = (client.Width() - text.cx) / 2;
  const int y = (client.Height() - text.cy) / 2;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetTextColor(UnassignedColor(colors, kColorUnassignedText, RGB(255, 255, 255)));
  dc->SetBkMode(TRANSPARENT);
  // Saving and restoring the context confines the clip to the text; the box below is drawn without
  // it. The old font goes back after the restore because it was replaced before the save.
  dc->SaveDC();
  dc->IntersectClipRect(client);
  dc->TextOut(x, y, name);
  dc->RestoreDC(-1);
  dc->SelectObject(old);

  // Raised while the blink is on, sunken while it is off; the outer line is one pixel larger.
  const COLORREF light = UnassignedColor(colors, kColorUnassignedEdgeLight, RGB(255, 255, 255));
  const COLORREF dark = UnassignedColor(colors, kColorUnassignedEdgeDark, RGB(128, 128, 128));
  const COLORREF topLeft = m_bBlinkOn ? light : dark;
  const COLORREF bottomRight = m_bBlinkOn ? dark : light;
  // The margin around the name is one reference character on each side. With a client 300 wide,
  // text 100 wide and a reference 8 wide, x is 100 and the box runs from 92 to 208; the outer one
  // runs from 91 to 209.
  CRect box(x - reference.cx, y - reference.cy, x + text.cx + reference.cx, y + text.cy + reference.cy);
  dc->Draw3dRect(box, topLeft, bottomRight);
  box.InflateRect(1, 1);
  dc->Draw3dRect(box, topLeft, bottomRight);
}

void CUnassignedPaneWnd::OnDraw(CDC* dc) {
  if (dc != nullptr) DrawPlaceholder(dc, FALSE);
}

void CUnassignedPaneWnd::PrintPane(CDC* dc, int scale, int /*page*/, const CRect& /*area*/, int /*dx*/, int /*dy*/) {
  PrintContent(dc, scale);
}

void CUnassignedPaneWnd::PrintContent(CDC* dc, int /*scale*/) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CDC* mem = GetMemDC(client.Width(), client.Height(), !IsInPrintPreview());
  // With no memory context the pane is drawn straight onto the target; otherwise it is drawn
  // off-screen and copied across in one piece.
  if (mem == nullptr) {
    DrawPlaceholder(dc, TRUE);
    return;
  }
  DrawPlaceholder(mem, TRUE);
  dc->BitBlt(0, 0, client.Width(), client.Height(), mem, 0, 0, SRCCOPY);
}

void CUnassignedPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // Comes after the base class has handled the new size; painting then reuses the result.
  m_nFontSize = ChooseFontSize(nullptr);
}

void CUnassignedPaneWnd::OnTimer(UINT_PTR id) {
  if (id != kUnassignedBlinkTimerId) {
    CPaneWnd::OnTimer(id);
    return;
  }
  // A box that blinks under a dragged bar would flicker with every move.
  if (IsSplitterTracking()) return;
  // Ticks during a splitter drag are dropped while the timer runs on, so the box keeps its last
  // look and blinks again at the first tick after the drag.
  m_bBlinkOn = !m_bBlinkOn;
  Invalidate(FALSE);
}

void CUnassignedPaneWnd::OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {
  const PaneServices& services = GetPaneServices();
  // An unset callback counts as not yet initialised, so the click is ignored in both cases.
  if (!services.isAppInitDone || !services.isAppInitDone()) return;
  RequestModeWizard();
  ActivateFrame();
}

void CUnassignedPaneWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (ch == VK_RETURN) {
    RequestModeWizard();
    return;
  }
  CPaneWnd::OnKeyDown(ch, repeat, flags);
}

LRESULT CUnassignedPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      ::SetCursor(LoadCursor(nullptr, IDC_HAND));
      // TRUE ends the handling; default processing could put the window class's cursor back over
      // the hand.
      return TRUE;
    case WM_PANE_COLORS_CHANGED:
      Invalidate(FALSE);
      return 0;
    case WM_SECTOR_NOTIFY:
      // Measured before the repaint, since DrawPlaceholder takes the stored size on screen.
      m_nFontSize = ChooseFontSize(nullptr);
      Invalidate(FALSE);
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}

// ---- The unused variant ------------------------------------------------------------------------------------

void CUnassignedPaneWnd_UnUsed::DrawPlaceholder(CDC* dc, BOOL /*printing*/) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, UnassignedColor(GetWndColorSet(this), kColorUnassignedBack, RGB(0, 0, 0)));
}

// Left empty so that a click does not reach the base handler and ask for the wizard.
void CUnassignedPaneWnd_UnUsed::OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {}

LRESULT CUnassignedPaneWnd_UnUsed::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Answers without setting a cursor, so the pointer keeps the shape it had and the base class's
  // hand is not shown.
  if (message == WM_SETCURSOR) return TRUE;
  // Ends the message here; default processing would pass it on to the parent window.
  if (message == WM_CONTEXTMENU) return 0;
  return CUnassignedPaneWnd::WindowProc(message, wParam, lParam);
}
