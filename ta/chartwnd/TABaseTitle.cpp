// What every chart window of the K-chart pane does with its title's symbol: the hot title and the frame's symbol
// edit bar lent over it, the click that syncs the linked panes, the quote-status icon with its tip, and the
// symbol's alert marks beside the name.
#include <algorithm>
#include <string>

#include "controls/KVSymbolEditToolBar.h"
#include "controls/SymbolBoxIds.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "config/QuoteStatusCaption.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/kchart/KChartDrawArgs.h"
#include "ta/kchart/KChartModeData.h"

namespace {

using chartwnd::kTitleHoverTimerId;
using chartwnd::kTitleHoverTimerMs;
// The status icon: 4 pixels right of the line's start, its caption two units smaller than the title's font, and
// 8 pixels before the symbol.
constexpr int kStatusIconInset = 4;
constexpr int kStatusIconFontShrink = 2;
constexpr int kStatusIconGap = 8;
constexpr int kStatusTipId = 1;
constexpr int kStatusTipMaxWidth = 500;
constexpr size_t kStatusTipMaxChars = 80;
// The title's font kind among the settings' fonts, and its text colour in the chart's colour set.
constexpr int kTitleFontKind = 0;
constexpr int kTitleTextColor = 21;

}  // namespace

CRect CTABaseWnd::GetTitleHotRect() const {
  CRect rect = GetTitleRect();
  if (!m_statusIconRect.IsRectEmpty()) rect.OffsetRect(m_statusIconRect.Width() + kStatusIconGap, 0);
  return rect;
}

void CTABaseWnd::OnTitleHover(int x, int y) {
  const BOOL wasHot = m_titleHot;
  const CRect hotRect = GetTitleHotRect();
  if (GetStockKey() != nullptr && hotRect.PtInRect(CPoint(x, y))) {
    m_titleHot = TRUE;
    SetTimer(kTitleHoverTimerId, kTitleHoverTimerMs);
    if (IsActivePane() && !IsPaneMenuTracking()) {
      SyncSymbolEditBar();
      if (CKVSymbolEditToolBar* bar = GetSymbolEditBar()) bar->SetOwner(this);
      ShowSymbolEditBar(TRUE, TRUE, FALSE, FALSE);
    } else {
      SetEditBarPlaced(FALSE);
    }
  } else {
    m_titleHot = FALSE;
    KillTimer(kTitleHoverTimerId);
    if (IsActivePane() && !IsEditBarPlaced()) ShowSymbolEditBar(FALSE, FALSE, TRUE, FALSE);
  }
  if (wasHot != m_titleHot) {
    InvalidateRect(&hotRect, FALSE);
    UpdateWindow();
  }
}

void CTABaseWnd::OnTimer(UINT_PTR id) {
  if (id == kTitleHoverTimerId && m_titleHot) {
    CPoint cursor;
    CRect window;
    GetWindowRect(&window);
    // The mouse left without a move reaching this window: the title is no longer hot.
    if (!GetCursorPos(&cursor) || !window.PtInRect(cursor)) {
      m_titleHot = FALSE;
      KillTimer(kTitleHoverTimerId);
      const CRect hotRect = GetTitleHotRect();
      InvalidateRect(&hotRect, FALSE);
      UpdateWindow();
    }
  }
  CToolPaneBase::OnTimer(id);
}

LRESULT CTABaseWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_REBIND:
      return OnPaneRebind();
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header != nullptr && header->idFrom == kSymbolEditBoxId && header->code == kComboEditExecute) {
        OnSymbolEntered();
        return 0;
      }
      break;
    }
    default:
      break;
  }
  return CToolPaneBase::WindowProc(message, wParam, lParam);
}

LRESULT CTABaseWnd::OnPaneRebind() {
  if (GetKModeData() == nullptr || IsPaneMenuTracking() || !m_titleHot) return 0;
  SetEditBarPlaced(TRUE);
  SyncSymbolEditBar();
  RelayoutForEditBar();
  ShowSymbolEditBar(IsActivePane(), FALSE, FALSE, FALSE);
  return 1;
}

void CTABaseWnd::OnSymbolEntered() {
  CKVSymbolEditToolBar* bar = GetSymbolEditBar();
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  CKChartModeData* data = GetKModeData();
  if (bar == nullptr || frame == nullptr || data == nullptr) return;
  std::string id, current;
  if (!frame->ResolveSymbolInput(bar->GetEditText(), id)) return;
  data->GetSymbolID(current);
  if (EqualsNoCase(id, current)) return;
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  parent->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(id.c_str()), 0);
  if (auto* pane = dynamic_cast<CPaneWnd*>(parent)) pane->ShowSymbolInPage(id);
}

BOOL CTABaseWnd::OnTitleSymbolClick(CPoint point, BOOL doubleClick) {
  if (!GetTitleHotRect().PtInRect(point)) return FALSE;
  CKChartModeData* data = GetKModeData();
  auto* pane = dynamic_cast<CPaneWnd*>(GetParent());
  std::string symbol;
  if (data == nullptr || pane == nullptr || GetStockKey() == nullptr || !data->GetSymbolID(symbol) || symbol.empty())
    return TRUE;
  pane->SyncSymbol(symbol, std::string(), doubleClick);
  // With other frames on the page, a double click opens the symbol's linked view too.
  auto* kpane = dynamic_cast<CKChartPaneWnd*>(pane);
  if (doubleClick && kpane != nullptr && pane->HasSiblingFrames()) kpane->OnChartDblClk(symbol, data->GetListID(0));
  return TRUE;
}

void CTABaseWnd::DrawStatusIcon(CDC* dc, CRect& line, CFont* titleFont) {
  DrawStatusIconOf(GetStockKey(), dc, line, titleFont, m_statusIconRect);
}

int CTABaseWnd::StatusIconShift(const CStockKey* key, CDC* dc) const {
  std::string caption;
  COLORREF text = 0, fill = 0;
  if (dc == nullptr || !GetStatusIconStyleOf(key, caption, text, fill)) return 0;
  return dc->GetTextExtent("A").cy + kStatusIconGap;
}

void CTABaseWnd::DrawStatusIconOf(const CStockKey* key, CDC* dc, CRect& line, CFont* titleFont, CRect& iconRect) {
  iconRect.SetRectEmpty();
  std::string caption;
  COLORREF text = 0, fill = 0;
  if (dc == nullptr || !GetStatusIconStyleOf(key, caption, text, fill)) return;
  const int d = dc->GetTextExtent("A").cy;
  if (line.right < line.left + kStatusIconInset + d) return;
  const CRect icon(line.left + kStatusIconInset, line.top + (line.Height() - d) / 2, line.left + kStatusIconInset + d,
                   line.top + (line.Height() - d) / 2 + d);
  CFont small;
  LOGFONT logFont{};
  CFont* before = nullptr;
  if (titleFont != nullptr && titleFont->GetLogFont(&logFont)) {
    logFont.lfHeight = logFont.lfHeight < 0 ? logFont.lfHeight + kStatusIconFontShrink
                                            : std::max(1, static_cast<int>(logFont.lfHeight) - kStatusIconFontShrink);
    if (small.CreateFontIndirect(&logFont)) before = dc->SelectObject(&small);
  }
  CDrawFunc::DrawContinuousTradeICON(dc, icon, caption, text, fill);
  if (before != nullptr) dc->SelectObject(before);
  iconRect = icon;
  line.left += d + kStatusIconGap;
}

void CTABaseWnd::DrawTitleRow(CDC* dc, const CRect& row,
                              const std::function<void(const KTitleLineArgs&)>& drawLine) {
  CKChartModeData* data = GetKModeData();
  const CColorSet* colours = GetWndColorSet(this);
  if (dc == nullptr || data == nullptr || row.IsRectEmpty()) return;
  const CFontRef fontRef = data->GetLargerFontRef(kTitleFontKind);
  CFont* font = fontRef != nullptr ? &fontRef->GetFont() : nullptr;
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  CRect line = row;
  if (IsEditBarOnChart()) line.left = std::max(line.left, GetEditBarRect().right);
  DrawStatusIcon(dc, line, font);
  KTitleLineArgs args;
  args.dc = dc;
  args.key = GetStockKey();
  CKChartPaneHost* pane = GetKPane();
  args.bars = pane != nullptr ? pane->GetLatestBars() : nullptr;
  args.line = line;
  args.second = line;
  args.nameAsLink = !IsEditBarPlaced();
  args.underline = m_titleHot != FALSE;
  args.wideBox = false;
  args.colour = colours != nullptr ? colours->GetColor(kTitleTextColor) : 0;
  drawLine(args);
  if (old != nullptr) dc->SelectObject(old);
}

BOOL CTABaseWnd::CreateStatusTip() {
  m_statusTip = std::make_unique<CToolTipCtrl>();
  if (!m_statusTip->Create(this)) return FALSE;
  m_statusTip->SetHitTest([this](CPoint point, CRect* rect) {
    if (m_statusIconRect.IsRectEmpty() || !m_statusIconRect.PtInRect(point)) return -1;
    if (rect != nullptr) *rect = m_statusIconRect;
    return kStatusTipId;
  });
  m_statusTip->SetNeedTextHandler([this](UINT, CPoint) { return StatusTipText(); }, kStatusTipMaxChars);
  m_statusTip->SetMaxTipWidth(kStatusTipMaxWidth);
  m_statusTip->ModifyStyle(0, TTS_NOPREFIX);
  return TRUE;
}

std::string CTABaseWnd::StatusTipText() const { return StatusTipTextOf(GetStockKey()); }

std::string CTABaseWnd::StatusTipTextOf(const CStockKey* key) const {
  std::string text;
  if (key == nullptr) return std::string();
  // The tip shows in the thread's one tip window.
  if (CToolTipCtrl* thread = GetThreadToolTip()) {
    thread->SetMaxTipWidth(kStatusTipMaxWidth);
    thread->ModifyStyle(0, TTS_NOPREFIX);
  }
  if (!GetQuoteStatusCaption(static_cast<char>(key->GetField(kFieldStatus)),
                                               static_cast<char>(key->GetField(kFieldPhase)), text))
    return std::string();
  return text;
}

BOOL CTABaseWnd::AlertMarksShown() const {
  return GetIZRSymbolAlertMgr() != nullptr && FrameHasAlertInspector(this) ? TRUE : FALSE;
}

void CTABaseWnd::DrawAlertMarks(CDC* dc, const std::string& symbol, const CRect& rect) {
  DrawAlertMark(dc, m_alertMark, symbol, rect);
}

void CTABaseWnd::DrawAlertMark(CDC* dc, CSymbolAlertRecord& record, const std::string& symbol, const CRect& rect) {
  if (dc == nullptr || !AlertMarksShown()) return;
  record.Show(*GetIZRSymbolAlertMgr(), GetSafeHwnd(), dc, symbol, rect);
}

void CTABaseWnd::ReleaseTitleAlertMark() { m_alertMark.Release(GetIZRSymbolAlertMgr(), GetSafeHwnd()); }

void CTABaseWnd::ReleaseTitleExtras() {
  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && GetSafeHwnd() != nullptr)
    alerts->UnregisterWnd(GetSafeHwnd());
  m_alertMark.Forget();
  KillTimer(kTitleHoverTimerId);
  m_titleHot = FALSE;
  if (m_statusTip != nullptr) m_statusTip->Destroy();
}
