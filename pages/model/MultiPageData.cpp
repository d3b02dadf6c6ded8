#include "pages/model/MultiPageData.h"

#include <atomic>
#include <exception>
#include <new>
#include <set>
#include <strings.h>

#include <pugixml.hpp>

#include "data/StockMgr.h"
#include "ext/base/AttrSet.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/XmlAttrSet.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/model/EmbeddedSymbolList.h"
#include "pages/model/PageCheckSum.h"
#include "pages/model/PageListStore.h"
#include "pages/model/PageSetRelease.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Messages.h"
#include "pages/model/PageXmlNames.h"

namespace {

constexpr const char* kAttrVersion = "Version";
constexpr const char* kAttrPageNo = "PageNo";
constexpr const char* kAttrLock = "Lock";
constexpr const char* kAttrSystem = "System";
constexpr const char* kAttrSyncSymbol = "SyncSymbol";
constexpr const char* kAttrRotateTimer = "RotateTimer";
constexpr const char* kAttrFileDate = "FileDate";
constexpr const char* kAttrCheckSum = "CheckSum";
constexpr const char* kElemPages = "Pages";

std::atomic<BOOL> g_checkSanity{TRUE};
std::atomic<CodePage> g_fileCodePage{CodePage::Big5};

bool SameNameNoCase(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Room for the pages' text after the first page, in hundredths of the first page's text times the pages.
constexpr size_t kTextRoomPerCent = 125;

// The start tag of an element that holds attributes alone, whose text is "<Name .../>"; false (logged) when
// its text has another form.
bool StartTagOf(const IAttrSet& element, std::string& tag) {
  constexpr std::string_view kEmptyEnd = "/>";
  tag = element.GetXml();
  if (!std::string_view(tag).ends_with(kEmptyEnd)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData::Save XML text cannot be taken");
    return false;
  }
  tag.replace(tag.size() - kEmptyEnd.size(), kEmptyEnd.size(), ">");
  return true;
}

}  // namespace

void CMultiPageData::SetCheckSanity(BOOL check) { g_checkSanity = check; }
BOOL CMultiPageData::GetCheckSanity() { return g_checkSanity; }
void CMultiPageData::SetFileCodePage(CodePage cp) { g_fileCodePage = cp; }
CodePage CMultiPageData::GetFileCodePage() { return g_fileCodePage; }

CMultiPageData::CMultiPageData(const CMultiPageData& other)
    : m_pageCount(other.m_pageCount),
      m_active(other.m_active),
      m_system(other.m_system),
      m_saveAsSystem(other.m_saveAsSystem),
      m_lock(other.m_lock),
      m_showTab(other.m_showTab),
      m_syncSymbol(other.m_syncSymbol),
      m_rotate(other.m_rotate),
      m_rotateTimer(other.m_rotateTimer) {
  for (const auto& page : other.m_pages) {
    try {
      m_pages.push_back(page ? std::make_unique<CPageData>(*page) : nullptr);
    } catch (const std::bad_alloc&) {
      _kvSetErrCode(kErrPageAllocation, 0, 0);
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData copy: page cannot be allocated");
      break;
    }
  }
}

CMultiPageData::~CMultiPageData() { ReleasePages(m_pages); }

CPageData* CMultiPageData::GetPage(int i) const {
  if (i < 0 || i >= m_pageCount || i >= static_cast<int>(m_pages.size())) return nullptr;
  return m_pages[i].get();
}

BOOL CMultiPageData::InsertPage(int after, std::unique_ptr<CPageData> page) {
  if (!page) return FALSE;
  if (after == -1 || after < 0 || after >= static_cast<int>(m_pages.size()))
    m_pages.push_back(std::move(page));
  else
    m_pages.insert(m_pages.begin() + after + 1, std::move(page));
  ++m_pageCount;
  return TRUE;
}

void CMultiPageData::InsertPageAt(int position, std::unique_ptr<CPageData> page) {
  if (position < 0) position = 0;
  if (position > static_cast<int>(m_pages.size())) position = static_cast<int>(m_pages.size());
  m_pages.insert(m_pages.begin() + position, std::move(page));
}

BOOL CMultiPageData::RemovePage(int position) {
  if (position < 0 || position >= static_cast<int>(m_pages.size()) || !m_pages[position]) return FALSE;
  m_pages.erase(m_pages.begin() + position);
  return TRUE;
}

BOOL CMultiPageData::ReorderPages(const std::vector<int>& order) {
  const size_t n = m_pages.size();
  if (order.size() != n) return FALSE;
  std::vector<bool> seen(n, false);
  for (int from : order) {
    if (from < 0 || static_cast<size_t>(from) >= n || seen[static_cast<size_t>(from)]) return FALSE;
    seen[static_cast<size_t>(from)] = true;
  }
  std::vector<std::unique_ptr<CPageData>> reordered;
  reordered.reserve(n);
  for (int from : order) reordered.push_back(std::move(m_pages[static_cast<size_t>(from)]));
  m_pages = std::move(reordered);
  return TRUE;
}

void CMultiPageData::ClearPages(BOOL deleteThem) {
  if (deleteThem) {
    m_pageCount = 0;
    m_active = 0;
  }
  ReleasePages(m_pages);
}

BOOL CMultiPageData::HasPageNamed(const std::string& name) const {
  for (const auto& page : m_pages)
    if (page && page->GetName() == name) return TRUE;
  return FALSE;
}

int CMultiPageData::CountPaneData() const {
  int count = 0;
  for (const auto& page : m_pages)
    if (page) count += page->CountPaneData();
  return count;
}

BOOL CMultiPageData::AreAllPagesEmpty() const {
  for (const auto& page : m_pages)
    if (page && !page->IsEmptyPage()) return FALSE;
  return TRUE;
}

BOOL CMultiPageData::CheckPaneLimit(int adding) const {
  if (CountPaneData() + adding <= kMaxPaneDataPerSet) return FALSE;
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMultiPageData::CheckPaneLimit %d + %d passes %d", CountPaneData(), adding,
            kMaxPaneDataPerSet);
  kvShowMessageStr(nullptr, FormatResource(LoadString(IDS_PANE_DATA_LIMIT), {std::to_string(kMaxPaneDataPerSet)}),
                   MB_OK);
  return TRUE;
}

// ---- Check sum -------------------------------------------------------------------------------------------------

std::string CMultiPageData::ComputeCheckSum(std::string_view bytes) {
  CPageCheckSum sum;
  sum.AddBytes(bytes);
  return sum.Result();
}

std::string CMultiPageData::CheckSumOfXml(const std::string& utf8Xml) {
  CPageCheckSum sum;
  sum.AddXml(utf8Xml);
  return sum.Result();
}

std::string CMultiPageData::CheckSumOfElement(const IAttrSet& element) {
  // Summed as the text is written out: a page set's text is never held whole.
  CPageCheckSum sum;
  element.WriteXml([&sum](std::string_view piece) { sum.AddXml(piece); });
  return sum.Result();
}

// ---- Loading ---------------------------------------------------------------------------------------------------

void CMultiPageData::ImportSymbolLists(IAttrSet* root) {
  CKVSymbolListMgr* mgr = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (mgr == nullptr) return;
  std::set<std::string> imported;
  for (IAttrSet* child : root->GetChildren()) {
    for (IAttrSet* element : child->GetChildren()) {
      if (!SameNameNoCase(element->GetName(), kElemSymbolList)) continue;
      std::string text;
      if (!element->GetAttrText(kAttrListID, text) || text.empty()) continue;
      CEmbeddedSymbolList list;
      if (!CEmbeddedSymbolList::Parse(text, list)) {
        KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMultiPageData::ImportSymbolLists ListID is not a list");
        continue;
      }
      const std::string key = CEmbeddedSymbolList::KeyOf(list.GetListID());
      // Every page of a set embeds the lists it shows, so a list shared by two pages comes twice: the second
      // copy is passed over and the walk goes on to the lists only later pages carry.
      if (imported.count(key) != 0) continue;
      if (list.IsKnownTo(*mgr)) continue;
      // The list goes straight to the manager with its rows: the stock manager's own add takes the id alone
      // and would leave the imported list empty.
      if (!list.AddTo(*mgr)) {
        KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMultiPageData::ImportSymbolLists list %s not added", key.c_str());
        continue;
      }
      imported.insert(key);
    }
  }
}

void CMultiPageData::ImportTitleLists(IAttrSet* root) {
  IPageListStore* store = GetPageListStore();
  if (store == nullptr) return;
  std::set<std::string> imported;
  for (IAttrSet* child : root->GetChildren()) {
    for (IAttrSet* element : child->GetChildren()) {
      if (!SameNameNoCase(element->GetName(), kElemTitleList)) continue;
      CAttrSetHelper helper(element);
      std::string id;
      std::string name;
      std::string value;
      int cycle = kDefaultTitleCycleTime;
      helper.GetOptionalAttr(kAttrID, id, "");
      helper.GetOptionalAttr(kAttrName, name, "");
      helper.GetOptionalAttr(kAttrValue, value, "");
      helper.GetOptionalAttr(kAttrCycleTime, cycle, kDefaultTitleCycleTime);
      if (id.empty() && name.empty() && value.empty()) continue;
      if (imported.count(id) != 0) return;
      imported.insert(id);
      store->AddNewTitle(id, name, cycle, value);
    }
  }
}

BOOL CMultiPageData::LoadFromRoot(IAttrSet* root, BOOL fromSystemFile) {
  try {
    if (root == nullptr) throw CAttrSetError("root missing");
    CAttrSetHelper helper(root);
    int version = 0;
    helper.GetAttr(kAttrVersion, version);
    if (version < kPageVersionOldest || version > kPageVersionNewest) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData::LoadFromRoot Version %d unknown", version);
      return FALSE;
    }
    if (version >= kPageVersionCheckSum && !fromSystemFile && GetCheckSanity()) {
      std::string stored;
      if (!root->GetAttrText(kAttrCheckSum, stored) || stored.empty()) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData::LoadFromRoot CheckSum missing");
        return FALSE;
      }
      std::string computed = CheckSumOfElement(*root);
      if (computed != stored) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData::LoadFromRoot CheckSum %s differs from %s",
                  stored.c_str(), computed.c_str());
        return FALSE;
      }
    }
    // Only a file that passed its check reaches the user's lists.
    ImportSymbolLists(root);
    ImportTitleLists(root);

    ClearPages(TRUE);
    int pageNo = -1;
    helper.GetOptionalAttr(kAttrPageNo, pageNo, -1);
    helper.GetOptionalAttr(kAttrActive, m_active, -1);
    helper.GetOptionalAttr(kAttrShowTab, m_showTab, 0);
    helper.GetOptionalAttr(kAttrLock, m_lock, 0);
    helper.GetOptionalAttr(kAttrSystem, m_system, 0);
    helper.GetOptionalAttr(kAttrSyncSymbol, m_syncSymbol, 0);
    helper.GetOptionalAttr(kAttrRotate, m_rotate, 0);
    helper.GetOptionalAttr(kAttrRotateTimer, m_rotateTimer, kDefaultRotateSeconds);

    if (!root->HasAttr(kAttrPageNo)) {
      // The oldest form: the root is the one page.
      auto page = std::make_unique<CPageData>();
      if (!page->Load(root, fromSystemFile, version)) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData::LoadFromRoot old-form page does not load");
        return FALSE;
      }
      m_pages.push_back(std::move(page));
      m_pageCount = 1;
      m_active = 0;
    } else {
      // Pages missing below the last one present still count (the set holds the pages present, in order); a
      // PageNo past the last page present counts nothing more.
      const CIndexedChildren pages = helper.GetIndexedChildren(kElemPages, kAttrIndex, pageNo);
      m_pageCount = pages.empty() ? 0 : pages.back().first + 1;
      if (m_pageCount != pageNo)
        KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMultiPageData::LoadFromRoot PageNo %d, pages up to %d", pageNo,
                  m_pageCount);
      for (const auto* at = pages.begin(); at != pages.end(); ++at) {
        const int i = at->first;
        IAttrSet* element = at->second;
        auto page = std::make_unique<CPageData>();
        // A page that loads only in part is kept as far as it loaded.
        if (!page->Load(element, fromSystemFile, version))
          KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMultiPageData::LoadFromRoot page %d loaded in part", i);
        m_pages.push_back(std::move(page));
      }
    }
    if (fromSystemFile) m_system = TRUE;
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData::LoadFromRoot %s", error.what());
    return FALSE;
  }
}

// ---- Saving ----------------------------------------------------------------------------------------------------

BOOL CMultiPageData::Save(IAttrSet* root) {
  SYSTEMTIME today{};
  GetLocalTime(&today);
  return SaveImpl(root, today);
}

BOOL CMultiPageData::SaveOn(IAttrSet* root, const SYSTEMTIME& today) { return SaveImpl(root, today); }

void CMultiPageData::WriteRootAttrs(IAttrSet* root, const SYSTEMTIME& today) const {
  CAttrSetHelper helper(root);
  helper.SetAttr(kAttrVersion, kPageVersionNewest);
  if (m_saveAsSystem) helper.SetAttr(kAttrFileDate, StrFormat("%d%d%d", today.wYear, today.wMonth, today.wDay));
  helper.SetAttr(kAttrPageNo, m_pageCount);
  helper.SetAttr(kAttrActive, m_active);
  if (m_showTab) helper.SetAttr(kAttrShowTab, m_showTab);
  if (m_lock) helper.SetAttr(kAttrLock, m_lock);
  if (m_system) helper.SetAttr(kAttrSystem, m_system);
  if (m_syncSymbol) helper.SetAttr(kAttrSyncSymbol, m_syncSymbol);
  if (m_rotate) helper.SetAttr(kAttrRotate, m_rotate);
  helper.SetAttr(kAttrRotateTimer, m_rotateTimer);
}

BOOL CMultiPageData::SavePage(int i, IAttrSet* element) const {
  CPageData* page = GetPage(i);
  if (element == nullptr || page == nullptr || !page->Save(element, m_saveAsSystem)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData::Save page %d fails", i);
    return FALSE;
  }
  if (!m_saveAsSystem) {
    page->WriteSymbolLists(element);
    page->WriteTitleLists(element);
  }
  return TRUE;
}

BOOL CMultiPageData::SaveImpl(IAttrSet* root, const SYSTEMTIME& today) {
  try {
    if (root == nullptr) throw CAttrSetError("root missing");
    WriteRootAttrs(root, today);
    CAttrSetHelper helper(root);
    const CIndexedChildren pages = helper.GetIndexedChildren(kElemPages, kAttrIndex, m_pageCount);
    for (int i = 0; i < m_pageCount; ++i)
      if (!SavePage(i, helper.FoundOrAppendedChild(pages, kElemPages, kAttrIndex, i))) return FALSE;
    // An element's text always ends a start tag, so a sum without one means its text could not be taken.
    const std::string sum = CheckSumOfElement(*root);
    if (sum.empty()) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData::Save XML text cannot be taken");
      return FALSE;
    }
    helper.SetAttr(kAttrCheckSum, sum);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData::Save %s", error.what());
    return FALSE;
  }
}

BOOL CMultiPageData::SaveFileText(const std::string& declaration, std::string& text) {
  SYSTEMTIME today{};
  GetLocalTime(&today);
  return SaveFileTextOn(declaration, today, text);
}

BOOL CMultiPageData::SaveFileTextOn(const std::string& declaration, const SYSTEMTIME& today, std::string& text) {
  try {
    pugi::xml_document head;
    AttrSetPtr root = CXmlAttrSet::CreatePtr(head.append_child(kElemPageFile), true);
    if (m_pageCount <= 0) {
      // Without pages the root is an empty element, its text the whole tree's.
      if (!SaveOn(root.get(), today)) return FALSE;
      text = declaration + root->GetXml() + "\n";
      return TRUE;
    }
    // The root holds its attributes alone; its start tag is written first with room for the longest sum.
    WriteRootAttrs(root.get(), today);
    CAttrSetHelper rootHelper(root.get());
    rootHelper.SetAttr(kAttrCheckSum, std::string(CPageCheckSum::kLongestResult, '0'));
    std::string roomyStartTag;
    if (!StartTagOf(*root, roomyStartTag)) return FALSE;
    text.assign(declaration).append(roomyStartTag);
    const size_t pagesFrom = text.size();

    // Each page is written into a small tree of its own, printed into the text and summed at once, and the tree
    // made again for the next: a tree of the whole set stood in memory six times the size of its text, written,
    // then read twice more (the sum, the print) from memory long out of the caches once the set is large. The
    // root's text is its start tag, the pages' texts in order and its end tag; the sum reads from the end of the
    // start tag on.
    CPageCheckSum sum;
    sum.AddXml(">");
    const auto take = [&text, &sum](std::string_view piece) {
      text.append(piece);
      sum.AddXml(piece);
    };
    pugi::xml_document pageTree;
    for (int i = 0; i < m_pageCount; ++i) {
      pageTree.reset();
      AttrSetPtr holder = CXmlAttrSet::CreatePtr(pageTree.append_child(kElemPageFile), true);
      IAttrSet* element = holder->AppendChild(kElemPages);
      if (element != nullptr) element->SetAttrText(kAttrIndex, std::to_string(i));
      if (!SavePage(i, element)) return FALSE;
      element->WriteXml(take);
      // The text grown by doubling would copy itself again and again; the pages are taken to be as long as the
      // first, with room to spare.
      if (i == 0) text.reserve(pagesFrom + (text.size() - pagesFrom) * m_pageCount * kTextRoomPerCent / 100);
    }
    const std::string endTag = std::string("</") + kElemPageFile + ">";
    sum.AddXml(endTag);
    text.append(endTag).push_back('\n');

    rootHelper.SetAttr(kAttrCheckSum, sum.Result());
    std::string startTag;
    if (!StartTagOf(*root, startTag)) return FALSE;
    // A sum shorter than the room left for it moves the pages' text back by the bytes it leaves over.
    if (startTag.size() > roomyStartTag.size()) throw CAttrSetError("the check sum outgrows its room");
    const size_t spare = roomyStartTag.size() - startTag.size();
    if (spare > 0) text.erase(declaration.size(), spare);
    text.replace(declaration.size(), startTag.size(), startTag);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiPageData::Save %s", error.what());
    return FALSE;
  }
}
