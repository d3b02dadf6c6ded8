#pragma once
// The pane's symbol list as the quote cells read it: the symbol id of a list entry.

#include <string>

#include "controls/QuoteCell.h"
#include "data/StockList.h"

class CQuoteListSource : public IQuoteSymbolList {
 public:
  explicit CQuoteListSource(const CStockList* list) : m_list(list) {}
  BOOL GetSymbolIDBuf(int row, std::string& id) const override {
    return m_list != nullptr && m_list->GetSymbolID(row, id, FALSE);
  }

 private:
  const CStockList* m_list;
};
