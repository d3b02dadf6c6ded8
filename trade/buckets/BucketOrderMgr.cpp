/*
 * Holds all order buckets in one vector, which owns the tabs and gives their order, with a map
 * from key to tab beside it for lookup. A group is the set of tabs sharing an instance name and a
 * market type; it has no container of its own and is found by scanning the vector. Changes to tabs
 * and orders are announced through Broadcast, additions and updates after they are made, removals
 * before, so that receivers can still read what is going. Load, SetActiveTab and SetKeepOrder
 * announce nothing. Changes stay in memory until Save is called.
 */
#include "trade/buckets/BucketOrderMgr.h"

#include <algorithm>

#include <pugixml.hpp>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/XMLHelper.h"
#include "ext/trade/Order.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Guid.h"
#include "platform/ui/Wnd.h"
#include "trade/buckets/BucketConstants.h"
#include "trade/buckets/BucketSyncEvent.h"
#include "trade/buckets/BucketTabItem.h"

namespace {

bool InGroup(const CBucketTabItem& tab, const std::string& inst, int type) {
  return tab.Type == type && tab.Inst == inst;
}

}  // namespace

CodePage CBucketOrderMgr::FileCodePage() { return kvRCFileGetLang() == "CN" ? CodePage::Gbk : CodePage::Big5; }

CBucketOrderMgr::CBucketOrderMgr() = default;

CBucketOrderMgr::~CBucketOrderMgr() = default;

void CBucketOrderMgr::FormatGuidText(const GUID& guid, std::string* text) {
  if (text != nullptr) *text = ::FormatGuidText(guid);
}

std::vector<CBucketTabItem*> CBucketOrderMgr::GetTabs() const {
  std::vector<CBucketTabItem*> out;
  for (const auto& tab : m_tabs) out.push_back(tab.get());
  return out;
}

// The map holds plain pointers to tabs the vector owns, so both are always emptied together.
// Pointers handed out by FindTab or GetTabs end here too.
void CBucketOrderMgr::DeleteAllTabs() {
  m_tabIndex.clear();
  m_tabs.clear();
}

BOOL CBucketOrderMgr::Load(const std::string& userDataFolder) {
  DeleteAllTabs();
  // Set before the file is parsed, so that after a failed Load, such as a first run without a
  // file, Save with an empty path still has a target.
  m_filePath = ResolveWinPath(userDataFolder, kOrderBucketFile);
  pugi::xml_document doc;
  if (!CXMLHelper::ParseXMLFile(m_filePath, doc)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CBucketOrderMgr::Load() no readable bucket file %s", m_filePath.c_str());
    return FALSE;
  }
  for (pugi::xml_node node : doc.child("BucketTabs").children()) {
    // Comments and stray text between the tabs are not elements and are passed over.
    if (node.type() != pugi::node_element) continue;
    auto tab = std::make_unique<CBucketTabItem>();
    if (!tab->ReadXML(node)) continue;
    m_tabIndex[tab->Key] = tab.get();
    m_tabs.push_back(std::move(tab));
  }
  return TRUE;
}

BOOL CBucketOrderMgr::Save(const std::string& path) {
  const std::string target = path.empty() ? m_filePath : path;
  if (target.empty()) return FALSE;
  // The encoding named in the XML declaration and the code page of the bytes must agree, so both
  // follow this one flag.
  const bool simplified = CBucketOrderMgr::FileCodePage() == CodePage::Gbk;
  std::string text = simplified ? "<?xml version='1.0' encoding='gb2312' ?>\n" : "<?xml version='1.0' encoding='big5' ?>\n";
  text += "<BucketTabs>\n";
  for (const auto& tab : m_tabs) tab->WriteXML(&text);
  text += "</BucketTabs>";
  // The text is put together in UTF-8 and converted once at the end. A character the code page
  // lacks becomes an XML character reference, which a parser turns back into the character.
  const std::string bytes =
      FromUtf8(text, simplified ? CodePage::Gbk : CodePage::Big5, Unmappable::XmlReference);
  // Written whole or not at all: a failed write keeps every bucket the old file held.
  if (!WriteFileAtomic(target, bytes)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBucketOrderMgr::Save() the file %s is not written", target.c_str());
    return FALSE;
  }
  return TRUE;
}

// The result is an index into the whole vector, not a position within the group; -1 when the group
// has no tab.
int CBucketOrderMgr::FirstTabOfGroup(const std::string& inst, int type) const {
  for (size_t i = 0; i < m_tabs.size(); ++i) {
    if (InGroup(*m_tabs[i], inst, type)) return static_cast<int>(i);
  }
  return -1;
}

// The offset counts in the whole vector from the group's first tab: with that tab at index 3,
// offset 2 and 8 tabs in all, the new one goes in at index 5. An empty group, a negative offset or
// a place past the last tab appends instead.
CBucketTabItem* CBucketOrderMgr::AddTab(HWND sender, const std::string& inst, int type, int offset,
                                        const std::string& name) {
  std::vector<CBucketTabItem*> group;
  GetGroupTabs(inst, type, &group);
  // The limit is per group, so other instances and markets do not count towards it.
  if (static_cast<int>(group.size()) >= kMaxBucketTabs) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CBucketOrderMgr::AddTab() exceeded max count ");
    return nullptr;
  }
  std::string key;
  FormatGuidText(CoCreateGuid(), &key);
  auto owned = std::make_unique<CBucketTabItem>(inst, type, name, key);
  // Taken before the move below empties owned; the tab itself stays at the same address wherever
  // the vector puts it.
  CBucketTabItem* tab = owned.get();
  const int first = FirstTabOfGroup(inst, type);
  if (first >= 0 && offset >= 0 && first + offset < static_cast<int>(m_tabs.size())) {
    m_tabs.insert(m_tabs.begin() + first + offset, std::move(owned));
  } else {
    m_tabs.push_back(std::move(owned));
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CBucketOrderMgr::AddTab add new tab");
  // Entered before the broadcast, so a receiver can already find the tab by its key.
  m_tabIndex[key] = tab;
  Broadcast(BUCKET_TAB_ADDED, sender, inst, type, offset, tab, nullptr);
  return tab;
}

// The key stays the same, so the map needs no change. The name is stored as given; IsTabNameUsed
// is the separate test for a duplicate.
BOOL CBucketOrderMgr::RenameTab(HWND sender, const std::string& key, const std::string& name) {
  CBucketTabItem* tab = FindTab(key);
  if (tab == nullptr) return FALSE;
  tab->Name = name;
  Broadcast(BUCKET_TAB_NAME_CHANGED, sender, tab->Inst, tab->Type, 0, tab, nullptr);
  return TRUE;
}

void CBucketOrderMgr::RemoveTab(HWND sender, const std::string& key) {
  auto it = std::find_if(m_tabs.begin(), m_tabs.end(), [&](const auto& tab) { return tab->Key == key; });
  if (it == m_tabs.end()) return;
  CBucketTabItem* tab = it->get();
  // Sent while the tab still exists, since receivers get a pointer to it.
  Broadcast(BUCKET_TAB_REMOVED, sender, tab->Inst, tab->Type, 0, tab, nullptr);
  // A receiver may have changed the tabs during the broadcast: the tab is looked up again.
  it = std::find_if(m_tabs.begin(), m_tabs.end(), [&](const auto& t) { return t.get() == tab; });
  if (it == m_tabs.end()) return;
  // The map entry goes first: key may refer to the tab's own Key, which ends with the tab on the
  // next line.
  m_tabIndex.erase(key);
  m_tabs.erase(it);
}

// Works by swaps. With A, B, C at indexes 2 to 4 and the list C, A, B, the first entry swaps C
// with A, giving C, B, A; the second swaps A with B, giving C, A, B; the third already stands in
// place. The event goes out once, after the whole list is placed.
BOOL CBucketOrderMgr::ReorderTabs(HWND sender, const std::string& inst, int type,
                                  const std::vector<CBucketTabItem*>* tabs) {
  if (tabs == nullptr) return FALSE;
  // For a group without tabs this is -1, and the test in the loop checks that before it uses
  // position as an index.
  const int first = FirstTabOfGroup(inst, type);
  int position = first;
  for (CBucketTabItem* entry : *tabs) {
    if (entry != nullptr) {
      // The array owns the tabs: an entry takes its place by a swap with where it stands, so a list that is
      // not a permutation of the group can neither lose a tab nor hold one twice.
      const bool fits = first >= 0 && position < static_cast<int>(m_tabs.size()) &&
                        InGroup(*m_tabs[position], inst, type) && InGroup(*entry, inst, type);
      auto source = std::find_if(m_tabs.begin(), m_tabs.end(), [&](const auto& t) { return t.get() == entry; });
      if (!fits || source == m_tabs.end()) return FALSE;
      // The swap exchanges owning pointers only; the tabs do not move in memory, so the pointers
      // in the map stay good.
      std::iter_swap(m_tabs.begin() + position, source);
    }
    ++position;
  }
  Broadcast(BUCKET_TABS_REORDERED, sender, inst, type, 0, nullptr, nullptr);
  return TRUE;
}

// The position counts within the group. Every other tab of the group is cleared, so at most one is
// active; a position outside the group clears them all and gives FALSE.
BOOL CBucketOrderMgr::SetActiveTab(const std::string& inst, int type, int position) {
  int at = 0;
  BOOL set = FALSE;
  for (const auto& tab : m_tabs) {
    if (!InGroup(*tab, inst, type)) continue;
    tab->ActiveTab = at == position ? 1 : 0;
    if (at == position) set = TRUE;
    ++at;
  }
  return set;
}

BOOL CBucketOrderMgr::SetKeepOrder(const std::string& key, int value) {
  CBucketTabItem* tab = FindTab(key);
  if (tab == nullptr) return FALSE;
  tab->KeepOrder = value;
  return TRUE;
}

CBucketTabItem* CBucketOrderMgr::FindTab(const std::string& key) const {
  auto it = m_tabIndex.find(key);
  return it != m_tabIndex.end() ? it->second : nullptr;
}

// Appends to the vector without clearing it, so a caller that reuses one must empty it first.
BOOL CBucketOrderMgr::GetGroupTabs(const std::string& inst, int type, std::vector<CBucketTabItem*>* tabs) const {
  if (tabs == nullptr) return FALSE;
  for (const auto& tab : m_tabs) {
    if (InGroup(*tab, inst, type)) tabs->push_back(tab.get());
  }
  return TRUE;
}

// Compares the exact text within one group. A tab's own present name counts as used.
BOOL CBucketOrderMgr::IsTabNameUsed(const std::string& inst, int type, const std::string& name) const {
  for (const auto& tab : m_tabs) {
    if (InGroup(*tab, inst, type) && tab->Name == name) return TRUE;
  }
  return FALSE;
}

BOOL CBucketOrderMgr::AddOrder(HWND sender, const std::string& key, const COrder* order, std::string* orderKey) {
  CBucketTabItem* tab = FindTab(key);
  if (order == nullptr || sender == nullptr || tab == nullptr) return FALSE;
  auto copy = std::make_unique<COrder>(*order);
  // Kept because the move into the tab empties copy; the event carries this stored order, not the
  // caller's.
  COrder* stored = copy.get();
  std::string made;
  tab->AddOrder(std::move(copy), &made);
  if (orderKey != nullptr) *orderKey = made;
  Broadcast(BUCKET_ORDER_ADDED, sender, tab->Inst, tab->Type, 0, tab, stored);
  return TRUE;
}

// The tab finds its copy by the order's orderKey and overwrites it. The event carries the caller's
// order, which by then equals the copy. An unknown tab or key sends nothing.
BOOL CBucketOrderMgr::UpdateOrder(HWND sender, const std::string& key, COrder* order) {
  CBucketTabItem* tab = FindTab(key);
  if (tab == nullptr || !tab->UpdateOrder(order)) return FALSE;
  Broadcast(BUCKET_ORDER_UPDATED, sender, tab->Inst, tab->Type, 0, tab, order);
  return TRUE;
}

void CBucketOrderMgr::RemoveOrder(HWND sender, const std::string& key, COrder* order) {
  CBucketTabItem* tab = FindTab(key);
  if (tab == nullptr) return;
  // The copy is still in the tab while receivers handle this; it is removed only afterwards.
  Broadcast(BUCKET_ORDER_REMOVED, sender, tab->Inst, tab->Type, 0, tab, order);
  // The broadcast may have removed the tab.
  if (FindTab(key) == tab) tab->RemoveOrder(order);
}

// A window added twice receives each event twice, and RemoveSyncWnd takes off one entry per call.
void CBucketOrderMgr::AddSyncWnd(HWND wnd) { m_syncWnds.push_back(wnd); }

void CBucketOrderMgr::RemoveSyncWnd(HWND wnd) {
  auto it = std::find(m_syncWnds.begin(), m_syncWnds.end(), wnd);
  if (it != m_syncWnds.end()) m_syncWnds.erase(it);
}

void CBucketOrderMgr::Broadcast(int kind, HWND sender, const std::string& inst, int type, int index,
                                CBucketTabItem* tab, COrder* order) {
  // Only a reorder concerns the group as a whole; every other kind needs its tab.
  if (tab == nullptr && kind != BUCKET_TABS_REORDERED) return;
  BucketSyncEvent event;
  event.Kind = kind;
  event.SenderWnd = sender;
  event.Inst = inst;
  event.Type = type;
  event.Index = kind == BUCKET_TAB_ADDED ? index : 0;
  event.TabItem = kind == BUCKET_TABS_REORDERED ? nullptr : tab;
  // Relies on the numbering of the kinds: the order events are 4 to 6, the tab events 0 to 3, so a
  // new tab event must stay below BUCKET_ORDER_ADDED.
  event.OrderItem = kind >= BUCKET_ORDER_ADDED ? order : nullptr;
  // A receiver may register or unregister windows while it handles the event: the list is copied first, and
  // a window gone meanwhile is skipped by the send itself.
  const std::vector<HWND> windows = m_syncWnds;
  for (HWND wnd : windows) {
    // A window that an earlier receiver unregistered gets nothing more; one registered during the
    // broadcast is not in the copy and first hears of the next change.
    if (std::find(m_syncWnds.begin(), m_syncWnds.end(), wnd) == m_syncWnds.end()) continue;
    ::SendMessage(wnd, WM_BUCKET_SYNC, reinterpret_cast<WPARAM>(&event), 0);
  }
}
