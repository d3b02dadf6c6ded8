#include "tick/BenchList.h"

#include <algorithm>

#include "tick/TickConstants.h"

CBenchList::CBenchList(int type) : m_type(type), m_extra(kBenchExtraSlots) {}

int CBenchList::GetDefaultIndex() { return kBenchListRelated; }

int CBenchList::CountShown(const std::vector<Entry>& entries) {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.shown; }));
}

int CBenchList::GetShownCount() const { return CountShown(m_items); }
int CBenchList::GetExtraShownCount() const { return CountShown(m_extra); }

BOOL CBenchList::IsExtraShown(int i) const {
  return i >= 0 && i < GetExtraCount() && m_extra[static_cast<size_t>(i)].shown ? TRUE : FALSE;
}

std::string CBenchList::GetExtraSymbol(int i) const {
  return i >= 0 && i < GetExtraCount() ? m_extra[static_cast<size_t>(i)].symbol : std::string();
}

BOOL CBenchList::EnsureExtraSlot(int i) {
  if (i < 0 || i >= kBenchExtraSlots) return FALSE;
  if (GetExtraCount() <= i) m_extra.resize(static_cast<size_t>(i) + 1);
  return TRUE;
}

void CBenchList::SetExtraSymbol(int i, const std::string& symbol) {
  if (EnsureExtraSlot(i)) m_extra[static_cast<size_t>(i)].symbol = symbol;
}

void CBenchList::SetExtraShown(int i, BOOL shown) {
  if (EnsureExtraSlot(i)) m_extra[static_cast<size_t>(i)].shown = shown != FALSE;
}

BOOL CBenchList::CopyShownFlagsTo(CBenchList* other) const {
  if (other == nullptr || other->m_type != m_type) return FALSE;
  for (Entry& target : other->m_items) {
    auto found = std::find_if(m_items.begin(), m_items.end(), [&](const Entry& e) { return e.symbol == target.symbol; });
    if (found != m_items.end()) target.shown = found->shown;
  }
  return TRUE;
}

BOOL CBenchList::CopyExtraTo(CBenchList* other) const {
  if (other == nullptr || other->m_type != m_type) return FALSE;
  other->m_extra = m_extra;
  return TRUE;
}
