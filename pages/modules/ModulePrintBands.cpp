/*
 * Draws a header and a footer onto a print DC and hands back the same three texts as one string.
 * Positions come from the device size divided by the DC's scale, the text colour from the view's
 * colour set, and the title from the frame's window text. The DC's font and colours are borrowed
 * for the drawing and put back before returning.
 */
#include "pages/modules/ModulePrintBands.h"

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/DC.h"

namespace {

// In units of half the device's size.
constexpr int kBandLeft = 75;
constexpr int kBandHeight = 100;
constexpr int kBandHorzReserve = 150;
constexpr int kBandScale = 2;
constexpr int kColorPrintText = 46;
constexpr COLORREF kPrintBack = 0x00FFFFFF;

}  // namespace

std::string DrawModulePrintBands(CDC* dc, const CWnd* view, const CWnd* frame, int page, int maxPage) {
  CFontRef font;
  if (dc == nullptr || !CFontMgr2::GetTextFontRef(CFontMgr2::GetMaxFontSize(), &font) || !font) return std::string();
  const int horz = dc->GetDeviceCaps(HORZRES);
  const int vert = dc->GetDeviceCaps(VERTRES);
  const CColorSet* colours = view != nullptr ? GetWndColorSet(view) : nullptr;
  CFont* oldFont = dc->SelectObject(&font->GetFont());
  const COLORREF oldText = dc->SetTextColor(colours != nullptr ? colours->GetColor(kColorPrintText) : 0);
  const COLORREF oldBack = dc->SetBkColor(kPrintBack);
  // On a device 2000 wide the right edge is (2000 - 150) / 2 = 925, so the band runs from 75 to
  // 925, which is 150 device pixels in from both sides.
  CRect header(kBandLeft, 0, (horz - kBandHorzReserve) / kBandScale, kBandHeight);
  const std::string title = frame != nullptr ? frame->GetWindowText() : std::string();
  const std::string number =
      FormatResource(LoadString(IDS_PRINT_PAGE_NUMBER), {std::to_string(page), std::to_string(maxPage)});
  dc->DrawText(title, &header, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  dc->DrawText(number, &header, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
  CRect footer(kBandLeft, (vert - kBandHeight) / kBandScale, (horz - kBandHorzReserve) / kBandScale,
               vert / kBandScale);
  const std::string time = CChildViewWnd::FormatPrintTime(CTime::GetCurrentTime());
  dc->DrawText(time, &footer, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
  dc->SetBkColor(oldBack);
  dc->SetTextColor(oldText);
  // The old font has to go back before font goes out of scope.
  dc->SelectObject(oldFont);
  return title + "\n" + number + "\n" + time;
}
