/*
 * Feeds the price bins from data notifications and user commands, and places, prints and serves
 * the column of controls at the right edge. Symbol changes, activation and new data run down one
 * chain: the sessions take in data, the shown bins are built from it, the zoom is applied, and
 * scroll position and price range follow. A zoom click joins the chain near its end. Source and
 * zoom level live in the sessions and are copied to and from the pane's mode data. The reset,
 * scroll and size paths share m_bCentred, so a size after a reset asks for centring again.
 */
#include "tick/pvh/TickPVHWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/pvh/TickPVHConstants.h"

using namespace tickpvh;

namespace {
constexpr int kFontDigits = 1;
constexpr int kFontText = 0;
constexpr int kStripWidth = 16;
// A button is placed only while more than this height is left, so a 16-pixel button fits whole:
// with 16 pixels left one is placed, with 15 none.
constexpr int kStripMinLeft = 15;
constexpr int kScrollMinHeight = 20;
// The page is marked modified at level 1 by a zoom or source change.
constexpr int kModifiedLevel = 1;
// Symbol types the bins can be shown for.
constexpr int kSupportedTypes[] = {1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 26, 27};

// The source buttons' pictures: the face shows through this colour; the frame of the source in force.
constexpr COLORREF kSourceTransparent = RGB(255, 0, 255);
constexpr COLORREF kSourceFrameDark = RGB(64, 64, 64);
constexpr COLORREF kSourceFrameLight = RGB(255, 255, 255);

// A control's command id, the index of its picture in the button bitmap and the string id of its
// tip. kButtons is indexed by StripPart, so a new part needs its row at the same position.
struct ButtonDef {
  UINT id;
  int image;
  UINT tip;
};
// In the order of StripPart.
constexpr ButtonDef kButtons[] = {{kCmdDays, kImageDays, kStrTipDays},
                                  {kCmdToday, kImageToday, kStrTipToday},
                                  {kCmdAll, kImageAll, kStrTipAll},
                                  {kCmdMore, kImageMore, kStrTipMore},
                                  {kCmdFewer, kImageFewer, kStrTipFewer}};
}  // namespace

CTickPVHWnd::CTickPVHWnd() = default;
// Defined here because the header only forward-declares the types its unique_ptr members hold, and
// deleting them needs the complete types included above.
CTickPVHWnd::~CTickPVHWnd() = default;

// The controls are made with empty rectangles and get their places from LayoutButtons in OnSize. A
// button that cannot be made fails the whole window, while missing pictures or tips are tolerated.
int CTickPVHWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  m_images = std::make_unique<CImageList>();
  if (!m_images->Create(GetResBitmapPath(kButtonBitmap), kButtonSize, kButtonMask)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickPVHWnd: bitmap %u cannot be read", kButtonBitmap);
    // A null m_images is what tells MakeSourcePictures and the zoom button loop to go without
    // pictures.
    m_images.reset();
  }
  for (std::size_t i = 0; i < m_sourceButtons.size(); ++i) {
    auto button = std::make_unique<CKVTwoStateBtn>();
    if (!button->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kButtons[i].id)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickPVHWnd: button %u cannot be made", kButtons[i].id);
      return -1;
    }
    m_sourcePictures[i] = MakeSourcePictures(kButtons[i].image);
    if (m_sourcePictures[i] != nullptr) button->SetBitmap(m_sourcePictures[i].get(), kSourceTransparent);
    m_sourceButtons[i] = std::move(button);
  }
  m_sourceTips = std::make_unique<CToolTipCtrl>();
  if (m_sourceTips->Create(this))
    for (std::size_t i = 0; i < m_sourceButtons.size(); ++i)
      m_sourceTips->AddTool(m_sourceButtons[i].get(), LoadString(kButtons[i].tip));
  // Starts at kStripAll, so the first two slots of m_buttons stay null. Those parts live in
  // m_sourceButtons under the same index.
  for (std::size_t i = kStripAll; i < m_buttons.size(); ++i) {
    auto button = std::make_unique<CKVIconButton>();
    if (!button->Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(), this, kButtons[i].id)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickPVHWnd: button %u cannot be made", kButtons[i].id);
      return -1;
    }
    if (m_images != nullptr) button->SetIcon(m_images.get(), kButtons[i].image);
    button->SetBtnStyle(2, 1);
    if (!button->SetToolTipText(LoadString(kButtons[i].tip)))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickPVHWnd: the tip of button %u cannot be made", kButtons[i].id);
    m_buttons[i] = std::move(button);
  }
  m_sessions.ResetSessions();
  m_sessions.ClearShowSessions();
  return 0;
}

CKVIconButton* CTickPVHWnd::GetButton(StripPart part) const {
  return part >= kStripAll && part < kStripScroll ? m_buttons[static_cast<std::size_t>(part)].get() : nullptr;
}

CKVTwoStateBtn* CTickPVHWnd::GetSourceButton(StripPart part) const {
  return part >= kStripDays && part < kStripAll ? m_sourceButtons[static_cast<std::size_t>(part)].get() : nullptr;
}

// GetSourceButton gives null for a zoom part, which lets the lookup fall through to GetButton. The
// two ranges do not overlap, so one array at most answers for a part.
CWnd* CTickPVHWnd::GetStripControl(StripPart part) const {
  if (CKVTwoStateBtn* source = GetSourceButton(part)) return source;
  return GetButton(part);
}

// Draws the same picture twice side by side: the plain one from x = 0 and the framed one from x =
// kButtonSize, so with 16-pixel buttons the second starts at 16. On null the caller leaves the
// button without a picture.
std::unique_ptr<CBitmap> CTickPVHWnd::MakeSourcePictures(int image) const {
  if (m_images == nullptr) return nullptr;
  CDC dc;
  auto strip = std::make_unique<CBitmap>();
  if (!dc.CreateCompatibleDC(nullptr) || !strip->CreateCompatibleBitmap(&dc, 2 * kButtonSize, kButtonSize))
    return nullptr;
  CBitmap* old = dc.SelectObject(strip.get());
  dc.FillSolidRect(CRect(0, 0, 2 * kButtonSize, kButtonSize), kSourceTransparent);
  m_images->Draw(&dc, image, CPoint(0, 0));
  m_images->Draw(&dc, image, CPoint(kButtonSize, 0));
  // The source in force shows its picture framed, as a pressed check box.
  dc.Draw3dRect(CRect(kButtonSize, 0, 2 * kButtonSize, kButtonSize), kSourceFrameDark, kSourceFrameLight);
  // GDI lets a bitmap be selected into one DC at a time, so it is taken out here before the button
  // gets to use it.
  dc.SelectObject(old);
  return strip;
}

BOOL CTickPVHWnd::IsPVHSupported() {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  return std::find(std::begin(kSupportedTypes), std::end(kSupportedTypes), type) != std::end(kSupportedTypes) ? TRUE
                                                                                                              : FALSE;
}

// The base has no scroll position, so it just notes that centring is done. OnSize then stops
// asking for it until ResetAll clears the flag.
void CTickPVHWnd::UpdateScroll(BOOL /*recentre*/) { m_bCentred = TRUE; }

// ---- settings ----------------------------------------------------------------------------------------------------

BOOL CTickPVHWnd::LoadFreqSetting() {
  const CTickModeData* data = GetModeData();
  // Without mode data the sessions keep the source they already have.
  if (data == nullptr) return FALSE;
  m_sessions.SetFreq(data->GetPVHFreq());
  return TRUE;
}

BOOL CTickPVHWnd::LoadZoomSetting() {
  const CTickModeData* data = GetModeData();
  if (data == nullptr) return FALSE;
  m_sessions.SetZoom(data->GetPVHZoom());
  return TRUE;
}

BOOL CTickPVHWnd::SaveFreqSetting() {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return FALSE;
  data->SetPVHFreq(m_sessions.GetFreq());
  return TRUE;
}

BOOL CTickPVHWnd::SaveZoomSetting() {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return FALSE;
  data->SetPVHZoom(m_sessions.GetZoom());
  return TRUE;
}

// Both states are derived from the source in force and not from the button clicked, so one button
// is in state 1 and the other in state 0.
void CTickPVHWnd::UpdateFreqButtons() {
  const BOOL daily = m_sessions.GetFreq() == CTickPVHSessions::kFreqDaily;
  if (CKVTwoStateBtn* today = GetSourceButton(kStripToday)) today->SetState(daily ? 0 : 1);
  if (CKVTwoStateBtn* days = GetSourceButton(kStripDays)) days->SetState(daily ? 1 : 0);
}

// ---- the bins ------------------------------------------------------------------------------------------------------

void CTickPVHWnd::RequestDailyData() { m_sessions.RequestDailyData(GetStockKey()); }

// The order matters: the zoom is applied to the bins just built, and the derived windows' scroll
// and price range overrides then find the zoomed rows.
void CTickPVHWnd::Rebuild(BOOL zoomReset, BOOL recentre) {
  m_sessions.BuildShowSessions(GetStockKey());
  m_sessions.ApplyZoom(zoomReset);
  // Saved at once, since the next activation would otherwise load the level from before the reset.
  if (zoomReset) SaveZoomSetting();
  UpdateScroll(recentre);
  UpdatePriceRange();
}

void CTickPVHWnd::ResetAll() {
  m_sessions.ResetSessions();
  m_sessions.ClearShowSessions();
  m_bCentred = FALSE;
}

void CTickPVHWnd::Repaint() {
  if (GetSafeHwnd() == nullptr) return;
  RepaintOrDefer();
}

// Without a key the bins stay empty, and the window is still invalidated so that the previous
// symbol's rows leave the screen.
void CTickPVHWnd::OnSymbolChanged() {
  ResetAll();
  if (CStockKey* key = GetStockKey()) {
    RequestDailyData();
    m_sessions.AddTickSessions(key, TRUE);
    m_sessions.LoadDailySessions(key);
    Rebuild(TRUE, TRUE);
    UpdateFreqButtons();
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

BOOL CTickPVHWnd::ResetForActivate(int flag) {
  if (flag == 0) {
    // Only the zoom needs saving here, because OnFreqCommand saves the source at the moment it
    // changes.
    SaveZoomSetting();
    return FALSE;
  }
  LoadFreqSetting();
  LoadZoomSetting();
  ResetAll();
  return TRUE;
}

void CTickPVHWnd::OnActivateChild(int flag) {
  if (!ResetForActivate(flag)) return;
  if (CStockKey* key = GetStockKey()) {
    RequestDailyData();
    m_sessions.AddTickSessions(key, TRUE);
    m_sessions.LoadDailySessions(key);
    // No zoom reset here, unlike on a symbol change: the level just read from the settings has to
    // survive.
    Rebuild(FALSE, TRUE);
    UpdateFreqButtons();
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickPVHWnd::RedrawNow() {
  ResetAll();
  RequestDailyData();
  Rebuild(FALSE, FALSE);
  UpdateFreqButtons();
  if (GetSafeHwnd() == nullptr) return;
  Invalidate();
  UpdateWindow();
}

void CTickPVHWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  CStockKey* key = GetStockKey();
  if (concerned == 0 || key == nullptr) return;
  const int ticks = CTickPVHSessions::kTickFrequency;
  switch (type) {
    case HQ_NOTIFY_SYMBOL_TABLE:
    case HQ_NOTIFY_SYMBOL_CHANGE:
      RequestDailyData();
      Repaint();
      break;
    case HQ_NOTIFY_QUOTE:
      // A quote starts over like a symbol change: bins emptied and filled again, zoom back to all
      // rows and that level saved.
      ResetAll();
      RequestDailyData();
      m_sessions.AddTickSessions(key, TRUE);
      m_sessions.LoadDailySessions(key);
      Rebuild(TRUE, TRUE);
      UpdateFreqButtons();
      Repaint();
      break;
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_TICK: {
      // When neither ticks nor quote are new this leaves before the limits are compared, so
      // m_nLastLimit keeps its earlier pair.
      if (!key->IsTickUpdated(ticks) && !key->IsQuoteUpdated()) break;
      BOOL limits = FALSE;
      if (type == HQ_NOTIFY_QUOTE_OR_TICK) {
        // The pair is stored whether or not the bins change, so the next comparison is with the
        // latest limits. If it goes from {110, 90} to {121, 99} and no tick is taken in, the bins
        // stay and the window is just repainted. An unchanged pair without a tick does nothing.
        const std::array<int, 2> now{key->GetField(kFieldLimitUp), key->GetField(kFieldLimitDown)};
        limits = now != m_nLastLimit ? TRUE : FALSE;
        m_nLastLimit = now;
      }
      // AddTickSessions runs only once the update is accepted, and its result decides whether the
      // costlier rebuild is needed.
      if (m_sessions.AcceptsTickUpdate(key) && m_sessions.AddTickSessions(key, FALSE)) {
        Rebuild(FALSE, FALSE);
        Repaint();
      } else if (limits) {
        Repaint();
      }
      break;
    }
    case HQ_NOTIFY_LIST_QUOTE:
      if (key->IsTickUpdated(ticks) && m_sessions.AcceptsTickUpdate(key) && m_sessions.AddTickSessions(key, TRUE)) {
        Rebuild(FALSE, TRUE);
        Repaint();
      }
      break;
    case HQ_NOTIFY_DB_ITEM:
      // Daily data can arrive while the tick source is in force. The bins are brought up to date
      // either way, but scroll, price range and screen change only for the daily source.
      m_sessions.LoadDailySessions(key);
      m_sessions.BuildShowSessions(key);
      m_sessions.ApplyZoom(FALSE);
      if (m_sessions.GetFreq() == CTickPVHSessions::kFreqDaily) {
        UpdateScroll(TRUE);
        UpdatePriceRange();
        Repaint();
      }
      break;
    default:
      break;
  }
}

// ---- commands ------------------------------------------------------------------------------------------------------

void CTickPVHWnd::FocusPane() {
  if (CWnd* pane = GetOwnerPane()) pane->SetFocus();
}

void CTickPVHWnd::MarkPageModified() {
  if (CTickPaneWnd* pane = FindOwnerPane()) pane->SetDocModified(kModifiedLevel);
}

void CTickPVHWnd::OnZoomCommand(UINT id) {
  // Without an owner pane the zoom stays as it is and the click only moves the focus.
  if (FindOwnerPane() == nullptr) {
    FocusPane();
    return;
  }
  const CTickPVHSessions::ZoomOutcome outcome = m_sessions.ApplyZoomCommand(id, GetStockKey());
  if (outcome.levelChanged) MarkPageModified();
  // Scrolling, price range and saving hang on rescroll, not on levelChanged. An outcome with
  // levelChanged alone marks the page and stops there.
  if (outcome.rescroll) {
    UpdateScroll(TRUE);
    UpdatePriceRange();
    if (outcome.repaint && GetSafeHwnd() != nullptr) Invalidate();
    SaveZoomSetting();
  }
  FocusPane();
}

void CTickPVHWnd::OnFreqCommand(UINT id) {
  const int freq = id == kCmdToday ? CTickPVHSessions::kFreqTicks : CTickPVHSessions::kFreqDaily;
  if (freq != m_sessions.GetFreq()) {
    MarkPageModified();
    m_sessions.SetFreq(freq);
    SaveFreqSetting();
    // The choice is already set and saved by now, so a source picked while no symbol is shown
    // applies to the next one. Only loading and rebuilding need a key.
    if (GetStockKey() != nullptr) {
      RequestDailyData();
      m_sessions.LoadDailySessions(GetStockKey());
      Rebuild(TRUE, TRUE);
      if (GetSafeHwnd() != nullptr) Invalidate();
    }
  }
  // Runs even when the source in force is clicked again, so both buttons show the right state
  // whatever the click did to them.
  UpdateFreqButtons();
  FocusPane();
}

BOOL CTickPVHWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  // The range test needs the three zoom ids to lie together, with kCmdFewer the lowest and kCmdAll
  // the highest. Another command must not get an id between them.
  if (id >= kCmdFewer && id <= kCmdAll) {
    OnZoomCommand(id);
    return TRUE;
  }
  if (id == kCmdToday || id == kCmdDays) {
    OnFreqCommand(id);
    return TRUE;
  }
  return CTickChildWnd::OnCommand(wParam, lParam);
}

// ---- the strip -----------------------------------------------------------------------------------------------------

CRect CTickPVHWnd::GetContentRect(int leftInset) const {
  CRect rect;
  GetClientRect(&rect);
  rect.left += leftInset;
  rect.right -= 2;
  rect.top += 1;
  rect.bottom -= 1;
  return rect;
}

// Stacks buttons upwards from the bottom and gives the rest to the scroll bar. In a client 60
// pixels high the content runs from 1 to 59: three buttons take 43-59, 27-43 and 11-27, the 10
// pixels left hold no fourth, and the bar, needing 20, stays empty. At a height of 200 all five
// fit and the bar runs from 1 to 119.
CTickPVHWnd::StripRects CTickPVHWnd::GetStripLayout(int leftInset) const {
  StripRects rects{};
  const CRect content = GetContentRect(leftInset);
  const int left = content.right - kStripWidth;
  int bottom = content.bottom;
  for (int part = kStripDays; part < kStripScroll; ++part) {
    if (bottom - content.top <= kStripMinLeft) break;
    rects[static_cast<std::size_t>(part)] = CRect(left, bottom - kButtonSize, content.right, bottom);
    bottom -= kButtonSize;
  }
  if (bottom - content.top >= kScrollMinHeight) rects[kStripScroll] = CRect(left, content.top, content.right, bottom);
  return rects;
}

// With a client 300 wide, an inset of 2 and a gap of 4, the content ends at 298 and the drawing
// area at 278.
CRect CTickPVHWnd::GetDrawArea(int leftInset, int gap) const {
  CRect area = GetContentRect(leftInset);
  area.right -= kStripWidth + gap;
  return area;
}

void CTickPVHWnd::PlaceStrip(const StripRects& rects, CWnd* scroll) {
  for (int part = kStripDays; part < kStripScroll; ++part)
    PlaceOrHide(GetStripControl(static_cast<StripPart>(part)), rects[static_cast<std::size_t>(part)]);
  PlaceOrHide(scroll, rects[kStripScroll]);
}

// Computes a position without moving the bar. The caller fills info beforehand, including
// nTrackPos for SB_THUMBTRACK, while SB_THUMBPOSITION uses the thumbPosition argument. An unknown
// code keeps the current position, still clamped.
int PVHScrollTarget(const SCROLLINFO& info, UINT code, int pageStep, int thumbPosition) {
  int next = info.nPos;
  switch (code) {
    case SB_LINEUP:
      next -= 1;
      break;
    case SB_LINEDOWN:
      next += 1;
      break;
    case SB_PAGEUP:
      next -= pageStep;
      break;
    case SB_PAGEDOWN:
      next += pageStep;
      break;
    case SB_THUMBPOSITION:
      next = thumbPosition;
      break;
    case SB_THUMBTRACK:
      next = info.nTrackPos;
      break;
    default:
      break;
  }
  const int page = static_cast<int>(info.nPage);
  // With a range of 0 to 99 and a page of 20 the last position is 80, so a page step of 19 from 70
  // stops there and not at 89. The inner max covers a page larger than the range: std::clamp is
  // undefined when its upper bound is below the lower one.
  return std::clamp(next, info.nMin, std::max(info.nMin, info.nMax - page + 1));
}

BOOL CTickPVHWnd::CreateScrollBar() {
  m_scroll = std::make_unique<CFlatScrollbar>();
  if (!m_scroll->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickPVHWnd: the scroll bar cannot be made");
    // Reset so that GetStripScrollBar gives null and not an object without a window.
    m_scroll.reset();
    return FALSE;
  }
  RecolorScrollBar();
  return TRUE;
}

void CTickPVHWnd::RecolorScrollBar() {
  CColorSet* colours = GetColorSet();
  if (m_scroll != nullptr && m_scroll->GetSafeHwnd() != nullptr && colours != nullptr && colours->GetActiveStyle() >= 0)
    m_scroll->SetColorStyle(colours->GetActiveStyle());
}

void CTickPVHWnd::ChangeSymbolIfSupported() {
  // The class name in the call bypasses virtual dispatch. A derived OnSymbolChanged that calls
  // this method would otherwise be entered again without end.
  if (IsPVHSupported())
    CTickPVHWnd::OnSymbolChanged();
  else
    ResetAll();
  RecolorScrollBar();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// The rectangles come from GetButtonRects in screen pixels and are multiplied here: at scale 3 a
// button at (284, 183) prints at (852, 549). Empty rectangles are skipped, so with the base's
// GetButtonRects nothing is printed.
void CTickPVHWnd::PrintStrip(CDC* dc, int scale, CFlatScrollbar* scroll) {
  StripRects rects{};
  GetButtonRects(rects);
  for (int part = kStripDays; part < kStripScroll; ++part) {
    const CRect& r = rects[static_cast<std::size_t>(part)];
    if (r.IsRectEmpty()) continue;
    if (CKVTwoStateBtn* source = GetSourceButton(static_cast<StripPart>(part)))
      source->Printing(dc, scale, r.left * scale, r.top * scale);
    else if (CKVIconButton* button = GetButton(static_cast<StripPart>(part)))
      button->Printing(dc, scale, r.left * scale, r.top * scale);
  }
  const CRect& bar = rects[kStripScroll];
  if (!bar.IsRectEmpty() && scroll != nullptr) scroll->Printing(dc, scale, bar.left * scale, bar.top * scale);
}

void CTickPVHWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // A minimised or empty window is not laid out, and a pending centring waits for the first real
  // size.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  LayoutButtons();
  UpdatePriceRange();
  UpdateScroll(m_bCentred ? FALSE : TRUE);
}

// ---- captions ------------------------------------------------------------------------------------------------------

void CTickPVHWnd::DrawUnsupported(CDC* dc, const CRect& area, UINT nameId) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (dc == nullptr || colours == nullptr || data == nullptr) return;
  CFontRef font = data->GetLargerFontRef(kFontDigits);
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(colours->GetColor(kColorBack));
  dc->SetTextColor(colours->GetColor(kColorUnsupportedText));
  CRect rect = area;
  dc->DrawText(LoadString(kStrUnsupported) + LoadString(nameId), rect, DT_LEFT | DT_TOP | DT_SINGLELINE);
  // The font leaves the DC before the local reference to it ends. Without a font nothing was
  // selected and there is nothing to put back.
  if (old != nullptr) dc->SelectObject(old);
}

BOOL CTickPVHWnd::DrawMarketClosed(CDC* dc, const CRect& area) {
  const CStockKey* key = GetStockKey();
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  CTickPaneWnd* pane = FindOwnerPane();
  if (dc == nullptr || key == nullptr || colours == nullptr || data == nullptr || pane == nullptr) return FALSE;
  const int exchange = key->GetAttr().GetExchID();
  const int authority = key->GetField(kFieldExchAuth);
  // Outside trading time no caption is drawn, whatever the exchange's authority says.
  if (!CExchAuthUtil::IsInTradingTime(key->GetField(kFieldStatus))) return FALSE;
  UINT text = 0;
  // The end-of-day test comes first, so its text wins when both conditions hold.
  if (CExchAuthUtil::IsEOD(exchange, authority))
    text = kStrClosedEOD;
  else if (CExchAuthUtil::IsTWClose(exchange, authority))
    text = kStrClosedTW;
  else
    return FALSE;
  CFontRef font = data->GetFontRef(kFontText);
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kColorClosedText));
  CRect rect = area;
  dc->DrawText(StrFormat("%s%s", pane->GetCurrentTabName().c_str(), LoadString(text).c_str()), rect,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  if (old != nullptr) dc->SelectObject(old);
  return TRUE;
}
