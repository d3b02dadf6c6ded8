/*
 * Runs the fixed page with a script bridge: it puts itself in place of the base view's event
 * object, loads the template with the login server as base, and turns the page's calls into posts
 * to the main frame or data service calls. Completion is handed back to the base view, which
 * writes the cells.
 */
#include "web/FixViewExWnd.h"

#include <memory>

#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "frame/MainFrame.h"
#include "web/HtmlViewServices.h"

namespace {

// The login's HTML server: the templates' base, which the trust gate trusts.
constexpr const char* kTemplateBase = "http://[VESKA.HTMLSERVER]/";

std::string Expand(const std::string& text) {
  const HtmlViewServices& services = GetHtmlViewServices();
  return services.expandUrlMacros ? services.expandUrlMacros(text, std::string()) : text;
}

}  // namespace

BOOL CFixViewExWnd::GetSymbol(std::string& out) {
  out.clear();
  return FALSE;
}

BOOL CFixViewExWnd::PostCommand(int command) {
  return PostMessage(WM_COMMAND, static_cast<WPARAM>(command), 0);
}

BOOL CFixViewExWnd::CreateHtmlCtrl() {
  if (!CFixViewWnd::CreateHtmlCtrl()) return FALSE;
  // Replaces the event object the base class has just set, so this must follow its call. From here
  // completion arrives at this class's OnDocumentComplete, which has to forward it, or m_loading
  // stays set and no cell is written.
  GetHtmlCtrl()->SetHtmlExternal(this);
  return TRUE;
}

BOOL CFixViewExWnd::SetTemplateHtml(const std::string& page) {
  const std::string base = Expand(kTemplateBase);
  // A bracket still present means the macro was not expanded, as when no expandUrlMacros service
  // is set.
  if (base.find('[') != std::string::npos) {
    // Without the login's server the template's scripts would reach nothing: it shows as the plain view's.
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CFixViewExWnd: no HTML server of the login; the template shows without its scripts");
    return CFixViewWnd::SetTemplateHtml(page);
  }
  return GetHtmlCtrl()->SetHtmlText(page, base);
}

void CFixViewExWnd::PostPageFunction(const std::string& text, char /*mode*/) {
  if (text.empty() || g_pStockMgr == nullptr) return;
  CStockKey* made = nullptr;
  if (!g_pStockMgr->CreateStockKey(text, &made, 1) || made == nullptr) return;
  // The key is made just to read its type and subtype and is freed on every return below; the
  // frame gets the caller's text.
  const std::unique_ptr<CStockKey> key(made);
  if (key->GetAttr().GetSymbolType() != kPageFunctionSymbolType) return;
  CMainFrame* frame = dynamic_cast<CMainFrame*>(GetMainFrameWnd());
  if (frame == nullptr) return;
  frame->PostFunction(key->GetAttr().GetSubType() == 1 ? kFunctionSubTypeOne : kFunctionOtherSubType, text);
}

void CFixViewExWnd::IsActiveWorkspace(int* result) {
  if (result != nullptr) *result = IsInCurrentWorkspace() ? 1 : 0;
}

void CFixViewExWnd::ClearHtmlDataItem(const std::string& service, const std::string& key, const std::string& param) {
  HQClearHtmlData(service, key, param);
}

void CFixViewExWnd::OnDocumentComplete(const std::string& /*url*/) { OnDocComplete(); }

void CFixViewExWnd::OpenPageLink(const std::string& link) {
  CMainFrame* frame = dynamic_cast<CMainFrame*>(GetMainFrameWnd());
  if (link.empty() || frame == nullptr) return;
  frame->OpenPageURL(Expand(link));
}
