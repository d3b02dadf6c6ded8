// COptionPaneWnd: what the pane draws itself around its grids: the spot's quote line, the captions of the two
// sides and the strike strip with the at-the-money strike marked.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/QuoteCell.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

namespace {

using namespace option;

constexpr UINT kLineFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
// The room between the change's triangle and its text.
constexpr int kTrianglePad = 2;

// A text drawn at x in the rectangle's height; the x after it and the gap.
int DrawPart(CDC& dc, const CFontRef& font, const std::string& text, int x, const CRect& line, COLORREF colour) {
  if (!font || text.empty() || x >= line.right) return x;
  CFont* old = dc.SelectObject(&font->GetFont());
  const int width = font->CalcTextSizeCached(&dc, text).cx;
  CRect r(x, line.top, std::min(static_cast<int>(line.right), x + width + 1), line.bottom);
  dc.SetTextColor(colour);
  dc.DrawText(text, &r, kLineFlags | DT_LEFT);
  dc.SelectObject(old);
  return x + width + kSpotPartGap;
}

// A part of the spot's line at x (after the gap unless joined), drawn only when it fits before the line's end
// and draw is set; the x after it.
int DrawSpotPart(CDC& dc, const COptionPaneWnd::SummaryPart& part, int x, const CRect& line, BOOL draw) {
  using Glyph = COptionPaneWnd::Glyph;
  if (!part.font || x >= line.right) return x;
  if (part.joined) x -= kSpotPartGap;
  CFont* old = dc.SelectObject(&part.font->GetFont());
  if (part.glyph == Glyph::None) {
    const int width = part.font->CalcTextSizeCached(&dc, part.text).cx;
    if (draw && x + width <= line.right) {
      CRect r(x, line.top, x + width + 1, line.bottom);
      dc.SetTextColor(part.colour);
      dc.DrawText(part.text, &r, kLineFlags | DT_LEFT);
    }
    dc.SelectObject(old);
    return x + width + kSpotPartGap;
  }
  // An arrow takes the width of a digit and the line's height; a triangle a square of the digits' height,
  // one pixel below the middle, and two pixels before the text that follows it.
  const bool arrow = part.glyph == Glyph::ArrowUp || part.glyph == Glyph::ArrowDown;
  const CSize digit = part.font->CalcTextSizeCached(&dc, "9");
  const int side = std::min(static_cast<int>(digit.cy), static_cast<int>(line.Height()));
  const CRect box = arrow ? CRect(x, line.top, x + digit.cx, line.bottom)
                          : CRect(x, line.top + (line.Height() - side) / 2 + 1, x + side,
                                  line.top + (line.Height() - side) / 2 + 1 + side);
  if (draw && box.right <= line.right) {
    const BOOL up = part.glyph == Glyph::ArrowUp || part.glyph == Glyph::TriangleUp;
    if (arrow)
      CDrawFunc::DrawArrow(&dc, box, up, part.colour);
    else
      CDrawFunc::DrawTriangle(&dc, box, up, part.colour);
  }
  dc.SelectObject(old);
  return box.right + (arrow ? kSpotPartGap : kTrianglePad + kSpotPartGap);
}

}  // namespace

void COptionPaneWnd::OnDraw(CDC* dc) {
  if (dc == nullptr) return;
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(kClrBackground));
  dc->SetBkMode(TRANSPARENT);
  DrawSummary(*dc);
  DrawHeaderBand(*dc);
  DrawStrikeStrip(*dc);
  DrawSpreadCaption(*dc);
}

// The spot's line: its name, its last price (the reference before the first trade) with its mark, its change
// and the change in per cent.
std::vector<COptionPaneWnd::SummaryPart> COptionPaneWnd::SpotLineParts() {
  std::vector<SummaryPart> parts;
  CColorSet* colors = GetWndColorSet(this);
  COptionModeData* data = GetOptionModeData();
  CStockKey* spot = SpotKey();
  if (colors == nullptr || data == nullptr || spot == nullptr) return parts;
  CFontRef text = data->GetLargerFontRef(kTextFace);
  CFontRef digits = data->GetFontRef(kDigitFace);
  const COLORREF flat = colors->GetColor(kClrFlat), up = colors->GetColor(CLR_UP), down = colors->GetColor(CLR_DOWN);
  std::string name;
  if (g_pStockMgr != nullptr) g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, m_strSpotID, std::string(), name);
  parts.push_back({text, name.empty() ? m_strSpotID : name, colors->GetColor(CLR_SYMBOL_NAME)});

  std::string last;
  int price = spot->GetFieldString(kFieldLast, last, 0);
  // Before the index's first trade its reference price stands.
  if (price == kMissingInt || price == 0 || last.empty()) price = spot->GetFieldString(kFieldReference, last, 0);
  if (price == kMissingInt || price == 0 || last.empty()) {
    parts.push_back({text, kNoValueText, flat});
  } else {
    const int reference = spot->GetField(kFieldReference);
    const COLORREF tone = reference == kMissingInt || price == reference ? flat : price > reference ? up : down;
    parts.push_back({digits, last, tone});
    std::string status;
    spot->GetFieldString(kFieldStatus, status, 0);
    const PriceStatusMark mark = ChoosePriceStatusMark(
        colors, std::atoi(status.c_str()), price, spot->GetField(kFieldPreviousPrice), colors->GetColor(kClrText), up,
        down, spot->GetAttr().GetExchID(), spot->GetField(kFieldExchAuth), TRUE);
    if (mark.arrow == 2)
      parts.push_back({digits, "=", colors->GetColor(kClrText), Glyph::None, TRUE});
    else if (mark.arrow != 0)
      parts.push_back({digits, std::string(), mark.colour, mark.arrow > 0 ? Glyph::ArrowUp : Glyph::ArrowDown, TRUE});
    else if (!mark.text.empty())
      parts.push_back({digits, mark.text, mark.colour, Glyph::None, TRUE});
  }

  std::string change;
  const int changeValue = spot->GetFieldString(kFieldChange, change, 0);
  COLORREF changeTone = flat;
  if (changeValue == kMissingInt || change.empty()) {
    parts.push_back({text, kNoValueText, flat});
  } else if (changeValue == 0) {
    parts.push_back({digits, change, flat});
  } else {
    changeTone = changeValue > 0 ? up : down;
    parts.push_back({digits, std::string(), changeTone, changeValue > 0 ? Glyph::TriangleUp : Glyph::TriangleDown});
    parts.push_back({digits, (changeValue > 0 && change.front() != '+' ? "+" : "") + change, changeTone, Glyph::None, TRUE});
  }
  std::string ratio;
  const int ratioValue = spot->GetFieldString(kFieldChangeRatio, ratio, 0);
  if (ratioValue == kMissingInt || ratio.empty())
    parts.push_back({text, kNoValueText, changeTone});
  else
    parts.push_back({digits, ratio + "%", changeValue == kMissingInt || changeValue == 0 ? colors->GetColor(kClrText) : changeTone});
  return parts;
}

int COptionPaneWnd::SpotLineRight() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  int x = m_rcSummary.left;
  for (const SummaryPart& part : SpotLineParts()) x = DrawSpotPart(dc, part, x, m_rcSummary, FALSE);
  return std::min(x, static_cast<int>(m_rcSummary.right));
}

void COptionPaneWnd::DrawSummary(CDC& dc) {
  CColorSet* colors = GetWndColorSet(this);
  COptionModeData* data = GetOptionModeData();
  if (colors == nullptr || data == nullptr || m_rcSummary.IsRectEmpty()) return;
  const std::vector<SummaryPart> parts = SpotLineParts();
  if (parts.empty()) return;
  int x = m_rcSummary.left;
  for (const SummaryPart& part : parts) x = DrawSpotPart(dc, part, x, m_rcSummary, TRUE);
  // The page's month futures, whose bid and ask the arbitrage columns read; in the spread view the spot alone.
  CStockKey* futures = m_strMonthFuturesID.empty() ? nullptr : m_keyPool.FindPoolStockKey(m_strMonthFuturesID);
  if (futures == nullptr || m_nViewType == kViewSpread) return;
  x += kSpotPartGap;
  // Beside the reference-underlying selector, the line starts after it.
  if (!m_rcUnderlying.IsRectEmpty()) x = std::max(x, static_cast<int>(m_rcUnderlying.right) + kUnderlyingLineGap);
  CFontRef text = data->GetLargerFontRef(kTextFace);
  CFontRef digits = data->GetFontRef(kDigitFace);
  std::string futuresLast;
  futures->GetFieldString(kFieldLast, futuresLast, 0);
  x = DrawPart(dc, text, m_strMonthFuturesID.substr(0, m_strMonthFuturesID.find('.')), x, m_rcSummary,
               colors->GetColor(CLR_SYMBOL_NAME));
  DrawPart(dc, digits, futuresLast.empty() ? kNoValueText : futuresLast, x, m_rcSummary, colors->GetColor(kClrText));
}

void COptionPaneWnd::DrawHeaderBand(CDC& dc) {
  CColorSet* colors = GetWndColorSet(this);
  COptionModeData* data = GetOptionModeData();
  CFontRef font = data != nullptr ? data->GetLargerFontRef(kTextFace) : nullptr;
  if (colors == nullptr || !font || m_rcHeader.IsRectEmpty()) return;
  dc.FillSolidRect(m_rcHeader, colors->GetColor(kClrStripHeader));
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetTextColor(colors->GetColor(kClrHeaderText));
  for (auto [rect, id] : {std::pair{m_rcCallHeader, IDS_OPTION_CALL}, std::pair{m_rcPutHeader, IDS_OPTION_PUT}}) {
    // A single side's caption is its side switch.
    if (rect.IsRectEmpty() || m_nViewType != kViewChain) continue;
    CRect r = rect;
    dc.DrawText(LoadString(id), &r, kLineFlags | DT_CENTER);
  }
  // The days the page's contracts have left, beside the calls' caption.
  if (m_nOptionType == kChainByMonth && m_nDaysLeft > 0 && !m_rcCallHeader.IsRectEmpty()) {
    CRect r = m_rcCallHeader;
    r.left += 4;
    dc.DrawText(FormatResource(LoadString(IDS_OPTION_DAYS_LEFT), {std::to_string(m_nDaysLeft)}), &r,
                kLineFlags | DT_LEFT);
  }
  dc.SelectObject(old);
}

void COptionPaneWnd::DrawStrikeStrip(CDC& dc) {
  CColorSet* colors = GetWndColorSet(this);
  COptionModeData* data = GetOptionModeData();
  CFontRef digits = data != nullptr ? data->GetFontRef(kDigitFace) : nullptr;
  CFontRef text = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  COptGrid* grid = m_nViewType == kViewPuts ? m_putGrid.get() : m_callGrid.get();
  if (colors == nullptr || !digits || !text || grid == nullptr || m_rcStrikes.IsRectEmpty()) return;
  const int header = grid->GetHeaderHeight();
  const int rowHeight = grid->GetRowHeight();
  CRect title(m_rcStrikes.left, m_rcStrikes.top, m_rcStrikes.right, m_rcStrikes.top + header);
  dc.FillSolidRect(title, colors->GetColor(kClrHeaderBack));
  dc.Draw3dRect(title, colors->GetColor(kClrHeaderLight), colors->GetColor(kClrHeaderDark));
  CFont* old = dc.SelectObject(&text->GetFont());
  dc.SetTextColor(colors->GetColor(kClrHeaderText));
  dc.DrawText(LoadString(m_nOptionType == kChainByMonth ? IDS_OPTION_STRIKE_TITLE : IDS_OPTION_MONTH_TITLE), &title,
              kLineFlags | DT_CENTER);
  dc.SelectObject(old);
  if (!m_page) return;
  if (m_bTransposed) {
    old = dc.SelectObject(&text->GetFont());
    dc.SetTextColor(colors->GetColor(kClrText));
    for (int i = 0; i < m_nVisibleRows; ++i) {
      const size_t index = static_cast<size_t>(m_nFieldTop + i);
      // Only the chain view lists the arbitrage rows.
      if (index >= m_arrColumnIDs.size() || (m_arrColumnIDs[index] >= kFirstArbitrageId && m_nViewType != kViewChain))
        break;
      CRect cell(m_rcStrikes.left, m_rcStrikes.top + header + i * rowHeight, m_rcStrikes.right,
                 m_rcStrikes.top + header + (i + 1) * rowHeight);
      if (cell.bottom > m_rcStrikes.bottom) break;
      dc.FillSolidRect(cell, colors->GetColor(i % 2 == 0 ? kClrStripEven : kClrStripOdd));
      dc.DrawText(GetColumnTitle(m_arrColumnIDs[index]), &cell, kLineFlags | DT_CENTER);
    }
    dc.SelectObject(old);
    return;
  }
  const std::vector<OptionContract*>& rows = m_nViewType == kViewPuts ? m_page->puts : m_page->calls;
  const std::string money = GetAtTheMoneyStrike();
  old = dc.SelectObject(&digits->GetFont());
  for (int i = 0; i < m_nVisibleRows; ++i) {
    const int index = m_page->topRow + i;
    if (index < 0 || index >= static_cast<int>(rows.size())) break;
    const OptionContract& record = *rows[static_cast<size_t>(index)];
    CRect cell(m_rcStrikes.left, m_rcStrikes.top + header + i * rowHeight, m_rcStrikes.right,
               m_rcStrikes.top + header + (i + 1) * rowHeight);
    if (cell.bottom > m_rcStrikes.bottom) break;
    dc.FillSolidRect(cell, colors->GetColor(i % 2 == 0 ? kClrStripEven : kClrStripOdd));
    const std::string label = m_nOptionType == kChainByMonth ? record.strike : COptionChain::ContractMonthLabel(record);
    const bool atTheMoney = m_nOptionType == kChainByMonth && !money.empty() && record.strike == money;
    dc.SetTextColor(colors->GetColor(atTheMoney ? kClrAtTheMoney : kClrText));
    dc.DrawText(label, &cell, kLineFlags | DT_CENTER);
  }
  dc.SelectObject(old);
}
