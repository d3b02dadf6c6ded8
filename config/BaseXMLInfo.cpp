#include "config/BaseXMLInfo.h"

#include <cstdlib>

BOOL CBaseXMLInfo::Get(const std::string& name, std::string& text) const {
  auto it = m_attrs.find(name);
  if (it == m_attrs.end()) return FALSE;
  text = it->second;
  return TRUE;
}

BOOL CBaseXMLInfo::GetInt(const std::string& name, int* value) const {
  auto it = m_attrs.find(name);
  if (it == m_attrs.end() || value == nullptr) return FALSE;
  *value = static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
  return TRUE;
}

std::string CBaseXMLInfo::Value(const std::string& name) const {
  std::string text;
  Get(name, text);
  return text;
}

int CBaseXMLInfo::IntValue(const std::string& name) const {
  int value = 0;
  GetInt(name, &value);
  return value;
}

std::unique_ptr<CBaseXMLInfo> CBaseXMLInfo::CreateItem(const std::string& text, const std::string& url,
                                                       const std::string& desc) {
  auto item = std::make_unique<CBaseXMLInfo>();
  item->SetText(text);
  item->SetUrl(url);
  item->SetDesc(desc);
  return item;
}

CBaseXMLInfo* CBaseXMLInfo::GetChild(int i) const {
  if (i < 0 || i >= GetChildCount()) return nullptr;
  return m_children[static_cast<size_t>(i)].get();
}
