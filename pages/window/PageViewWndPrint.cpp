// The page window's printing: the page or its active pane drawn into a DC through the frames' and panes' own
// print operations, scaled to the paper with a header and a footer.
#include <ctime>
#include <string>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "pages/model/PageModelConstants.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PagePrintLayout.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/TabStrip.h"

namespace {

// The header and footer are laid out at half the device's units: their mapping doubles the window extent.
struct HalfScaleMapping {
  CDC* dc;
  // Members are initialised in declaration order, and this order matters: the mode must be
  // anisotropic before the extents are set, and the window extent is set before the viewport
  // extent.
  int mode;
  CSize windowExt;
  CSize viewportExt;
  // With w = 800 the window extent is 800 and the viewport extent 1600, so one logical unit covers
  // two device units. Each call returns the old value, which is kept for the destructor.
  HalfScaleMapping(CDC* d, int w, int h)
      : dc(d), mode(d->SetMapMode(MM_ANISOTROPIC)), windowExt(d->SetWindowExt(w, h)),
        viewportExt(d->SetViewportExt(2 * w, 2 * h)) {}
  ~HalfScaleMapping() {
    // The extents are put back while the mode is still anisotropic, because fixed modes such as
    // MM_TEXT ignore extent changes. The old mode therefore comes last.
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(windowExt.cx, windowExt.cy);
    dc->SetViewportExt(viewportExt.cx, viewportExt.cy);
    dc->SetMapMode(mode);
  }
};

// The page's picture: MM_ANISOTROPIC at the scale with the origin moved to the paper offset until it ends.
struct ScaledOrigin {
  CDC* dc;
  CPoint offset;
  // With scale 3, a logical x of 100 lands 300 device units right of the moved origin.
  ScaledOrigin(CDC* d, int w, int h, int scale, CPoint at) : dc(d), offset(at) {
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(w, h);
    dc->SetViewportExt(w * scale, h * scale);
    dc->OffsetViewportOrg(offset.x, offset.y);
  }
  // The offset is relative, so its negative cancels it. The mapping mode and extents stay as the
  // constructor set them.
  ~ScaledOrigin() { dc->OffsetViewportOrg(-offset.x, -offset.y); }
};

// The header's and footer's text: the largest text font, colour-set entry 46 on white, put back afterwards.
class PrintTextStyle {
 public:
  PrintTextStyle(CDC* dc, CColorSet* colors) : dc_(dc) {
    // The reference is a member so that the font outlives its selection into the DC. When no font
    // is found, the DC keeps its own.
    CFontMgr2::GetTextFontRef(CFontMgr2::GetMaxFontSize(), &font_);
    if (font_) oldFont_ = dc->SelectObject(&font_->GetFont());
    oldText_ = dc->SetTextColor(colors != nullptr ? colors->GetColor(kColorPrintHeaderText) : 0);
    oldBk_ = dc->SetBkColor(RGB(255, 255, 255));
  }
  // The old font is selected again in the body, before font_ itself is destroyed.
  ~PrintTextStyle() {
    dc_->SetBkColor(oldBk_);
    dc_->SetTextColor(oldText_);
    if (font_) dc_->SelectObject(oldFont_);
  }
  // A copy would restore the DC a second time.
  PrintTextStyle(const PrintTextStyle&) = delete;
  PrintTextStyle& operator=(const PrintTextStyle&) = delete;

 private:
  CDC* dc_;
  CFontRef font_;
  CFont* oldFont_ = nullptr;
  COLORREF oldText_ = 0;
  COLORREF oldBk_ = 0;
};

}  // namespace

void CPageViewWnd::PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) {
  // Without print info the page count is 0, which the methods below take as a drawing at scale 1
  // with no header or footer.
  const int curPage = info != nullptr ? info->m_nCurPage : 0;
  const int pageCount = info != nullptr ? info->GetMaxPage() : 0;
  const BOOL preview = info != nullptr ? info->m_bPreview : FALSE;
  // A zoomed window prints its active pane whatever range was asked for.
  if (printRange == kPrintRangeActivePane || IsZoomed())
    PrintActivePane(dc, orientation, curPage, pageCount, preview);
  else
    PrintPage(dc, orientation, curPage, pageCount);
}

void CPageViewWnd::PrintHeader(CDC* dc, const CRect& rect, int curPage, int pageCount) {
  PrintTextStyle style(dc, GetWndColorSet(this));
  CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(this));
  CRect area = rect;
  // DT_NOPREFIX prints an ampersand in the title as it is. Without a main frame only the page
  // number is drawn.
  if (main != nullptr) dc->DrawText(main->GetWindowText(), &area, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  area = rect;
  dc->DrawText(FormatResource(LoadString(IDS_PRINT_PAGE_NUMBER), {std::to_string(curPage), std::to_string(pageCount)}),
               &area, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
}

void CPageViewWnd::PrintFooter(CDC* dc, CRect rect) {
  PrintTextStyle style(dc, GetWndColorSet(this));
  // The printed time reads as every printed pane's does (a 24-hour clock: 13:05, not 01:05).
  const std::string text = CChildViewWnd::FormatPrintTime(CTime::GetCurrentTime());
  // DT_CALCRECT draws nothing and changes the rectangle it is given, so a copy is measured.
  CRect measure = rect;
  dc->DrawText(text, &measure, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
  // A footer too low for its text grows upwards and keeps its bottom edge: 380 to 400 with a text
  // height of 28 becomes 372 to 400.
  if (rect.Height() < measure.Height()) rect.top = rect.bottom - measure.Height();
  dc->DrawText(text, &rect, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
}

namespace {
void PrintHeaderAndFooter(CPageViewWnd* page, CDC* dc, int w, int h, int curPage, int pageCount) {
  // The device size is halved below because the mapping doubles it again. With a width of 2000 and
  // a left edge of 40, the right edge is 960, which prints at 1920. Both margins are then 80
  // device units.
  const int horz = dc->GetDeviceCaps(HORZRES);
  const int vert = dc->GetDeviceCaps(VERTRES);
  HalfScaleMapping half(dc, w, h);
  page->PrintHeader(dc, CRect(kPrintHeaderLeft, kPrintHeaderTop, (horz - 2 * kPrintHeaderLeft) / 2, kPrintHeaderBottom),
                    curPage, pageCount);
  page->PrintFooter(dc, CRect(kPrintHeaderLeft, (vert - kPrintHeaderBottom) / 2, (horz - 2 * kPrintHeaderLeft) / 2,
                              vert / 2));
}
}  // namespace

void CPageViewWnd::PrintPage(CDC* dc, int orientation, int curPage, int pageCount) {
  if (dc == nullptr || GetActiveSplit() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  const int horz = dc->GetDeviceCaps(HORZRES);
  const int scale = pageCount != 0 ? PagePrintScale(horz, dc->GetDeviceCaps(VERTRES), w, h) : 1;
  const CPoint offset = PagePrintOffset(orientation, horz, scale, w);
  // Header and footer are drawn before ScaledOrigin exists, otherwise its offset would shift them
  // too.
  if (pageCount != 0) PrintHeaderAndFooter(this, dc, w, h, curPage, pageCount);
  ScaledOrigin mapping(dc, w, h, scale, offset);
  DrawTabGap(dc);
  // The tab strip, frames and panes are drawn at scale 1 in view coordinates, since the DC's
  // mapping already enlarges them.
  if (!m_tabRect.IsRectEmpty()) m_tabCtrl->Printing(dc, 1, m_tabRect.left, m_tabRect.top);
  CColorSet* colors = GetWndColorSet(this);
  for (int i = 0; i < GetPaneFrameCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    if (frame == nullptr || frame->GetSafeHwnd() == nullptr) continue;
    const CRect rect = FrameRectInView(frame);
    if (colors != nullptr) {
      const COLORREF color = colors->GetColor(frame == m_activeFrame ? kColorPrintActiveFrame : kColorPrintFrame);
      dc->Draw3dRect(rect, color, color);
    }
    frame->PrintFrame(dc, 1, rect.left, rect.top);
    // A frame whose message window covers its pane prints the frame alone.
    CPaneWnd* pane = frame->GetCurPane();
    if (pane == nullptr || pane->GetSafeHwnd() == nullptr || !pane->IsWindowVisible()) continue;
    const CRect paneRect = FrameRectInView(pane);
    // The pane is drawn after its frame, at its own place in the view.
    pane->PrintPane(dc, 1, 0, paneRect, paneRect.left, paneRect.top);
  }
}

void CPageViewWnd::PrintActivePane(CDC* dc, int orientation, int curPage, int pageCount, BOOL preview) {
  if (dc == nullptr || m_activeFrame == nullptr) return;
  const CRect frameRect = FrameRectInView(m_activeFrame);
  const int w = frameRect.Width();
  const int h = frameRect.Height();
  const int horz = dc->GetDeviceCaps(HORZRES);
  int scale = 1;
  // The fitting scale is kept apart from the drawing scale. If the fit is 4 and the pane asks for
  // 3, the pane is drawn at 3 while the offset is still computed from 4.
  int centring = 1;
  if (pageCount != 0) {
    centring = PagePrintScale(horz, dc->GetDeviceCaps(VERTRES), w, h);
    CPaneWnd* active = GetActivePane();
    int own = 1;
    scale = active != nullptr && active->GetPrintScale(&own) ? own : centring;
  }
  const CPoint offset = PagePrintOffset(orientation, horz, centring, w);
  if (pageCount != 0) PrintHeaderAndFooter(this, dc, w, h, curPage, pageCount);
  ScaledOrigin mapping(dc, w, h, scale, offset);
  CPaneWnd* pane = GetActivePane();
  // Header and footer are already on the paper here, so a frame without pane data still prints
  // those.
  if (pane == nullptr || pane->GetPaneData() == nullptr) return;
  CRect area;
  pane->GetClientRect(&area);
  // Outside preview a news pane prints its document for a paged job and its content otherwise. In
  // preview it goes through PrintPane like other modes.
  if (!preview && pane->GetModeNo() == PM_NEWS) {
    if (pageCount != 0)
      pane->PrintDocument();
    else
      pane->PrintContent(dc, scale);
  } else if (pane->GetModeNo() != PM_QUOTE || pageCount != 0) {
    // The frame is the whole picture here, so it starts at 0, 0 instead of at its place in the
    // view.
    pane->PrintPane(dc, scale, curPage, frameRect, 0, 0);
  } else {
    // Only a quote pane with a page count of 0 comes here.
    pane->PrintContent(dc, scale);
  }
}
