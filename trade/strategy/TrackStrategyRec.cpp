/*
 * Keeps one strategy's legs, limits and result together with the report cells that show them. The
 * constructor, UpdatePrice and Apply change the stored values and then call Refresh, which works
 * out the result again and rewrites the text cells from it. Result, status and colours therefore
 * come from the same pass. Live prices arrive through UpdatePrice, while edits arrive through
 * Apply, which leaves those prices alone.
 */
#include "trade/strategy/TrackStrategyRec.h"

#include <cstdlib>
#include <utility>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/ui/ReportItems.h"
#include "platform/core/StrFormat.h"
#include "trade/quicktrade/QTSideBarFigures4.h"
#include "trade/strategy/StrategyLegRec.h"
#include "trade/views/MultiOrderConstants.h"

namespace {
// Texts of the row buttons and of the status column.
constexpr UINT kTextSendKept = 37380;
constexpr UINT kTextSendReversed = 37381;
constexpr UINT kTextNearTarget = 37382;
constexpr UINT kTextNearStopLoss = 37383;
constexpr UINT kTextNoLimits = 37384;
constexpr UINT kTextEdit = 37397;

std::string StatusText(TrackStatus status, double target, double stopLoss) {
  switch (status) {
    case TrackStatus::kNearTarget: return LoadString(kTextNearTarget) + StrFormat("%.0f", target);
    case TrackStatus::kNearStopLoss: return LoadString(kTextNearStopLoss) + StrFormat("%.0f", stopLoss);
    case TrackStatus::kNoLimits: return LoadString(kTextNoLimits);
    default: return std::string();
  }
}
}  // namespace

double ContractMultiplier(const std::string& symbol) {
  CStockMgr2* pool = StockMgr();
  CStockKey* key = pool != nullptr && !symbol.empty() ? pool->GetPoolStockKey(symbol) : nullptr;
  // Falls back to 1 when there is no pool, symbol or key, so a leg's result then stays in plain
  // points instead of becoming zero.
  if (key == nullptr) return 1;
  key->UpdateQuote();
  std::string code;
  key->GetFieldString(kFieldContractCode, code, 0);
  if (code.empty()) return 1;
  return CQTSideBarFigures4::ContractMultiplier(key->GetInfoArray(kInfoMultipliers), code);
}

CTrackStrategyRec::CTrackStrategyRec(const std::string& key, int date, std::vector<COrder> legs, double target,
                                     double stopLoss)
    : CStockTradeRec(std::make_unique<COrder>(legs.empty() ? COrder() : legs.front())),
      m_key(key),
      m_date(date),
      m_legs(std::move(legs)),
      m_target(target),
      m_stopLoss(stopLoss) {
  // The base holds its own copy of the first leg, made before the legs are moved into m_legs, so
  // the key set here does not reach m_legs.
  GetOrder()->orderKey = key;
  AddItem(std::make_unique<CKvtRecordItemCheck>(TRUE));
  // The cells are added in column order and before Refresh, which finds each one by its column
  // index and skips an index that holds no text item.
  for (int column = 1; column < kTrackColCount; ++column) AddItem(std::make_unique<CReportRecordItemText>());
  Refresh();
}

bool CTrackStrategyRec::UpdatePrice(const std::string& symbol, double price) {
  bool changed = false;
  for (COrder& leg : m_legs) {
    // Several legs may share a symbol, so the loop goes on after a match. An unchanged price
    // counts as no change and spares the row a Refresh.
    if (leg.symbolId != symbol || leg.currentPrice == price) continue;
    leg.currentPrice = price;
    changed = true;
  }
  if (changed) Refresh();
  return changed;
}

void CTrackStrategyRec::Refresh() {
  std::vector<TrackedLeg> tracked;
  // Quantities are stored unsigned by side, so the sign is put on here: a sold leg of 2 enters the
  // calculation as -2, a bought one as 2.
  for (const COrder& leg : m_legs)
    tracked.push_back({leg.symbolId, leg.side == kOrderSideSell ? -leg.quantity : leg.quantity, leg.price,
                       leg.currentPrice, ContractMultiplier(leg.symbolId)});
  m_result = StrategyProfitLoss(tracked);
  auto set = [this](int column, const std::string& text) {
    if (auto* item = dynamic_cast<CReportRecordItemText*>(GetItem(column))) item->SetValue(text);
  };
  std::string legs, prices;
  for (const COrder& leg : m_legs) {
    if (!legs.empty()) legs += " / ";
    if (!prices.empty()) prices += " / ";
    legs += CStrategyLegRec::SideText(leg.side) + " " + COrderUtil::FormatSymbolString(leg.symbolId, leg.symbolName, 0) +
            " x" + std::to_string(leg.quantity) + " @" + StrFormat("%g", leg.price);
    // A zero price means none has come yet. The dashes keep the leg's place, so with only the
    // first of two legs priced at 45 the cell reads "45 / --".
    prices += leg.currentPrice != 0.0 ? StrFormat("%g", leg.currentPrice) : std::string("--");
  }
  set(kTrackColDate, std::to_string(m_date));
  set(kTrackColLegs, legs);
  set(kTrackColPrices, prices);
  set(kTrackColResult, StrFormat("%.0f", m_result));
  set(kTrackColTarget, StrFormat("%.0f", m_target));
  set(kTrackColStopLoss, StrFormat("%.0f", m_stopLoss));
  set(kTrackColStatus, StatusText(ProfitLossStatus(m_target, m_stopLoss, m_result), m_target, m_stopLoss));
  set(kTrackColKeep, LoadString(kTextSendKept));
  set(kTrackColReverse, LoadString(kTextSendReversed));
  set(kTrackColDelete, LoadString(kTextRowDelete));
  set(kTrackColEdit, LoadString(kTextEdit));
  const TrackColors colors = ProfitLossColors(m_target, m_stopLoss, m_result);
  if (CReportRecordItem* item = GetItem(kTrackColResult)) {
    // The rules' default marker is not a real colour, so it is mapped to the report's own default
    // before anything is cast to COLORREF.
    item->SetTextColor(colors.text == kTrackDefaultColor ? kReportColorDefault : static_cast<COLORREF>(colors.text));
    item->SetBackgroundColor(colors.ground == kTrackDefaultColor ? kReportColorDefault
                                                                 : static_cast<COLORREF>(colors.ground));
  }
}

void CTrackStrategyRec::Apply(const std::vector<COrder>& legs, double target, double stopLoss) {
  // Legs are matched by position and the shorter list sets the end, so the row never gains or
  // loses a leg here.
  for (size_t i = 0; i < legs.size() && i < m_legs.size(); ++i) {
    const double current = m_legs[i].currentPrice;
    m_legs[i] = legs[i];
    m_legs[i].currentPrice = current;
  }
  m_target = target;
  m_stopLoss = stopLoss;
  Refresh();
}

bool CTrackStrategyRec::IsEmpty() const {
  for (const COrder& leg : m_legs)
    if (leg.quantity != 0) return false;
  return true;
}
