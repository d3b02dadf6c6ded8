/*
 * Answers requests for a symbol's database items and for information tables by choosing a builder
 * on the kind number and filling the caller's rows from the simulated universe and market. Symbol
 * items split in two: kinds whose records carry dates go through GetDatedDBItems, the rest through
 * GetUndatedDBItems and get zero dates. The two forms of HQGetInfoData are linked by a note kept
 * in the library: asking for the cell page template as rows records the kind, and from then on the
 * buffer form hands out the text.
 */
#include "ext/marketdata/HQDBData.h"

#include <cstring>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQHistDaily.h"
#include "ext/marketdata/HQLibrary.h"
#include "sim/market/SimBasicAttr.h"
#include "sim/market/SimBrokerQuotes.h"
#include "sim/market/SimCellPages.h"
#include "sim/market/SimCreditRates.h"
#include "sim/market/SimDerivedItems.h"
#include "sim/market/SimExRightsItems.h"
#include "sim/market/SimHKQuoteList.h"
#include "sim/market/SimMarketGroups.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimPriceLevels.h"
#include "sim/market/SimPriceVolume.h"
#include "sim/market/SimRelatedFutures.h"
#include "sim/market/SimSectors.h"
#include "sim/market/SimSeries.h"

using namespace hqlib;

namespace {
BOOL GetUndatedDBItems(const std::string& id, int kind, HQTextRows* rows) {
  if (kind == HQ_DB_TRADING_DATES) return HQGetTradingDateRows(id, rows);
  if (kind == kSimDBSectorMembers || kind == kSimDBMemberPeers) {
    // The lookup only proves that the id exists; the row builder takes the id itself. A refusal
    // here leaves the caller's rows as they were.
    if (rows == nullptr || Fails(HQOp::GetDBData) || Lib().Universe().Find(id) == nullptr) return FALSE;
    *rows = SimSectorDBRows(Lib().Universe(), id, kind);
    return TRUE;
  }
  if (kind == kSimDBRelatedItems || kind == kSimDBDerivedItems) {
    const SimSymbol* s = Lib().Universe().Find(id);
    if (rows == nullptr || Fails(HQOp::GetDBData) || s == nullptr) return FALSE;
    // Only the start date is fetched inside WithMarket; the rows are then built outside it from
    // the universe, the symbol and that date.
    const int start = Lib().WithMarket([](CSimMarket& m) { return m.StartDate(); });
    *rows = kind == kSimDBRelatedItems ? SimRelatedDBRows(Lib().Universe(), *s, start)
                                       : SimDerivedDBRows(Lib().Universe(), *s, start);
    return TRUE;
  }
  // Kinds without a branch of their own stop here, which lets the end of the function treat
  // whatever is left as price levels. A new kind handled below must be added to this condition
  // too, or it is refused.
  if (rows == nullptr || Fails(HQOp::GetDBData) ||
      (kind != HQ_DB_PRICE_LEVELS && kind != HQ_DB_K_SIGNALS && kind != HQ_DB_BASIC_ATTR))
    return FALSE;
  const SimSymbol* s = Lib().Universe().Find(id);
  if (s == nullptr) return FALSE;
  if (kind == HQ_DB_BASIC_ATTR) {
    *rows = {{SimBasicAttrBlock(Lib().Universe(), *s)}};
    return TRUE;
  }
  if (kind == HQ_DB_K_SIGNALS) {
    *rows = Lib().WithMarket([&](CSimMarket& m) { return m.KSignalRows(*s); });
    return TRUE;
  }
  const std::vector<SimPriceLevel> levels = Lib().WithMarket([&](CSimMarket& m) { return SimPriceLevels(m, *s); });
  // The old rows are dropped only once the levels have been computed, and each level becomes one
  // row of two texts, name then price.
  rows->clear();
  for (const SimPriceLevel& level : levels) rows->push_back({level.name, level.price});
  return TRUE;
}

// The rows of a kind whose records carry their dates (credit rates, ex-rights items).
template <typename Make>
BOOL GetDatedDBItems(const std::string& id, HQTextRows* rows, std::vector<long>* dates, Make make) {
  // make is called with the market and the symbol and must return records having texts and a date.
  // Both outputs are cleared only after the checks pass, so a FALSE leaves the caller's earlier
  // content in place.
  if (rows == nullptr || Fails(HQOp::GetDBData)) return FALSE;
  const SimSymbol* s = Lib().Universe().Find(id);
  if (s == nullptr) return FALSE;
  const auto records = Lib().WithMarket([&](CSimMarket& m) { return make(m, *s); });
  rows->clear();
  if (dates != nullptr) dates->clear();
  for (const auto& record : records) {
    // Rows and dates grow together, so dates[i] belongs to rows[i].
    rows->push_back(record.texts);
    if (dates != nullptr) dates->push_back(record.date);
  }
  return TRUE;
}
}  // namespace

// Tries the dated kinds first and leaves the others to GetUndatedDBItems. Whenever the result is
// FALSE, dates is unchanged. The filter has no effect on any kind.
BOOL HQGetDBItems(const std::string& id, int kind, const std::string& /*filter*/, HQTextRows* rows,
                  std::vector<long>* dates) {
  if (kind == HQ_DB_CREDIT_RATES) return GetDatedDBItems(id, rows, dates, SimCreditRates);
  if (kind == HQ_DB_EX_RIGHTS) return GetDatedDBItems(id, rows, dates, SimExRightsItems);
  if (kind == HQ_DB_DAILY_CLOSES) return GetDatedDBItems(id, rows, dates, SimDailyCloses);
  // One builder makes both kinds; its last argument is false for kind 1 and true for kind 9, which
  // asks for the dated form.
  if (kind == HQ_DB_PRICE_VOLUME_DAYS || kind == HQ_DB_PRICE_VOLUME_DATED)
    return GetDatedDBItems(id, rows, dates,
                           [kind](CSimMarket& m, const SimSymbol& s) {
                             return SimPriceVolumeRows(m, s, kind == HQ_DB_PRICE_VOLUME_DATED);
                           });
  if (!GetUndatedDBItems(id, kind, rows)) return FALSE;
  // Keeps dates as long as rows for kinds without dates: three price levels give 0, 0, 0,
  // replacing whatever an earlier call left there.
  if (dates != nullptr) dates->assign(rows->size(), 0);
  return TRUE;
}

// Kinds with a branch here return TRUE even if their table comes out empty; only the fallback at
// the end reads an empty table as an unknown kind.
BOOL HQGetInfoData(int kind, HQTextRows* rows) {
  if (rows == nullptr || Fails(HQOp::GetDBData)) return FALSE;
  if (kind == HQ_INFO_PRICE_LEVELS) {
    *rows = SimPriceLevelInfo();
    return TRUE;
  }
  if (kind == HQ_INFO_OPTION_PRODUCTS) {
    *rows = SimOptionProductRows();
    return TRUE;
  }
  if (kind == HQ_INFO_MULTIPLIERS) {
    *rows = SimMultiplierRows();
    return TRUE;
  }
  // The views are derived from the market's seed, so the seed is the only thing read from the
  // market.
  if (kind == HQ_INFO_VOLATILITY_VIEWS) {
    *rows = SimVolatilityViewRows(Lib().WithMarket([](CSimMarket& m) { return m.Seed(); }));
    return TRUE;
  }
  if (kind == HQ_INFO_REFERENCE_UNDERLYINGS) {
    // The month futures the products refer to follow the market's first day.
    *rows = SimReferenceUnderlyingRows(Lib().WithMarket([](CSimMarket& m) { return m.StartDate(); }));
    return TRUE;
  }
  if (kind == HQ_INFO_MARKET_GROUPS) {
    *rows = SimMarketGroupRows(Lib().Universe());
    // One table from two sources: the futures market's groups come first and the sectors' list
    // groups are appended, so the assignment above must precede the insert.
    const HQTextRows sectors = SimSectorListGroupRows(Lib().Universe());
    rows->insert(rows->end(), sectors.begin(), sectors.end());
    return TRUE;
  }
  if (kind == kSimInfoSectors) {
    // The sector table changes during a run: from the exact millisecond the market clock reaches
    // the revision time, the revised rows are served. Clock and start date are read in one
    // WithMarket call so that both come from the same market state.
    const bool revised = Lib().WithMarket(
        [](CSimMarket& m) { return m.Clock().NowMs() >= SimSectorRevisionMs(m.StartDate()); });
    *rows = SimSectorConfigRows(Lib().Universe(), revised);
    return TRUE;
  }
  if (kind == kSimBrokerQuoteInfoEmerging || kind == kSimBrokerQuoteInfoBoard) {
    *rows = SimBrokerQuoteInfo(kind);
    return TRUE;
  }
  if (kind == kSimInfoCellPageTemplate) {
    // The template's one row; from now on its text is held for HQGetInfoData's buffer form too.
    Lib().NoteInfoTextAsked(kind);
    *rows = {{SimCellPageTemplateXml()}};
    return TRUE;
  }
  *rows = CSimSeries::InfoTable(kind);
  // rows has already been overwritten at this point, so an unknown kind leaves the caller with an
  // empty table as well as FALSE.
  return rows->empty() ? FALSE : TRUE;
}

// Both outputs are reset before the kind is examined, so every return past the null check leaves
// either a valid buffer or null with length 0.
BOOL HQGetInfoData(int kind, char** buffer, int* length) {
  if (buffer == nullptr || length == nullptr) return FALSE;
  *buffer = nullptr;
  *length = 0;
  if (kind != kSimInfoCellPageTemplate) return FALSE;
  // Not asked for yet: the service has nothing to give but knows the kind, so the caller may wait for it.
  if (!Lib().InfoTextAsked(kind)) return TRUE;
  const std::string text = SimCellPageTemplateXml();
  *buffer = new char[text.size() + 1];
  // The extra byte copies the terminating NUL, which length leaves out: a text of 5 bytes takes a
  // buffer of 6 and reports 5.
  std::memcpy(*buffer, text.c_str(), text.size() + 1);
  *length = static_cast<int>(text.size());
  return TRUE;
}
