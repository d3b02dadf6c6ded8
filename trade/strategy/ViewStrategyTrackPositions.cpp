// The track view's positions comparison: the open positions of the selected account beside the quantities the
// kept strategies need, in the total pane.
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/ControlCreate.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeRecords.h"
#include "ext/ui/KvtViewInterface.h"
#include "trade/strategy/PositionsQuery.h"
#include "trade/strategy/StrategyMgr.h"
#include "trade/strategy/StrategyRecord.h"
#include "trade/strategy/StrategyTrackTotal.h"
#include "trade/strategy/ViewStrategyDeal.h"
#include "trade/strategy/ViewStrategyDealShared.h"
#include "trade/strategy/ViewStrategyTrack.h"

namespace {
constexpr const char* kPositionsLog = "Trade";
// The accounts whose positions a strategy is compared with: the kinds 0 and 2 of the trade service's accounts.
constexpr int kTrackAccountKindAny = 0;
constexpr int kTrackAccountKindFutures = 2;
}  // namespace

BOOL CViewStrategyTrack::QueryPositions() { return CheckRequest(); }

BOOL CViewStrategyTrack::AcceptAccount(const AccInfo& account) {
  return account.kind == kTrackAccountKindAny || account.kind == kTrackAccountKindFutures ? TRUE : FALSE;
}

// Flag 0 empties the comparison, after the base class has handled the call, so rows of an earlier
// query do not stay on show; any other flag leaves them.
void CViewStrategyTrack::EnableDeal(const std::string& tsid, int flag) {
  CViewStrategyTitleReport::EnableDeal(tsid, flag);
  if (flag == 0 && m_total) m_total->ClearRows();
}

// Without a button window the call does nothing, so it may come before the panes are made.
void CViewStrategyTrack::EnableQueryControls(BOOL enable) {
  if (m_queryButton.GetSafeHwnd() != nullptr) m_queryButton.EnableWindow(enable);
}

// The old rows go only once a query has started; when the start fails they stay as they were.
BOOL CViewStrategyTrack::MakeRequests() {
  if (!StartOpenInterestQuery(&OpenInterestQueryRecord, "CViewStrategyTrack")) return FALSE;
  if (m_total) m_total->ClearRows();
  return TRUE;
}

// Returns 0 both when no account is selected or the result cannot be read, which leaves the rows
// alone, and when the list is empty, which still rebuilds them from the strategies' needs.
int CViewStrategyTrack::ParseResult(ITSResult* result) {
  std::vector<StrategyPosition> positions;
  if (GetSelectedAccount() == nullptr || !ReadOpenInterest(result, &positions)) return 0;
  KVLogLine(kPositionsLog, KVLOG_INFO, "CViewStrategyTrack: the broker lists %d open positions",
            static_cast<int>(positions.size()));
  ShowComparison(positions);
  return static_cast<int>(positions.size());
}

// Each call to AddToComparison fills one of the last two arguments and passes 0 for the other: the
// held quantity first, the needed one second.
void CViewStrategyTrack::ShowComparison(const std::vector<StrategyPosition>& positions) {
  if (!m_total) return;
  m_total->ClearRows();
  std::vector<PositionCompare> entries;
  for (const StrategyPosition& position : positions) {
    const char side = position.side == kPositionBuy ? kOrderSideBuy : kOrderSideSell;
    AddToComparison(&entries, position.symbol, side, position.quantity, 0);
    // A position with a second symbol is entered twice, each time with its own side but the same
    // quantity: 2 held gives 2 for either symbol.
    if (!position.symbol2.empty())
      AddToComparison(&entries, position.symbol2, position.side2 == kPositionBuy ? kOrderSideBuy : kOrderSideSell,
                      position.quantity, 0);
  }
  // Every kept strategy counts here, whether its row is checked or not.
  if (const CStrategyMgr* store = StrategyStore()) {
    for (int s = 0; s < store->GetCount(); ++s) {
      const CStrategyRecord* strategy = store->GetAt(s);
      for (int u = 0; strategy != nullptr && u < strategy->GetUnitCount(); ++u) {
        const CStrategyUnit* unit = strategy->GetUnit(u);
        // The sign of m_nVol is the side: -3 enters as a sell with 3 needed, 3 as a buy with 3
        // needed.
        AddToComparison(&entries, unit->m_strProdID, unit->m_nVol < 0 ? kOrderSideSell : kOrderSideBuy, 0,
                        std::abs(unit->m_nVol));
      }
    }
  }
  // The filter comes last, so it drops unsupported symbols from held positions and strategy legs
  // alike; the same check supplies the name shown in the row.
  for (const PositionCompare& entry : entries) {
    SymbolInfo info{};
    if (!CViewStrategyDeal::IsSupportedStrategySymbol(entry.symbol, &info)) continue;
    m_total->AddComparisonRow(entry, strategy_deal::InfoText(info.name, sizeof info.name));
  }
  if (CKvtReportCtrl* report = m_total->GetReport()) report->Populate();
}
