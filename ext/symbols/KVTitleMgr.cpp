#include "ext/symbols/KVTitleMgr.h"

#include <map>
#include <memory>

#include <pugixml.hpp>

#include "platform/core/FileSystem.h"

BOOL CKVTitleMgr::LoadFile(const std::string& path) {
  std::string text;
  if (!ReadFileContent(path, &text)) {
    m_titles.clear();
    m_defaultId.clear();
    m_fieldIds.clear();
    return FALSE;
  }
  return LoadText(text);
}

BOOL CKVTitleMgr::LoadText(const std::string& xml) {
  pugi::xml_document doc;
  m_titles.clear();
  m_defaultId.clear();
  m_fieldIds.clear();
  if (!doc.load_string(xml.c_str())) return FALSE;
  pugi::xml_node root = doc.child("TitleLists");
  if (!root) return FALSE;
  m_defaultId = root.attribute("Default").value();
  // One caption table for every list of the file: copied into each list, a file of many lists and many
  // fields would take memory in proportion to their product.
  auto texts = std::make_shared<std::map<int, std::string>>();
  for (pugi::xml_node field : root.children("Field")) {
    (*texts)[field.attribute("ID").as_int()] = field.attribute("Text").value();
    m_fieldIds.push_back(field.attribute("ID").as_int());
  }
  for (pugi::xml_node node : root.children("Title")) {
    CKVTitle title(node.attribute("ID").value(), node.attribute("Name").value(), node.attribute("Cycle").as_int());
    for (pugi::xml_node col : node.children("Col"))
      title.AddColumn(col.attribute("F1").as_int(), col.attribute("F2").as_int(), col.attribute("F3").as_int());
    title.SetFieldTexts(texts);
    m_titles.push_back(std::move(title));
  }
  return TRUE;
}

BOOL CKVTitleMgr::GetTitle(const std::string& id, CKVTitle** out, int /*flag*/) const {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  for (const CKVTitle& title : m_titles)
    if (title.GetID() == id) {
      *out = new CKVTitle(title);
      return TRUE;
    }
  return FALSE;
}

BOOL CKVTitleMgr::GetTitle(int index, CKVTitle** out) const {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (index < 0 || index >= GetCount()) return FALSE;
  *out = new CKVTitle(m_titles[static_cast<size_t>(index)]);
  return TRUE;
}

CKVTitle* CKVTitleMgr::GetDefault() const {
  if (m_titles.empty()) return nullptr;
  for (const CKVTitle& title : m_titles)
    if (!m_defaultId.empty() && title.GetID() == m_defaultId) return new CKVTitle(title);
  return new CKVTitle(m_titles.front());
}

int CKVTitleMgr::GetFieldID(int k) const {
  if (k < 0 || k >= GetFieldCount()) return -1;
  return m_fieldIds[static_cast<size_t>(k)];
}
