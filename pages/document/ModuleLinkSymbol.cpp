/*
 * Takes the symbol and list text out of module links by plain text search and puts a new symbol
 * back in. The document functions apply the text functions to a CkvDoc's parameter or address, and
 * StepListIndex and IsSymbolTableSymbol serve stepping through a list.
 */
#include "pages/document/ModuleLinkSymbol.h"

#include <algorithm>
#include <cstring>

#include "data/StockMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "pages/document/kvDoc.h"
#include "util/PageURL.h"

namespace {

// The link without the document marker and what follows it.
std::string WithoutDocMarker(const std::string& link) { return link.substr(0, link.find(kModuleLinkDocMarker)); }

}  // namespace

std::string ModuleLinkSymbol(const std::string& query) {
  std::string text = WithoutDocMarker(query);
  const std::string::size_type marker = text.find(kModuleLinkSymbolMarker);
  // For ";PG,0005.HK|5,0700.HK" this leaves "0005.HK|5,0700.HK", and the cut at the bar below
  // returns "0005.HK".
  if (marker != std::string::npos) text = text.substr(marker + std::strlen(kModuleLinkSymbolMarker));
  return text.substr(0, text.find(kModuleLinkListBar));
}

BOOL ModuleLinkListText(const std::string& link, std::string& out) {
  out.clear();
  std::string text = WithoutDocMarker(link);
  const std::string::size_type marker = text.find(kModuleLinkSymbolMarker);
  if (marker != std::string::npos) text = text.substr(marker);
  const std::string::size_type bar = text.find(kModuleLinkListBar);
  if (bar == std::string::npos) return FALSE;
  out = text.substr(bar + 1);
  return out.empty() ? FALSE : TRUE;
}

std::string ReplaceModuleLinkSymbol(const std::string& link, const std::string& symbol) {
  std::string::size_type start = link.find(kModuleLinkSymbolMarker);
  if (start != std::string::npos) {
    start += std::strlen(kModuleLinkSymbolMarker);
  } else {
    start = link.find('?');
    if (start == std::string::npos) return link;
    ++start;
  }
  const std::string::size_type end =
      std::min(link.find(kModuleLinkListBar, start), link.find(kModuleLinkDocMarker, start));
  // npos is the largest value of its type, so min picks whichever end mark comes first, or npos
  // when neither follows.
  std::string text = link;
  text.replace(start, end == std::string::npos ? std::string::npos : end - start, symbol);
  return text;
}

std::string DocumentLinkSymbol(const CkvDoc& doc) { return ModuleLinkSymbol(doc.GetParam()); }

BOOL DocumentLinkListID(const CkvDoc& doc, CListID& out) {
  std::string text;
  if (!ModuleLinkListText(doc.GetPageURL().GetText(), text)) return FALSE;
  return out.FromString(text);
}

BOOL ReplaceDocumentLinkSymbol(CkvDoc& doc, const std::string& symbol) {
  CPageURL url;
  // The new text is parsed into a separate CPageURL, so a failure leaves the document and the
  // recent list untouched.
  if (!url.Parse(ReplaceModuleLinkSymbol(doc.GetPageURL().GetText(), symbol))) return FALSE;
  doc.SetPageURL(url);
  doc.AddToRecentList();
  return TRUE;
}

// With three entries, a forward step from 2 gives 3, which becomes 0 with wrap and -1 without; a
// backward step from 0 gives 2 or -1.
int StepListIndex(int found, int count, BOOL next, BOOL wrap) {
  if (count <= 0) return -1;
  int index = found < 0 ? 0 : found + (next ? 1 : -1);
  if (index >= count) index = wrap ? 0 : -1;
  if (index < 0) index = wrap ? count - 1 : -1;
  return index;
}

BOOL IsSymbolTableSymbol(const std::string& text) {
  int type = 0;
  // The null test covers calls made while there is no stock manager.
  return !text.empty() && g_pStockMgr != nullptr &&
                 g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, text, std::string(), &type)
             ? TRUE
             : FALSE;
}
