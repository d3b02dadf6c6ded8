#include "config/ConfigXmlMgr.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/ConfigConstants.h"
#include "config/FullMenuKey.h"
#include "config/XmlText.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "platform/core/TextCompare.h"
#include "util/PageURL.h"

namespace {

constexpr const char* kHtmlKeyMarker = ";HtmlKey=";
constexpr int kUserMenuProbeCount = 10;
constexpr int kUserInfoBufferSize = 256 * 1024;

struct CommandName {
  const char* name;
  UINT command;
};

constexpr CommandName kCommandMap[] = {
    {"sz_MAP_Favorite_Main", 6432}, {"sz_Map_SymbolMgr", 6410},   {"sz_Map_TitleMgr", 6411},
    {"sz_Map_SymbolColor", 6419},   {"sz_Map_FieldColor", 6420},  {"sz_Map_AlertSet", 6412},
    {"sz_Map_AlertHist", 6413},     {"sz_Map_Notice", 6414},      {"sz_Map_NetWork", 6415},
    {"sz_Map_SysUser", 6416},       {"sz_Map_SysColor1", 6401},   {"sz_Map_SysColor2", 6402},
    {"sz_Map_SysColor3", 6403},     {"sz_Map_SysColor4", 6404},   {"sz_Map_SysColor5", 6405},
    {"sz_Map_SysColor6", 6406},     {"sz_MAP_Report_Main", 6470}, {"sz_MAP_Plugin", 9472},
    {"sz_Map_CALINK", 9615},        {"sz_MAP_CLOUDSYMBOLLISTSETTING", 26094},
    {"sz_Map_CloudListUpload", 6021}, {"sz_Map_CloudListDownload", 6022}, {"sz_Map_OrderInsuranceUpload", 6023},
    {"sz_Map_SELECTSTOCK", 26095},  {"sz_Map_QUICKTRADE", 6264},  {"sz_Map_NewsEmbed", 26078},
    // The broker's three web services.
    {"sz_Map_BrokerWeb1", 6499},    {"sz_Map_BrokerWeb2", 9616},  {"sz_Map_BrokerWeb3", 9617},
    // The frame's and the frame manager's own commands, so that a configured menu can offer them: disconnection,
    // exit, bars, data refresh, history schedule, communication logs, new frame and workspaces. (A configured
    // item is greyed while the data service is not connected, so connecting is left to the frame's own menu.)
    {"sz_Map_Disconnect", 1941},    {"sz_Map_Exit", 57665},
    // The recent pages of the File menu: the item stands for the list's first entry and its place.
    {"sz_Map_RecentFile", 57616},
    {"sz_Map_StatusBar", 59393},    {"sz_Map_CustomizeBars", 6220},
    {"sz_Map_Refresh", 1932},       {"sz_Map_HistSchedule", 1933},
    {"sz_Map_CommLog", 1924},       {"sz_Map_TradeCommLog", 1925},
    // The order and fill notice settings.
    {"sz_Map_ActReportSetting", 1911},
    // The help menu: the about box, the agreement, the communication status, the user information, the log
    // watcher and the network adapters' addresses.
    {"sz_Map_About", 57664},        {"sz_Map_Agreement", 6441},
    {"sz_Map_CommStatus", 1920},    {"sz_Map_UserInfo", 1921},      {"sz_Map_LogWatcher", 1923},
    {"sz_Map_MacInfo", 25178},      {"sz_Map_HelpBook", 1934},
    {"sz_Map_NewFrame", 6491},      {"sz_Map_Workspace1", 6460},  {"sz_Map_Workspace2", 6461},
    // The trade workspace (its status-bar tab's key, 3).
    {"sz_Map_TradeWorkspace", 6463},
    // The trade password change of a trade edition (the frame manager's 1927).
    {"sz_Map_TradePassword", 1927},
    // The user's trade settings and trade safety sheets of a main frame.
    {"sz_Map_TradeSetting", 6423}, {"sz_Map_TradeSafety", 6424},
    // Every main frame's trade pane of the active trade service shown again.
    {"sz_Map_ShowTradePanes", 6433},
    // The identities under one login: the identity manager (the main frames' 11075 and the maintenance 1937) and
    // the identity list of the frame manager (1935).
    {"sz_Map_AccountWebEntry", 6274},
    {"sz_Map_MultiAccount", 11075}, {"sz_Map_MaintAccount", 1937}, {"sz_Map_AccountSetup", 1935},
    // Logging in with another account of the trade service: a securities account, the login's futures account.
    {"sz_Map_LoginOtherAccount", 6422}, {"sz_Map_LoginOtherFutures", 11069},
    // The trade-bar placement: the order pane at the top or the bottom, the trade report docked at a side or floating.
    {"sz_Map_TradeBarTop", 5085},   {"sz_Map_TradeBarBottom", 5086},
    {"sz_Map_TradeReportLeft", 5087}, {"sz_Map_TradeReportRight", 5088}, {"sz_Map_TradeReportTop", 5089},
    {"sz_Map_TradeReportBottom", 5090}, {"sz_Map_TradeReportFloat", 5091},
    // The account report windows: settlement, unrealised gains, bank balance, ledger, futures equity, open interest,
    // holdings.
    {"sz_Map_AccountSettlement", 5093}, {"sz_Map_AccountUnGains", 5094}, {"sz_Map_AccountBankBalance", 5095},
    {"sz_Map_AccountLedger", 5096}, {"sz_Map_AccountEquity", 5097}, {"sz_Map_AccountOpenInterest", 5098},
    {"sz_Map_AccountHolding", 5099}, {"sz_Map_AccountHKHolding", 5100},
    // The page and view commands: the active page set's document (save, save as, layout export, navigation, the
    // workspace's start page), its view (picture), the page window and its frames (zoom, splits, merge, undo of
    // a drag, copy, pane set, lock), the help pane and the pop-up message switch of the frame manager.
    {"sz_Map_PageSave", 6003},      {"sz_Map_PageSaveAs", 6004},  {"sz_Map_PageExportLayout", 6005},
    {"sz_Map_SavePicture", 6009},   {"sz_Map_NavBack", 6201},     {"sz_Map_NavForward", 6202},
    {"sz_Map_Reload", 6203},        {"sz_Map_ResetWorkspacePage", 6484},
    {"sz_Map_PageZoom", 6206},      {"sz_Map_SplitColumns2", 6109}, {"sz_Map_SplitColumns3", 6110},
    {"sz_Map_SplitRows2", 6111},    {"sz_Map_SplitRows3", 6112},  {"sz_Map_MergePane", 6108},
    {"sz_Map_UndoDrag", 6101},      {"sz_Map_CopyPaneSet", 6113}, {"sz_Map_PaneSet", 6131},
    {"sz_Map_LockPage", 6116},      {"sz_Map_HelpPane", 6256},    {"sz_Map_ShowPopup", 1910},
    // The fills report bar of the frame and its settings dialog.
    {"sz_Map_FillsReportBar", 6262}, {"sz_Map_FillsReportSettings", 6263},
    // The bottom news bar of the frame and its settings dialog.
    {"sz_Map_BottomNewsBar", 6253}, {"sz_Map_BottomNewsBarSettings", 6254},
    // The bookmark bar of the frame.
    {"sz_Map_BookmarkBar", 6217},
    // The mini trade window of the frame manager.
    {"sz_Map_MiniTrade", 6265},
    // The page dialogs (new, open), the play lists and the system parameters.
    {"sz_Map_PageNew", 6001},       {"sz_Map_PageOpen", 6002},    {"sz_Map_AutoPlay", 6017},
    {"sz_Map_SysParam", 6418},
    // The drawing tools of the charts, picked as the pane frame's tool commands pick them (command - 7150 is the
    // tool's type).
    {"sz_Map_DrawModify", 7150},    {"sz_Map_DrawTrend", 7151},   {"sz_Map_DrawVertical", 7152},
    {"sz_Map_DrawHorizontal", 7153}, {"sz_Map_DrawParallel", 7154}, {"sz_Map_DrawFibRetracement", 7155},
    {"sz_Map_DrawGann", 7156},      {"sz_Map_DrawFibArc", 7157},  {"sz_Map_DrawFibFan", 7158},
    {"sz_Map_DrawFibSection", 7159}, {"sz_Map_DrawRateBlock", 7160}, {"sz_Map_DrawRegression", 7161},
    {"sz_Map_DrawSegment", 7162},   {"sz_Map_DrawInspector", 7163}, {"sz_Map_DrawEraser", 7164},
    {"sz_Map_DrawArrow1", 7165},    {"sz_Map_DrawArrow2", 7166},  {"sz_Map_DrawRectangle", 7167},
    {"sz_Map_DrawCircle", 7168},    {"sz_Map_DrawComment", 7169}, {"sz_Map_DrawTimeSection", 7170},
    // The favourites (add the active page, organise, browse the folder tree) and the page-number list.
    {"sz_Map_FavoriteAdd", 6430},   {"sz_Map_FavoriteEdit", 6431}, {"sz_Map_PageNoList", 6437},
    // Editing the page set and the active frame: pages (new, insert from a file, order, delete, rename, tabs),
    // pasting a copied frame (as a tab, by choice) and the frame's tabs (add, close, rename, order, strip).
    {"sz_Map_NewSubPage", 6140},    {"sz_Map_InsertPages", 6141}, {"sz_Map_PageOrder", 6142},
    {"sz_Map_DeleteSubPage", 6143}, {"sz_Map_RenameSubPage", 6144}, {"sz_Map_PageTabs", 6145},
    {"sz_Map_PastePaneSet", 6114},  {"sz_Map_PasteChoice", 6132}, {"sz_Map_AddTab", 6124},
    {"sz_Map_CloseTab", 6128},      {"sz_Map_RenameTab", 6130},   {"sz_Map_TabOrder", 6127},
    {"sz_Map_TabStrip", 6133},
    // Link groups of the page's frames (dialog, unlink the active tab, link marks), one symbol for all pages, and
    // the rotation settings of the pages and of the active frame's tabs.
    {"sz_Map_LinkPanes", 6103},     {"sz_Map_UnlinkPane", 6104},  {"sz_Map_LinkMarks", 6209},
    {"sz_Map_SyncSymbolPages", 6146}, {"sz_Map_PageRotation", 6148}, {"sz_Map_TabRotation", 6135},
    // Printing and print preview of the active view, and the frame's bare full screen.
    {"sz_Map_PrintPreview", 6007},  {"sz_Map_Print", 6008},       {"sz_Map_FullScreen", 6251},
    // The packages that move pages, symbol lists and the user's settings to another installation.
    {"sz_Map_ExportPages", 6015},   {"sz_Map_ImportPages", 6016},
    {"sz_Map_ExportSymbolLists", 6019}, {"sz_Map_ImportSymbolLists", 6020},
    {"sz_Map_ExportSettings", 6497}, {"sz_Map_ImportSettings", 6498},
    // The broker's certificate-protected page, signed in the signing dialog with the user's certificate.
    {"sz_Map_WebCASign", 6452},
};

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The containers a query runs under: the keyed sections when the key's probe found its node, else
// "/Configuration".
std::vector<pugi::xml_node> Containers(const pugi::xml_document& doc, const std::string& key,
                                       const std::function<bool(const pugi::xml_node&)>& probe) {
  std::vector<pugi::xml_node> keyed = FindKeyedSections(doc, key);
  for (const pugi::xml_node& section : keyed)
    if (probe(section)) return keyed;
  std::vector<pugi::xml_node> plain;
  if (pugi::xml_node root = ConfigurationRoot(doc)) plain.push_back(root);
  return plain;
}

pugi::xml_node FindMenuNode(const std::vector<pugi::xml_node>& containers, const char* group,
                            const std::function<bool(const pugi::xml_node&)>& match) {
  for (const pugi::xml_node& container : containers)
    for (pugi::xml_node menu : container.child(group).children("Menu"))
      if (match(menu)) return menu;
  return pugi::xml_node();
}

// The menus of a group by their ID text, the first of each ID in container and document order (as FindMenuNode
// finds them), gathered in one pass.
std::map<std::string, pugi::xml_node> MenusById(const std::vector<pugi::xml_node>& containers, const char* group) {
  std::map<std::string, pugi::xml_node> menus;
  for (const pugi::xml_node& container : containers)
    for (pugi::xml_node menu : container.child(group).children("Menu")) menus.emplace(menu.attribute("ID").value(), menu);
  return menus;
}

auto MenuWithId(int id) {
  std::string text = std::to_string(id);
  return [text](const pugi::xml_node& menu) { return text == menu.attribute("ID").value(); };
}

// The configuration's URL templates take one text where "%s" stands; the text is put in as it is, never used
// as a format.
std::string FillPlaceholder(const std::string& pattern, const std::string& value) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 2, "%s") == 0) {
      out += value;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace

CMainMenuInfo* CConfigXmlMgr::GetMenuInfo(int n) const {
  if (n < 0 || n >= GetMenuCount()) return nullptr;
  return m_menus[static_cast<size_t>(n)].get();
}

void CConfigXmlMgr::BuildCommandMap() {
  m_commands.clear();
  for (const CommandName& entry : kCommandMap) m_commands[entry.name] = entry.command;
}

BOOL CConfigXmlMgr::FindCommandByMapName(const std::string& name, UINT* command) const {
  auto it = m_commands.find(name);
  if (it == m_commands.end() || command == nullptr) return FALSE;
  *command = it->second;
  return TRUE;
}

void CConfigXmlMgr::Clear() {
  m_commands.clear();
  m_replacements.clear();
}

BOOL CConfigXmlMgr::ReplaceTexts(std::string& text) const {
  if (text.empty() || m_replacements.empty()) return FALSE;
  for (const auto& [from, to] : m_replacements) {
    if (from.empty()) continue;
    // Built anew in one pass: replacing in place moves the rest of the text at every occurrence.
    std::string replaced;
    size_t done = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
      replaced.append(text, done, at - done).append(to);
      done = at + from.size();
    }
    if (done == 0) continue;
    text = replaced.append(text, done, std::string::npos);
  }
  return TRUE;
}

void CConfigXmlMgr::LoadReplaceTexts() {
  m_replacements.clear();
  pugi::xml_document doc;
  if (!CConfig::LoadAppXml(doc)) return;
  pugi::xml_node replace = doc.select_node("//ReplaceMenu").node();
  for (pugi::xml_node child : replace.children()) {
    pugi::xml_attribute text = child.attribute("Text"), url = child.attribute("Url");
    if (text && url) m_replacements[text.value()] = url.value();
  }
}

void CConfigXmlMgr::LoadMenuItems(CBaseXMLInfo& parent, const pugi::xml_node& node,
                                  const std::vector<std::string>& keys, int depth) {
  for (pugi::xml_node child : node.children()) {
    std::string name = child.name();
    if (name == "PopupMenu") {
      pugi::xml_attribute text = child.attribute("Text");
      if (!text) continue;
      if (depth >= kMaxMenuDepth) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConfigXmlMgr: pop-up menu \"%s\" lies deeper than %d levels and is left out",
                  text.value(), kMaxMenuDepth);
        continue;
      }
      auto popup = std::make_unique<CBaseXMLInfo>();
      popup->SetText(text.value());
      LoadMenuItems(*popup, child, keys, depth + 1);
      parent.AddChild(std::move(popup));
    } else if (name == "MenuItem") {
      pugi::xml_attribute text = child.attribute("Text");
      if (!text) continue;
      if (std::string(text.value()).empty()) {
        parent.AddChild(CBaseXMLInfo::CreateItem("", "", ""));
        continue;
      }
      pugi::xml_attribute urlAttr = child.attribute("Url");
      if (!urlAttr) continue;
      std::string url = urlAttr.value();
      size_t marker = url.find(kHtmlKeyMarker);
      if (marker != std::string::npos) {
        std::string key = url.substr(marker + std::string(kHtmlKeyMarker).size());
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        url.erase(marker);
      }
      ReplaceTexts(url);
      if (!IsURL(url)) continue;
      auto item = CBaseXMLInfo::CreateItem(text.value(), url, child.attribute("Desc").value());
      std::string code = child.attribute("Code").value();
      if (AllDigits(code)) item->Set("Code", code);
      std::string extType = child.attribute("ExtType").value();
      if (AllDigits(extType)) {
        item->Set("ExtType", extType);
        if (pugi::xml_attribute extParam = child.attribute("ExtParam")) item->SetExtParam(extParam.value());
      }
      parent.AddChild(std::move(item));
    }
  }
}

BOOL CConfigXmlMgr::LoadMainMenu(const pugi::xml_document& doc) {
  m_menus.clear();
  m_linkDescs.clear();
  m_urlDescs.clear();
  std::string key = GetFullMenuKey();
  auto probe = [](const pugi::xml_node& section) {
    return static_cast<bool>(FindMenuNode({section}, "TopMenu", MenuWithId(0)));
  };
  auto addMenu = [this](const pugi::xml_node& node, int id) {
    auto menu = std::make_unique<CMainMenuInfo>();
    menu->SetID(id);
    menu->SetName(node.attribute("name").value());
    // The name is the menu's caption on the menu bar.
    menu->SetText(menu->GetName());
    LoadMenuItems(*menu, node, {});
    m_menus.push_back(std::move(menu));
  };
  const std::map<std::string, pugi::xml_node> menus = MenusById(Containers(doc, key, probe), "TopMenu");
  for (int n = 0;; ++n) {
    auto found = menus.find(std::to_string(n));
    if (found == menus.end()) break;
    addMenu(found->second, n);
  }

  std::string info(kUserInfoBufferSize, '\0');
  if (!KVSGetUserInfo(kUserInfoMenus, info.data(), kUserInfoBufferSize, "")) return FALSE;
  info.resize(info.find('\0') == std::string::npos ? info.size() : info.find('\0'));
  pugi::xml_document user;
  if (!ParseXmlText(user, info)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConfigXmlMgr: the user's menus are not XML");
    return FALSE;
  }
  LoadReplaceTexts();
  std::vector<pugi::xml_node> userContainers = Containers(user, key, probe);
  int id = GetMenuCount();
  for (int n = 0; n < kUserMenuProbeCount; ++n) {
    pugi::xml_node node = FindMenuNode(userContainers, "TopMenu", MenuWithId(n));
    if (node) addMenu(node, id);
  }
  return TRUE;
}

void CConfigXmlMgr::LoadUrls(const pugi::xml_document& doc) {
  m_urlDescs.clear();
  for (pugi::xml_node item : doc.document_element().child("Urls").children("Item")) {
    pugi::xml_attribute url = item.attribute("Url"), desc = item.attribute("Desc");
    if (!url || !desc) continue;
    CPageURL link;
    if (link.Parse(url.value()) && !link.GetTarget().empty()) m_urlDescs[link.GetTarget()] = desc.value();
  }
}

BOOL CConfigXmlMgr::GetUrlItem(int type, std::string& url) {
  pugi::xml_document doc;
  if (!CConfig::LoadAppXml(doc)) return FALSE;
  std::string wanted = std::to_string(type);
  pugi::xml_node found;
  for (const pugi::xpath_node& urls : doc.select_nodes("//Urls")) {
    for (pugi::xml_node item : urls.node().children("Item"))
      if (wanted == item.attribute("Type").value()) {
        found = item;
        break;
      }
    if (found) break;
  }
  if (!found || !found.attribute("Url")) return FALSE;
  url = found.attribute("Url").value();
  std::string desc = found.attribute("Desc").value();
  CPageURL link;
  if (!desc.empty() && link.Parse(url) && !link.GetTarget().empty()) SetText(link.GetTarget(), desc);
  return TRUE;
}

void CConfigXmlMgr::SetText(const std::string& link, const std::string& desc) {
  if (link.empty() || desc.empty()) return;
  m_linkDescs[link] = desc;
}

BOOL CConfigXmlMgr::GetUrlDesc(const std::string& link, std::string& desc) const {
  std::string key = link;
  size_t at = key.find("?;PG,");
  if (at == std::string::npos) at = key.find(";PG,");
  if (at != std::string::npos) key.erase(at);
  if (auto it = m_linkDescs.find(key); it != m_linkDescs.end()) {
    desc = it->second;
    return TRUE;
  }
  if (auto it = m_urlDescs.find(key); it != m_urlDescs.end()) {
    desc = it->second;
    return TRUE;
  }
  std::string head = key.substr(0, key.find(';'));
  if (auto it = m_linkDescs.find(head); it != m_linkDescs.end()) {
    desc = it->second;
    return TRUE;
  }
  return FALSE;
}

namespace {

// The first item below entry (depth first, in menu order) whose link leads to the address.
const CBaseXMLInfo* FindItemLeadingTo(const CBaseXMLInfo& entry, const std::string& address, const CPageURL& parsed,
                                      bool byTarget, const std::function<std::string(const std::string&)>& expand) {
  for (int i = 0; i < entry.GetChildCount(); ++i) {
    const CBaseXMLInfo* child = entry.GetChild(i);
    if (child == nullptr) continue;
    const std::string url = child->GetUrl();
    if (!url.empty() && !child->GetText().empty()) {
      CPageURL link;
      if (link.Parse(expand ? expand(url) : url)) {
        if (byTarget ? link.GetSchemeIndex() == kSchemePage && EqualsNoCase(link.GetTarget(), address)
                     : link == parsed)
          return child;
      }
    }
    if (const CBaseXMLInfo* found = FindItemLeadingTo(*child, address, parsed, byTarget, expand)) return found;
  }
  return nullptr;
}

}  // namespace

BOOL CConfigXmlMgr::GetMenuTitle(const std::string& address, std::string& title,
                                 const std::function<std::string(const std::string&)>& expand) const {
  std::string key = address;
  size_t at = key.find("?;PG,");
  if (at == std::string::npos) at = key.find(";PG,");
  if (at != std::string::npos) key.erase(at);
  if (key.empty()) return FALSE;
  // The user's own copy of a shared page (User/<user>/Page/x.kvp, made when settings are kept by account) is the
  // page the menus lead to (User/Page/x.kvp) and takes its title.
  std::vector<std::string> keys{key};
  const std::string user = CConfig::GetUserID(FALSE);
  for (const char sep : {'/', '\\'}) {
    const std::string own = std::string(1, sep) + "User" + sep + user + sep;
    if (const size_t found = user.empty() ? std::string::npos : key.find(own); found != std::string::npos)
      keys.push_back(key.substr(0, found) + sep + "User" + sep + key.substr(found + own.size()));
  }
  for (const std::string& candidate : keys) {
    CPageURL parsed;
    // A text without a scheme is a page's file.
    const bool byTarget = !parsed.Parse(candidate);
    for (const auto& menu : m_menus) {
      if (const CBaseXMLInfo* item = FindItemLeadingTo(*menu, candidate, parsed, byTarget, expand)) {
        title = item->GetText();
        return TRUE;
      }
    }
  }
  return FALSE;
}

void CConfigXmlMgr::AddUrlItem(CMainMenuInfo& menu, int type, UINT stringId, const std::string* parameter) {
  std::string url;
  if (!GetUrlItem(type, url) || url.empty()) return;
  if (parameter != nullptr) url = FillPlaceholder(url, *parameter);
  std::string text = LoadString(stringId);
  if (text.empty()) return;
  menu.AddChild(CBaseXMLInfo::CreateItem(text, url, text));
}

std::unique_ptr<CMainMenuInfo> CConfigXmlMgr::CreateSymbolMenu(int symbolType, int subType,
                                                               const std::string& symbol) {
  bool entitled = m_services.isSymbolEntitled ? m_services.isSymbolEntitled(symbol) : true;
  std::string zeroSymbol = LoadString(IDS_SYMBOL_SUBTYPE_ZERO);
  if (!zeroSymbol.empty() && strcasecmp(zeroSymbol.c_str(), symbol.c_str()) == 0) subType = 0;

  pugi::xml_document doc;
  if (!CConfig::LoadAppXml(doc)) return nullptr;
  std::string type = std::to_string(symbolType), sub = std::to_string(subType);
  auto both = [&](const pugi::xml_node& m) {
    return type == m.attribute("SymbolType").value() && sub == m.attribute("SubType").value();
  };
  auto typeOnly = [&](const pugi::xml_node& m) { return type == m.attribute("SymbolType").value(); };
  std::string key = entitled ? GetFullMenuKey() : std::string();
  std::vector<pugi::xml_node> bothContainers = Containers(doc, key, [&](const pugi::xml_node& s) {
    return static_cast<bool>(FindMenuNode({s}, "SymbolMenu", both));
  });
  std::vector<pugi::xml_node> typeContainers = Containers(doc, key, [](const pugi::xml_node& s) {
    return static_cast<bool>(
        FindMenuNode({s}, "SymbolMenu", [](const pugi::xml_node& m) { return std::string("1") == m.attribute("SymbolType").value(); }));
  });
  pugi::xml_node node = FindMenuNode(bothContainers, "SymbolMenu", both);
  if (!node) node = FindMenuNode(typeContainers, "SymbolMenu", typeOnly);
  if (!node) return nullptr;

  auto menu = std::make_unique<CMainMenuInfo>();
  // Profile items first.
  std::string v1;
  if ((symbolType == 3 || symbolType == 4 || symbolType == 15) && m_services.symbolV1) v1 = m_services.symbolV1(symbol);
  auto urlType = [&](int which) {
    return m_services.symbolUrlType ? m_services.symbolUrlType(symbol, which, symbolType, subType) : which;
  };
  int u0 = urlType(0);
  AddUrlItem(*menu, u0, IDS_SYMBOL_MENU_URL0, u0 == kUrlTypeV1Format && !v1.empty() ? &v1 : nullptr);
  AddUrlItem(*menu, urlType(1), IDS_SYMBOL_MENU_URL1, nullptr);
  if (!v1.empty()) AddUrlItem(*menu, kUrlTypeV1Item, IDS_SYMBOL_MENU_V1, &v1);

  std::vector<std::string> keys = m_services.htmlKeys ? m_services.htmlKeys(symbol) : std::vector<std::string>();
  LoadMenuItems(*menu, node, keys);
  return menu;
}

MapKind CConfigXmlMgr::GetMapByID(int menuId) {
  if (menuId >= kMenuIdReportFirst && menuId <= kMenuIdReportLast) return MapKind::Report;
  if (menuId < kMenuIdFavoriteFirst || menuId == kMenuIdModuleExtra) return MapKind::Module;
  if (menuId <= kMenuIdFavoriteLast) return MapKind::Favorite;
  if (menuId <= kMenuIdNewsLast) return MapKind::News;
  return MapKind::None;
}

BOOL CConfigXmlMgr::ReloadFavoriteMap(int id) {
  if (!m_services.loadFavoriteMap) return FALSE;
  return m_services.loadFavoriteMap(LoadString(IDS_FAVORITE_MAP_NAME), CConfig::GetFavoritePath(), id) ? TRUE : FALSE;
}

BOOL CConfigXmlMgr::ReloadMapByID(int menuId, const std::string& text) {
  if (menuId >= kMenuIdFavoriteFirst && menuId <= kMenuIdFavoriteLast) return ReloadFavoriteMap(menuId);
  if (menuId >= kMenuIdNewsFirst && menuId <= kMenuIdNewsLast)
    return m_services.loadNewsMap && m_services.loadNewsMap(menuId, text) ? TRUE : FALSE;
  if (menuId >= kMenuIdFavoriteFirst) return FALSE;
  pugi::xml_document doc;
  if (!CConfig::LoadAppXml(doc)) return FALSE;
  // 1506 is served by the report maps but reloads the module maps, as the menu bar has always done.
  if (menuId >= kMenuIdReportFirst && menuId < kMenuIdReportLast)
    return m_services.loadReportMaps && m_services.loadReportMaps(doc) ? TRUE : FALSE;
  return m_services.loadModuleMaps && m_services.loadModuleMaps(doc) ? TRUE : FALSE;
}

void CConfigXmlMgr::LoadTickModes(const pugi::xml_document& doc) {
  bool keyed = m_services.isSupportUJKExch && m_services.isSupportUJKExch();
  m_tickModes.Load(doc, keyed ? GetFullMenuKey() : std::string(), keyed);
}

void CConfigXmlMgr::LoadHomeDoc(const pugi::xml_document& doc) {
  m_homeDoc.Load(doc, [this](const std::string& link, const std::string& desc) { SetText(link, desc); },
                 m_services.setConfiguredPage);
}

BOOL CConfigXmlMgr::Load() {
  pugi::xml_document doc;
  if (!CConfig::LoadAppXml(doc)) return FALSE;
  if (m_services.clearConfiguredPages) m_services.clearConfiguredPages();
  BuildCommandMap();
  LoadMainMenu(doc);
  LoadUrls(doc);
  LoadTickModes(doc);
  LoadHomeDoc(doc);
  if (m_services.loadModuleMaps) m_services.loadModuleMaps(doc);
  if (m_services.loadReportMaps) m_services.loadReportMaps(doc);
  ReloadMapByID(kMenuIdFavoriteFirst, "");
  m_defaultPages.Load(doc);
  return TRUE;
}

BOOL CConfigXmlMgr::Reload() {
  pugi::xml_document doc;
  if (!CConfig::LoadAppXml(doc)) return FALSE;
  LoadMainMenu(doc);
  LoadUrls(doc);
  LoadTickModes(doc);
  LoadHomeDoc(doc);
  if (m_services.loadModuleMaps) m_services.loadModuleMaps(doc);
  if (m_services.loadReportMaps) m_services.loadReportMaps(doc);
  return TRUE;
}

CConfigXmlMgr& ConfigXmlMgr() {
  static CConfigXmlMgr manager;
  return manager;
}
