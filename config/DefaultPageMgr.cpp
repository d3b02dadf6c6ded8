/*
 * Fills two lookup tables from the application XML and answers queries from them: one gives the
 * page for an exchange, ST and SST key, the other holds the names of special pages. Load reads the
 * page map first and goes on to the special pages only if that succeeds, so a FALSE result can
 * leave entries already stored.
 */
#include "config/DefaultPageMgr.h"

#include <pugixml.hpp>

#include "config/FullMenuKey.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

// The marker of a page path inside the language resource folder.
constexpr const char* kResourceMarker = "[VESKA.RCFILE]\\";


}  // namespace

std::string CDefaultPageMgr::MakeKey(const std::string& exchange, const std::string& st, const std::string& sst) {
  return StrFormat("%s,%s,%s", exchange.c_str(), st.c_str(), sst.c_str());
}

BOOL CDefaultPageMgr::Load(const pugi::xml_document& doc) {
  pugi::xml_node map = doc.document_element().child("DefaultPageMap");
  if (!map) return FALSE;
  for (pugi::xml_node exch : map.children("ExchID")) {
    pugi::xml_attribute id = exch.attribute("ID");
    if (!id) return FALSE;
    for (pugi::xml_node symbol = exch.first_child(); symbol; symbol = symbol.next_sibling()) {
      pugi::xml_attribute st = symbol.attribute("ST"), sst = symbol.attribute("SST"), page = symbol.attribute("MapPage");
      // An incomplete or foreign element ends this exchange's list but does not fail the load:
      // symbols stored before it stay, and the next exchange is still read.
      if (std::string(symbol.name()) != "Symbol" || !st || !sst || !page) break;
      m_pages[MakeKey(id.value(), st.value(), sst.value())] = page.value();
    }
  }
  return LoadSpecialPages(doc);
}

BOOL CDefaultPageMgr::LoadSpecialPages(const pugi::xml_document& doc) {
  pugi::xml_node sp = doc.document_element().child("SpPage");
  if (!sp) return FALSE;
  int position = 0;
  for (pugi::xml_node child = sp.first_child(); child; child = child.next_sibling(), ++position) {
    if (std::string(child.name()) != "Page") continue;
    pugi::xml_attribute name = child.attribute("Name");
    if (!name) return FALSE;
    // The position counts every child, not just pages: for Page, Other, Page the second page
    // stores "2". IsSpecialPage needs only a non-empty value.
    m_special[name.value()] = StrFormat("%d", position);
  }
  return TRUE;
}

std::string CDefaultPageMgr::GetDefaultPage(const std::string& key) const {
  auto it = m_pages.find(key);
  return it == m_pages.end() ? std::string() : it->second;
}

BOOL CDefaultPageMgr::IsSpecialPage(const std::string& pagePath) const {
  std::string path = TrimSpaces(pagePath);
  size_t at = path.find(kResourceMarker);
  if (path.empty() || at == std::string::npos) return FALSE;
  // Text before the marker is ignored, so "x[VESKA.RCFILE]\Foo\" is looked up as "Foo".
  std::string name = path.substr(at + std::string(kResourceMarker).size());
  while (!name.empty() && name.back() == '\\') name.pop_back();
  auto it = m_special.find(name);
  return it != m_special.end() && !it->second.empty() ? TRUE : FALSE;
}
