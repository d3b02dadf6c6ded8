/*
 * Turns a block of group records into an ordered list of groups with their sub-groups, and gives
 * each sub-group a menu id by its place in that list. Reset comes first, because the exchange it
 * stores decides which groups are accepted and how they are ordered. AddRecords then fills the
 * list and ends with Finish. BuildMenu and FindMenuCommand store no ids but count through the
 * entries in the same way, so an id leads back to its sub-group only while the list stays
 * unchanged.
 */
#include "tick/TickPaneTitle.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ext/marketdata/HQSymbolGroups.h"
#include "platform/core/TextCompare.h"
#include "tick/TickConstants.h"

namespace {

// Empty parts are dropped: "a,,b" gives "a" and "b", and an empty text gives no parts.
std::vector<std::string> SplitTitleText(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find(separator, start);
    const size_t stop = end == std::string::npos ? text.size() : end;
    if (stop > start) parts.push_back(text.substr(start, stop - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// A field of a group record: at most the field's bytes, up to the first zero.
std::string ReadGroupField(const char* record, int offset, int end) {
  return RecordFieldText(record + offset, static_cast<size_t>(end - offset));
}

// The ordered children of a parent in the sub-group order list (empty when it names none).
std::vector<std::string> OrderedChildren(const std::string& parent) {
  // The text is a row of "parent:child,child" items with ';' between them. From "P:A,B;Q:C" the
  // parent "p" gets A and B, as the parent is compared without regard to case.
  for (const std::string& item : SplitTitleText(kTickSubGroupOrder, ';')) {
    const size_t colon = item.find(':');
    if (colon != std::string::npos && EqualsNoCase(item.substr(0, colon), parent))
      return SplitTitleText(item.substr(colon + 1), ',');
  }
  return {};
}

}  // namespace

// Without a ':' find gives npos, which substr takes as "up to the end", so no separate test is
// needed.
std::string TickGroupCode(const std::string& code) { return code.substr(0, code.find(':')); }

// An empty list has two effects: AddGroupRecord then filters nothing by code, and OrderGroups
// leaves the groups in record order.
const char* CTickGroupList::GetOrderList(int exchange) {
  switch (exchange) {
    case 1:
    case 2:
      return kTickGroupOrderTw;
    case 7:
      return kTickGroupOrderHk;
    case 8:
    case 9:
      return kTickGroupOrderCn;
    case 10:
      return kTickGroupOrder10;
    case 11:
      return kTickGroupOrder11;
    case 12:
      return kTickGroupOrder12;
    default:
      return "";
  }
}

void CTickGroupList::Reset(int exchange) {
  m_exchange = exchange;
  m_entries.clear();
  m_mapped.clear();
}

void CTickGroupList::AddRecords(const char* block, int count) {
  // Holds the code of the last group record, not of the last record: in the run G, s1, s2 both
  // sub-groups go under G.
  std::string previous;
  for (int i = 0; block != nullptr && i < count; ++i) {
    const char* record = block + static_cast<size_t>(i) * HQ_GROUP_RECORD_SIZE;
    const std::string code = ReadGroupField(record, HQ_GROUP_CODE_OFFSET, HQ_GROUP_NAME_OFFSET);
    const std::string name = ReadGroupField(record, HQ_GROUP_NAME_OFFSET, HQ_GROUP_FLAG_OFFSET);
    std::int32_t flag = 0;
    // Copied byte by byte, because a record inside a char block need not be aligned for a 32-bit
    // read.
    std::memcpy(&flag, record + HQ_GROUP_FLAG_OFFSET, sizeof flag);
    if (flag != 0)
      AddGroupRecord(code, name);
    else if (i > 0)
      AddSubGroupRecord(previous, code, name);
    // A sub-group record goes under the record right before it, which is its group for a well-formed block.
    if (flag != 0) previous = code;
  }
  Finish();
}

void CTickGroupList::AddGroupRecord(const std::string& code, const std::string& name) {
  const std::string order = GetOrderList(m_exchange);
  if (!order.empty()) {
    const auto items = SplitTitleText(order, ',');
    // The whole item is compared, so an item "P:C" does not let group P in; P needs an item of its
    // own.
    if (std::find(items.begin(), items.end(), code) == items.end()) return;
  }
  // A repeated group adds no second entry, yet the sub-groups that follow it still find the first
  // one by its code.
  if (std::find(m_mapped.begin(), m_mapped.end(), code) != m_mapped.end()) return;
  TickGroupEntry entry;
  entry.code = code;
  entry.name = name;
  m_entries.push_back(std::move(entry));
  m_mapped.push_back(code);
}

void CTickGroupList::AddSubGroupRecord(const std::string& parent, const std::string& code, const std::string& name) {
  auto entry = std::find_if(m_entries.begin(), m_entries.end(), [&](const TickGroupEntry& e) { return e.code == parent; });
  // Sub-groups of a group that was filtered out end here, as their parent has no entry.
  if (entry == m_entries.end()) return;
  auto& subs = entry->subs;
  const std::vector<std::string> children =
      (m_exchange == 1 || m_exchange == 2) ? OrderedChildren(parent) : std::vector<std::string>();
  const auto named = std::find(children.begin(), children.end(), code);
  if (named == children.end()) {
    subs.push_back({code, name});
    return;
  }
  // Right after the last present sub-group that the parent's child list names earlier; first when none is.
  size_t at = 0;
  // With children A, B, C and A, X already present, B finds A at index 0, so at becomes 1 and the
  // result is A, B, X.
  for (size_t i = 0; i < subs.size(); ++i)
    if (std::find(children.begin(), named, subs[i].code) != named) at = i + 1;
  subs.insert(subs.begin() + static_cast<std::ptrdiff_t>(at), {code, name});
}

// Numbering has to come last: splitting and sorting both move sub-groups, and the ids follow their
// final places.
void CTickGroupList::Finish() {
  OrderGroups();
  SortSubGroups();
  NumberMenu();
}

void CTickGroupList::OrderGroups() {
  const std::vector<std::string> items = SplitTitleText(GetOrderList(m_exchange), ',');
  if (items.empty()) return;
  // Reorder: the entries the list names come first in its order, the others keep theirs.
  std::vector<TickGroupEntry> ordered;
  // An entry may be moved out only once. The items "P" and "P:C" both reduce to P here, and the
  // flag makes the second one pass over it.
  std::vector<bool> placed(m_entries.size(), false);
  for (const std::string& item : items) {
    const std::string code = TickGroupCode(item);
    for (size_t i = 0; i < m_entries.size(); ++i) {
      if (!placed[i] && m_entries[i].code == code) {
        placed[i] = true;
        ordered.push_back(std::move(m_entries[i]));
      }
    }
  }
  for (size_t i = 0; i < m_entries.size(); ++i)
    if (!placed[i]) ordered.push_back(std::move(m_entries[i]));
  m_entries = std::move(ordered);

  // Split: a "parent:child" item takes that sub-group out of its parent into an entry of its own.
  const size_t original = m_entries.size();
  // The codes before any split. An owner must be among them, so an entry split off below is never
  // split again.
  std::vector<std::string> originalCodes;
  for (size_t i = 0; i < original; ++i) originalCodes.push_back(m_entries[i].code);
  for (size_t k = 0; k < items.size(); ++k) {
    const size_t colon = items[k].find(':');
    if (colon == std::string::npos) continue;
    const std::string parent = items[k].substr(0, colon);
    const std::string child = items[k].substr(colon + 1);
    auto owner = std::find_if(m_entries.begin(), m_entries.end(), [&](const TickGroupEntry& e) {
      return EqualsNoCase(e.code, parent) &&
             std::any_of(originalCodes.begin(), originalCodes.end(), [&](const std::string& c) { return c == e.code; });
    });
    if (owner == m_entries.end()) continue;
    auto sub = std::find_if(owner->subs.begin(), owner->subs.end(),
                            [&](const TickSubGroup& s) { return EqualsNoCase(s.code, child); });
    if (sub == owner->subs.end()) continue;
    TickGroupEntry split;
    // The entry keeps the full "parent:child" text as its code, which lets later items find it by
    // that text; TickGroupCode cuts it back to the parent for the outside.
    split.code = items[k];
    split.name = owner->name;
    split.subs.push_back(*sub);
    owner->subs.erase(sub);
    // After the entry of the nearest preceding list item that has one; first when none has.
    size_t at = 0;
    // Walks back from item k-1 to 0. For the items A, P:C, P and the entries A, P, the split entry
    // finds A at 0 and goes in at 1: A, P:C, P. For k = 0 the loop does not run and at stays 0.
    for (size_t p = k; p-- > 0;) {
      auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                [&](const TickGroupEntry& e) { return EqualsNoCase(e.code, items[p]); });
      if (found != m_entries.end()) {
        at = static_cast<size_t>(found - m_entries.begin()) + 1;
        break;
      }
    }
    // The insert can move all entries in memory, so the owner is looked up anew for each item and
    // no iterator is kept across it.
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(split));
  }
}

void CTickGroupList::SortSubGroups() {
  const std::string order = kTickSubGroupOrder;
  auto upper = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  for (TickGroupEntry& entry : m_entries) {
    std::stable_sort(entry.subs.begin(), entry.subs.end(), [&](const TickSubGroup& a, const TickSubGroup& b) {
      const size_t pa = a.code.empty() ? std::string::npos : order.find(a.code);
      const size_t pb = b.code.empty() ? std::string::npos : order.find(b.code);
      // npos is the largest size_t, so a code found in the order text comes before one that is
      // not. When neither is found the codes decide, without regard to case, and equal ones keep
      // their order.
      if (pa != std::string::npos || pb != std::string::npos) return pa < pb;
      return upper(a.code) < upper(b.code);
    });
  }
}

void CTickGroupList::NumberMenu() {
  int id = 0;
  for (TickGroupEntry& entry : m_entries) {
    id += static_cast<int>(entry.subs.size());
    // Entries with 2, 0 and 3 sub-groups get 2, 2 and 5; an entry without sub-groups repeats the
    // number before it.
    entry.menuLast = id;
  }
}

std::vector<CTickGroupList::MenuItem> CTickGroupList::BuildMenu() const {
  std::vector<MenuItem> items;
  UINT id = kTickGroupMenuFirst;
  for (const TickGroupEntry& entry : m_entries) {
    for (const TickSubGroup& sub : entry.subs) {
      // The menu owns commands 1 to 100 only: a later sub-group gets no item.
      if (id > kTickGroupMenuLast) return items;
      if (!sub.name.empty()) {
        std::string text;
        for (char c : sub.name) {
          text += c;
          // A menu takes a single '&' as the mark of a shortcut letter; doubled, it shows as the
          // character itself.
          if (c == '&') text += '&';
        }
        items.push_back({id, text});
      }
      // Counts unnamed sub-groups too, as FindMenuCommand does. With the names A, none, C the
      // items get ids 1 and 3.
      ++id;
    }
  }
  return items;
}

BOOL CTickGroupList::FindMenuCommand(UINT id, std::string& group, std::string& sub) const {
  // Also turns away the 0 that a menu closed without a choice returns.
  if (id < kTickGroupMenuFirst || id > kTickGroupMenuLast) return FALSE;
  UINT next = kTickGroupMenuFirst;
  for (const TickGroupEntry& entry : m_entries) {
    for (const TickSubGroup& s : entry.subs) {
      if (next++ == id) {
        group = TickGroupCode(entry.code);
        sub = s.code;
        return TRUE;
      }
    }
  }
  return FALSE;
}
