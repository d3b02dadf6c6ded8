#include "pages/document/kvDoc.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/SysParam.h"
#include "config/XmlText.h"
#include "controls/Layout.h"
#include "data/SaveTempFileToSQLite.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/RcFile.h"
#include "ext/base/XmlAttrSet.h"
#include "pages/ListFileText.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/RecentFileMgr.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Object.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Messages.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr const char* kSystemFileMacro = "[VESKA.RCFILE]";
constexpr const char* kHelpMarker = ";ZRHELP";
constexpr const char* kFitMonitor = "FitMonitor";
constexpr const char* kReplaceCurNav = ";ReplaceCurNav";
constexpr const char* kNoRecentMarker = "LORNWeb";
constexpr const char* kSystemFileExtension = ".kvp";

PageDocServices& Services() {
  static PageDocServices services;
  return services;
}

int g_untitledCounter = 1;

// A page of the user's own folder that is not there yet (an account's folder made before it held that page)
// starts as a copy of the shared user folder's page of the same name, so the user's edits go to the copy.
void CopySharedUserPage(const std::string& target) {
  const std::string own = CConfig::GetUserPath(TRUE);
  const std::string shared = CConfig::GetUserPath(FALSE);
  if (own == shared || !IsInFolder(own, shared)) return;
  const std::string from = RebasePath(target, own, shared);
  std::error_code ec;
  if (from.empty() || !std::filesystem::is_regular_file(from, ec)) return;
  std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
  if (!CopyFileAtomic(from, target))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CkvDoc the page %s was not copied to %s", from.c_str(), target.c_str());
}

// Removes every occurrence of part, including one that a removal joins together; whether there was one.
bool RemoveAll(std::string& text, const std::string& part) {
  bool found = false;
  for (size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at >= part.size() ? at - part.size() + 1 : 0)) {
    text.erase(at, part.size());
    found = true;
  }
  return found;
}

// Header, the root element's XML text and a line feed: the form of every file the document writes.
std::string FileText(const pugi::xml_document& doc) {
  const std::string header = CConfig::GetXmlDeclaration();
  return EncodeAsDeclared(header, header + NodeXmlText(doc.document_element()) + "\n");
}

// The system file a screen-sized page reads: "_1024" or "_800" before the extension by the frame's width.
std::string FitMonitorName(const std::string& name, int width) {
  std::string suffix;
  if (width <= kFitMonitorNarrow)
    suffix = "_800";
  else if (width <= kFitMonitorWide)
    suffix = "_1024";
  if (suffix.empty()) return name;
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name + suffix;
  return name.substr(0, dot) + suffix + name.substr(dot);
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The file title without folder and extension ("a/b/Name.kvp" -> "Name"); empty when there is none.
std::string FileTitle(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

// Inserts the text under the key, or replaces what the key holds.
BOOL PutInTempStore(const std::string& key, const std::string& text) {
  SaveTempFileToSQLite& store = SaveTempFileToSQLite::GetInstance();
  CMemFile existing;
  CMemFile file(text);
  return store.LoadFile(key, existing) ? store.UpdateFile(key, file) : store.SaveFile(key, file);
}

BOOL ParseBytes(pugi::xml_document& doc, const std::string& bytes) { return ParseXmlText(doc, bytes) ? TRUE : FALSE; }

}  // namespace

CkvDoc::CkvDoc() : m_nav(kNavCapacity, kNavMenuLength) {}

CkvDoc::~CkvDoc() = default;

void CkvDoc::SetServices(PageDocServices services) { Services() = std::move(services); }

// ---- Kinds ------------------------------------------------------------------------------------------------

BOOL CkvDoc::IsWebDocument() const {
  int kind = m_url.GetSchemeIndex();
  return kind == kSchemeHttp || kind == kSchemeHttp2;
}

BOOL CkvDoc::IsNullModule() const { return m_url.GetSchemeIndex() == kSchemeModule && m_module == kModuleNull; }

BOOL CkvDoc::IsSystemPageSet() const { return IsPageDocument() && m_pageSet && m_pageSet->GetSystem(); }

CPageData* CkvDoc::GetActivePageData() const { return m_pageSet ? m_pageSet->GetActivePage() : nullptr; }

BOOL CkvDoc::CanEditPage() const {
  CPageData* page = GetActivePageData();
  if (page == nullptr) return FALSE;
  if (Services().isEditSystemPage && Services().isEditSystemPage()) return TRUE;
  return page->GetContent().empty();
}

BOOL CkvDoc::CanSave() const { return IsPageDocument() && !IsSystemPageSet() && CanEditPage(); }

// ---- Helpers ----------------------------------------------------------------------------------------------

std::string CkvDoc::GetModuleClass(int module) {
  switch (module) {
    case 0: return "CNullViewWnd";
    case 2: return "CFixViewWnd";
    case 3: return "CTeleViewWnd";
    case 4: return "CLinkViewWnd";
    case 5: return "CNavigationViewWnd";
    case 6: return "CFXTableViewWnd";
    case 7: return "CBaseAttrViewWnd";
    case 15: return "CNavigationWnd";
    case 16: return "CHKModuleViewWnd";
    case 18: return "CTickChartChequeRateBaseModuleWnd";
    case 19: return "CTickTSBaseModuleWnd";
    case 20: return "CTickChartChequeSymbolRateBaseModuleWnd";
    case 21: return "CTickChartChequeAccRateBaseModuleWnd";
    case 22: return "CFixViewExWnd";
    case 23: return "CTradeViewWnd";
    default: return std::string();
  }
}

BOOL CkvDoc::IsValidModule(int module) {
  return module == kModuleNull || (module >= 2 && module <= kModuleLast && module != kModuleUnused);
}

BOOL CkvDoc::HasModuleWindow(int module) {
  if (!IsValidModule(module)) return FALSE;
  const std::string name = GetModuleClass(module);
  const CRuntimeClass* cls = name.empty() ? nullptr : CRuntimeClass::FromName(name);
  return cls != nullptr && cls->m_pfnCreateObject != nullptr ? TRUE : FALSE;
}

BOOL CkvDoc::ApplyHelpMarker(const std::string& in, std::string& out, BOOL add) {
  out = in;
  const bool had = Contains(in, kHelpMarker);
  if (add) {
    if (!had) out += kHelpMarker;
  } else {
    RemoveAll(out, kHelpMarker);
  }
  return had ? TRUE : FALSE;
}

std::string CkvDoc::ExtractLinkValue(std::string& text, const std::string& key) {
  if (key.empty()) return std::string();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    size_t at = text.find(key, start);
    if (at != std::string::npos && at + key.size() <= end) {
      std::string value = text.substr(at + key.size(), end - at - key.size());
      // The part leaves the text with the ';' that leads it (or, for the first part, the one that ends it).
      if (start > 0)
        text.erase(start - 1, end - start + 1);
      else
        text.erase(0, end < text.size() ? end + 1 : end);
      return value;
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  return std::string();
}

std::string CkvDoc::GetSystemFileName(const std::string& path) {
  const std::string macro = kSystemFileMacro;
  if (path.compare(0, macro.size(), macro) != 0) return std::string();
  std::string name = path.substr(macro.size());
  if (!name.empty() && name[0] == '\\') name.erase(0, 1);
  return name;
}

std::string CkvDoc::GetToolTipText(UINT id, BOOL state, BOOL wide) {
  UINT text = 0;
  switch (id) {
    case ID_TIP_LINK: text = state ? IDS_TIP_UNLINK : IDS_TIP_LINK; break;
    case ID_TIP_ZOOM: text = state ? IDS_TIP_RESTORE_PANE : IDS_TIP_ZOOM_PANE; break;
    case ID_TIP_THIRD_STATE: text = state ? IDS_TIP_UNLOCK_PAGE : IDS_TIP_LOCK_PAGE; break;
    case IDS_TIP_PAGE_MENU: text = IDS_TIP_PAGE_MENU; break;
    default: return std::string();
  }
  std::string tip = LoadString(text);
  if (!wide) return CutToCodePageBytes(tip, CMultiPageData::GetFileCodePage(), kToolTipMaxLength);
  size_t at = 0;
  for (size_t count = 0; at < tip.size() && count < kToolTipMaxLength; ++count)
    at += Utf8SequenceLength(static_cast<unsigned char>(tip[at]));
  return tip.substr(0, std::min(at, tip.size()));
}

std::string CkvDoc::BlankPageAddress() { return CPageURL::Format(kSchemePage, std::string(), std::string()); }

std::string CkvDoc::NullModuleAddress() {
  return CPageURL::Format(kSchemeModule, std::to_string(kModuleNull), std::string());
}

// ---- Opening ----------------------------------------------------------------------------------------------

BOOL CkvDoc::LoadPageSet(IAttrSet* root, CMultiPageData& pageSet, BOOL fromSystemFile) {
  return root != nullptr && pageSet.LoadFromRoot(root, fromSystemFile);
}

BOOL CkvDoc::OpenPageSet(CPageURL& url, std::unique_ptr<CMultiPageData>& loaded) {
  loaded = std::make_unique<CMultiPageData>();
  if (url.GetTarget().empty()) return TRUE;
  const std::string& target = url.GetTarget();
  pugi::xml_document doc;
  BOOL fromSystemFile = FALSE;
  std::string name = GetSystemFileName(target);
  if (!name.empty()) {
    fromSystemFile = TRUE;
    std::string query = url.GetQuery();
    if (RemoveAll(query, kFitMonitor)) {
      url.Set(kSchemePage, target, query);
      name = FitMonitorName(name, m_host != nullptr ? m_host->GetFrameWidth() : 0);
    }
    CMemFile file;
    // The store refuses names that would leave its folders and names it does not ship (35059 recorded).
    if (!kvRcLoadFile(name, file)) return FALSE;
    if (!ParseBytes(doc, std::string(file.GetContent()))) {
      kvRcDoResetSysFileByName(name);
      _kvSetErrCode(kErrDocParse, 0, 0);
      return FALSE;
    }
  } else {
    CMemFile stored;
    if (SaveTempFileToSQLite::GetInstance().LoadFile(target, stored) && stored.GetLength() > 0) {
      if (!ParseBytes(doc, std::string(stored.GetContent()))) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CkvDoc::OnOpenDocument xmlDoc parser fail : %s", target.c_str());
        _kvSetErrCode(kErrDocParse, 0, 0);
        return FALSE;
      }
    } else {
      std::string bytes;
      // Only a regular file is read: a device or a pipe named by a link would never end or never answer.
      std::error_code ec;
      if (!std::filesystem::exists(target, ec)) CopySharedUserPage(target);
      const bool regular = std::filesystem::is_regular_file(target, ec);
      if (!regular || !ReadFileContent(target, &bytes)) {
        const int reason = !regular ? (std::filesystem::is_directory(target, ec) ? EISDIR : ec ? ENOENT : EINVAL) : errno;
        KVLogLine(KVLOG_MAIN, KVLOG_INFO, "file open error: %s errorcode:%d", target.c_str(), reason);
        KVLogLine(KVLOG_MAIN, KVLOG_INFO, "LoadFile() fail");
        _kvSetErrException(target, reason);
        return FALSE;
      }
      if (!ParseBytes(doc, bytes)) {
        KVLogLine(KVLOG_MAIN, KVLOG_INFO, "xmlDoc.LoadFile() fail");
        _kvSetErrCode(kErrDocParse, 0, 0);
        return FALSE;
      }
    }
  }
  AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  if (!doc.document_element() || !LoadPageSet(root.get(), *loaded, fromSystemFile)) {
    _kvSetErrCode(kErrDocPageSetLoad, 0, 0);
    return FALSE;
  }
  return TRUE;
}

BOOL CkvDoc::OnOpenDocument(const std::string& address) {
  std::string text;
  const BOOL help = ApplyHelpMarker(address, text, FALSE);
  if (m_host != nullptr) m_host->PlayStatusAnimation(FALSE);

  CPageURL url;
  if (!url.Parse(text)) {
    _kvSetErrCode(kErrDocAddress, 0, 0);
    return FALSE;
  }
  const int oldModule = IsPageDocument() || IsWebDocument() ? -1 : m_module;
  switch (url.GetSchemeIndex()) {
    case kSchemePage: {
      std::unique_ptr<CMultiPageData> loaded;
      if (!OpenPageSet(url, loaded)) return FALSE;
      auto copy = std::make_unique<CMultiPageData>(*loaded);
      DeleteContents();
      m_pageSet = std::move(copy);
      break;
    }
    case kSchemeHttp:
    case kSchemeHttpF10:
    case kSchemeHttp2: {
      if (!IsValidWebAddress("http://" + url.GetTarget())) {
        _kvSetErrCode(kErrDocWebAddress, 0, 0);
        return FALSE;
      }
      const int workspace = m_host != nullptr ? m_host->GetCurWorkspace() : -1;
      const bool noLoginNeeded = workspace >= kWorkspaceNoLoginFirst && workspace <= kWorkspaceSpecialLast;
      if (!noLoginNeeded && !(Services().isLoggedIn && Services().isLoggedIn())) {
        _kvSetErrCode(kErrDocNeedsLogin, 0, 0);
        return FALSE;
      }
      DeleteContents();
      m_webAddress = GetSchemeName(url.GetSchemeIndex()) + "://" + url.GetTarget();
      if (!url.GetQuery().empty()) m_webAddress += "?" + url.GetQuery();
      break;
    }
    case kSchemeModule: {
      const std::string& target = url.GetTarget();
      // Digits only, and few enough that the number cannot overflow.
      if (!AllDigits(target) || target.size() > 4 || !IsValidModule(std::atoi(target.c_str()))) {
        _kvSetErrCode(kErrDocModule, 0, 0);
        return FALSE;
      }
      DeleteContents();
      m_module = std::atoi(target.c_str());
      break;
    }
    default:
      break;
  }

  m_url = url;
  m_help = help != FALSE;
  SetModifiedLevel(0, FALSE, FALSE);
  const int newModule = url.GetSchemeIndex() == kSchemeModule ? m_module : -1;
  if (m_host != nullptr && oldModule != newModule && (oldModule == kModuleTradeView || newModule == kModuleTradeView))
    m_host->ShowTradeView(newModule == kModuleTradeView);

  if (!IsNullModule()) {
    std::string again = m_url.GetText();
    if (RemoveAll(again, kReplaceCurNav)) {
      // The title update of SetPathName replaces the current record instead of adding one.
      CPageURL reparsed;
      if (reparsed.Parse(again)) m_url = reparsed;
    } else {
      m_nav.OnDocumentOpened(*this);
    }
  }
  return TRUE;
}

BOOL CkvDoc::OnNewDocument() {
  try {
    if (m_host != nullptr) m_host->PlayStatusAnimation(FALSE);
    auto page = std::make_unique<CPageData>();
    if (CLayout::GetDefault().GetAreaCount() > 0) {
      page->SetFromLayout(CLayout::GetDefault());
    } else {
      CLayout layout;
      layout.SetAreaSize(1000, 1000);
      page->SetFromLayout(layout);
    }
    auto set = std::make_unique<CMultiPageData>();
    set->InsertPageAt(0, std::make_unique<CPageData>(*page));
    set->SetPageCount(1);
    DeleteContents();
    SetUntitledTitle();
    m_modifiedLevel = 0;
    if (m_host != nullptr) m_host->UpdateFrameTitles(this);
    m_pageSet = std::move(set);
    m_pageSet->SetShowTab(g_pSysParam != nullptr ? g_pSysParam->GetSingleBigTab() : FALSE);
    for (int i = 0; i < m_pageSet->GetStoredPageCount(); ++i)
      if (CPageData* p = m_pageSet->GetPage(i)) p->ClearInit();
    m_url.Set(kSchemePage, std::string());
    m_help = false;
    m_nav.OnDocumentOpened(*this);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CkvDoc::OnNewDocument %s", error.what());
    return FALSE;
  }
}

void CkvDoc::DeleteContents() {
  m_url.Clear();
  // The page windows showing the set let go of it before it moves; they are told by the view (which holds
  // the set only through this document).
  m_previousSet = std::move(m_pageSet);
  m_webAddress.clear();
  m_module = kModuleNull;
}

void CkvDoc::ReplacePageSet(const CMultiPageData& pageSet) {
  auto copy = std::make_unique<CMultiPageData>(pageSet);
  DeleteContents();
  m_modifiedLevel = 0;
  if (m_host != nullptr) m_host->UpdateFrameTitles(this);
  m_pageSet = std::move(copy);
  m_url.Set(kSchemePage, std::string());
  m_nav.OnDocumentOpened(*this);
}

// ---- Titles -----------------------------------------------------------------------------------------------

std::string CkvDoc::NextUntitledTitle() {
  const int number = g_untitledCounter;
  g_untitledCounter = g_untitledCounter + 1 >= kUntitledCounterEnd ? 1 : g_untitledCounter + 1;
  return FormatResource(LoadString(IDS_DOC_UNTITLED), {std::to_string(number)});
}

void CkvDoc::SetUntitledTitle() { m_title = NextUntitledTitle(); }

void CkvDoc::SetTitleAndHistory(const std::string& title) {
  m_title = title;
  if (!IsNullModule()) m_nav.UpdateCurrentRecord(*this, title);
}

void CkvDoc::UpdateTitle() {
  std::string title;
  auto menuTitle = [](const std::string& address, std::string& out) {
    return Services().menuTitle && Services().menuTitle(address, out);
  };
  switch (m_url.GetSchemeIndex()) {
    case kSchemePage: {
      std::string address = m_url.GetText();
      if (!address.empty() && address.back() == '?') address.pop_back();
      if (menuTitle(address, title)) break;
      if (m_url.GetTarget().empty()) {
        title = NextUntitledTitle();
      } else if (!menuTitle(m_url.GetTarget(), title)) {
        title = FileTitle(m_url.GetTarget());
        if (title.empty()) title = NextUntitledTitle();
      }
      break;
    }
    case kSchemeHttp:
    case kSchemeHttpF10:
    case kSchemeHttp2:
      title = LoadString(IDS_DOC_WEB_TITLE);
      break;
    case kSchemeModule: {
      if (menuTitle(m_url.GetText(), title)) break;
      struct ModuleTitle {
        int module;
        UINT id;
      };
      static constexpr ModuleTitle kTitles[] = {
          {kModuleNull, IDS_DOC_NULL_MODULE_TITLE},      {kModuleAttr, IDS_DOC_ATTR_MODULE_TITLE},
          {kModuleHK, IDS_DOC_HK_MODULE_TITLE},          {kModuleRate, IDS_DOC_RATE_MODULE_TITLE},
          {kModuleTS, IDS_DOC_TS_MODULE_TITLE},          {kModuleSymbolRate, IDS_DOC_SYMBOL_RATE_MODULE_TITLE},
          {kModuleAccRate, IDS_DOC_ACC_RATE_MODULE_TITLE},
      };
      for (const ModuleTitle& row : kTitles)
        if (row.module == m_module) title = LoadString(row.id);
      break;
    }
    default:
      break;
  }
  SetTitleAndHistory(title);
}

void CkvDoc::SetPathName(const std::string& /*path*/, BOOL addToRecent) {
  if (!addToRecent) return;
  UpdateTitle();
  CRecentFileMgr* recent = m_host != nullptr ? m_host->GetRecentFileMgr() : nullptr;
  if (recent != nullptr && !Contains(m_url.GetText(), kNoRecentMarker)) recent->AddDocument(*this);
}

BOOL CkvDoc::AddToHistoryAndRecent() {
  if (Contains(m_url.GetText(), kNoRecentMarker)) return FALSE;
  if (!m_nav.OnDocumentOpened(*this)) return FALSE;
  CRecentFileMgr* recent = m_host != nullptr ? m_host->GetRecentFileMgr() : nullptr;
  return recent != nullptr ? recent->AddDocument(*this) : FALSE;
}

BOOL CkvDoc::AddToRecentList() {
  if (Contains(m_url.GetText(), kNoRecentMarker)) return FALSE;
  if (!m_nav.UpdateCurrentRecord(*this, m_title)) return FALSE;
  CRecentFileMgr* recent = m_host != nullptr ? m_host->GetRecentFileMgr() : nullptr;
  return recent != nullptr ? recent->AddDocument(*this) : FALSE;
}

void CkvDoc::EnsureHistoryRecord() {
  if (IsUntitledPage() && !m_nav.IsCurrentRecord(m_url.GetText())) m_nav.OnDocumentOpened(*this);
}

// ---- Changes and saving -----------------------------------------------------------------------------------

void CkvDoc::SetModifiedLevel(int level, BOOL updateFrames, BOOL force) {
  if (!m_pageSet || m_pageSet->GetActivePage() == nullptr) return;
  // Changes to a system set count only when the store has somewhere to keep them.
  if (level == 0 || (m_pageSet->GetSystem() && !kvRcIsLoadFromRC()))
    m_modifiedLevel = 0;
  else
    m_modifiedLevel = force ? level : std::max(level, m_modifiedLevel);
  if (updateFrames && m_host != nullptr) m_host->UpdateFrameTitles(this);
}

BOOL CkvDoc::WritePageSetText(CMultiPageData& pageSet, std::string& text) {
  const std::string header = CConfig::GetXmlDeclaration();
  std::string utf8;
  if (!pageSet.SaveFileText(header, utf8)) return FALSE;
  text = EncodeAsDeclared(header, std::move(utf8));
  return TRUE;
}

BOOL CkvDoc::WriteXmlFile(const std::string& path, const pugi::xml_document& doc, DWORD writeError) {
  if (path.empty()) {
    _kvSetErrCode(writeError, 0, 0);
    return FALSE;
  }
  // The whole text is made before the file is touched, and the write replaces the file at once: a failure
  // leaves the old file as it was.
  if (!WriteFileAtomic(path, FileText(doc))) {
    _kvSetErrException(path, errno);
    return FALSE;
  }
  return TRUE;
}

BOOL CkvDoc::OnSaveDocument(const std::string& path) {
  if (!IsPageDocument() || !m_pageSet) return FALSE;
  if (!SaveCopy(path)) return FALSE;
  m_modifiedLevel = 0;
  m_url.Set(kSchemePage, path);
  return TRUE;
}

BOOL CkvDoc::DoSave(const std::string& givenPath, BOOL replace) {
  if (!IsPageDocument() || !m_pageSet) return FALSE;
  std::string path = givenPath;
  const BOOL oldSystem = m_pageSet->GetSystem();
  const BOOL oldLock = m_pageSet->GetLock();
  const BOOL oldSaveAsSystem = m_pageSet->GetSaveAsSystem();
  if (path.empty()) {
    path = m_url.GetTarget();
    BOOL asSystem = FALSE;
    if (m_host == nullptr || !m_host->AskPageSavePath(path, asSystem)) return FALSE;
    m_pageSet->SetSaveAsSystem(asSystem);
    if (asSystem) {
      m_pageSet->SetSystem(TRUE);
    } else {
      m_pageSet->SetLock(FALSE);
      m_pageSet->SetSystem(FALSE);
    }
  }
  _kvClearErr();
  if (!replace) {
    // A copy: the file is written and the document stays what it was (its address, title, modified level and
    // whether it is a system set), so its own file can still be saved afterwards.
    const CPageURL oldUrl = m_url;
    const int oldLevel = m_modifiedLevel;
    const BOOL saved = OnSaveDocument(path);
    m_url = oldUrl;
    m_modifiedLevel = oldLevel;
    m_pageSet->SetSystem(oldSystem);
    m_pageSet->SetLock(oldLock);
    m_pageSet->SetSaveAsSystem(oldSaveAsSystem);
    if (!saved && m_host != nullptr) m_host->ShowError(IDS_DOC_SAVE_FAILED, path);
    return saved;
  }
  if (OnSaveDocument(path)) {
    SetPathName(path, TRUE);
    return TRUE;
  }
  if (m_host != nullptr) m_host->ShowError(IDS_DOC_SAVE_FAILED, path);
  m_pageSet->SetSystem(oldSystem);
  return FALSE;
}

BOOL CkvDoc::DoFileSave() {
  if (!IsPageDocument()) return FALSE;
  return DoSave(m_url.GetTarget(), TRUE);
}

BOOL CkvDoc::SaveToTempStore(const std::string& key) {
  if (!IsPageDocument() || !m_pageSet) return FALSE;
  std::string text;
  const BOOL saved = WritePageSetText(*m_pageSet, text) && PutInTempStore(key, text);
  if (!saved) _kvSetErrCode(kErrDocPageWrite, 0, 0);
  m_modifiedLevel = 0;
  m_url.Set(kSchemePage, key);
  return saved;
}

BOOL CkvDoc::SaveToTempStoreWaiting(const std::string& key) {
  if (!m_pageSet) return FALSE;
  return SaveToTempStore(key);
}

BOOL CkvDoc::LeaveCurrentRecord() {
  if (!m_nav.IsCurrentRecord(m_url.GetText())) return FALSE;
  AutoSave();
  return m_nav.SaveCurrentState(*this);
}

void CkvDoc::AutoSave() {
  if (g_pSysParam == nullptr || !g_pSysParam->GetAutoSavePage() || IsUntitledPage()) return;
  if (IsSystemPageSet())
    SaveToSystemStore();
  else if (IsPageDocument())
    DoFileSave();
}

BOOL CkvDoc::SaveToSystemStore() {
  if (!IsSystemPageSet() || m_modifiedLevel == 0) return FALSE;
  const std::string name = GetSystemFileName(m_url.GetTarget());
  if (name.empty()) return FALSE;
  std::string text;
  if (!WritePageSetText(*m_pageSet, text)) {
    _kvSetErrCode(kErrDocPageWrite, 0, 0);
    return FALSE;
  }
  // The set passes through the temporary page store under the configuration folder's key, as a saved working
  // copy does, and is read back from there.
  const std::string key = CConfig::GetConfigPath() + "/" + name + kSystemFileExtension;
  if (!PutInTempStore(key, text)) {
    _kvSetErrCode(kErrDocPageWrite, 0, 0);
    return FALSE;
  }
  CMemFile stored;
  if (!SaveTempFileToSQLite::GetInstance().LoadFile(key, stored)) return FALSE;
  std::string storedText(stored.GetContent());
  // A zoomed pane is a view state, not part of the shipped page.
  RemoveAll(storedText, StrFormat(" %s=\"%s\"", "Zoom", "1"));
  m_modifiedLevel = 0;
  kvRcSetUserPath(CConfig::GetUserDataPath());
  return kvRcSaveSysFile(name, storedText);
}

BOOL CkvDoc::AskToSave() {
  if (m_host != nullptr) m_host->ActivateWorkspace(m_workspace);
  std::string name = !m_url.GetTarget().empty() ? m_url.GetTarget() : !m_title.empty() ? m_title : NextUntitledTitle();
  const int answer = kvShowMessageStr(nullptr, FormatResource(LoadString(IDS_DOC_SAVE_CHANGES), {name}),
                                      MB_YESNOCANCEL);
  if (answer == IDCANCEL) return FALSE;
  if (answer == IDYES) return DoFileSave();
  return TRUE;
}

BOOL CkvDoc::SaveModified() {
  if (!IsPageDocument()) return TRUE;
  if (!m_pageSet || m_pageSet->GetActivePage() == nullptr) return FALSE;
  if (!m_url.GetTarget().empty()) {
    if (m_pageSet->GetSystem()) {
      AutoSave();
      return TRUE;
    }
    if (m_modifiedLevel == kModifiedNone) return TRUE;
    if (m_modifiedLevel == kModifiedSilent) return DoFileSave();
    if (g_pSysParam != nullptr && g_pSysParam->GetAutoSavePage()) {
      AutoSave();
      return TRUE;
    }
    return AskToSave();
  }
  if (m_pageSet->AreAllPagesEmpty() || m_pageSet->GetSystem()) return TRUE;
  return AskToSave();
}

// ---- Layouts and links ------------------------------------------------------------------------------------

BOOL CkvDoc::MakeLayout(CLayout& layout) const {
  CPageData* page = GetActivePageData();
  if (page == nullptr) return FALSE;
  layout.Clear();
  layout.SetSize(page->GetSize());
  for (int i = 0; i < page->GetPaneCount(); ++i)
    if (CPaneData* pane = page->GetActivePaneData(i)) layout.AddArea(pane->GetRect());
  return TRUE;
}

BOOL CkvDoc::ExportLayout(const std::string& path) {
  if (!IsPageDocument()) return FALSE;
  CLayout layout;
  pugi::xml_document doc;
  AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.append_child("Layout"), true);
  if (!MakeLayout(layout) || !layout.Save(root.get())) {
    _kvSetErrCode(kErrDocLayoutWrite, 0, 0);
    return FALSE;
  }
  return WriteXmlFile(path, doc, kErrDocLayoutWrite);
}

BOOL CkvDoc::WriteLinkFile(const std::string& path) {
  if (m_url.GetSchemeIndex() == kSchemeNone || IsUntitledPage() || path.empty()) return FALSE;
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("Link");
  if (!m_url.Save(root)) {
    _kvSetErrCode(kErrDocLinkWrite, 0, 0);
    return FALSE;
  }
  return WriteXmlFile(path, doc, kErrDocLinkWrite);
}

BOOL CkvDoc::SaveCopy(const std::string& path) {
  if (!IsPageDocument()) return WriteLinkFile(path);
  std::string text;
  if (!m_pageSet || path.empty() || !WritePageSetText(*m_pageSet, text)) {
    _kvSetErrCode(kErrDocPageWrite, 0, 0);
    return FALSE;
  }
  if (!WriteFileAtomic(path, text)) {
    _kvSetErrException(path, errno);
    return FALSE;
  }
  return TRUE;
}

BOOL CkvDoc::ReadLinkElement(const pugi::xml_document& doc, std::string& address) {
  pugi::xml_node root = doc.document_element();
  if (!root || std::string(root.name()) != "Link") return FALSE;
  CPageURL url;
  if (!url.Load(root)) return FALSE;
  address = url.GetText();
  return TRUE;
}

namespace {

BOOL LoadLayoutBytes(const std::string& bytes, CLayout& layout) {
  pugi::xml_document doc;
  if (!ParseXmlText(doc, bytes)) {
    _kvSetErrCode(kErrDocParse, 0, 0);
    return FALSE;
  }
  AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  if (!doc.document_element() || !layout.Load(root.get()) || !layout.IsValid()) {
    _kvSetErrCode(kErrDocLayoutContent, 0, 0);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

BOOL CkvDoc::LoadLayoutFile(const std::string& path, CLayout& layout) {
  std::string bytes;
  if (!ReadFileContent(path, &bytes)) {
    _kvSetErrCode(kErrDocMemoryFile, 0, 0);
    return FALSE;
  }
  return LoadLayoutBytes(bytes, layout);
}

BOOL CkvDoc::LoadLayoutSystemFile(const std::string& name, CLayout& layout) {
  CMemFile file;
  if (!kvRcLoadFile(name, file)) return FALSE;
  return LoadLayoutBytes(std::string(file.GetContent()), layout);
}

// ---- Workspace page and commands --------------------------------------------------------------------------

void CkvDoc::ResetWorkspacePage(BOOL clearHistory, BOOL autoSaveFirst) {
  if (autoSaveFirst) AutoSave();
  if (clearHistory) m_nav.Clear();
  if (m_host == nullptr) return;
  const int workspace = m_host->GetCurWorkspace();
  if (workspace == kWorkspaceModule) {
    m_host->OpenPageURL(m_host->ResetModuleName());
  } else if (workspace < kWorkspaceSpecialFirst || workspace > kWorkspaceSpecialLast) {
    std::string home = m_host->GetWorkspaceHomeAddress(workspace);
    m_host->OpenPageURL(home.empty() ? BlankPageAddress() : home);
  }
}

BOOL CkvDoc::IsCommandEnabled(UINT id) const {
  switch (id) {
    case ID_PAGE_SAVE:
    case ID_PAGE_SAVE_AS:
      return CanSave();
    case ID_PAGE_EXPORT_LAYOUT:
      return IsPageDocument();
    case ID_NAV_BACK:
      return m_nav.CanGoBack();
    case ID_NAV_FORWARD:
      return m_nav.CanGoForward();
    default:
      return FALSE;
  }
}

BOOL CkvDoc::OnCommand(UINT id) {
  const bool navAllowed = m_host == nullptr || m_host->GetCurWorkspace() != kWorkspaceModule;
  if (id == ID_PAGE_SAVE) {
    if (!IsPageDocument()) return TRUE;
    if (!IsSystemPageSet())
      DoFileSave();
    else if (g_pSysParam != nullptr && g_pSysParam->GetAutoSavePage())
      AutoSave();
    else
      DoSave(std::string(), TRUE);
    return TRUE;
  }
  if (id == ID_PAGE_SAVE_AS) {
    DoSave(std::string(), TRUE);
    return TRUE;
  }
  if (id == ID_PAGE_EXPORT_LAYOUT) {
    std::string path;
    if (IsPageDocument() && m_host != nullptr && m_host->AskLayoutExportPath(path) && !ExportLayout(path))
      m_host->ShowError(IDS_DOC_LAYOUT_EXPORT_FAILED, path);
    return TRUE;
  }
  if (id == ID_RESET_WORKSPACE_PAGE) {
    ResetWorkspacePage(FALSE, TRUE);
    return TRUE;
  }
  if (id == ID_NAV_BACK || (id >= ID_NAV_BACK_FIRST && id <= ID_NAV_BACK_LAST)) {
    if (navAllowed) m_nav.GoBack(*this, id == ID_NAV_BACK ? 1 : static_cast<int>(id - ID_NAV_BACK_FIRST) + 1);
    return TRUE;
  }
  if (id == ID_NAV_FORWARD || (id >= ID_NAV_FORWARD_FIRST && id <= ID_NAV_FORWARD_LAST)) {
    if (navAllowed) m_nav.GoForward(*this, id == ID_NAV_FORWARD ? 1 : static_cast<int>(id - ID_NAV_FORWARD_FIRST) + 1);
    return TRUE;
  }
  return FALSE;
}
