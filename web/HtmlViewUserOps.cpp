// The script bridge's operations that reach the user's own things: the symbol search, the user's symbol lists
// and holdings, the symbol menu, the registry probe and file downloads. A page reaches them only when trusted
// (the control gives no bridge to any other); each does nothing when what it needs is missing.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolRecord.h"
#include "frame/MainFrame.h"
#include "platform/core/Registry.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Menu.h"
#include "util/DLProgressDlg.h"
#include "web/DownloadTarget.h"
#include "web/HtmlViewServices.h"
#include "web/HtmlViewWnd.h"
#include "web/WebConstants.h"

namespace {

// The registry probe's buffer: a value longer than this counts as absent.
constexpr DWORD kRegProbeBytes = 65535;

HKEY RegistryRoot(const std::string& name) {
  if (name == "HKEY_LOCAL_MACHINE") return HKEY_LOCAL_MACHINE;
  if (name == "HKEY_CURRENT_USER") return HKEY_CURRENT_USER;
  return nullptr;
}

}  // namespace

void CHtmlViewWnd::QuerySymbol(const std::string& kind, const std::string& /*a*/, const std::string& /*b*/,
                               std::string& out) {
  CSingleDBChecker checker;
  if (!checker.Check(this) || g_pStockMgr == nullptr) return;
  out.clear();
  SymbolRecord chosen;
  if (CKVSymbolListMgr::DoSearchUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this,
                                   std::string(), &chosen, std::atoi(kind.c_str()), nullptr) != 0)
    out = chosen.GetID();
}

void CHtmlViewWnd::AddSymbolsToGroup(const std::string& symbols, const std::string& /*unused*/) {
  if (symbols.empty() || g_pStockMgr == nullptr) return;
  CSingleDBChecker checker;
  if (!checker.Check(this)) return;
  CKVSymbolListMgr::DoGroupSymbolAdd(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this,
                                     symbols);
}

void CHtmlViewWnd::ShowSymbolMenu(const std::string& symbol) {
  if (g_pStockMgr == nullptr || symbol.empty()) return;
  CStockKey* made = nullptr;
  if (!g_pStockMgr->CreateStockKey(symbol, &made, 1) || made == nullptr) return;
  const std::unique_ptr<CStockKey> key(made);
  key->UpdateQuote();
  CMainFrame* frame = GetOwnerFrame();
  std::string id;
  if (frame == nullptr || key->GetFieldString(kFieldSymbolID, id, 0) == kMissingInt) return;
  std::unique_ptr<CMenu> menu = frame->CreateSymbolMenuFor(key->GetAttr());
  if (menu == nullptr) return;
  CPoint at;
  GetCursorPos(&at);
  // The chosen item goes to the main frame, which runs it for the menu's symbol.
  menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, frame);
}

void CHtmlViewWnd::RegValueExists(const std::string& path, int* result) {
  if (result == nullptr) return;
  *result = 0;
  const std::size_t first = path.find('\\');
  const std::size_t last = path.rfind('\\');
  if (first == std::string::npos || last == first) return;
  const std::string root = path.substr(0, first);
  const std::string subKey = path.substr(first + 1, last - first - 1);
  const std::string value = path.substr(last + 1);
  const HKEY hive = RegistryRoot(root);
  if (root.empty() || subKey.empty() || value.empty() || hive == nullptr) return;
  HKEY key = nullptr;
  if (RegOpenKeyExA(hive, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  std::vector<BYTE> buffer(kRegProbeBytes);
  DWORD size = kRegProbeBytes;
  DWORD type = 0;
  if (RegQueryValueExA(key, value.c_str(), nullptr, &type, buffer.data(), &size) == ERROR_SUCCESS) *result = 1;
  RegCloseKey(key);
}

void CHtmlViewWnd::DownloadFile(const std::string& /*unused*/, const std::string& url, const std::string& /*mode*/,
                                int* result) {
  const std::string address = Expand(url, m_strSymbolID);
  if (address.empty() || result == nullptr) return;
  *result = DownloadToTemp(address);
}

BOOL CHtmlViewWnd::DownloadToTemp(const std::string& url) {
  if (url.empty()) return FALSE;
  if (m_pDownloadDlg == nullptr || m_pDownloadDlg->IsModalRunning()) {
    // A page asking again while its download runs waits for none: the second address is not fetched.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::DownloadToTemp: no download dialog free for %s", url.c_str());
    return FALSE;
  }
  const std::string target = PageDownloadTarget(url, PageDownloadFolder());
  if (target.empty()) return FALSE;
  // A file left by an earlier download of the same name is replaced, never written into.
  std::error_code error;
  std::filesystem::remove(target, error);
  m_pDownloadDlg->SetParam(url, target);
  const INT_PTR answer = m_pDownloadDlg->DoModal();
  if (answer != IDOK) KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CHtmlViewWnd::DownloadToTemp: %s not downloaded", url.c_str());
  return answer == IDOK ? TRUE : FALSE;
}

void CHtmlViewWnd::GetUserSymbolLists(const std::string& /*unused*/, std::string& out) {
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return;
  std::string text;
  const int count = lists->GetKVSymbolListCount(kListUser);
  for (int i = 0; i < count; ++i) {
    SymbolListInfo info;
    std::vector<std::string> ids;
    if (!lists->GetKVSymbolListInfo(kListUser, i, info) || !lists->GetSymbolListIDs(kListUser, i, ids)) continue;
    std::string joined;
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    if (!text.empty()) text += ";";
    text += info.GetName() + ":" + joined;
  }
  out = text;
}

void CHtmlViewWnd::GetHoldings(const std::string& account, std::string& out) {
  if (!account.empty() || !GetHtmlViewServices().activeHoldings) return;
  out = GetHtmlViewServices().activeHoldings();
}
