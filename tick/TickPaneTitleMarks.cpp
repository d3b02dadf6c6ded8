// The tick pane title's marks: where the symbol-alert mark, the symbol text and the trading-state mark lie, the
// state mark's tip, the hover over the symbol text and the registration with the symbol-alert manager.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "config/QuoteStatusCaption.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/ToolTip.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// The title's text: the name, with the id before it when ShowSymbolID is set; the id alone without a name.
std::string TickTitleDisplayText(CStockKey& key, const CTickModeData& data) {
  std::string name;
  key.GetFieldString(kFieldName, name, 0);
  const std::string symbol = key.GetSymbolID();
  if (name.empty()) return symbol;
  return data.GetShowSymbolID() ? symbol + " " + name : name;
}

}  // namespace

// LayoutTitleMarks measures this text and DrawTitle draws it, so the symbol's rectangle fits what
// is shown. Without a key it is the mode data's symbol.
std::string CTickPaneWnd::GetTitleDisplayText() const {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return std::string();
  return m_key != nullptr ? TickTitleDisplayText(*m_key, *data) : data->GetSymbol();
}

// Lays the title out from left to right: the alert mark pushes the symbol text along, and the
// text's end places the state mark. All three rectangles are cleared first, so a hidden title
// leaves nothing behind to draw or hit. It measures on a DC of its own and can therefore run
// outside a paint.
void CTickPaneWnd::LayoutTitleMarks() {
  m_symbolRect = m_stateMark = m_alertMark = CRect();
  CTickModeData* data = GetTickModeData();
  const CRect title = CalcTitleRect();
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  const std::string symbol = m_key != nullptr ? m_key->GetSymbolID() : std::string();
  if (data != nullptr && data->GetShowTitle() && !title.IsRectEmpty()) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFontRef font = data->GetLargerFontRef(0);
    CFont* oldFont = font ? dc.SelectObject(&font->GetFont()) : nullptr;
    const int textHeight = dc.GetTextExtent("國").cy;
    int x = title.left + 2;
    IPaneMainFrame* frame = GetPaneMainFrame(this);
    const bool bare = frame != nullptr && frame->IsBareFullScreen();
    // Without this mark, as in bare full screen, the symbol text starts 2 pixels from the title's
    // left edge.
    if (m_key != nullptr && alerts != nullptr && !bare && alerts->HasAlerts(symbol)) {
      const int side = std::max(0, textHeight - 1);
      // Centres the square: a text height of 17 gives a side of 16, which in a title 24 high
      // starts 4 pixels down.
      const int top = title.top + (title.Height() - side) / 2;
      m_alertMark = CRect(x, top, x + side, top + side);
      x += side + kTickTitleMarkGap;
    }
    const std::string display = GetTitleDisplayText();
    if (!display.empty()) {
      CRect client;
      GetClientRect(&client);
      m_symbolRect = CRect(x, title.top, std::min(client.right, x + dc.GetTextExtent(display).cx), title.bottom + 1);
    }
    std::string caption;
    if (m_key != nullptr && !m_symbolRect.IsRectEmpty() &&
        GetQuoteStatusBadgeCaption(static_cast<char>(m_key->GetField(kFieldStatus)),
                                   static_cast<char>(m_key->GetField(kFieldPhase)), caption) &&
        !caption.empty()) {
      const int side = std::abs(textHeight);
      const int left = GetTitleSymbolRight() + kTickTitleMarkGap + kTickStateMarkOffset;
      const int top = title.top + (title.Height() - side) / 2;
      // The mark is shown whole or not at all. When it is left out, GetTitleValuesLeft starts the
      // values right after the symbol.
      if (left + side <= title.right) m_stateMark = CRect(left, top, left + side, top + side);
    }
    if (oldFont != nullptr) dc.SelectObject(oldFont);
  }
  // Stands outside the title test, so a pane with a hidden title stays registered too, with an
  // empty rectangle for its mark.
  if (alerts != nullptr && GetSafeHwnd() != nullptr) {
    // One registration per pane: a new symbol replaces the old one; a moved mark moves its square.
    if (!EqualsNoCase(m_alertSymbol, symbol)) {
      alerts->UnregisterWnd(GetSafeHwnd());
      m_alertSymbol = symbol;
    }
    if (!symbol.empty()) alerts->RegisterSymbol(GetSafeHwnd(), symbol, m_alertMark);
  }
  // Made at the first layout with a visible window. If Create fails, m_tips stays null and the
  // next layout tries again.
  if (m_tips == nullptr && GetSafeHwnd() != nullptr && IsWindowVisible()) {
    auto tips = std::make_unique<CToolTipCtrl>();
    if (tips->Create(this)) {
      // Reads the mark's rectangle at the moment of the question, so a mark that moves needs no
      // new registration; -1 means no tip at this point.
      tips->SetHitTest([this](CPoint point, CRect* rect) {
        if (m_stateMark.IsRectEmpty() || !m_stateMark.PtInRect(point)) return -1;
        if (rect != nullptr) *rect = m_stateMark;
        return static_cast<int>(kTickStateTipId);
      });
      tips->SetNeedTextHandler(
          [this](UINT, CPoint) {
            // The main frame's tips are the thread's tip window here (the frame lives on this thread).
            CToolTipCtrl* thread = GetThreadToolTip();
            thread->SetMaxTipWidth(kTickTipMaxWidth);
            thread->ModifyStyle(0, TTS_NOPREFIX);
            return GetStateTipText();
          },
          kTickStateTipMaxChars);
      m_tips = std::move(tips);
    }
  }
}

std::string CTickPaneWnd::GetStateTipText() const {
  std::string text;
  if (m_key == nullptr || m_stateMark.IsRectEmpty() ||
      !GetQuoteStatusCaption(static_cast<char>(m_key->GetField(kFieldStatus)),
                             static_cast<char>(m_key->GetField(kFieldPhase)), text))
    return std::string();
  // The same limit that the tip control was given for its text.
  return CToolTipCtrl::CutToChars(text, kTickStateTipMaxChars);
}

void CTickPaneWnd::TrackTitleHover(CPoint point) {
  if (GetSafeHwnd() != nullptr) {
    // A leave request is used up once the leave message has come, so every move asks again.
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    TrackMouseEvent(&track);
  }
  const BOOL hover = m_key != nullptr && m_symbolRect.PtInRect(point) ? TRUE : FALSE;
  // Called on every move, before the early return, with the second argument telling whether the
  // hover changed.
  UpdateEditBarHover(hover, hover != m_titleHover ? TRUE : FALSE);
  if (hover == m_titleHover) return;
  m_titleHover = hover;
  // The underline comes and goes with the hover at once.
  if (GetSafeHwnd() != nullptr) {
    CRect rect = m_symbolRect;
    // One pixel more at the bottom, so that the repaint surely takes in the underline.
    rect.bottom += 1;
    InvalidateRect(&rect);
    UpdateWindow();
  }
}
