/*
 * Fills and paints the pane that compares needed with held quantities, contract by contract.
 * OnCreate has to make the report's window before rows can be added. AddComparisonRow then takes a
 * pooled key for the symbol, builds a record and keeps the entry, while UpdateSymbolPrice rewrites
 * price cells in the records already there. ClearRows gives the keys back and empties the report,
 * and OnDestroy runs it too. Two lists tie these together: m_pooled holds the keys still to be
 * given back, m_entries the entries whose rows were added.
 */
#include "trade/strategy/StrategyTrackTotal.h"

#include <utility>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/StockTradeRec.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "trade/strategy/StrategyTrackDetail.h"
#include "trade/views/ViewStrategyTitleReport.h"

namespace {

constexpr const char* kTotalLog = "Trade";
struct TotalColumn {
  int width;
  UINT alignment;
};
// The order is that of TrackTotalColumn, because OnCreate uses one column number for this table
// and for the caption strings: column 2 takes the third entry here and string 37430. A new column
// needs both.
constexpr TotalColumn kTotalColumns[kTotalColCount] = {{180, DT_LEFT}, {85, DT_RIGHT}, {85, DT_RIGHT}, {64, DT_RIGHT}};

// A sell entry of 3 shows as -3 and any other side as 3; the entry itself is not changed.
int Signed(const PositionCompare& entry, int quantity) { return entry.side == kOrderSideSell ? -quantity : quantity; }

}  // namespace

CStrategyTrackTotal::CStrategyTrackTotal()
    : m_report(std::make_unique<CKvtReportCtrl>()),
      m_fonts("", "", "", "", kTrackSmallFontSize, kTrackSmallFontSize, kTrackLargeFontSize, kTrackLargeFontSize) {}

CStrategyTrackTotal::~CStrategyTrackTotal() = default;

BOOL CStrategyTrackTotal::CreatePane(CWnd* parent, const CRect& rect) {
  return Create("KvStrategyTrackTotal", "", WS_CHILD | WS_VISIBLE, rect, parent, kTrackTotalPaneId);
}

int CStrategyTrackTotal::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_report->Create(CViewStrategyTitleReport::kReportStyle, CRect(), this, kTrackTotalReportId)) {
    KVLogLine(kTotalLog, KVLOG_FAILURE, "CStrategyTrackTotal: the comparison report cannot be made");
    return -1;
  }
  for (int column = 0; column < kTotalColCount; ++column) {
    auto made = std::make_unique<CKvtReportCol>(column, LoadString(kStrTrackTotalFirstColumn + static_cast<UINT>(column)),
                                                kTotalColumns[column].width, -1, FALSE, TRUE);
    made->SetAlignment(kTotalColumns[column].alignment);
    if (m_report->AddColumn(std::move(made)) == nullptr) return -1;
  }
  m_report->Populate();
  return 0;
}

void CStrategyTrackTotal::OnDestroy() {
  // The rows go first, while the report's window and the stock manager's keys can still be reached
  // through the pane.
  ClearRows();
  CWnd::OnDestroy();
}

// Measured in the large font that OnPaint draws with, so the two must stay in step; 0 when that
// font is missing.
int CStrategyTrackTotal::GetCaptionWidth() const {
  const CFontRef large = m_fonts.GetSecondTextFont();
  if (!large) return 0;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return large->CalcTextSize(&dc, LoadString(kStrTrackTotalCaption)).cx;
}

void CStrategyTrackTotal::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (cx <= 0 || cy <= 0) return;
  CRect inner(0, 0, cx, cy);
  inner.DeflateRect(kTrackPaneInsetX, kTrackPaneInsetY);
  const int small = CReportFontSet::GetFirstLineHeight(m_fonts);
  // With a small line of 12 and a large one of 16 the caption row is 6 + 16 + 1 = 23 high. A pane
  // whose inner height is 23 or less hides the report and gives the caption everything.
  const int height = small / 2 + CReportFontSet::GetSecondLineHeight(m_fonts) + 1;
  if (height >= inner.Height()) {
    m_caption = inner;
    if (m_report->GetSafeHwnd() != nullptr) m_report->ShowWindow(SW_HIDE);
  } else {
    m_caption = CRect(inner.left, inner.top, inner.right, inner.top + height);
    if (m_report->GetSafeHwnd() != nullptr) {
      m_report->MoveWindow(CRect(inner.left, m_caption.bottom, inner.right, inner.bottom));
      m_report->ShowWindow(SW_SHOW);
    }
    // The shrinking comes after the report is placed, since the report starts at the full row's
    // bottom. In the example above it takes 3 off the top and bottom, leaving 17.
    m_caption.DeflateRect(0, (small / 2) / 2);
  }
  Invalidate();
}

void CStrategyTrackTotal::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, kTrackPaneBack);
  const CFontRef large = m_fonts.GetSecondTextFont();
  CFont* old = large ? dc.SelectObject(&large->GetFont()) : nullptr;
  const int mode = dc.SetBkMode(TRANSPARENT);
  const COLORREF text = dc.SetTextColor(kTrackPaneText);
  CRect caption = m_caption;
  dc.DrawText(LoadString(kStrTrackTotalCaption), caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  dc.SetTextColor(text);
  dc.SetBkMode(mode);
  if (old != nullptr) dc.SelectObject(old);
}

BOOL CStrategyTrackTotal::AddComparisonRow(const PositionCompare& entry, const std::string& name) {
  if (m_report->GetSafeHwnd() == nullptr) return FALSE;
  CStockMgr2* stocks = StockMgr();
  double price = 0;
  if (stocks != nullptr && stocks->AddPoolStockKey(entry.symbol, 0) != nullptr) {
    // Noted per successful call, not per symbol: a contract with a buy row and a sell row is
    // listed twice and its key is given back twice, so takes and returns balance.
    m_pooled.push_back(entry.symbol);
    price = stocks->GetPriceNow(entry.symbol);
  }
  // A price of 0 counts as not known yet and leaves the cell blank.
  const std::string priceText = price != 0 ? StrFormat("%g", price) : std::string();
  auto order = std::make_unique<COrder>();
  order->symbolId = entry.symbol;
  order->symbolName = name;
  order->side = entry.side;
  order->quantity = entry.held;
  order->currentPrice = price;
  auto row = std::make_unique<CStockTradeRec>(std::move(order));
  const std::string texts[kTotalColCount] = {COrderUtil::FormatSymbolString(entry.symbol, name, 0),
                                             std::to_string(Signed(entry, entry.needed)),
                                             std::to_string(Signed(entry, entry.held)), priceText};
  for (const std::string& t : texts) {
    auto item = std::make_unique<CReportRecordItemText>();
    item->SetValue(t);
    row->AddItem(std::move(item));
  }
  COLORREF ground = 0;
  if (ComparisonColour(entry, &ground)) {
    row->GetItem(kTotalColNeeded)->SetBackgroundColor(ground);
    row->GetItem(kTotalColHeld)->SetBackgroundColor(ground);
  }
  if (m_report->AddRecord2(std::move(row), FALSE) == nullptr) return FALSE;
  // Kept after the report has accepted the record, so a refused row leaves no entry behind; its
  // pooled key still waits in m_pooled for ClearRows.
  m_entries.push_back(entry);
  return TRUE;
}

BOOL CStrategyTrackTotal::ClearRows() {
  // The keys are returned before the window test below, so they go back even when the report has
  // no window.
  if (CStockMgr2* stocks = StockMgr())
    for (const std::string& symbol : m_pooled) stocks->DelPoolStockKey(symbol);
  m_pooled.clear();
  m_entries.clear();
  if (m_report->GetSafeHwnd() == nullptr) return FALSE;
  m_report->RemoveAllRecords();
  m_report->Populate();
  return TRUE;
}

BOOL CStrategyTrackTotal::UpdateSymbolPrice(const std::string& symbol) {
  CStockMgr2* stocks = StockMgr();
  if (symbol.empty() || stocks == nullptr || m_report->GetSafeHwnd() == nullptr ||
      stocks->GetPoolStockKey(symbol) == nullptr)
    return FALSE;
  const double price = stocks->GetPriceNow(symbol);
  bool changed = false;
  for (int i = 0; i < m_report->GetRecordCount(); ++i) {
    auto* row = dynamic_cast<CStockTradeRec*>(m_report->GetRecord(i));
    // Rows whose order already carries this price are skipped, which avoids a repaint for an
    // unchanged quote and leaves a blank cell blank while the price is still 0.
    if (row == nullptr || row->GetOrder() == nullptr || row->GetOrder()->symbolId != symbol ||
        row->GetOrder()->currentPrice == price)
      continue;
    row->GetOrder()->currentPrice = price;
    if (auto* item = dynamic_cast<CReportRecordItemText*>(row->GetItem(kTotalColPrice))) item->SetValue(StrFormat("%g", price));
    changed = true;
  }
  if (changed) m_report->Invalidate(FALSE);
  return changed ? TRUE : FALSE;
}
