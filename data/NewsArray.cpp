/*
 * Builds a window's list of headlines by copying matching items out of the news store, and answers
 * lookups by position or by record. Fill rebuilds the whole list and Insert puts one headline in
 * its place; both apply the same filter, complete the code texts on the store's item and then copy
 * it. SetCage has to come first, as neither finds anything without a store. The list owns its
 * copies, so emptying it leaves the store's items alone.
 */
#include "data/NewsArray.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "data/NewsCage.h"
#include "data/NewsCriteria.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQNews.h"
#include "ext/symbols/StockAttr.h"

namespace {

constexpr int kRelatedNewsKind = 5;

void AppendCode(std::string& text, const std::string& code) {
  if (text.find(code) != std::string::npos) return;
  if (!text.empty() && text.back() != ',') text += ',';
  text += code;
  text += ',';
}

void DropTrailingComma(std::string& text) {
  if (!text.empty() && text.back() == ',') text.pop_back();
}

}  // namespace

BOOL CNewsArray::SetCage(CNewsCage* cage, CStockMgr* stockMgr) {
  m_items.clear();
  // Both pointers are borrowed: the array never deletes them, so they must outlive its use of
  // them.
  m_cage = cage;
  m_stockMgr = stockMgr;
  return TRUE;
}

// With the symbol filter on, an item's texts still list all of its codes: a reader of a filtered list sees every
// symbol and category the headline concerns. A code holding a "," cannot stand in a comma-joined text without
// becoming two codes: it is left out of the texts.
void CNewsArray::BuildCodeTexts(const std::vector<std::string>&, const CNewsCriteria*, CNewsItem& item) {
  if (!item.HasCodes()) return;
  for (const std::string& code : item.Codes()) {
    if (code.find(',') != std::string::npos) continue;
    // A dot decides where a code goes: "AB.C" joins the symbols and "AB" the categories.
    AppendCode(code.find('.') != std::string::npos ? item.Symbols : item.Categories, code);
  }
  // AppendCode ends each code it adds with a comma, so "A.X,B.X," becomes "A.X,B.X" here.
  DropTrailingComma(item.Symbols);
  DropTrailingComma(item.Categories);
}

BOOL CNewsArray::Fill(const CNewsCriteria* criteria, const std::vector<std::string>& watchSymbols,
                      const std::vector<std::string>& categoryCodes, const std::string& from, const std::string& to,
                      int maximum) {
  m_items.clear();
  if (m_cage == nullptr) return FALSE;
  // Only -1 means no limit. Any other negative maximum becomes 0, which gives an empty list and
  // still TRUE.
  const size_t limit = maximum == -1 ? static_cast<size_t>(m_cage->GetItemCount()) : static_cast<size_t>(std::max(maximum, 0));
  try {
    m_items.reserve(std::min(limit, static_cast<size_t>(m_cage->GetItemCount())));
    // The store's own order is kept and nothing is sorted here, so Insert's search for a place
    // relies on the store running newest first.
    for (const auto& entry : m_cage->GetItems()) {
      if (m_items.size() >= limit) break;
      CNewsItem& item = *entry.second;
      if (criteria != nullptr && (!item.Match(criteria, watchSymbols, categoryCodes) ||
                                  !item.IsInDateRange(criteria, from, to)))
        continue;
      // The texts are stored on the store's item, so later fills and other windows' lists find
      // them ready and skip this step.
      if (item.Symbols.empty() && item.Categories.empty()) BuildCodeTexts(watchSymbols, criteria, item);
      auto copy = std::make_unique<CNewsItem>(item);
      // The shade follows the previous copy in this list, not the store, because filtered-out
      // items would otherwise break the alternation.
      if (!m_items.empty()) copy->Stripe = m_items.back()->Stripe ? 0 : 1;
      m_items.push_back(std::move(copy));
    }
  } catch (const std::bad_alloc&) {
    // Running out of memory leaves an empty list, not a partly filled one.
    m_items.clear();
    return FALSE;
  }
  return TRUE;
}

int CNewsArray::Insert(const HQNewsKey& key, const CNewsCriteria* criteria, const std::vector<std::string>& watchSymbols,
                       const std::vector<std::string>& categoryCodes, const std::string& from, const std::string& to,
                       int maximum) {
  if (m_cage == nullptr) return 0;
  auto found = m_cage->FindNewsItem(NewsField(key.provider, sizeof key.provider), NewsField(key.date, sizeof key.date),
                                    key.first);
  if (found == m_cage->GetItems().end()) return 0;
  CNewsItem& item = *found->second;
  if (criteria != nullptr &&
      (!item.Match(criteria, watchSymbols, categoryCodes) || !item.IsInDateRange(criteria, from, to)))
    return 0;
  size_t at = 0;
  try {
    if (item.Symbols.empty() && item.Categories.empty()) BuildCodeTexts(watchSymbols, criteria, item);
    auto copy = std::make_unique<CNewsItem>(item);
    for (; at < m_items.size(); ++at) {
      const CNewsItem& listed = *m_items[at];
      // The order is time, then key, then news id, each descending, and the search stops at the
      // first item that does not rank above the new one. With times 10:30, 10:15 and 10:00 listed,
      // a headline of 10:20 passes the first and lands at index 1.
      if (listed.Time > copy->Time) continue;
      if (listed.Time == copy->Time && listed.Key > copy->Key) continue;
      if (listed.Time == copy->Time && listed.Key == copy->Key) {
        if (listed.NewsID() > copy->NewsID()) continue;
        if (listed.NewsID() == copy->NewsID()) return 0;  // already listed
      }
      break;
    }
    // The copy takes the opposite shade of the item it pushes down, or of the last item when it
    // goes to the end. The items already listed keep theirs.
    if (at < m_items.size()) copy->Stripe = m_items[at]->Stripe ? 0 : 1;
    else if (!m_items.empty()) copy->Stripe = m_items.back()->Stripe ? 0 : 1;
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  while (maximum != -1 && static_cast<int>(m_items.size()) > maximum) m_items.pop_back();
  // A headline older than every item a full list keeps falls straight off again: the list shows nothing new,
  // and answering 1 would make its window repaint for nothing.
  return at < m_items.size() ? 1 : 0;
}

BOOL CNewsArray::CollectSelectedCategories(const CNewsCriteria* criteria, std::vector<std::string>& list) {
  return CNewsCriteria::CollectSelectedCategories(criteria, list);
}

BOOL CNewsArray::GetSymbolAndRelated(const std::string& symbol, std::vector<std::string>& list) {
  // The list is emptied first, so callers that gather several symbols need a separate list for
  // each call. Without a stock manager the result is the symbol alone.
  list.clear();
  if (m_stockMgr != nullptr) m_stockMgr->GetRelatedIDs(symbol, kRelatedNewsKind, list);
  list.push_back(symbol);
  return TRUE;
}

BOOL CNewsArray::BuildSymbolFilter(const CStockList* list, const CStockAttr* single, std::vector<std::string>& out) {
  // When both are given the list wins and the single symbol is ignored.
  if (list != nullptr) {
    for (int i = 0; i < list->GetCount(); ++i) {
      std::string code;
      // Entries without an id, or with one longer than 19 characters, are skipped without failing
      // the whole filter.
      if (!list->GetSymbolID(i, code, FALSE) || code.empty() || code.size() > 19) continue;
      std::vector<std::string> related;
      GetSymbolAndRelated(code, related);
      out.insert(out.end(), related.begin(), related.end());
    }
  } else if (single != nullptr) {
    std::vector<std::string> related;
    if (!GetSymbolAndRelated(single->GetID(), related)) return FALSE;
    out.insert(out.end(), related.begin(), related.end());
  }
  // Codes are added to what out already held and everything is sorted together; duplicates stay,
  // for instance when two listed symbols share a related code.
  std::sort(out.begin(), out.end());
  return TRUE;
}

const CNewsItem* CNewsArray::GetItemPtr(int i) const {
  // The pointer stays good while its item is listed, even if others are inserted before it, since
  // the vector moves only the owning pointers.
  return i >= 0 && i < GetCount() ? m_items[static_cast<size_t>(i)].get() : nullptr;
}

BOOL CNewsArray::GetItem(int i, HQNewsHeadline* record) const {
  const CNewsItem* item = GetItemPtr(i);
  if (item == nullptr || record == nullptr) return FALSE;
  *record = item->Record;
  return TRUE;
}

int CNewsArray::FindItem(const HQNewsHeadline* record) const {
  if (record == nullptr) return -1;
  for (int i = 0; i < GetCount(); ++i) {
    const HQNewsHeadline& r = m_items[static_cast<size_t>(i)]->Record;
    // Each comparison is bounded by the field's size, so a field filled to its last byte is not
    // read past its end.
    if (std::strncmp(r.provider, record->provider, sizeof r.provider) == 0 &&
        std::strncmp(r.date, record->date, sizeof r.date) == 0 && std::strncmp(r.time, record->time, sizeof r.time) == 0 &&
        std::strncmp(r.headline, record->headline, sizeof r.headline) == 0)
      return i;
  }
  return -1;
}

BOOL CNewsArray::IsItem(int i, const HQNewsKey& key) const {
  const CNewsItem* item = GetItemPtr(i);
  // Identity here is provider, date and news id, whereas FindItem goes by the visible time and
  // headline. An index outside the list answers FALSE.
  return item != nullptr && item->ProviderCode() == NewsField(key.provider, sizeof key.provider) &&
                 item->Date() == NewsField(key.date, sizeof key.date) && item->NewsID() == key.first
             ? TRUE
             : FALSE;
}

BOOL CNewsArray::GetDetail(int i, char** text, int* length) const {
  const CNewsItem* item = GetItemPtr(i);
  if (m_cage == nullptr || item == nullptr) return FALSE;
  return m_cage->GetNewsDetail(item->Record, text, length);
}

void CNewsArray::RefreshNews(const std::vector<std::string>* providers) {
  // An empty provider list, unlike null, requests nothing, yet the array is still emptied below.
  if (providers == nullptr) HQUpdateNews(std::string());
  else
    for (const std::string& code : *providers) HQUpdateNews(code);
  // The old headlines go at once, so the list stays empty until Fill or Insert adds to it again.
  m_items.clear();
}
