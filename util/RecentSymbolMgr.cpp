/*
 * Keeps the recent symbols in memory, newest first, and copies them to and from numbered registry
 * values. The manager creates its list on the first AddSymbol or LoadList and saves it when
 * destroyed. The symbol lookup is shared by all managers and guarded by its own mutex.
 */
#include "util/RecentSymbolMgr.h"

#include <algorithm>
#include <mutex>
#include <strings.h>

#include "ext/base/RegConfig.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr const char* kSection = "VeskaSymbolEntry";
constexpr const char* kWindowHeight = "SymbolWindowHeight";

std::string EntryName(int number) { return StrFormat("VeskaSymbol #%d", number); }

std::mutex g_lookupMutex;
CRecentSymbolMgr::Lookup g_lookup;

// Returns a copy, so ReadList calls the lookup without holding the mutex.
CRecentSymbolMgr::Lookup CurrentLookup() {
  std::lock_guard lock(g_lookupMutex);
  return g_lookup;
}

}  // namespace

void CRecentSymbolList::Add(const std::string& idIn) {
  // The ID is cut before the search, so a long ID is compared in the same form in which Add stored
  // it.
  std::string id = idIn.substr(0, kMaxIdLength);
  // Search every slot but the last of the full list; a miss takes the last slot, so a full list drops it.
  size_t searched = std::min(m_entries.size(), static_cast<size_t>(kMaxEntries - 1));
  // With 50 entries, 49 are searched and a miss leaves position at 49, so the last one is erased.
  // With 3 entries a miss gives position 3, which erases nothing, and the list grows to 4.
  size_t position = m_entries.size() >= static_cast<size_t>(kMaxEntries) ? m_entries.size() - 1 : m_entries.size();
  for (size_t i = 0; i < searched; ++i)
    if (strcasecmp(m_entries[i].c_str(), id.c_str()) == 0) {
      position = i;
      break;
    }
  if (position < m_entries.size()) m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
  m_entries.insert(m_entries.begin(), id);
}

void CRecentSymbolList::Remove(int index) {
  if (index >= 0 && index < GetSize()) m_entries.erase(m_entries.begin() + index);
}

void CRecentSymbolList::ReadList(const std::function<bool(const std::string&, const std::string&)>& lookup) {
  m_entries.clear();
  CRegConfig config;
  if (!config.Open(REGCONFIG_ROOT_USER)) return;
  for (int number = 1; number <= kMaxEntries; ++number) {
    std::string text;
    if (!config.GetString(kSection, EntryName(number), text) || text.empty()) continue;
    // The search starts at 1, so a leading dot stays in the symbol: ".AB.X" gives symbol ".AB" and
    // exchange "X". Skipped entries leave no gap, and later ones move up.
    size_t dot = text.find('.', 1);
    if (dot == std::string::npos || dot + 1 >= text.size()) continue;
    std::string symbol = text.substr(0, dot), exchange = text.substr(dot + 1);
    if (lookup && !lookup(symbol, exchange)) continue;
    m_entries.push_back(text);
  }
}

BOOL CRecentSymbolList::WriteList() const {
  CRegConfig config;
  if (!config.Open(REGCONFIG_ROOT_USER)) return FALSE;
  BOOL ok = TRUE;
  for (int number = 1; number <= kMaxEntries; ++number) {
    if (number <= GetSize()) {
      // SaveString stands before "&& ok" so that the remaining entries are still written after one
      // has failed.
      ok = config.SaveString(kSection, EntryName(number), m_entries[static_cast<size_t>(number - 1)]) && ok;
    } else {
      // Entries past the list's end are removed, so a shorter list never shows old symbols again.
      HKEY key = nullptr;
      std::string path = config.GetKeyPath() + "\\" + kSection;
      // The result is not counted in ok, since a value that was never stored is no failure.
      if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_WRITE, &key) == ERROR_SUCCESS) {
        RegDeleteValueA(key, EntryName(number).c_str());
        RegCloseKey(key);
      }
    }
  }
  return ok;
}

void CRecentSymbolMgr::SetSymbolLookup(Lookup lookup) {
  std::lock_guard lock(g_lookupMutex);
  g_lookup = std::move(lookup);
}

CRecentSymbolMgr::~CRecentSymbolMgr() {
  if (m_list) SaveList();
}

BOOL CRecentSymbolMgr::AddSymbol(const std::string& id) {
  if (id.empty()) return FALSE;
  if (!m_list) EnsureList();
  m_list->Add(id);
  return TRUE;
}

BOOL CRecentSymbolMgr::LoadList() {
  EnsureList();
  m_list->ReadList(CurrentLookup());
  return TRUE;
}

// Without a list nothing is written, so the stored entries stay as they are.
BOOL CRecentSymbolMgr::SaveList() {
  if (!m_list) return FALSE;
  EnsureList();
  return m_list->WriteList();
}

// Removes from the end so the remaining indices stay valid. The empty list is kept, so the next
// SaveList also deletes the stored entries.
void CRecentSymbolMgr::Clear() {
  if (!m_list) return;
  for (int i = m_list->GetSize() - 1; i >= 0; --i) m_list->Remove(i);
}

BOOL CRecentSymbolMgr::EnsureList() {
  std::vector<std::string> kept;
  if (m_list) kept = m_list->Entries();
  if (kept.size() > static_cast<size_t>(CRecentSymbolList::kMaxEntries)) kept.resize(CRecentSymbolList::kMaxEntries);
  auto list = std::make_unique<CRecentSymbolList>();
  // Add puts each ID in front, so the oldest goes in first: A, B, C is added as C, B, A and ends
  // up in its old order. Entries that differ only in case are merged on the way, and the more
  // recent spelling stays.
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) list->Add(*it);
  m_list = std::move(list);
  return TRUE;
}

std::vector<std::string> CRecentSymbolMgr::GetSymbols() const {
  return m_list ? m_list->Entries() : std::vector<std::string>();
}

int CRecentSymbolMgr::GetSymbolWindowHeight() const {
  CRegConfig config;
  DWORD value = 0;
  if (!config.Open(REGCONFIG_ROOT_USER) || !config.GetDword("", kWindowHeight, &value)) return -1;
  return static_cast<int>(value);
}

void CRecentSymbolMgr::SetSymbolWindowHeight(int height) {
  CRegConfig config;
  if (config.Open(REGCONFIG_ROOT_USER)) config.SaveDword("", kWindowHeight, static_cast<DWORD>(height));
}

CRecentSymbolMgr& RecentSymbolMgr() {
  static CRecentSymbolMgr manager;
  return manager;
}
