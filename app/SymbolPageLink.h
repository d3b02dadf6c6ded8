#pragma once
// The link of the page that shows a symbol: the user's own page for the kind when there is one, else the page
// the application XML configures for the symbol's type and sub-type (or, for the first kind, the main frame's
// module page of the symbol).

#include <functional>
#include <string>

#include "data/DataConstants.h"
#include "platform/core/WinTypes.h"

class CConfigXmlMgr;
class CStockMgrUtil;
class CSysParam;
class CUrlMacros;

// The user's own symbol page opened for the symbol.
inline constexpr const char* kSymbolPageLinkFormat = "page://%s?[VESKA.SYMBOL]";

// What the higher layers lend the look-up; each may be left empty.
struct SymbolPageLinkHooks {
  // The URL item id of the application XML that shows such a symbol (`which` 0 for the first kind, 1 for the
  // other); empty: the id is `which` itself, as the configuration answers without its own rule.
  std::function<int(const std::string& symbol, int which, int symbolType, int subType)> symbolUrlItemId;
  // Whether a link's target names a module of the application XML; empty: none does.
  std::function<bool(const std::string& target)> isModuleTarget;
  // The main frame's module link of a symbol (FALSE when it has none); empty: no main frame is open.
  std::function<BOOL(const std::string& symbol, std::string& link)> resolveModuleLink;
};

class CSymbolPageLink {
 public:
  // Any of the services may be null: no system parameters means no own pages, no stock manager types 0, no
  // configuration no configured page.
  CSymbolPageLink(const CUrlMacros& macros, const CSysParam* sysParam, CStockMgrUtil* stockMgr,
                  CConfigXmlMgr* config, SymbolPageLinkHooks hooks);

  // kind TRUE uses the first own page (CustomPage0), FALSE the second (CustomPage1): "page://<page>?<symbol>"
  // expanded for the symbol as given. Without an own page, GetDefaultSymbolPageLink. Empty when none.
  std::string GetSymbolPageLink(const std::string& symbol, BOOL kind) const;
  // The configured page of the symbol (the text cut before its first "|"), expanded for that symbol; empty
  // when the configuration has none.
  std::string GetDefaultSymbolPageLink(BOOL kind, const std::string& linkText) const;

 private:
  const CUrlMacros& macros_;
  const CSysParam* sysParam_;
  CStockMgrUtil* stockMgr_;
  CConfigXmlMgr* config_;
  SymbolPageLinkHooks hooks_;
};
