/*
 * Keeps a bounded list of page files, newest first; a document enters it as a copy saved under its
 * title in the user's recent folder. Adding one saves the copy, puts its path in front and then
 * trims the folder, and the menu shows the file titles. The list lives in a fixed number of slots
 * and ends at the first empty one. SetMaxCount makes the slots, so it has to run before Load or
 * AddDocument can keep an entry. The configuration stores paths with a macro in place of the
 * user's folder.
 */
#include "pages/document/RecentFileMgr.h"

#include <algorithm>
#include <cstdint>

#include "config/AppRegConfig.h"
#include "config/Config.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/ListFileText.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Menu.h"
#include "util/TextSplit.h"

namespace {

constexpr const char* kPageExtension = "kvp";
constexpr const char* kCountValue = "Count";
constexpr const char* kEntryValue = "Recent%d";
constexpr const char* kUserMacro = "[VESKA.USER]";
constexpr const char* kUserFolder = "/User";
// Link documents of these modules are not kept: they show live lists that a saved copy cannot reopen.
constexpr int kUnkeptModuleFirst = 8;
constexpr int kUnkeptModuleLast = 16;
constexpr int kMenuNumberModulo = 16;

// The search resumes after the inserted text because ToUserFolder inserts text that contains what
// it looks for: "/User/" becomes "/User/ann/", and searching again from the same place would never
// end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The current user's folder as it stands in paths ("/name"), empty without a per-user folder.
std::string CurrentUserFolder() {
  const std::string id = CConfig::GetUserID(FALSE);
  return id.empty() ? std::string() : "/" + id;
}

// Needs at least one character before "://", so "://x" does not count as a link.
bool IsLink(const std::string& text) { return text.size() > 1 && text.find("://", 1) != std::string::npos; }

}  // namespace

// Drops the entries held so far. A count below 0 or from kMaxSlots up gives kMaxSlots slots; 0
// gives a list that holds nothing.
BOOL CRecentFileMgr::SetMaxCount(int n) {
  m_paths.clear();
  const int size = n >= 0 && n < kMaxSlots ? n : kMaxSlots;
  m_paths.assign(static_cast<size_t>(size), std::string());
  m_userId = g_pStockMgr != nullptr ? g_pStockMgr->GetUserID() : std::string();
  return TRUE;
}

// An entry behind an empty slot would not be counted, so code that takes an entry out has to close
// the gap, as RemoveAt does.
int CRecentFileMgr::GetCount() const {
  int count = 0;
  while (count < GetMaxCount() && !m_paths[static_cast<size_t>(count)].empty()) ++count;
  return count;
}

std::string CRecentFileMgr::GetAt(int n) const {
  if (n < 0 || n >= GetCount()) return std::string();
  return m_paths[static_cast<size_t>(n)];
}

// The user part is matched as whole folder names ("/User/name/"), so a page title holding "User" stays as it is.
std::string CRecentFileMgr::ToUserFolder(const std::string& stored, const std::string& userFolder) {
  const std::string own = std::string(kUserFolder) + userFolder + "/";
  std::string path = stored;
  // A path already in this user's folder has to stay as it is: the next step would turn
  // "/User/ann/" into "/User/ann/ann/".
  if (path.find(own) != std::string::npos) return path;
  ReplaceAll(path, std::string(kUserFolder) + "/", own);
  // Has to follow the plain folder step, which would otherwise add the name a second time. With
  // the user folder "/ann", "/d/[VESKA.USER]/x.kvp" becomes "/d/User/ann/x.kvp".
  ReplaceAll(path, std::string("/") + kUserMacro + "/", own);
  return path;
}

// Reverses ToUserFolder: with "/ann", "/d/User/ann/x.kvp" is stored as "/d/[VESKA.USER]/x.kvp",
// which Load turns into a path of whichever user is current then. Paths outside the given user's
// folder are stored unchanged.
std::string CRecentFileMgr::ToStoredForm(const std::string& path, const std::string& userFolder) {
  std::string stored = path;
  ReplaceAll(stored, std::string(kUserFolder) + userFolder + "/", std::string("/") + kUserMacro + "/");
  return stored;
}

void CRecentFileMgr::Load(const CAppRegConfig& config, const std::string& section) {
  const int count = config.RegConfigLoadInt(section, kCountValue, 0);
  const std::string userFolder = CurrentUserFolder();
  // The smaller number wins: a stored count of 20 with 10 slots reads entries 0 to 9. Slots past
  // the stored count are not touched.
  for (int n = 0; n < std::min(count, GetMaxCount()); ++n) {
    const std::string stored = config.RegConfigLoadString(section, StrFormat(kEntryValue, n), std::string());
    m_paths[static_cast<size_t>(n)] = stored.empty() ? stored : ToUserFolder(stored, userFolder);
  }
}

void CRecentFileMgr::Save(CAppRegConfig& config, const std::string& section) const {
  const std::string userFolder = CurrentUserFolder();
  const int count = GetCount();
  for (int n = 0; n < count; ++n) {
    if (!config.RegConfigSaveString(section, StrFormat(kEntryValue, n),
                                    ToStoredForm(m_paths[static_cast<size_t>(n)], userFolder)))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRecentFileMgr::Save() entry %d not written", n);
  }
  // Entries of an earlier, longer list may still be in the section; Load ignores them because it
  // reads no further than this count.
  if (!config.RegConfigSaveInt(section, kCountValue, count))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRecentFileMgr::Save() count not written");
}

// "A/B: 1" becomes "A_B_ 1.kvp" in the folder if the name checks accept it. An empty result means
// the title cannot name a file.
std::string CRecentFileMgr::CopyPathForTitle(const std::string& folder, const std::string& title) {
  // The title is the user's text (a page name, a web page's title): it names one file of the recent folder and
  // never a path, so separators, ':' and control characters become '_' and what is left must be a safe name.
  std::string name = title;
  for (char& ch : name) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters,
    // turning non-ASCII titles into underscores.
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '/' || ch == '\\' || ch == ':' || byte < 0x20 || byte == 0x7F) ch = '_';
  }
  const std::string file = name + "." + kPageExtension;
  if (folder.empty() || !CConfig::IsSafePathComponent(name) || !CConfig::IsSafePathComponent(file))
    return std::string();
  return folder + "/" + file;
}

BOOL CRecentFileMgr::AddDocument(CkvDoc& document) {
  if (document.IsUntitledPage() || document.IsNullModule()) return FALSE;
  if (document.GetPageURL().GetSchemeIndex() == kSchemeModule && document.GetModule() >= kUnkeptModuleFirst &&
      document.GetModule() <= kUnkeptModuleLast)
    return FALSE;
  if (EqualsNoCase(document.GetTitle(), LoadString(IDS_DOC_WEB_TITLE))) return FALSE;
  const std::string folder = CConfig::GetRecentPath();
  // Without the user's folder tree (no install or data folder yet) there is nowhere to keep a copy.
  if (folder.empty() || folder.front() != '/') {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CRecentFileMgr::AddDocument() no recent folder: not kept");
    return FALSE;
  }
  const std::string path = CopyPathForTitle(folder, document.GetTitle());
  if (path.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CRecentFileMgr::AddDocument() the title names no file: not kept");
    return FALSE;
  }
  // The path enters the list after the copy is written, so a failed save leaves the list as it
  // was.
  if (!CreateFolderTree(folder) || !document.SaveCopy(path)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRecentFileMgr::AddDocument() copy %s not saved", path.c_str());
    return FALSE;
  }
  PutFirst(path);
  // Comes after the save so that the new copy counts towards the limit.
  PurgeFolder(folder, kPurgeLimit);
  return TRUE;
}

// "/d/A.1.kvp" gives "A.1": only the last extension goes, and a name without a dot stays whole.
std::string CRecentFileMgr::FileTitleOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

// Entries count as the same when their file titles match without regard to case, whatever their
// folders. Putting c into a, b, c, d gives c, a, b, d; putting e there gives e, a, b, c.
void CRecentFileMgr::PutFirst(const std::string& path) {
  const int size = GetMaxCount();
  if (size <= 0) return;
  if (size == 1) {
    m_paths[0] = path;
    return;
  }
  const std::string key = FileTitleOf(path);
  // Without a match the last slot gives way, which is why the search can leave it out.
  int drop = size - 1;
  for (int i = 0; i <= size - 2; ++i) {
    if (EqualsNoCase(FileTitleOf(m_paths[static_cast<size_t>(i)]), key)) {
      drop = i;
      break;
    }
  }
  // Runs downward so that each path is copied on before its own slot is overwritten.
  for (int i = drop; i > 0; --i) m_paths[static_cast<size_t>(i)] = m_paths[static_cast<size_t>(i - 1)];
  m_paths[0] = path;
}

void CRecentFileMgr::PurgeFolder(const std::string& folder, int limit) {
  std::vector<FileFindData> files = FindFiles(folder, std::string("*.") + kPageExtension);
  // A folder whose name matches the pattern must neither count towards the limit nor be picked for
  // deletion.
  files.erase(std::remove_if(files.begin(), files.end(), [](const FileFindData& f) { return f.status.isFolder; }),
              files.end());
  // A file that cannot be deleted stays in the list and is picked again, so the number of attempts
  // is what ends the loop then.
  for (int attempt = 0; attempt < kPurgeAttempts && static_cast<int>(files.size()) > limit; ++attempt) {
    // The low 32 bits of the access time, as the list has always compared them; the first on a tie.
    auto oldest = std::min_element(files.begin(), files.end(), [](const FileFindData& a, const FileFindData& b) {
      return static_cast<std::uint32_t>(a.status.lastAccessTime) < static_cast<std::uint32_t>(b.status.lastAccessTime);
    });
    const std::string path = folder + "/" + oldest->name;
    if (RemoveFile(path)) {
      files.erase(oldest);
    } else {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRecentFileMgr::PurgeFolder() %s not deleted", path.c_str());
    }
  }
}

// Compares whole paths, unlike PutFirst, which compares titles.
BOOL CRecentFileMgr::Remove(const std::string& text) {
  if (text.empty() || IsLink(text)) return FALSE;
  for (int n = 0; n < GetCount(); ++n) {
    if (EqualsNoCase(m_paths[static_cast<size_t>(n)], text)) {
      RemoveAt(n);
      return TRUE;
    }
  }
  return FALSE;
}

void CRecentFileMgr::RemoveAt(int n) {
  if (n < 0 || n >= GetMaxCount()) return;
  m_paths.erase(m_paths.begin() + n);
  // Puts back the slot that erase took, so the list keeps its capacity and the entries stay
  // together.
  m_paths.emplace_back();
}

void CRecentFileMgr::Clear() { std::fill(m_paths.begin(), m_paths.end(), std::string()); }

// An empty result of MoveIntoFolder keeps the entry unchanged; a moved path is kept only if
// something exists there, otherwise the entry is dropped.
void CRecentFileMgr::FollowFolder(const std::string& oldFolder, const std::string& newFolder) {
  std::vector<std::string> kept;
  for (int n = 0; n < GetCount(); ++n) {
    const std::string& path = m_paths[static_cast<size_t>(n)];
    const std::string moved = MoveIntoFolder(path, oldFolder, newFolder);
    if (moved.empty())
      kept.push_back(path);
    else if (PathExists(moved))
      kept.push_back(moved);
  }
  Clear();
  // There are at most as many kept paths as there were entries, so they fit the slots; their order
  // stays and dropped entries leave no gap.
  std::copy(kept.begin(), kept.end(), m_paths.begin());
}

// Can run repeatedly on one menu: the placeholder is found by its command, and what the last fill
// added is removed first. FALSE when the menu has no such item.
BOOL CRecentFileMgr::FillMenu(CMenu& menu, BOOL appReady) {
  int at = -1;
  for (int i = 0; i < menu.GetMenuItemCount() && at < 0; ++i)
    if (menu.GetMenuItemID(i) == kFirstCommand) at = i;
  if (at < 0) return FALSE;
  // Read once, before the first entry's caption replaces it; a later fill would find a file title
  // here.
  if (m_placeholderCaption.empty()) m_placeholderCaption = menu.GetMenuString(static_cast<UINT>(at), MF_BYPOSITION);
  // The items of the last fill follow the placeholder, up to the first item of another command.
  while (at + 1 < menu.GetMenuItemCount()) {
    const UINT id = menu.GetMenuItemID(at + 1);
    if (id <= kFirstCommand || id > kLastCommand) break;
    menu.RemoveMenu(static_cast<UINT>(at + 1), MF_BYPOSITION);
  }
  const int count = GetCount();
  const UINT state = appReady ? MF_ENABLED : MF_GRAYED;
  if (count == 0) {
    // No entry: the placeholder shows its own caption, greyed.
    menu.ModifyText(static_cast<UINT>(at), MF_BYPOSITION, m_placeholderCaption);
    menu.EnableMenuItem(static_cast<UINT>(at), MF_BYPOSITION | MF_GRAYED);
    return TRUE;
  }
  // The placeholder's place holds the first entry (it has the first entry's command), the others follow it.
  for (int c = 0; c < count; ++c) {
    // Entries 1 to 15 show their number and a 16th shows 0, as 16 % 16 is 0. Ampersands in the
    // title are escaped so that they appear as text instead of marking an access key.
    const std::string caption =
        StrFormat("&%d ", (c + 1) % kMenuNumberModulo) + EscapeAmpersands(FileTitleOf(m_paths[static_cast<size_t>(c)]));
    if (c == 0) {
      menu.ModifyText(static_cast<UINT>(at), MF_BYPOSITION, caption);
    } else {
      menu.InsertMenu(at + c, MF_STRING | state, kFirstCommand + static_cast<UINT>(c), caption);
    }
  }
  // Also lifts the greying that an earlier fill with an empty list left on the item.
  menu.EnableMenuItem(static_cast<UINT>(at), MF_BYPOSITION | state);
  return TRUE;
}

// With entries the item keeps what FillMenu gave it. Before the first fill no caption is
// remembered, so an empty list then just disables the item.
void CRecentFileMgr::UpdateItemCaption(CCmdUI& cmdUI) const {
  if (GetCount() > 0) return;
  if (!m_placeholderCaption.empty()) cmdUI.SetText(m_placeholderCaption);
  cmdUI.Enable(FALSE);
}
