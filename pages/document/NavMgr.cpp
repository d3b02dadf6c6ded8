/*
 * Keeps a navigation history as a fixed number of slots, filled from index 0 without gaps, with
 * m_current pointing at the record shown. Opening a document adds a record behind the current one
 * and drops those ahead, while Go moves along the records and has the host open the target. During
 * that opening m_navigating holds the target's index, which lets OnDocumentOpened and
 * UpdateCurrent recognise the document and leave the history alone. SaveCurrentState puts a page's
 * content into a temporary store, or a module's state into its address, and NavigateTo prefers a
 * saved page to its address. Init has to create the slots first, as AddRecord yields null without
 * them.
 */
#include "pages/document/NavMgr.h"

#include <cstdio>
#include <new>
#include <utility>

#include "config/Config.h"
#include "data/SaveTempFileToSQLite.h"
#include "pages/ListFileText.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/RecentFileMgr.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/ChildViewWnd.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr const char* kNavHelpMarker = ";ZRHELP";

// Module windows that report a state text replacing their address's extra part.
constexpr const char* kStateTextClasses[] = {"CHKModuleViewWnd", "CTickTSBaseModuleWnd",
                                             "CTickChartChequeRateBaseModuleWnd"};
// Module windows whose parameter text becomes the query of the document's address.
constexpr const char* kParamTextClasses[] = {"CTickChartChequeSymbolRateBaseModuleWnd",
                                             "CTickChartChequeAccRateBaseModuleWnd"};

// The function-local static is built on first use, so a setter may be called before this file's
// other statics exist. It starts empty, and ContentWindow then returns null.
CNavMgr::ContentLocator& Locator() {
  static CNavMgr::ContentLocator locator;
  return locator;
}

CNavMgr::MacroExpander& Expander() {
  static CNavMgr::MacroExpander expander;
  return expander;
}

std::string ExpandForCompare(const std::string& text) { return Expander() ? Expander()(text) : text; }

void RemoveFirst(std::string& text, const std::string& part) {
  size_t at = text.find(part);
  if (at != std::string::npos) text.erase(at, part.size());
}

CWnd* ContentWindow(const CkvDoc& document) { return Locator() ? Locator()(document) : nullptr; }

// The window's state interface when its run-time class is one of the names.
template <size_t N>
INavStateSource* StateSourceOfClass(CWnd* window, const char* const (&classes)[N]) {
  if (window == nullptr) return nullptr;
  for (const char* name : classes)
    if (window->IsKindOf(name)) return dynamic_cast<INavStateSource*>(window);
  return nullptr;
}

}  // namespace

// A record owns its saved state, so resetting or erasing its slot also deletes the file and the
// stored entry.
CNavRecord::~CNavRecord() {
  if (m_tempFile.empty()) return;
  std::remove(m_tempFile.c_str());
  SaveTempFileToSQLite::GetInstance().DeleteFile(m_tempFile);
}

void CNavMgr::SetContentLocator(ContentLocator locator) { Locator() = std::move(locator); }
void CNavMgr::SetMacroExpander(MacroExpander expander) { Expander() = std::move(expander); }

CNavMgr::~CNavMgr() { Clear(); }

// A capacity of zero or less is refused before anything changes. Otherwise the old history is
// dropped first, so it is gone even if the allocation then fails.
BOOL CNavMgr::Init(CkvDoc* owner, int capacity, int listLength) {
  if (capacity <= 0) return FALSE;
  Clear();
  try {
    m_slots.clear();
    m_slots.resize(static_cast<size_t>(capacity));
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  m_owner = owner;
  m_listLength = listLength;
  m_current = -1;
  m_navigating = -1;
  return TRUE;
}

// The slots themselves stay, so the capacity is unchanged and records can be added again.
void CNavMgr::Clear() {
  for (auto& slot : m_slots) slot.reset();
  m_current = -1;
}

int CNavMgr::GetRecordCount() const {
  int count = 0;
  while (count < GetCapacity() && m_slots[static_cast<size_t>(count)]) ++count;
  return count;
}

// With A, B, C and B current, adding D drops C and gives A, B, D with D current. The record is
// allocated before any slot is touched, so a failed allocation leaves the history as it was.
CNavRecord* CNavMgr::AddRecord(const CPageURL& address, const std::string& title) {
  if (m_slots.empty()) return nullptr;
  std::unique_ptr<CNavRecord> record;
  try {
    record = std::make_unique<CNavRecord>(address, title);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  ++m_current;
  for (size_t i = static_cast<size_t>(m_current); i < m_slots.size(); ++i) m_slots[i].reset();
  // With capacity 3 and the last record current, m_current has just become 3; slot 0 goes, and the
  // new record lands in slot 2.
  if (m_current >= GetCapacity()) {
    // Full: the oldest record goes (with its saved state) and every other moves down one slot.
    m_slots.erase(m_slots.begin());
    m_slots.emplace_back();
    m_current = GetCapacity() - 1;
  }
  m_slots[static_cast<size_t>(m_current)] = std::move(record);
  return m_slots[static_cast<size_t>(m_current)].get();
}

// A help document's address gets the help marker. If the marked text does not parse, the plain
// address is used.
CPageURL CNavMgr::PrepareAddress(const CkvDoc& document) {
  CPageURL address = document.GetPageURL();
  if (document.IsHelp()) {
    std::string text;
    CkvDoc::ApplyHelpMarker(address.GetText(), text, TRUE);
    CPageURL marked;
    if (marked.Parse(text)) address = marked;
  }
  return address;
}

BOOL CNavMgr::OnDocumentOpened(CkvDoc& document) {
  if (m_owner == nullptr) m_owner = &document;
  const CPageURL address = PrepareAddress(document);
  // A document opened by going back or forward has its record already. Adding another would cut
  // off everything ahead of it.
  if (IsNavigatingTo(document)) return TRUE;
  return AddRecord(address, document.GetTitle()) != nullptr;
}

// Rewrites the current record's address and title in place, keeping its saved state and the
// records ahead.
BOOL CNavMgr::UpdateCurrent(CkvDoc& document) {
  if (m_owner == nullptr) m_owner = &document;
  const CPageURL address = PrepareAddress(document);
  if (IsNavigatingTo(document)) return TRUE;
  CNavRecord* current = GetCurrent();
  if (current == nullptr) return FALSE;
  current->m_address = address;
  current->m_title = document.GetTitle();
  return TRUE;
}

BOOL CNavMgr::IsCurrent(const CkvDoc& document) const {
  CNavRecord* current = GetCurrent();
  return current != nullptr && current->m_address == document.GetPageURL();
}

BOOL CNavMgr::IsCurrentRecord(const std::string& address) const {
  CNavRecord* current = GetCurrent();
  return current != nullptr && current->m_address == address;
}

// Both addresses are compared with macros expanded, without the help marker and ignoring case,
// because the record may hold the marked form while the document's own address lacks it.
BOOL CNavMgr::IsNavigatingTo(const CkvDoc& document) const {
  if (m_navigating < 0 || m_navigating >= GetCapacity()) return FALSE;
  const CNavRecord* target = m_slots[static_cast<size_t>(m_navigating)].get();
  if (target == nullptr) return FALSE;
  std::string mine = ExpandForCompare(document.GetPageURL().GetText());
  std::string theirs = ExpandForCompare(target->m_address.GetText());
  // Two empty texts would compare equal, so they are not taken as a match.
  if (!mine.empty() && !theirs.empty()) {
    RemoveFirst(mine, kNavHelpMarker);
    RemoveFirst(theirs, kNavHelpMarker);
    if (EqualsNoCase(mine, theirs)) return TRUE;
  }
  // A document opened from the record's saved state carries the state's name as its target.
  return !target->m_tempFile.empty() && document.GetPageURL().GetTarget() == target->m_tempFile;
}

// Only page addresses whose target MoveIntoFolder maps to a new path are changed; query and extra
// part are carried over to the new address.
void CNavMgr::FollowFolder(const std::string& oldFolder, const std::string& newFolder) {
  for (auto& record : m_slots) {
    if (!record || record->m_address.GetSchemeIndex() != kSchemePage) continue;
    const std::string moved = MoveIntoFolder(ExpandForCompare(record->m_address.GetTarget()), oldFolder, newFolder);
    if (moved.empty()) continue;
    CPageURL address;
    address.Set(kSchemePage, moved, record->m_address.GetQuery());
    address.SetExtra(record->m_address.GetExtra());
    record->m_address = address;
  }
}

CkvDoc* CNavMgr::ReopenCurrent(const std::function<CkvDoc*()>& open) {
  // Naming the current record as the target keeps the reopened document from being added as a new
  // record.
  m_navigating = m_current;
  CkvDoc* opened = open();
  m_navigating = -1;
  return opened;
}

BOOL CNavMgr::SaveCurrentState(CkvDoc& document) {
  if (m_owner == nullptr) m_owner = &document;
  CNavRecord* record = GetCurrent();
  if (record == nullptr) return FALSE;
  if (record->m_address.GetSchemeIndex() != kSchemePage) return SaveModuleState(document, *record);
  record->m_modifiedLevel = document.GetModifiedLevel();
  // A record saved before reuses its name, so it never holds more than one stored state.
  const std::string name = !record->m_tempFile.empty() ? record->m_tempFile : CConfig::GetTempFileName();
  if (name.empty() || !document.SaveToTempStoreWaiting(name)) return FALSE;
  // Saving gave the document the store's address; it keeps showing the record's.
  document.SetPageURL(record->m_address);
  // The name is stored only after a successful save, so the record does not point to a state that
  // was not written.
  record->m_tempFile = name;
  return TRUE;
}

// A reported state text goes into the extra part of both the document's and the record's address
// and ends the work. Otherwise a parameter text can replace the query of the document's address,
// which also updates the recent list. TRUE is returned as well when the window reports nothing.
BOOL CNavMgr::SaveModuleState(CkvDoc& document, CNavRecord& record) {
  CWnd* content = ContentWindow(document);
  std::string text;
  if (record.m_address.GetSchemeIndex() == kSchemeModule) {
    INavStateSource* source = StateSourceOfClass(content, kStateTextClasses);
    if (source != nullptr && source->GetNavStateText(text)) {
      CPageURL address = record.m_address;
      address.SetExtra(text);
      document.SetPageURL(address);
      record.m_address = address;
      return TRUE;
    }
  }
  INavStateSource* source = StateSourceOfClass(content, kParamTextClasses);
  if (source != nullptr && source->GetNavParamText(text) && !text.empty()) {
    const std::string url = document.GetPageURL().GetText();
    const size_t question = url.find('?');
    CPageURL address;
    if (address.Parse((question == std::string::npos ? url : url.substr(0, question)) + "?" + text)) {
      document.SetPageURL(address);
      IPageFrameHost* host = document.GetMDIFrame();
      if (CRecentFileMgr* recent = host != nullptr ? host->GetRecentFileMgr() : nullptr) recent->AddDocument(document);
    }
  }
  return TRUE;
}

BOOL CNavMgr::CanGo(int delta) const {
  if (m_current < 0 || m_slots.empty()) return FALSE;
  const int index = m_current + delta;
  return index >= 0 && index < GetCapacity() && m_slots[static_cast<size_t>(index)] != nullptr;
}

// m_current moves only after the target has opened. A record that cannot be opened is removed, so
// the next step does not run into it again.
BOOL CNavMgr::Go(int delta) {
  if (!CanGo(delta)) return FALSE;
  const int index = m_current + delta;
  m_navigating = index;
  const BOOL opened = NavigateTo(*m_slots[static_cast<size_t>(index)]);
  m_navigating = -1;
  if (opened) {
    m_current = index;
    return TRUE;
  }
  // If going back from 2 to 1 fails, removing slot 1 shifts the current record to 1 and m_current
  // follows. If going forward to 3 fails, m_current stays 2.
  RemoveAt(index);
  return FALSE;
}

BOOL CNavMgr::GoBack(CkvDoc& document, int steps) {
  if (m_owner == nullptr) m_owner = &document;
  return CanGo(-steps) ? Go(-steps) : FALSE;
}

BOOL CNavMgr::GoForward(CkvDoc& document, int steps) {
  if (m_owner == nullptr) m_owner = &document;
  return CanGo(steps) ? Go(steps) : FALSE;
}

// Opens the saved state if there is one and falls back to the record's address if there is none or
// it does not open.
BOOL CNavMgr::NavigateTo(CNavRecord& record) {
  IPageFrameHost* host = m_owner != nullptr ? m_owner->GetMDIFrame() : nullptr;
  if (host == nullptr) return FALSE;
  // The record's own fields are copied first: opening leaves the current record, which may be this one.
  const CPageURL address = record.m_address;
  const std::string title = record.m_title;
  const std::string tempFile = record.m_tempFile;
  const int level = record.m_modifiedLevel;
  if (!tempFile.empty()) {
    std::string query;
    const int workspace = host->GetCurWorkspace();
    CkvDoc* active = workspace >= 0 ? host->GetWorkspaceDocument(workspace) : nullptr;
    // When an F10 document or the kModuleHK module is in front and reports a symbol, its parameter
    // text is passed as the query of the page being opened.
    if (active != nullptr && (active->IsF10Document() ||
                              (active->GetPageURL().GetSchemeIndex() == kSchemeModule && active->GetModule() == kModuleHK))) {
      CWnd* content = ContentWindow(*active);
      auto* view = dynamic_cast<CChildViewWnd*>(content);
      auto* source = dynamic_cast<INavStateSource*>(content);
      std::string symbol, param;
      if (view != nullptr && source != nullptr && view->GetSymbol(symbol) && source->GetNavParamText(param))
        query = param;
    }
    if (CkvDoc* opened = host->OpenPageURL(CPageURL::Format(kSchemePage, tempFile, query))) {
      // The document was opened under the store's name, so the record's address, title and
      // modified level are put back before the frame titles are refreshed.
      opened->SetPageURL(address);
      opened->SetTitle(title);
      opened->SetModifiedLevel(level, FALSE, FALSE);
      host->UpdateFrameTitles(opened);
      return TRUE;
    }
  }
  CkvDoc* opened = host->OpenPageURL(address.GetText());
  if (opened == nullptr) return FALSE;
  opened->SetPageURL(address);
  opened->SetTitle(title);
  return TRUE;
}

BOOL CNavMgr::RemoveAt(int index) {
  if (index < 0 || index >= GetCapacity()) return FALSE;
  m_slots.erase(m_slots.begin() + index);
  // An empty slot at the end makes up for the erased one and keeps the capacity constant.
  m_slots.emplace_back();
  if (m_current >= index) --m_current;
  return TRUE;
}

// Returns the nearest records, oldest first: with m_current 5 and a limit of 3 it visits 4, 3, 2
// and lists 2, 3, 4. The pointers stay owned by the slots and are valid only until their records
// are dropped. Without a current record the vector is not cleared, so the returned count is what
// matters.
int CNavMgr::GetBackList(std::vector<CNavRecord*>& records, int maxCount) const {
  if (m_current < 0 || m_slots.empty()) return 0;
  records.clear();
  // A maxCount of zero or less means the list length given to Init.
  const int most = maxCount > 0 ? maxCount : m_listLength;
  for (int i = m_current - 1; i >= 0 && static_cast<int>(records.size()) < most; --i) {
    CNavRecord* record = m_slots[static_cast<size_t>(i)].get();
    if (record == nullptr) break;
    records.insert(records.begin(), record);
  }
  return static_cast<int>(records.size());
}

// Lists the nearest record first, the opposite of the back list's order, under the same limits and
// ownership.
int CNavMgr::GetForwardList(std::vector<CNavRecord*>& records, int maxCount) const {
  if (m_current < 0 || m_slots.empty()) return 0;
  records.clear();
  const int most = maxCount > 0 ? maxCount : m_listLength;
  for (int i = m_current + 1; i < GetCapacity() && static_cast<int>(records.size()) < most; ++i) {
    CNavRecord* record = m_slots[static_cast<size_t>(i)].get();
    if (record == nullptr) break;
    records.push_back(record);
  }
  return static_cast<int>(records.size());
}

CNavRecord* CNavMgr::GetCurrent() const {
  if (m_current < 0 || m_current >= GetCapacity()) return nullptr;
  return m_slots[static_cast<size_t>(m_current)].get();
}

// While a step or reopening is under way this gives the record being opened, whereas GetCurrent
// still gives the one being left.
CNavRecord* CNavMgr::GetCurRecord() const {
  const int index = m_navigating >= 0 ? m_navigating : m_current;
  if (index < 0 || index >= GetCapacity()) return nullptr;
  return m_slots[static_cast<size_t>(index)].get();
}
