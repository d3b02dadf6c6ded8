#include "data/StockNewsArray.h"

#include <cstring>
#include <new>

namespace {

bool SameHeadline(const HQStockNewsHeadline& a, const HQStockNewsHeadline& b) {
  return std::strncmp(a.symbol, b.symbol, sizeof a.symbol) == 0 &&
         std::strncmp(a.provider, b.provider, sizeof a.provider) == 0 &&
         std::strncmp(a.date, b.date, sizeof a.date) == 0 && std::strncmp(a.time, b.time, sizeof a.time) == 0 &&
         a.newsId == b.newsId && std::strncmp(a.headline, b.headline, sizeof a.headline) == 0;
}

}  // namespace

BOOL CStockNewsArray::Open(const std::string& symbol, const std::string& date, int days) {
  if (!symbol.empty() && !date.empty() && days > 0) {
    Close();
    m_symbol = symbol;
    m_date = date;
    m_days = days;
    m_query = HQGetStockNewsSymbol(symbol, date, days);
    if (m_query != nullptr && Load()) return TRUE;
  }
  Close();
  return FALSE;
}

BOOL CStockNewsArray::Load() {
  m_items.clear();
  if (m_query == nullptr) return FALSE;
  try {
    std::vector<HQStockNewsHeadline> got;
    if (!HQGetStockNewsHeadline(m_query, &got, m_edition)) return FALSE;
    m_items = std::move(got);
  } catch (const std::bad_alloc&) {
    m_items.clear();
    return FALSE;
  }
  return TRUE;
}

void CStockNewsArray::Close() {
  m_items.clear();
  if (m_query != nullptr) HQReleaseStockNewsSymbol(m_query);
  m_query = nullptr;
  m_days = 0;
}

void CStockNewsArray::Clear() {
  if (m_query != nullptr) HQClearStockNewsHeadline(m_query, 0);
  Close();
}

BOOL CStockNewsArray::GetItem(int i, HQStockNewsHeadline* record) const {
  if (record == nullptr || i < 0 || i >= GetCount()) return FALSE;
  *record = m_items[static_cast<size_t>(i)];
  return TRUE;
}

int CStockNewsArray::FindItem(const HQStockNewsHeadline* record) const {
  if (record == nullptr) return -1;
  for (int i = 0; i < GetCount(); ++i)
    if (SameHeadline(m_items[static_cast<size_t>(i)], *record)) return i;
  return -1;
}

BOOL CStockNewsArray::IsSame(const CStockNewsArray& other) const {
  if (GetCount() != other.GetCount()) return FALSE;
  for (int i = 0; i < GetCount(); ++i)
    if (!SameHeadline(m_items[static_cast<size_t>(i)], other.m_items[static_cast<size_t>(i)])) return FALSE;
  return TRUE;
}
