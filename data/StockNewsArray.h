#pragma once
// CStockNewsArray: the headlines of one symbol over some days, as the market-data service answers a query for
// them; the single-symbol news windows show its items. It holds the query open until it is closed.

#include <string>
#include <vector>

#include "ext/marketdata/HQNews.h"
#include "platform/core/WinTypes.h"

class CStockNewsArray {
 public:
  explicit CStockNewsArray(std::string edition = std::string()) : m_edition(std::move(edition)) {}
  ~CStockNewsArray() { Close(); }
  CStockNewsArray(const CStockNewsArray&) = delete;
  CStockNewsArray& operator=(const CStockNewsArray&) = delete;

  // A new query for the symbol's headlines of days days up to date; FALSE (closed) for an empty symbol or date,
  // days not positive, or no answer.
  BOOL Open(const std::string& symbol, const std::string& date, int days);
  // Reads the open query's headlines again; FALSE (and no items) without a query or when the read fails.
  BOOL Load();
  // Drops the items and the query; the symbol and date stay.
  void Close();
  // Has the service drop what it keeps for the query, then closes.
  void Clear();

  int GetCount() const { return static_cast<int>(m_items.size()); }
  BOOL GetItem(int i, HQStockNewsHeadline* record) const;
  // The first item equal to the record in symbol, provider, date, time, serial and headline; -1 when none.
  int FindItem(const HQStockNewsHeadline* record) const;
  BOOL IsSame(const CStockNewsArray& other) const;
  BOOL IsOpen() const { return m_query != nullptr; }
  const std::string& GetSymbol() const { return m_symbol; }
  const std::string& GetDate() const { return m_date; }
  int GetDays() const { return m_days; }

 private:
  HQStockNews m_query = nullptr;
  std::string m_symbol;
  std::string m_date;
  int m_days = 0;
  std::vector<HQStockNewsHeadline> m_items;
  std::string m_edition;
};
