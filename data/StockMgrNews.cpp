// The stock manager's news services: the one news store it owns, the arrays and queries it hands the news
// windows, and the store's first look at every news notification.
#include <new>

#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/StockMgr.h"
#include "data/StockNewsArray.h"

// The first call makes the store and later calls keep it, reading only its categories and
// providers again. Until then the functions that lean on the store return null, FALSE or an empty
// text, or do nothing.
void CStockMgr::StartNews() {
  if (!m_newsCage) m_newsCage = std::make_unique<CNewsCage>(m_host.editionCode ? m_host.editionCode() : std::string());
  m_newsCage->ReloadCategories();
  m_newsCage->ReloadProviders(nullptr);
}

// Only the providers go. The store object stays, and a later StartNews uses it again.
void CStockMgr::StopNews() {
  if (m_newsCage) m_newsCage->RemoveProviders(nullptr);
}

// The array is not kept here, so the caller has to dispose of it. Null means that StartNews has
// not run yet or that memory ran out.
CNewsArray* CStockMgr::CopyNewsArray() {
  if (!m_newsCage) return nullptr;
  auto* array = new (std::nothrow) CNewsArray();
  if (array != nullptr) array->SetCage(m_newsCage.get(), this);
  return array;
}

BOOL CStockMgr::GetStockNews(const std::string& symbol, const std::string& date, int days, CStockNewsArray** out) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  // This query needs no store, so it also works before StartNews. The caller receives the array
  // only once Open has succeeded; on failure it is destroyed here and *out stays null.
  auto array = std::make_unique<CStockNewsArray>(m_host.editionCode ? m_host.editionCode() : std::string());
  if (!array->Open(symbol, date, days)) return FALSE;
  *out = array.release();
  return TRUE;
}

std::string CStockMgr::GetEarliestNewsDate() const {
  std::string date;
  // A failed call may have left text in date, so it is emptied.
  if (!m_newsCage || !m_newsCage->GetEarliestNewsDate(date)) date.clear();
  return date;
}

void CStockMgr::RemoveProviderNews(const std::string& code) {
  if (m_newsCage) m_newsCage->RemoveProviderItems(code);
}

void CStockMgr::ClearNewsList() {
  if (m_newsCage) m_newsCage->ClearItems();
}

BOOL CStockMgr::ApplyNewsNotify(WPARAM type, const void* payload) {
  return m_newsCage ? m_newsCage->OnNotify(static_cast<int>(type), payload) : FALSE;
}
