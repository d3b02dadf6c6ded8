/*
 * Splits a list of codes, tests each against the stock manager and joins the links of the known
 * ones behind a heading.
 */
#include "data/NewsSymbolLinks.h"

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "platform/core/XmlEscape.h"
#include "util/TextSplit.h"

std::string BuildNewsSymbolLinks(const std::string& symbols) {
  if (g_pStockMgr == nullptr) return std::string();
  std::vector<std::string> codes;
  SplitString(symbols, codes, ',', TRUE);
  std::string links;
  for (const std::string& code : codes) {
    std::string name;
    // The lookup serves only as a test here: name is not used, and the link text comes from
    // GetSymbolDisplayName.
    if (code.find('.') == std::string::npos || !g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, code, "", name))
      continue;
    links += "<a href=ZREvent>" + EscapeXmlText(GetSymbolDisplayName(code, "", TRUE, FALSE)) + "</a> ";
  }
  return links.empty() ? links : EscapeXmlText(LoadString(IDS_NEWS_RELATED_SYMBOLS)) + links;
}
