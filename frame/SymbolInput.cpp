/*
 * Takes typed text through a fixed chain of readings: page number, keyboard command, symbol code,
 * then the search dialog. OnSymbolBoxNotify picks the road by control id, and ExecuteSymbolText
 * tries the readings in that order, moving on when one does not apply. A resolved symbol goes
 * through SetActiveSymbol to the view or through OpenLink to a page, and a success is broadcast.
 * The frame's side of each step is reached through m_host. Two pieces of state outlive a call
 * besides the settings: the one-shot search request and the link text kept for a posted open.
 */
#include "frame/SymbolInput.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <strings.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "frame/MainFrameIds.h"
#include "frame/SymbolInputHost.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/core/StrFormat.h"

namespace {
// Special page numbers of the order-return service and the module-page commands they send.
struct SpecialPage {
  int number;
  UINT command;
};
// Numbers listed here need a login and an order-return account in OpenPageNumber, and they end in
// a command instead of a page address.
constexpr SpecialPage kSpecialPages[] = {{981, kCmdModulePage981}, {983, kCmdModulePage983},
                                         {985, kCmdModulePage985}, {891, kCmdModulePage891},
                                         {893, kCmdModulePage893}, {895, kCmdModulePage895}};
// Ordinary page numbers open under the first two tab kinds; under the third, OpenLink hands its
// address to OpenLinkInWorkspace.
constexpr int kTabKindPage = 1;
constexpr int kTabKindOrderReturn = 2;
constexpr int kTabKindTrade = 3;
constexpr int kWorkspaceService = 4;
// Passed by OpenLink, which asks or reports by itself when the open fails; OpenPageNumber passes
// 0.
constexpr int kOpenNoErrorMessage = 2;
constexpr int kLoginExchangeItem = 6;
constexpr int kLoginAllExchangeItem = 0;

// The pointer leads into the static table, so it stays valid; null marks an ordinary number.
const SpecialPage* FindSpecial(int n) {
  for (const SpecialPage& p : kSpecialPages)
    if (p.number == n) return &p;
  return nullptr;
}

// Appends the ids of a comma-separated text, skipping empty tokens and ids already present, so the
// first occurrence fixes the rank. With order {5}, the text "3,,5,3" gives {5, 3}.
void AppendIds(const std::string& text, std::vector<UINT>& order) {
  size_t start = 0;
  while (start < text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string token = text.substr(start, comma - start);
    if (!token.empty()) {
      const UINT id = static_cast<UINT>(std::strtoul(token.c_str(), nullptr, 10));
      if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    // After the last token comma equals the text's size, so start passes the end and the loop
    // stops.
    start = comma + 1;
  }
}
}  // namespace

// The cast to unsigned char is needed because isspace is undefined for negative char values. The
// second loop stops at b, so an all-blank text gives an empty string.
std::string CSymbolInput::Trim(const std::string& text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

void CSymbolInput::OnSymbolBoxNotify(UINT controlId, const std::string& rawText, LRESULT* result, bool* clearBox,
                                     bool* refocus) {
  const std::string text = Trim(rawText);
  if (clearBox != nullptr) *clearBox = false;
  if (refocus != nullptr) *refocus = false;
  if (controlId == kSymbolBoxId) {
    if (text.empty()) {
      if (clearBox != nullptr) *clearBox = true;
      if (result != nullptr) *result = 0;
      return;
    }
    // The result says that the text was not empty, whatever becomes of it; a failure is told
    // through refocus.
    if (result != nullptr) *result = 1;
    if (!ExecuteSymbolText(text, kSymbolGoId) && refocus != nullptr) *refocus = true;
    return;
  }
  if (controlId == kSymbolSearchId) {
    SearchSymbol(text);
    return;
  }
  if (controlId >= kSymbolGoId && controlId <= kSymbolPage2Id) {
    if (!ExecuteSymbolText(text, controlId) && refocus != nullptr) *refocus = true;
  }
}

BOOL CSymbolInput::MapKeyboardText(const std::string& text, BOOL keyBoardType, std::string& mapped) {
  // A short-lived map, as the frame builds one for each typed text.
  CKeyBoardMap map;
  map.LoadKeyMap(kKeyMapKindTranslate, keyBoardType);
  return map.TranslateCode(text, mapped);
}

// On FALSE the kind stays -1. With keyboard type 0, "*21" is kind 1, "*5" is kind 2 and a lone "*"
// is no command.
BOOL CSymbolInput::ClassifyKeyboardCommand(const std::string& text, BOOL keyBoardType, int* kind) {
  *kind = -1;
  if (text.empty()) return FALSE;
  if (text[0] == '.' && text.size() >= 3) {
    *kind = 0;
    return TRUE;
  }
  const char prefix = keyBoardType ? '/' : '*';
  // The page window's mode keys ("*21" ...) keep their star whatever the keyboard type, so under a nonzero
  // type a starred text of three or more characters still goes to the active view first.
  if (keyBoardType && text[0] == kKeyMapPrefix && text.size() > 2) {
    *kind = 1;
    return TRUE;
  }
  if (text[0] != prefix) return FALSE;
  if (text.size() > 2) *kind = 1;
  if (text.size() == 2) *kind = 2;
  return text.size() > 1 ? TRUE : FALSE;
}

// The two go ids take the full chain; the two page ids skip page numbers and commands and open a
// link straight away.
BOOL CSymbolInput::ExecuteSymbolText(const std::string& rawText, UINT source) {
  if (!m_host->HasActiveView()) return FALSE;
  std::string text = Trim(rawText);
  if (source == kSymbolGoId || source == kSymbolPostedGoId) {
    // A pending search request bypasses numbers and commands, so that even "981" reaches
    // ResolveSymbolInput and its dialog.
    if (!m_searchRequested) {
      // The box lists the number as the user typed it (98, not the 981 it stands for).
      const std::string typed = text;
      std::string mapped;
      if (MapKeyboardText(text, m_settings.keyBoardType, mapped)) text = mapped;
      // A FALSE here is no final failure: a number that opens no page is tried further as a
      // command and then as a symbol.
      if (OpenPageNumber(text)) {
        m_host->AddTypedPageNumber(typed);
        return TRUE;
      }
      int kind = -1;
      if (ClassifyKeyboardCommand(text, m_settings.keyBoardType, &kind)) return ExecuteKeyboardCommand(text, kind, source);
    }
    std::string id;
    if (!ResolveSymbolInput(text, id)) return FALSE;
    // Recorded before the symbol is shown, so it stays in the recent list even if the steps below
    // fail.
    if (m_settings.remRecentSymbol) m_host->AddRecentSymbol(id);
    BOOL result = FALSE;
    if (m_host->ActivePaneTakesSymbol())
      result = SetActiveSymbol(id, source == kSymbolPostedGoId ? TRUE : FALSE);
    else
      result = OpenLink(id, 1);
    if (result) m_host->BroadcastSymbol(id, -1);
    return result;
  }
  if (source == kSymbolPage1Id || source == kSymbolPage2Id) {
    std::string id;
    if (!ResolveSymbolInput(text, id)) return FALSE;
    // The list must be added before OpenLink, which gives the macros the whole link but looks up
    // the default page with the bare symbol.
    m_host->QualifySymbolWithList(id);
    const BOOL result = OpenLink(id, source == kSymbolPage1Id ? 1 : 0);
    if (result) m_host->BroadcastSymbol(id, -1);
    return result;
  }
  return FALSE;
}

BOOL CSymbolInput::ExecuteKeyboardCommand(const std::string& text, int kind, UINT source) {
  const BOOL postOpen = source == kSymbolPostedGoId ? TRUE : FALSE;
  std::string id;
  if (kind == 0) {
    const size_t dot = text.find('.');
    const std::string rest = text.substr(dot + 1);
    if (rest.empty()) return FALSE;
    // A digit after the dot keeps the dot as part of the code: ".600" is looked up whole, while
    // ".abc" is looked up as "abc".
    const std::string what = std::isdigit(static_cast<unsigned char>(rest[0])) ? text : rest;
    if (!ResolveSymbolInput(what, id)) return FALSE;
    return SetActiveSymbol(id, postOpen);
  }
  if (kind == 1) {
    if (m_host->ViewHandlesKeyboardCommand(text)) return TRUE;
  } else if (kind == 2) {
    int number = 0;
    if (m_host->MapKeyboardCommand(text, number)) {
      m_host->SendCommand(kCmdFirstWorkspace + static_cast<UINT>(number));
      return TRUE;
    }
  } else {
    return FALSE;
  }
  // Commands that neither the view nor the keyboard map took end up here and are tried as symbols,
  // prefix included.
  if (!ResolveSymbolInput(text, id)) return FALSE;
  return SetActiveSymbol(id, postOpen);
}

// Accepts one to three digits. FALSE lets the caller go on with other readings, so the tab and
// login conditions are checked before anything is opened or sent.
BOOL CSymbolInput::OpenPageNumber(const std::string& text) {
  if (text.empty() || text.size() > 3) return FALSE;
  for (char c : text)
    if (c < '0' || c > '9') return FALSE;
  const int n = std::atoi(text.c_str());
  const SpecialPage* special = FindSpecial(n);
  const int tabKind = m_host->GetCurrentTabKind();
  if (special != nullptr) {
    if (!m_host->IsLoggedIn() || m_host->GetOrderReturnAccountType() == 0) return FALSE;
  } else if (tabKind != kTabKindPage && tabKind != kTabKindOrderReturn) {
    return FALSE;
  }
  std::string address;
  if (!m_host->LookupPageNumber(n, address) || address.empty()) return FALSE;
  if (special != nullptr) {
    if (!m_host->IsLoggedIn()) return FALSE;
    m_host->SendCommand(special->command);
    return TRUE;
  }
  // Numbers from this bound on open as documents with their address as stored; smaller ones get
  // macros expanded and the active symbol added first.
  if (n >= kMaxMenuPageNumber) {
    if (tabKind == kTabKindOrderReturn) m_host->SendCommand(kCmdFirstWorkspace);
    return m_host->OpenPageDocument(address, 0) ? TRUE : FALSE;
  }
  std::string expanded = m_host->ExpandUrlMacros(address);
  if (expanded.empty()) return FALSE;
  expanded = m_host->AddActiveSymbolToAddress(expanded);
  // From an order-return tab the first workspace is selected before the page is opened.
  if (tabKind == kTabKindOrderReturn) m_host->SendCommand(kCmdFirstWorkspace);
  m_host->OpenPageURL(expanded, 0);
  return TRUE;
}

// The user's own order wins outright; the login ids fill in only when it is empty, item 6 ranking
// ahead of item 0.
std::vector<UINT> CSymbolInput::SearchExchangeOrder(bool fillFromLogin) {
  std::vector<UINT> order = m_settings.userDefExchOrder;
  if (order.empty() && fillFromLogin) {
    AppendIds(m_host->GetLoginExchangeIds(kLoginExchangeItem), order);
    AppendIds(m_host->GetLoginExchangeIds(kLoginAllExchangeItem), order);
  }
  return order;
}

BOOL CSymbolInput::ResolveSymbolInput(const std::string& rawText, std::string& id) {
  const std::string text = Trim(rawText);
  if (!m_host->HasActiveView()) return FALSE;
  std::string found;
  // With a search requested, even a found symbol is passed over in favour of the dialog.
  if (m_host->LookUpSymbol(text, found) && !m_searchRequested) {
    id = found;
    return TRUE;
  }
  // Cleared before the dialog runs, so a cancelled search does not force the next text into it
  // too.
  m_searchRequested = false;
  std::string chosen;
  if (!m_host->RunSearchDialog(text, 0, SearchExchangeOrder(true), chosen)) return FALSE;
  id = chosen;
  m_host->ShowInSymbolBox(id);
  return TRUE;
}

void CSymbolInput::SearchSymbol(const std::string& rawText) {
  if (!m_host->HasActiveView()) return;
  const std::string text = Trim(rawText);
  std::string chosen;
  if (!m_host->RunSearchDialog(text, 1, SearchExchangeOrder(false), chosen)) return;
  if (SetActiveSymbol(chosen, FALSE)) m_host->BroadcastSymbol(chosen, -1);
  m_host->AddRecentSymbol(chosen);
}

// A linked page comes first, then the view; invalidIdType decides only when both decline. Type 1
// opens the kind 1 page and type 2 the kind 0 page.
BOOL CSymbolInput::SetActiveSymbol(const std::string& symbol, BOOL postOpen) {
  if (!m_host->HasActiveView() || !m_host->IsInMainFrame()) return FALSE;
  if (m_host->OpenLinkedPage(symbol)) return TRUE;
  if (m_host->ViewAcceptsSymbol() && m_host->SendPaneSymbol(symbol) != -1) return TRUE;
  switch (m_settings.invalidIdType) {
    case 0:
      m_host->Beep();
      return FALSE;
    case 1:
    case 2: {
      const int kind = m_settings.invalidIdType == 1 ? 1 : 0;
      if (postOpen) {
        // Stored before the command is sent, so that GetPendingLinkText already gives this symbol
        // when the command is handled. TRUE then means posted, not opened.
        m_pendingLink = symbol;
        m_host->SendCommand(kind == 1 ? kCmdPostOpenLinkKind1 : kCmdPostOpenLinkKind0);
        return TRUE;
      }
      return OpenLink(symbol, kind);
    }
    default:
      return FALSE;
  }
}

BOOL CSymbolInput::OpenLink(const std::string& link, int kind) {
  if (link.empty()) return FALSE;
  // Cuts off a list part: "A|B" gives "A", and a link without a bar is kept whole.
  const std::string symbol = link.substr(0, link.find('|'));
  // A reference, so that clearing it below changes the settings that are saved.
  std::string& custom = kind == 1 ? m_settings.customPage0 : m_settings.customPage1;
  std::string address;
  if (!custom.empty())
    address = m_host->ExpandSymbolMacros(StrFormat("page://%s?[VESKA.SYMBOL]", custom.c_str()), link);
  else
    address = m_host->GetDefaultSymbolPage(symbol, kind);
  if (address.empty()) return FALSE;
  if (m_host->GetCurrentTabKind() == kTabKindTrade || m_host->GetCurrentWorkspace() == kWorkspaceService) {
    m_host->OpenLinkInWorkspace(address);
    return TRUE;
  }
  if (m_host->OpenPageURL(address, kOpenNoErrorMessage)) return TRUE;
  const std::string defaultPage = m_host->GetDefaultSymbolPage(symbol, kind);
  if (defaultPage.empty()) return FALSE;
  if (strcasecmp(defaultPage.c_str(), address.c_str()) != 0) {
    // A No ends with TRUE. After a Yes the custom page is empty, so the second call starts from
    // the default page; if that fails too, both addresses match and the call ends in the report
    // below instead of asking again.
    if (!m_host->AskUseDefaultPage()) return TRUE;
    custom.clear();
    m_host->SaveSettings();
    return OpenLink(link, kind);
  }
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OpenLink() the default page of kind %d cannot be opened", kind);
  m_host->ShowPageOpenFailed(kind);
  return FALSE;
}
