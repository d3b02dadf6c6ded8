/*
 * Turns one module map into a grid of links and passes the chosen link to the main frame. Refresh
 * parses the document's parameter, fetches the map from the main frame, drops the nodes the user
 * may not see and refills m_grid when the links differ from those shown. It also stores the suffix
 * that OpenLink appends to the address, so it has to run before a link is opened. A login notice
 * reaching WindowProc runs Refresh again.
 */
#include "pages/modules/NavigationViewWnd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "config/FontMgr2.h"
#include "controls/LinkGridConstants.h"
#include "controls/LinkGridWnd.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/modules/LinkViewConstants.h"
#include "pages/modules/LinkViewWnd.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Menu.h"

namespace {
// The main frame's numbered function that opens a link.
constexpr int kNavigationOpenFunction = 50;
constexpr const char* kExchangeGrantMark = ";EXCHAUTH:";
// The login service's login-state notice ("<state> <server>"): a login (2) or a relogin (3) may change what
// the user is granted, so the links are filtered again.
constexpr int kKvsKindLoginState = 18;
constexpr int kLoginStateLoggedIn = 2;
constexpr int kLoginStateRelogged = 3;

// The payload is read as one record of fixed size, with a 32-bit kind at one offset and a text at
// another. The kind is copied out with memcpy, so the record needs no particular alignment.
bool IsLoginNotice(WPARAM type, LPARAM payload) {
  if (type != KVS_NOTIFY_COMMAND || payload == 0) return false;
  const char* record = reinterpret_cast<const char*>(payload);
  std::int32_t kind = 0;
  std::memcpy(&kind, record + KVS_NOTIFY_COMMAND_OFFSET, sizeof(kind));
  if (kind != kKvsKindLoginState) return false;
  // strnlen stops at the end of the record, so a text that fills its field without a terminating
  // zero is not read past it.
  const std::string text(record + KVS_NOTIFY_TEXT_OFFSET, strnlen(record + KVS_NOTIFY_TEXT_OFFSET,
                                                                 KVS_NOTIFY_SIZE - KVS_NOTIFY_TEXT_OFFSET));
  int state = 0;
  if (std::sscanf(text.c_str(), "%d", &state) != 1) return false;
  return state == kLoginStateLoggedIn || state == kLoginStateRelogged;
}

}  // namespace

CNavigationViewWnd::CNavigationViewWnd() { SetLinkGrid(&m_grid, "VkNavigateGridWnd"); }

CNavigationViewWnd::Param CNavigationViewWnd::ParseParam(const std::string& text) {
  Param param;
  std::string map = text;
  // The search starts at index 1, so a mark in first place does not begin a suffix. "7,4;x" splits
  // into the suffix ";x", mark included, and "7,4", which gives map 7 with 4 columns.
  const size_t suffix = text.find(kLinkViewSuffixMark, 1);
  if (suffix != std::string::npos) {
    param.suffix = text.substr(suffix);
    map = text.substr(0, suffix);
  }
  const size_t comma = map.find(kLinkViewFieldMark);
  param.mapId = std::atoi(map.substr(0, comma).c_str());
  // A negative count becomes 0, which Refresh reads as the map's own number of columns.
  if (comma != std::string::npos && comma > 0) param.columns = std::max(0, std::atoi(map.substr(comma + 1).c_str()));
  return param;
}

std::vector<NavigationNode> CNavigationViewWnd::VisibleNodes(const std::vector<NavigationNode>& nodes,
                                                             int orderReturnClass,
                                                             const std::function<bool(const std::string&)>& hasUIFunc) {
  std::vector<NavigationNode> kept;
  for (const NavigationNode& node : nodes) {
    // A node with flag 0 is open to every class. Otherwise one shared bit is enough: flag 6 admits
    // class 2 (6 & 2 = 2) and drops class 1 (6 & 1 = 0).
    if (node.accFlag != 0 && (node.accFlag & orderReturnClass) == 0) continue;
    if (node.address.find(kExchangeGrantMark) != std::string::npos && !(hasUIFunc && hasUIFunc(node.address)))
      continue;
    kept.push_back(node);
  }
  return kept;
}

BOOL CNavigationViewWnd::Refresh() {
  CkvDoc* document = GetDocument();
  const Param param = ParseParam(document != nullptr ? document->GetParam() : std::string());
  m_suffix = param.suffix;
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  NavigationMap map;
  const bool found = main != nullptr && main->GetNavigationMap(param.mapId, map);
  m_columns = param.columns != 0 ? param.columns : (found ? map.columns : kLinkViewDefaultColumns);
  const std::string title = found && !map.title.empty() ? map.title : LoadString(IDS_LINK_GRID_CAPTION);
  BOOL rebuilt = FALSE;
  // The test looks at the map's own nodes, so a map whose nodes are all filtered out still takes
  // this branch, without the log line.
  if (found && !map.nodes.empty()) {
    const std::vector<NavigationNode> kept = VisibleNodes(
        map.nodes, CKeyBoardMap::GetOrderReturnClass(),
        [main](const std::string& address) { return main->HasUIFunc(address) != FALSE; });
    std::vector<std::string> names, addresses;
    for (const NavigationNode& node : kept) {
      names.push_back(node.name);
      addresses.push_back(node.address);
    }
    // Equal links skip the clearing and refilling; columns, layout, selection and colours below
    // are set either way.
    if (!m_grid.IsSameContent(&names, &addresses)) {
      m_grid.SetCaption(title);
      m_grid.ClearTexts();
      m_grid.ClearKeys();
      for (const std::string& name : names) m_grid.AddText(name);
      for (const std::string& address : addresses) m_grid.AddKey(address);
      rebuilt = TRUE;
    }
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNavigationViewWnd::Refresh() map %d has no links", param.mapId);
    m_grid.SetCaption(title);
    m_grid.ClearTexts();
    m_grid.ClearKeys();
    m_grid.ShowMessage(std::string());
    rebuilt = TRUE;
  }
  m_grid.SetColumnCount(m_columns);
  m_grid.UpdateRowCount();
  m_grid.Relayout();
  m_grid.SetSelection(found && !map.nodes.empty() ? 0 : -1);
  ApplyFont();
  ApplyGridColors(this, m_grid);
  return rebuilt;
}

void CNavigationViewWnd::OpenLink(int index) {
  std::string name, address;
  if (index < 0 || index >= m_grid.GetItemCount() || !m_grid.GetItem(index, name, address) || address.empty())
    return;
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (main == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNavigationViewWnd::OpenLink() no main frame for %s", address.c_str());
    return;
  }
  main->PostFunction(kNavigationOpenFunction, address + m_suffix);
}

LRESULT CNavigationViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (TakeLinkPageNotice(message, wParam)) return 0;
  // Link page notices were taken above. Other WM_KVS_NOTIFY messages end here with 0 and do not
  // reach the base class.
  if (message != WM_KVS_NOTIFY) return CLinkGridModuleWnd::WindowProc(message, wParam, lParam);
  if (IsLoginNotice(wParam, lParam)) Refresh();
  return 0;
}

void CNavigationViewWnd::PrintView(CDC* dc, int printRange, int /*orientation*/, CPrintInfo* info) {
  CLinkViewWnd::PrintGrid(this, m_grid, dc, printRange, info);
}
