#include "ta/kchart/KChartStyleStore.h"

#include <cerrno>

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/XmlText.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/XmlAttrSet.h"
#include "pages/ListFileText.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"

using namespace kchart;

std::string CKChartStyleStore::GetUserFilePath() {
  return ResolveWinPath(CConfig::GetUserDataPath(), kChartStyleFile);
}

std::string CKChartStyleStore::GetSystemFilePath() {
  return ResolveWinPath(CConfig::GetSystemPath(), kChartStyleFile);
}

BOOL CKChartStyleStore::CopyFile(const std::string& source, const std::string& target) {
  std::string bytes;
  if (!ReadFileContent(source, &bytes)) return FALSE;
  WriteFileAtomic(target, bytes);
  return TRUE;
}

BOOL CKChartStyleStore::Load(CKChartModeData* scratch) {
  m_styles.clear();
  m_names.clear();
  m_checks.clear();
  const std::string path = GetUserFilePath();
  std::string bytes;
  if (!ReadFileContent(path, &bytes)) {
    _kvSetErrException(path, errno != 0 ? errno : ENOENT);
    if (!CopyFile(GetSystemFilePath(), path)) return FALSE;
  }
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) {
    _kvSetErrCode(kErrStyleFileUnreadable, 0, 0);
    return FALSE;
  }
  const AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  int count = 0;
  CAttrSetHelper(root.get()).GetOptionalAttr("ModeNo", count, 0);
  for (int i = 0; i < count; ++i) {
    IAttrSet* element = root->GetChild("Modes", "Index", i);
    if (element == nullptr) return FALSE;
    if (scratch == nullptr) continue;
    std::string name;
    BOOL check = FALSE;
    // The style is kept whatever the element held: what it lacks keeps the scratch's values.
    scratch->LoadStyle(element, kChartStyleVersion, name, check);
    AddStyle(name, *scratch);
    SetChecked(name, check ? 1 : 0);
  }
  return TRUE;
}

BOOL CKChartStyleStore::Save() {
  pugi::xml_document doc;
  pugi::xml_node rootNode = doc.append_child("Mode");
  const AttrSetPtr root = CXmlAttrSet::CreatePtr(rootNode, true);
  CAttrSetHelper(root.get()).SetAttr("ModeNo", GetCount());
  for (int i = 0; i < GetCount(); ++i) {
    const std::string& name = m_names[static_cast<size_t>(i)];
    CKChartModeData* style = GetStyle(name);
    if (style == nullptr) return FALSE;
    IAttrSet* element = root->GetChild("Modes", "Index", i);
    if (element == nullptr || !style->SaveStyle(element, kChartStyleVersion, name, GetChecked(name) != 0))
      return FALSE;
  }
  // The header comes as the program writes it, the root element straight after it.
  const std::string header = CConfig::GetXmlDeclaration();
  return WriteFileAtomic(GetUserFilePath(), EncodeAsDeclared(header, header + NodeXmlText(rootNode))) ? TRUE
                                                                                                       : FALSE;
}

void CKChartStyleStore::AddStyle(const std::string& name, const CKChartModeData& data) {
  m_styles[name] = std::make_unique<CKChartModeData>(data);
  m_names.push_back(name);
}

int CKChartStyleStore::GetChecked(const std::string& name) const {
  for (const auto& [key, flag] : m_checks)
    if (EqualsNoCase(key, name)) return flag;
  return 0;
}

int CKChartStyleStore::CountChecked() const {
  int count = 0;
  for (const auto& entry : m_styles)
    if (GetChecked(entry.first) == 1) ++count;
  return count;
}

std::string CKChartStyleStore::GetName(int position) const {
  if (position < 0 || position >= GetCount()) return std::string();
  return m_names[static_cast<size_t>(position)];
}

CKChartModeData* CKChartStyleStore::GetStyle(const std::string& name) const {
  for (const auto& [key, style] : m_styles)
    if (EqualsNoCase(key, name)) return style.get();
  return nullptr;
}

void CKChartStyleStore::ReplaceStyles(std::map<std::string, CKChartModeData> styles) {
  m_styles.clear();
  for (auto& [name, style] : styles) m_styles[name] = std::make_unique<CKChartModeData>(std::move(style));
}
