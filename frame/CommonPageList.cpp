/*
 * Holds link and caption pairs in two arrays that share one index, and moves them between memory
 * and an XML file. Load hands each usable entry to Set, which strips the page scheme; Compose puts
 * the scheme back and builds the text that Save writes. Composing also changes the list itself,
 * because it empties entries that have only a link or only a name.
 */
#include "frame/CommonPageList.h"

#include <strings.h>

#include <pugixml.hpp>

#include "config/XmlText.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "util/PageURL.h"
#include "platform/core/XmlEscape.h"

namespace {
// The getters return references, so a bad index needs a string that outlives the call.
const std::string kEmpty;
constexpr char kPagePrefix[] = "page://";

std::string StripPageScheme(const std::string& link) {
  const size_t n = sizeof(kPagePrefix) - 1;
  if (link.size() >= n && strncasecmp(link.c_str(), kPagePrefix, n) == 0) return link.substr(n);
  return link;
}

}  // namespace

const std::string& CCommonPageList::GetLink(int index) const {
  return index >= 0 && index < kCommonPageCount ? m_links[static_cast<size_t>(index)] : kEmpty;
}

const std::string& CCommonPageList::GetName(int index) const {
  return index >= 0 && index < kCommonPageCount ? m_names[static_cast<size_t>(index)] : kEmpty;
}

BOOL CCommonPageList::Set(int index, const std::string& link, const std::string& name) {
  if (index < 0 || index >= kCommonPageCount) return FALSE;
  m_links[static_cast<size_t>(index)] = StripPageScheme(link);
  m_names[static_cast<size_t>(index)] = name;
  return TRUE;
}

void CCommonPageList::Clear() {
  for (auto& s : m_links) s.clear();
  for (auto& s : m_names) s.clear();
}

BOOL CCommonPageList::Load(const std::string& path) {
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return FALSE;
  const pugi::xml_node root = doc.document_element();
  if (!root) return FALSE;
  // Entries are laid over the current ones without clearing first: an index the file does not
  // mention keeps its old values, and a repeated index ends up with its last usable pair.
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const pugi::xml_attribute index = child.attribute("Index");
    if (!index) continue;
    const pugi::xml_attribute url = child.attribute("Url");
    const pugi::xml_attribute name = child.attribute("Name");
    // A numbered element lacking either attribute ends the reading, yet the entries before it stay
    // and the result is still TRUE. An element without Index is merely skipped.
    if (!url || !name) break;
    const int n = index.as_int(-1);
    const std::string link = url.value();
    const std::string caption = name.value();
    if (!link.empty() && !caption.empty() && n >= 0 && n < kCommonPageCount) Set(n, link, caption);
  }
  return TRUE;
}

std::string CCommonPageList::Compose(bool traditionalChinese,
                                     const std::function<std::string(const std::string&)>& collapseMacros) {
  std::string text = "<COMMONUSEPAGE>\n";
  for (int i = 0; i < kCommonPageCount; ++i) {
    auto& link = m_links[static_cast<size_t>(i)];
    auto& name = m_names[static_cast<size_t>(i)];
    if (link.empty() || name.empty()) {
      link.clear();
      name.clear();
      continue;
    }
    std::string stored = CPageURL::Format(kSchemePage, link, std::string());
    if (collapseMacros) stored = collapseMacros(stored);
    // Escaping comes after the macros are collapsed, so text that collapsing puts into the link is
    // escaped as well.
    text += StrFormat("\t<PAGE Index='%d' Url='%s' Name='%s'/>\n", i, EscapeXmlText(stored).c_str(),
                      EscapeXmlText(name).c_str());
  }
  text += "</COMMONUSEPAGE>\n";
  const CodePage cp = traditionalChinese ? CodePage::Big5 : CodePage::Gbk;
  const char* declaration = traditionalChinese ? "<?xml version='1.0' encoding='big5' ?>\n"
                                               : "<?xml version='1.0' encoding='gb2312' ?>\n";
  return declaration + FromUtf8(text, cp, Unmappable::XmlReference);
}

BOOL CCommonPageList::Save(const std::string& path, bool traditionalChinese,
                           const std::function<std::string(const std::string&)>& collapseMacros) {
  // Compose runs before the write, so half-filled entries are gone from memory even when the write
  // fails.
  if (!WriteFileAtomic(path, Compose(traditionalChinese, collapseMacros))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCommonPageList::Save() write of %s fails", path.c_str());
    return FALSE;
  }
  return TRUE;
}
