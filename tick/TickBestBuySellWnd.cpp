// The best bid/ask board: its fields and their looks, the measuring and fitting of its columns, its
// notifications and the price pick.
#include "tick/TickBestBuySellWnd.h"

#include <algorithm>
#include <cstdlib>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "controls/StockValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// Levels 1-5 of both sides, the deeper levels 6-10 and the summaries of a ten-level book share the looks and
// texts of prices and of volumes.
bool IsBoardPrice(int field) {
  // The ranges are half-open, base up to base + kBoardLevels, so level k of a side is the base
  // field plus k, with k counted from 0. GetFieldText and GetFieldLook test for a price first,
  // then go on to the other groups, so a field must belong to one group only.
  return (field >= kFieldBookBidPrice && field < kFieldBookBidPrice + kBoardLevels) ||
         (field >= kFieldBookAskPrice && field < kFieldBookAskPrice + kBoardLevels) ||
         (field >= kBoardFieldBidPrice6 && field < kBoardFieldBidPrice6 + kBoardLevels) ||
         (field >= kBoardFieldAskPrice6 && field < kBoardFieldAskPrice6 + kBoardLevels) ||
         field == kBoardFieldBidSummary || field == kBoardFieldAskSummary;
}
// The deeper levels keep a side's volumes right behind its prices: with five levels, offsets 0 to
// 4 from kBoardFieldBidPrice6 are prices and offsets 5 to 9 are volumes. The ask side is laid out
// in the same way.
bool IsBoardVolume(int field) {
  return (field >= kFieldBookBidVolume && field < kFieldBookBidVolume + kBoardLevels) ||
         (field >= kFieldBookAskVolume && field < kFieldBookAskVolume + kBoardLevels) ||
         (field >= kBoardFieldBidPrice6 + kBoardLevels && field < kBoardFieldBidPrice6 + 2 * kBoardLevels) ||
         (field >= kBoardFieldAskPrice6 + kBoardLevels && field < kBoardFieldAskPrice6 + 2 * kBoardLevels) ||
         field == kBoardFieldBidSummaryVolume || field == kBoardFieldAskSummaryVolume;
}
// These are the two sides' totals in the header. The similarly named kBoardFieldBidSummary and
// kBoardFieldAskSummary are not among them: they count as prices, and their volumes as volumes.
bool IsBoardSummary(int field) { return field == kBoardFieldBidTotal || field == kBoardFieldAskTotal; }
// The symbol types whose header and best level are measured.
bool MeasuresHeader(int type) { return type == 1 || type == 6 || type == 9 || type == 12 || type == 16; }

// Shares the available width out over the columns: wider ones than the share keep theirs, the rest share what
// they leave; columns of one width end with one width.
void DistributeWidth(int available, std::vector<int*> columns) {
  // Example: 100 pixels for widths 50, 20, 10 and 10. The share is 25, so 50 is set aside; then 50
  // / 3 = 16 sets 20 aside; then 30 / 2 = 15 holds both that remain, giving 50, 20, 15 and 15.
  // Each round either returns or drops at least one column, so the loop ends. If every column is
  // wider than the share, the widths stay as they were.
  while (!columns.empty()) {
    const int share = available / static_cast<int>(columns.size());
    std::vector<int*> narrower;
    int wide = 0;
    for (int* c : columns) {
      if (*c > share)
        wide += *c;
      else
        narrower.push_back(c);
    }
    if (narrower.size() == columns.size()) {
      // The division rounds down, so up to one pixel less than the number of remaining columns is
      // left unused.
      for (int* c : columns) *c = share;
      return;
    }
    available -= wide;
    columns.swap(narrower);
  }
}

}  // namespace

// The limits start as missing, so the first kHqsQuoteOrTick that brings real limit prices counts
// as a change and repaints the board.
CTickBestBuySellWnd::CTickBestBuySellWnd() : m_limitUp(kMissingInt), m_limitDown(kMissingInt) {}
CTickBestBuySellWnd::~CTickBestBuySellWnd() { m_clickable.clear(); }

// ---- Fields ------------------------------------------------------------------------------------------------------

std::string CTickBestBuySellWnd::GetTitleText(int titleId) {
  if (GetStockKey() == nullptr) return std::string();
  // A title can be asked for by its title id or by the first price field of its side; other ids
  // give an empty text.
  if (titleId == kFieldBookBidPrice || titleId == kBoardTitleBid) return LoadString(kTSStrBid);
  if (titleId == kFieldBookAskPrice || titleId == kBoardTitleAsk) return LoadString(kTSStrAsk);
  return std::string();
}

// The return value is the raw number, which callers compare and take maxima of, while text
// receives what is shown. Without a key, text is left untouched, so a caller that reuses one
// string still holds the previous text.
int CTickBestBuySellWnd::GetFieldText(int field, std::string& text) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return kMissingInt;
  const CStockAttr& attr = key->GetAttr();
  if (IsBoardPrice(field)) {
    const int value = key->GetFieldString(field, text, 0);
    if (IsMissingOrZero(value)) text = "--";
    return value;
  }
  if (IsBoardVolume(field)) {
    // Unlike a price, a volume of zero is not turned into dashes here; they stand in only when the
    // key supplies no text. The formatting below replaces the text only when both the volume and
    // its unit are known.
    text = "--";
    const int value = key->GetFieldString(field, text, 0);
    if (text.empty()) text = "--";
    const int unit = GetPriceDenominator(key);
    if (value != kMissingInt && unit != kMissingInt)
      FormatStockValue(key->GetSymbolID(), attr.GetSymbolType(), attr.GetSubType(), text, value, field,
                       key->GetField(kFieldPriceBase), unit, nullptr, FALSE);
    return value;
  }
  if (IsBoardSummary(field)) {
    const int value = key->GetFieldString(field, text, 0);
    // A total that is missing or zero reads "0" and not "--", yet the raw value is still returned,
    // so GetFieldLook can tell the two apart.
    if (IsMissingOrZero(value)) {
      text = "0";
      return value;
    }
    FormatStockValue(key->GetSymbolID(), attr.GetSymbolType(), attr.GetSubType(), text, value, field,
                     key->GetField(kFieldPriceBase), key->GetField(kFieldTradeUnit), nullptr, FALSE);
    return value;
  }
  text.clear();
  return kMissingInt;
}

// Starts from the text of GetFieldText and then chooses the colours from the raw value. The
// default look is returned at once without a key, because the later steps read the reference and
// limit prices from it.
CTickBestBuySellWnd::CellLook CTickBestBuySellWnd::GetFieldLook(int field, int mode) {
  CellLook look;
  look.textColor = kBoardColorText;
  look.backColor = kTSColorBack;
  const CStockKey* key = GetStockKey();
  const int value = GetFieldText(field, look.text);
  if (key == nullptr) return look;
  const int reference = key->GetField(kFieldReference);
  if (IsBoardPrice(field)) {
    if (IsMissingOrZero(value)) {
      look.text = "--";
      look.textColor = kTickValueEvenColor;
    } else if (value == kBoardMarketPrice) {
      look.textColor = kTSColorPlain;
    } else if (value == key->GetField(kFieldLimitUp) || value == key->GetField(kFieldLimitDown)) {
      // If both limits hold the same number, the upper one decides the look.
      const bool up = value == key->GetField(kFieldLimitUp);
      look.backColor = up ? kTickLimitUpBackColor : kTickLimitDownBackColor;
      look.textColor = up ? kTickLimitUpTextColor : kTickLimitDownTextColor;
      look.atRight = mode == 2 ? TRUE : FALSE;
    } else {
      // With a reference of 1000, a price of 1005 takes the up colour, 995 the down colour and
      // 1000 the even colour.
      look.textColor = value > reference ? kTickValueUpColor : value < reference ? kTickValueDownColor : kTickValueEvenColor;
    }
    return look;
  }
  if (IsBoardSummary(field)) {
    // A missing total shows the key's own text as it is, without brackets and in the default text
    // colour.
    if (value == kMissingInt) {
      key->GetFieldString(field, look.text, 0);
      return look;
    }
    const CStockAttr& attr = key->GetAttr();
    double shown = value;
    // Emerging stocks and the type-16 symbols of exchange 12 give their totals as text in their own units.
    const int unit = GetPriceDenominator(key);
    if ((attr.GetSymbolType() == 16 && attr.GetExchID() == 12) || attr.GetSymbolType() == 12) {
      std::string raw;
      key->GetFieldString(field, raw, 0);
      // The text is read as a number and scaled by the unit before formatting: "12.5" with a unit
      // of 1000 becomes 12500.
      shown = std::atof(raw.c_str()) * unit;
    }
    std::string text;
    FormatStockValue(key->GetSymbolID(), attr.GetSymbolType(), attr.GetSubType(), text, shown, field,
                     key->GetField(kFieldPriceBase), unit, nullptr, FALSE);
    // An empty text stays empty, so that no bare pair of brackets is drawn.
    look.text = text.empty() ? text : StrFormat("(%s)", text.c_str());
    look.textColor = kTickValueEvenColor;
    return look;
  }
  look.textColor = kTickValueEvenColor;
  return look;
}

// ---- Measuring and fitting ---------------------------------------------------------------------------------------

int CTickBestBuySellWnd::DigitWidth(CDC* dc, const std::string& text) const { return GetTextWidth(dc, 1, text, FALSE); }
// Measures with font 0, while DigitWidth measures with font 1. A text has to be measured with the
// font it is drawn in, or its column comes out too narrow or too wide.
int CTickBestBuySellWnd::FaceWidth(CDC* dc, const std::string& text) const { return GetTextWidth(dc, 0, text, FALSE); }
int CTickBestBuySellWnd::Pad(CDC* dc) const { return DigitWidth(dc, ")"); }

// The status field holds a character code, so it is compared with '1' and '2' and not with the
// numbers 1 and 2. Without a key no extra room is given.
int CTickBestBuySellWnd::Extra(CDC* dc) const {
  const CStockKey* key = GetStockKey();
  const int status = key != nullptr ? key->GetField(kBoardFieldStatus) : kMissingInt;
  return status == '1' || status == '2' ? DigitWidth(dc, "0") : 0;
}

// The taller of the two fonts sets the height, since a row may mix both, and one pixel is added to
// it.
int CTickBestBuySellWnd::RowHeight(CDC* dc) const {
  return std::max(GetFontHeight(dc, 1, FALSE, FALSE), GetFontHeight(dc, 0, FALSE, FALSE)) + 1;
}

// The measuring methods only ever raise a width, so a column can shrink again only after a reset.
// The m_columns array needs its own reset for the same reason.
void CTickBestBuySellWnd::ResetMeasuredWidths() { std::fill(std::begin(m_measured), std::end(m_measured), 0); }
void CTickBestBuySellWnd::ResetColumnWidths() { std::fill(std::begin(m_columns), std::end(m_columns), 0); }

// Only raises m_measured, so it can run repeatedly without narrowing a column. Types outside both
// groups leave the widths as they are.
void CTickBestBuySellWnd::MeasureFieldWidths(CDC* dc) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  const int type = key->GetAttr().GetSymbolType();
  const int pad = Pad(dc);
  std::string text;
  if (type == kTickHongKongSymbolType) {
    for (int k = 0; k < kBoardLevels; ++k) {
      GetFieldText(kFieldBookBidVolume + k, text);
      m_measured[0] = std::max(m_measured[0], DigitWidth(dc, text) + 2 * pad);
      GetFieldText(kFieldBookAskVolume + k, text);
      m_measured[3] = std::max(m_measured[3], DigitWidth(dc, text) + 2 * pad);
    }
  }
  // The Hong Kong type passes this test when its number is among those MeasuresHeader lists; its
  // volume columns then have to hold both the level volumes and the bracketed total.
  if (!MeasuresHeader(type)) return;
  const int extra = Extra(dc);
  // A total shows as "(total)": the text with its brackets is measured too, since a face's pair of brackets
  // may take a pixel more than two closing ones.
  const auto total = [&](int field) {
    GetFieldText(field, text);
    return std::max(DigitWidth(dc, text) + 2 * pad, DigitWidth(dc, "(" + text + ")"));
  };
  m_measured[0] = std::max(m_measured[0], total(kBoardFieldBidTotal));
  GetFieldText(kFieldBookBidPrice, text);
  m_measured[1] = std::max(m_measured[1], FaceWidth(dc, text) + extra);
  GetFieldText(kFieldBookAskPrice, text);
  m_measured[2] = std::max(m_measured[2], FaceWidth(dc, text) + extra);
  m_measured[3] = std::max(m_measured[3], total(kBoardFieldAskTotal));
}

// Covers the prices of all five levels in the digit font, where MeasureFieldWidths looks at the
// best price only, in the other font. Both raise the same two entries, so together they leave the
// wider result.
void CTickBestBuySellWnd::MeasurePriceWidths(CDC* dc) {
  std::string text;
  for (int k = 0; k < kBoardLevels; ++k) {
    GetFieldText(kFieldBookBidPrice + k, text);
    m_measured[1] = std::max(m_measured[1], DigitWidth(dc, text));
    GetFieldText(kFieldBookAskPrice + k, text);
    m_measured[2] = std::max(m_measured[2], DigitWidth(dc, text));
  }
}

void CTickBestBuySellWnd::MeasureAndCopyWidths(CDC* dc) {
  MeasureFieldWidths(dc);
  const CStockKey* key = GetStockKey();
  if (key == nullptr || !MeasuresHeader(key->GetAttr().GetSymbolType())) return;
  // The four measured widths go to slots 0, 2, 3 and 5 and the bar slots 1 and 4 are cleared.
  // MeasureBarWidths therefore has to run after this copy, or its bars would be lost.
  const int widths[6] = {m_measured[0], 0, m_measured[1], m_measured[2], 0, m_measured[3]};
  std::copy(std::begin(widths), std::end(widths), m_columns);
}

void CTickBestBuySellWnd::MeasureBarWidths(CDC* dc) {
  std::string text;
  for (int k = 0; k < kBoardLevels; ++k) {
    GetFieldText(kFieldBookBidPrice + k, text);
    m_columns[2] = std::max(m_columns[2], DigitWidth(dc, text));
    GetFieldText(kFieldBookAskPrice + k, text);
    m_columns[3] = std::max(m_columns[3], DigitWidth(dc, text));
  }
  // Both bars get the same width, three times the wider price: prices of 40 and 44 pixels ask for
  // bars of 132, unless kBoardMinBar is larger. This is a wish that FitBarsToWidth may cut down.
  m_columns[1] = m_columns[4] = std::max(3 * std::max(m_columns[2], m_columns[3]), kBoardMinBar);
}

// Gives the raw volume of the largest level on either side, so both sides can share one scale. The
// result is never below 0.
int CTickBestBuySellWnd::GetMaxLevelVolume() {
  int most = 0;
  std::string text;
  for (int k = 0; k < kBoardLevels; ++k) {
    most = std::max(most, GetFieldText(kFieldBookBidVolume + k, text));
    most = std::max(most, GetFieldText(kFieldBookAskVolume + k, text));
  }
  return most;
}

int CTickBestBuySellWnd::FitBarsToWidth(int left, int /*top*/, int right, int /*bottom*/, int& gap) {
  int sum = 0;
  for (int w : m_columns) sum += w;
  const int width = right - left;
  // The incoming gap is the least one accepted, so the caller must set it first. Example: for a
  // width of 300, with gaps and price room taking 30 and columns summing to 275, the need falls
  // from 305 through 303 and 301 to 299, so each bar loses three pixels.
  while (3 * gap + sum + 2 * kBoardPriceRoom >= width) {
    if (m_columns[1] > 0 && m_columns[4] > 0) {
      --m_columns[1];
      --m_columns[4];
      sum -= 2;
      continue;
    }
    // Zero bars tell the caller that the columns do not fit with bars. The gap keeps the value it
    // came with.
    m_columns[1] = m_columns[4] = 0;
    return 0;
  }
  gap = (width - sum - 2 * kBoardPriceRoom) / 3;
  return 0;
}

// Example with widths 50, 30, 30, 40 and a gap of 10. At 180 pixels nothing changes, as the
// columns already need it all. At 210 the 180 left beside the gaps are shared out as 50, 43, 43
// and 43. At 260 all four become 50 and the gap grows to (260 - 200) / 3 = 20.
int CTickBestBuySellWnd::FitColumnsToWidth(int left, int /*top*/, int right, int /*bottom*/, int& gap) {
  int sum = 0, widest = 0;
  for (int w : m_measured) {
    sum += w;
    widest = std::max(widest, w);
  }
  const int width = right - left;
  if (sum + 3 * gap >= width) return 0;
  if (width < 3 * gap + 4 * widest) {
    // The test above guarantees that the columns sum to less than the width passed here, so the
    // sharing never has to cut a column below its text.
    DistributeWidth(width - 3 * gap, {&m_measured[0], &m_measured[1], &m_measured[2], &m_measured[3]});
    return 0;
  }
  gap = (width - 4 * widest) / 3;
  std::fill(std::begin(m_measured), std::end(m_measured), widest);
  return 0;
}

// A result of -1 means that the board follows no tick series for this type; callers must test for
// it before they call UpdateTick.
int CTickBestBuySellWnd::GetTickFrequency() const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return -1;
  switch (key->GetAttr().GetSymbolType()) {
    case 2: case 3: case 4: case 11: case 15: return 5;
    case 12: case 27: return 9;
    default: return -1;
  }
}

BOOL CTickBestBuySellWnd::IsSupportedSymbol(const CStockKey* key) {
  if (key == nullptr) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  return type == 5 || (type >= 20 && type <= 25) || type == 28 ? FALSE : TRUE;
}

BOOL CTickBestBuySellWnd::GetBoardKind(const CStockKey* key, int& kind) {
  if (key == nullptr) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  // The return value says only that there was a key: a type without a special board still gives
  // TRUE, with kind 0. Without a key, kind is not written.
  kind = type == 1 || type == 6 || type == 9 ? 1 : type == kTickHongKongSymbolType ? 2 : 0;
  return TRUE;
}

// ---- Notifications and life cycle --------------------------------------------------------------------------------

void CTickBestBuySellWnd::OnDataNotify(int type, const void* payload, int concerned) {
  CStockKey* key = NotifiedKey(concerned);
  if (key == nullptr) return;
  const int frequency = GetTickFrequency();
  // What the board shows of the quote, to tell whether the notification changed it.
  std::vector<int> quote;
  // The quote is collected into a fresh list and compared as a whole, so a derived board that
  // appends more fields has them watched without changes here.
  CollectShownQuote(key, quote);
  const bool quoteChanged = quote != m_seenQuote;
  m_seenQuote = quote;
  // The seen values are renewed before the switch, whatever the notification's type, so each
  // comparison is against the previous notification and not against the last paint.
  const int trades = key->GetTickCurrentIndex(kTickFreqTrade);
  const bool tradesChanged = trades != m_seenTrades;
  m_seenTrades = trades;
  bool ticksChanged = false;
  if (frequency != -1) {
    // The series is updated before its index is read, so that the comparison uses the index after
    // the update.
    key->UpdateTick(frequency, 0, 0);
    ticksChanged = key->GetTickCurrentIndex(frequency) != m_seenTicks;
    m_seenTicks = key->GetTickCurrentIndex(frequency);
  }
  switch (type) {
    case kHqsSymbolTable:
    case kTickNotifySymbol:
      return;
    case kHqsQuote:
      // A plain quote repaints without looking at the change flags.
      if (GetSafeHwnd() != nullptr) Invalidate();
      return;
    case kHqsQuoteOrTick:
    case kHqsTick: {
      bool limits = false;
      if (type == kHqsQuoteOrTick) {
        const int up = key->GetField(kFieldLimitUp), down = key->GetField(kFieldLimitDown);
        limits = up != m_limitUp || down != m_limitDown;
        m_limitUp = up;
        m_limitDown = down;
      }
      // Without a tick series there is no index to show a change, so such a type repaints on each
      // of these notifications. The others repaint only when something they watch has moved.
      if (frequency == -1 || limits || quoteChanged || tradesChanged || ticksChanged) RepaintOrDefer();
      return;
    }
    case kHqsListQuote:
      if (quoteChanged || ticksChanged) RepaintOrDefer();
      return;
    case kBoardNotifyInfo: {
      // For this type the payload must point to a 16-bit code. A null payload gives 0, which
      // matches neither case below, so nothing is repainted.
      const int code = payload != nullptr ? *static_cast<const std::int16_t*>(payload) : 0;
      const int symbolType = key->GetAttr().GetSymbolType();
      if ((code == 1 && symbolType == 12) || (code == 5 && symbolType == 27)) RepaintOrDefer();
      return;
    }
    default:
      return;
  }
}

// The base board appends 24 numbers, four for the header and four for each of five levels. The
// order is free but must be the same at every call, since the lists are compared position by
// position.
void CTickBestBuySellWnd::CollectShownQuote(const CStockKey* key, std::vector<int>& quote) {
  for (int field : {kFieldReference, kBoardFieldStatus, kBoardFieldBidTotal, kBoardFieldAskTotal})
    quote.push_back(key->GetField(field));
  for (int k = 0; k < kBoardLevels; ++k)
    for (int base : {kFieldBookBidPrice, kFieldBookBidVolume, kFieldBookAskPrice, kFieldBookAskVolume})
      quote.push_back(key->GetField(base + k));
}

void CTickBestBuySellWnd::OnSymbolChanged() {
  CStockKey* key = GetStockKey();
  // The tick series is brought up to date before the repaint is requested, so the next paint finds
  // the new symbol's data.
  if (key != nullptr && GetTickFrequency() != -1) key->UpdateTick(GetTickFrequency(), 0, 0);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickBestBuySellWnd::OnActivateChild(int flag) {
  // Becoming active refreshes the board as a symbol change does; a flag of 0 does nothing.
  if (flag != 0) OnSymbolChanged();
}

void CTickBestBuySellWnd::RedrawNow() {
  if (GetSafeHwnd() == nullptr) return;
  // Invalidate only marks the window as needing paint; UpdateWindow then has it painted before
  // this call returns.
  Invalidate();
  UpdateWindow();
}

void CTickBestBuySellWnd::OnSize(UINT type, int cx, int cy) { CTickChildWnd::OnSize(type, cx, cy); }

int CTickBestBuySellWnd::OnToolMouse(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

// ---- The price pick ----------------------------------------------------------------------------------------------

int CTickBestBuySellWnd::HitTestField(CPoint point) const {
  // The cells come from the last paint, so a hit answers for what is on screen. Where cells
  // overlap, the first in the list wins.
  for (const auto& [cell, field] : m_clickable)
    if (cell.PtInRect(point)) return field;
  return 0;
}

// The cursor test and the double click share this path, so the hand appears over just those values
// the main frame reports as acceptable. With checkOnly set, the main frame is only asked.
BOOL CTickBestBuySellWnd::SendPrice(CPoint point, BOOL checkOnly) {
  const int field = HitTestField(point);
  CStockKey* key = GetStockKey();
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (field == 0 || key == nullptr || main == nullptr) return FALSE;
  return main->SendPriceToOrderPane(key, field, checkOnly, -1);
}

LRESULT CTickBestBuySellWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDBLCLK) {
    // The message carries client coordinates, which the clickable cells use too. After the pick it
    // still goes on to the base class.
    SendPrice(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), FALSE);
  } else if (message == WM_SETCURSOR) {
    CPoint point;
    // WM_SETCURSOR carries no position, so the screen position is fetched and converted to client
    // coordinates before the hit test.
    if (GetCursorPos(&point) && ScreenToClient(GetSafeHwnd(), &point) && SendPrice(point, TRUE)) {
      SetCursor(LoadCursor(nullptr, IDC_HAND));
      // Returning TRUE ends the handling here; passing the message on could let the default
      // handling replace the hand cursor.
      return TRUE;
    }
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}
