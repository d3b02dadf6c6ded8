#include "app/SymbolPageLink.h"

#include <utility>

#include "app/AppLogs.h"
#include "app/ShellConstants.h"
#include "app/UrlMacros.h"
#include "config/ConfigXmlMgr.h"
#include "config/SysParam.h"
#include "data/StockMgrUtil.h"
#include "platform/core/StrFormat.h"
#include "util/PageURL.h"

CSymbolPageLink::CSymbolPageLink(const CUrlMacros& macros, const CSysParam* sysParam, CStockMgrUtil* stockMgr,
                                 CConfigXmlMgr* config, SymbolPageLinkHooks hooks)
    : macros_(macros), sysParam_(sysParam), stockMgr_(stockMgr), config_(config), hooks_(std::move(hooks)) {}

std::string CSymbolPageLink::GetSymbolPageLink(const std::string& symbol, BOOL kind) const {
  std::string page;
  if (sysParam_ != nullptr) page = kind ? sysParam_->GetCustomPage0() : sysParam_->GetCustomPage1();
  if (!page.empty()) return macros_.ExpandUrlMacros(StrFormat(kSymbolPageLinkFormat, page.c_str()), symbol.c_str());
  return GetDefaultSymbolPageLink(kind, symbol);
}

std::string CSymbolPageLink::GetDefaultSymbolPageLink(BOOL kind, const std::string& linkText) const {
  const std::string symbol = linkText.substr(0, linkText.find('|'));
  int type = 0;
  int subType = 0;
  if (stockMgr_ != nullptr) {
    // A symbol the table does not know keeps type 0: the configuration then answers for "no type".
    if (!stockMgr_->LookUpSymbolGetInt(kSymbolFieldType, symbol, std::string(), &type)) type = 0;
    if (!stockMgr_->LookUpSymbolGetInt(kSymbolFieldSubType, symbol, std::string(), &subType)) subType = 0;
  }
  const int which = kind ? 0 : 1;
  const int itemId = hooks_.symbolUrlItemId ? hooks_.symbolUrlItemId(symbol, which, type, subType) : which;

  std::string url;
  if (config_ == nullptr || !config_->GetUrlItem(itemId, url)) url.clear();

  if (kind && hooks_.resolveModuleLink && !url.empty()) {
    CPageURL link;
    if (link.Parse(url) && hooks_.isModuleTarget && hooks_.isModuleTarget(link.GetTarget())) {
      std::string moduleLink;
      if (hooks_.resolveModuleLink(symbol, moduleLink)) {
        url = moduleLink;
      } else {
        MainLog()(kShellLogInfo).Write("GetSymbolPageLink: no module page for %s, URL item %d kept", symbol.c_str(),
                                       itemId);
      }
    }
  }
  if (url.empty()) return std::string();
  return macros_.ExpandUrlMacros(url, symbol.c_str());
}
