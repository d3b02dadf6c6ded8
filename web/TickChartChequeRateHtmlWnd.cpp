/*
 * Keeps a three-part filter for a web page and passes it to the parent window as one text.
 * InitialUpdate builds the page address, lets a filter found in the document's link replace the
 * defaults, and sends the filter before the page starts loading. Later changes come from the
 * page's script through HostCallA, which has them checked, stored and sent; HostCallB reads the
 * joined text back. Font and colour changes share one order: the style sheet is rebuilt first,
 * then the page is told by script to apply it.
 */
#include "web/TickChartChequeRateHtmlWnd.h"

#include <vector>

#include "config/ColorSet.h"
#include "controls/PaneNotifyMessages.h"
#include "controls/TextHelpers.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Messages.h"
#include "platform/core/TextTrim.h"
#include "tick/TickModuleConstants.h"
#include "util/PageURL.h"
#include "web/FontSizeCommand.h"
#include "web/WebConstants.h"

namespace {

// The filter before the page or its link sets one: terms of 1 to 30 days, four kinds, both classes.
constexpr const char* kDefaultTerms = "10,1,30";
constexpr const char* kDefaultKinds = "1,2,3,4";
constexpr const char* kDefaultClasses = "1,2";
// The page's messages: a term part that is not digits and commas, no kind, no class.
constexpr UINT kStrBadTerms = 60311;
constexpr UINT kStrNoKinds = 60309;
constexpr UINT kStrNoClasses = 60310;
constexpr int kFilterParts = 3;
// The page function that follows the module's trade date.
constexpr const char* kTradeDateFunction = "chgTradeDateChange";

}  // namespace

CTickChartChequeRateHtmlWnd::CTickChartChequeRateHtmlWnd()
    : m_terms(kDefaultTerms), m_kinds(kDefaultKinds), m_classes(kDefaultClasses) {}

CTickChartChequeRateHtmlWnd::~CTickChartChequeRateHtmlWnd() = default;

void CTickChartChequeRateHtmlWnd::SetSettings(const std::string& terms, const std::string& kinds,
                                              const std::string& classes) {
  m_terms = terms;
  m_kinds = kinds;
  m_classes = classes;
}

std::string CTickChartChequeRateHtmlWnd::GetJoinedText() const {
  if (m_terms.empty() || m_kinds.empty() || m_classes.empty()) return std::string();
  // The parts use commas inside, so "-" can divide them: the defaults join to
  // "10,1,30-1,2,3,4-1,2", which LoadLinkSettings can split again.
  return m_terms + "-" + m_kinds + "-" + m_classes;
}

BOOL CTickChartChequeRateHtmlWnd::GetFilterText(std::string& text) {
  text = GetJoinedText();
  return text.empty() ? FALSE : TRUE;
}

void CTickChartChequeRateHtmlWnd::SendSettings(CWnd* target) const {
  const std::string text = GetJoinedText();
  if (target == nullptr || text.empty()) return;
  // The message carries a pointer into the local text, which lives only until this function
  // returns. It must be sent, not posted, and a receiver that needs the text later has to copy it.
  target->SendMessage(WM_CHEQUERATE_SETTINGS, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CTickChartChequeRateHtmlWnd::SendFilterToModule() const { SendSettings(GetParent()); }

CChildViewWnd* CTickChartChequeRateHtmlWnd::OwningModule() const {
  // The search starts at the parent and stops at the nearest module window, however deep the page
  // is nested.
  for (CWnd* w = GetParent(); w != nullptr; w = w->GetParent())
    if (auto* module = dynamic_cast<CChildViewWnd*>(w)) return module;
  return nullptr;
}

BOOL CTickChartChequeRateHtmlWnd::LoadLinkSettings() {
  CChildViewWnd* module = OwningModule();
  CkvDoc* document = module != nullptr ? module->GetDocument() : nullptr;
  // Without a module or its document the function ends here, before the module is sent anything.
  if (document == nullptr) return FALSE;
  BOOL taken = FALSE;
  const std::string extra = document->GetPageURL().GetExtra();
  if (!extra.empty()) {
    // Empty pieces are dropped before the count, so "10,1,30--1,2" gives two parts and is refused,
    // leaving the kept filter as it was.
    const std::vector<std::string> parts = SplitSkipEmpty(extra, '-');
    if (parts.size() == static_cast<size_t>(kFilterParts)) {
      SetSettings(parts[0], parts[1], parts[2]);
      taken = TRUE;
    } else {
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CTickChartChequeRateHtmlWnd: link filter [%s] is not three parts",
                extra.c_str());
    }
  }
  // The module takes it again even when nothing changed: its filters follow the page from the start.
  SendFilterToModule();
  // The result tells only whether the link replaced the filter, not whether the module was sent
  // one.
  return taken;
}

void CTickChartChequeRateHtmlWnd::InitialUpdate() {
  CKVHtmlCtrl* ctrl = GetHtmlCtrl();
  if (ctrl == nullptr) return;
  SetPageAddress();
  RebuildCss();
  if (const CColorSet* colours = GetWndColorSet(this)) {
    ctrl->SetScrollBarColor(colours->GetActiveStyle());
    ctrl->Invalidate(FALSE);
  }
  ApplyKeyboardFilter();
  LoadLinkSettings();
  NavigateUser(m_pageAddress);
  FireScript(kScriptSetCss);
}

int CTickChartChequeRateHtmlWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // The page's style sheet and the control's colours come from the window's colour set: without one there is
  // nothing to show it in.
  if (GetWndColorSet(this) == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartChequeRateHtmlWnd::OnCreate: the window has no colour set");
    // Returning -1 makes the window's creation fail.
    return -1;
  }
  if (CUserHtmlSink::OnCreate(createStruct) == -1) return -1;
  m_fontSize.ResetSize();
  return 0;
}

BOOL CTickChartChequeRateHtmlWnd::OnPageFontCommand(UINT id) {
  // FALSE here means the size did not change, so the page is neither restyled nor laid out again.
  if (!StepFontSize(m_fontSize, id)) return FALSE;
  CRect client;
  GetClientRect(&client);
  ResizeHtmlCtrl(client.Width(), client.Height());
  RebuildCss();
  FireScript(kScriptSetCss);
  // The relayout is posted, not sent, so it is handled after this function has finished resizing
  // and restyling.
  if (CKVHtmlCtrl* ctrl = GetHtmlCtrl(); ctrl != nullptr && ctrl->GetSafeHwnd() != nullptr)
    ctrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
  return TRUE;
}

void CTickChartChequeRateHtmlWnd::OnPageColorsChanged() {
  const CColorSet* colours = GetWndColorSet(this);
  if (colours == nullptr) return;
  RebuildCss();
  CKVHtmlCtrl* ctrl = GetHtmlCtrl();
  // The style sheet has been rebuilt by now, so it matches the new colours even when there is no
  // control to show them.
  if (ctrl == nullptr || ctrl->GetSafeHwnd() == nullptr) return;
  FireScript(kScriptSetCss);
  ctrl->SetScrollBarColor(colours->GetActiveStyle());
  ctrl->Invalidate(FALSE);
}

BOOL CTickChartChequeRateHtmlWnd::UpdateCommand(CCmdUI& cmdUI) {
  if (cmdUI.m_nID == ID_FONT_DEFAULT) {
    cmdUI.Enable(TRUE);
    return TRUE;
  }
  BOOL enabled = FALSE;
  // FALSE means the id is not a size command and goes to the base; whether a size command can step
  // comes back separately in enabled.
  if (!m_fontSize.IsSizeCmdEnabled(cmdUI.m_nID, &enabled)) return CUserHtmlSink::UpdateCommand(cmdUI);
  cmdUI.Enable(enabled);
  return TRUE;
}

BOOL CTickChartChequeRateHtmlWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = static_cast<UINT>(wParam & 0xFFFF);
  if (id == ID_FONT_LARGER || id == ID_FONT_SMALLER || id == ID_FONT_DEFAULT) {
    // The result is ignored on purpose of routing: a font command counts as handled even when the
    // size could not step, so it does not reach the base.
    OnPageFontCommand(id);
    return TRUE;
  }
  return CUserHtmlSink::OnCommand(wParam, lParam);
}

LRESULT CTickChartChequeRateHtmlWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_COLORS_CHANGED:
      OnPageColorsChanged();
      return 0;
    case WM_VSCROLL:
      // Only the scroll code in the low word is passed on; a thumb position in the high word is
      // dropped.
      if (CKVHtmlCtrl* ctrl = GetHtmlCtrl(); ctrl != nullptr && ctrl->GetSafeHwnd() != nullptr)
        ctrl->SendMessage(WM_VSCROLL, LOWORD(wParam), 0);
      return 0;
    default:
      return CUserHtmlSink::WindowProc(message, wParam, lParam);
  }
}

void CTickChartChequeRateHtmlWnd::SetPageAddress() {
  // The template comes from a virtual call, so a derived page can supply its own address and still
  // get the server filled in here.
  std::string address = GetPageAddressTemplate();
  const std::string server = g_pStockMgr != nullptr ? g_pStockMgr->GetHtmlServer() : std::string();
  if (server.empty()) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartChequeRateHtmlWnd: the login has no HTML server");
  ReplaceText(address, kHtmlServerMacro, server);
  StripLinkTail(address);
  m_pageAddress = address;
}

BOOL CTickChartChequeRateHtmlWnd::ApplyPageFilter(const std::string& terms, const std::string& kinds,
                                                  const std::string& classes) {
  // The parent is tested first, so a window without one returns FALSE with no message box.
  // Settings change only after both tests pass.
  if (GetParent() == nullptr || !CheckPageFilter(terms, kinds, classes)) return FALSE;
  SetSettings(terms, kinds, classes);
  SendFilterToModule();
  return TRUE;
}

BOOL CTickChartChequeRateHtmlWnd::CheckPageFilter(const std::string& terms, const std::string& kinds,
                                                  const std::string& classes) {
  UINT message = 0;
  // The first failing part decides the message. "10,1,30" passes, while "10-30" fails: a "-"
  // inside the terms would add a part to the joined text.
  if (terms.empty() || terms.find_first_not_of("0123456789,") != std::string::npos) message = kStrBadTerms;
  else if (kinds.empty()) message = kStrNoKinds;
  else if (classes.empty()) message = kStrNoClasses;
  if (message != 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CTickChartChequeRateHtmlWnd: filter [%s-%s-%s] refused", terms.c_str(),
              kinds.c_str(), classes.c_str());
    kvShowMessageStr(GetSafeHwnd(), LoadString(message), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  return TRUE;
}

void CTickChartChequeRateHtmlWnd::SetTradeDate(const std::string& date) {
  if (CKVHtmlCtrl* ctrl = GetHtmlCtrl(); ctrl != nullptr && ctrl->GetSafeHwnd() != nullptr) {
    ctrl->FireEvent(kTradeDateFunction, {date});
    ctrl->Invalidate(FALSE);
  }
}

void CTickChartChequeRateHtmlWnd::HostCallA(const std::string& terms, const std::string& kinds,
                                            const std::string& classes) {
  // The result is not handed back to the script; a refused filter shows only as the message box.
  ApplyPageFilter(terms, kinds, classes);
}

void CTickChartChequeRateHtmlWnd::HostCallB(const std::string& /*a*/, const std::string& /*b*/,
                                            const std::string& /*c*/, std::string& out) {
  const std::string joined = GetJoinedText();
  // An incomplete filter leaves out as the caller passed it, instead of clearing it.
  if (!joined.empty()) out = joined;
  if (CKVHtmlCtrl* ctrl = GetHtmlCtrl(); ctrl != nullptr && ctrl->GetSafeHwnd() != nullptr)
    ctrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
}
