#pragma once
// What the tests of the K chart's news strip read beside the strip: the news store's own headlines about a
// symbol for some days, as an independent list, and a row's headline as the strip reads it.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/NewsArray.h"
#include "data/NewsItem.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "news/TANewsGrid.h"
#include "platform/core/TextCompare.h"

// Whether a comma-separated code list names any of the codes (case aside).
inline bool NamesAnyOf(const std::string& symbols, const std::vector<std::string>& codes) {
  std::stringstream list(symbols);
  std::string code;
  while (std::getline(list, code, ','))
    for (const std::string& wanted : codes)
      if (!code.empty() && EqualsNoCase(code, wanted)) return true;
  return false;
}

// The store's headlines about the symbol or its related symbols dated within from .. to, newest first, read from
// the stock manager's store directly.
inline std::vector<std::string> StoreHeadlinesAbout(CStockMgr& stockMgr, const std::string& symbol,
                                                    const std::string& from, const std::string& to) {
  std::vector<std::string> headlines;
  std::unique_ptr<CNewsArray> all(stockMgr.CopyNewsArray());
  std::vector<std::string> codes;
  if (all == nullptr || !all->GetSymbolAndRelated(symbol, codes) || !all->Fill(nullptr, {}, {}, "", "", -1))
    return headlines;
  for (int i = 0; i < all->GetCount(); ++i) {
    const CNewsItem* item = all->GetItemPtr(i);
    const std::string date = RecordFieldText(item->Record.date, sizeof item->Record.date);
    if (date >= from && date <= to && NamesAnyOf(item->Symbols, codes)) headlines.push_back(item->Headline());
  }
  return headlines;
}

// The headline of the strip's item at index, of either kind; empty outside the items.
inline std::string StripHeadlineAt(const CTANewsGrid& grid, int index) {
  HQStockNewsHeadline stock{};
  HQNewsHeadline general{};
  const int kind = grid.GetRecord(index, &stock, &general);
  if (kind == CTANewsGrid::kRecordNone) return std::string();
  return kind == CTANewsGrid::kRecordGeneral ? RecordFieldText(general.headline, sizeof general.headline)
                                             : RecordFieldText(stock.headline, sizeof stock.headline);
}
