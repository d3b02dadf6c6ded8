#include "ext/symbols/KVTitleMgr.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <pugixml.hpp>

#include "ext/symbols/TitleEditDlg.h"
#include "platform/core/FileSystem.h"

namespace {

std::string JoinFolder(const std::string& folder, const char* file) {
  return (std::filesystem::path(folder) / file).string();
}

// Comma-separated decimal ids; FALSE for anything else (an empty item, a sign, letters).
BOOL ParseFieldIds(const std::string& text, std::vector<int>& out) {
  out.clear();
  if (text.empty()) return FALSE;
  std::stringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    if (item.empty() || item.size() > 9 || !std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return FALSE;
    const int id = std::stoi(item);
    if (id < 1) return FALSE;
    out.push_back(id);
  }
  return text.back() != ',' ? TRUE : FALSE;
}

void WriteTitle(pugi::xml_node root, const CKVTitle& title) {
  pugi::xml_node node = root.append_child("Title");
  node.append_attribute("ID").set_value(title.GetID().c_str());
  node.append_attribute("Name").set_value(title.GetName().c_str());
  node.append_attribute("Cycle").set_value(title.GetCycleTime());
  for (int c = 0; c < title.GetCount(); ++c) {
    KVTitleField field;
    title.GetTitleField(c, &field);
    pugi::xml_node col = node.append_child("Col");
    static const char* const kSlots[] = {"F1", "F2", "F3"};
    for (int row = 0; row < 3; ++row)
      if (field.fields[row] > 0) col.append_attribute(kSlots[row]).set_value(field.fields[row]);
  }
}

}  // namespace

void CKVTitleMgr::Clear() {
  m_titles.clear();
  m_defaultId.clear();
  m_fieldIds.clear();
  m_texts = std::make_shared<std::map<int, std::string>>();
  m_groups.clear();
  m_sysIds.clear();
  m_shipped.clear();
  m_userFields.clear();
}

BOOL CKVTitleMgr::ParseText(const std::string& xml, FileContent& out) {
  pugi::xml_document doc;
  if (!doc.load_string(xml.c_str())) return FALSE;
  pugi::xml_node root = doc.child("TitleLists");
  if (!root) return FALSE;
  out.defaultId = root.attribute("Default").value();
  for (pugi::xml_node child : root.children()) {
    const std::string name = child.name();
    if (name == "Field") {
      out.fields.emplace_back(child.attribute("ID").as_int(), child.attribute("Text").value());
    } else if (name == "FieldGroup") {
      std::vector<int> members;
      for (pugi::xml_node field : child.children("Field")) {
        out.fields.emplace_back(field.attribute("ID").as_int(), field.attribute("Text").value());
        members.push_back(field.attribute("ID").as_int());
      }
      out.groups.emplace_back(child.attribute("Name").value(), std::move(members));
    } else if (name == "Title") {
      CKVTitle title(child.attribute("ID").value(), child.attribute("Name").value(), child.attribute("Cycle").as_int());
      for (pugi::xml_node col : child.children("Col"))
        title.AddColumn(col.attribute("F1").as_int(), col.attribute("F2").as_int(), col.attribute("F3").as_int());
      out.titles.push_back(std::move(title));
    }
  }
  return TRUE;
}

BOOL CKVTitleMgr::ParseFile(const std::string& path, FileContent& out, BOOL& present) {
  present = std::filesystem::exists(path) ? TRUE : FALSE;
  if (!present) return TRUE;
  std::string text;
  return ReadFileContent(path, &text) && ParseText(text, out) ? TRUE : FALSE;
}

void CKVTitleMgr::AddFields(const std::vector<std::pair<int, std::string>>& fields) {
  for (const auto& [id, text] : fields) {
    if (m_texts->count(id) == 0) m_fieldIds.push_back(id);
    (*m_texts)[id] = text;
  }
}

void CKVTitleMgr::ShareTexts() {
  for (CKVTitle& title : m_titles) title.SetFieldTexts(m_texts);
}

BOOL CKVTitleMgr::LoadFile(const std::string& path) {
  std::string text;
  if (!ReadFileContent(path, &text)) {
    Clear();
    return FALSE;
  }
  return LoadText(text);
}

BOOL CKVTitleMgr::LoadText(const std::string& xml) {
  Clear();
  FileContent content;
  if (!ParseText(xml, content)) return FALSE;
  m_defaultId = content.defaultId;
  AddFields(content.fields);
  m_userFields = content.fields;
  m_groups = std::move(content.groups);
  m_titles = std::move(content.titles);
  ShareTexts();
  return TRUE;
}

BOOL CKVTitleMgr::Load(const std::string& systemFolder, const std::string& userFolder) {
  Clear();
  m_userFolder = userFolder;
  FileContent shipped, copies, own;
  BOOL present = FALSE;
  BOOL ok = TRUE;
  if (!systemFolder.empty() && !ParseFile(JoinFolder(systemFolder, kSysTitleFile), shipped, present)) ok = FALSE;
  if (!userFolder.empty()) {
    if (!ParseFile(JoinFolder(userFolder, kSysTitleFile), copies, present)) ok = FALSE;
    if (!ParseFile(JoinFolder(userFolder, kUserTitleFile), own, present)) ok = FALSE;
  }
  AddFields(shipped.fields);
  AddFields(own.fields);
  m_userFields = own.fields;
  m_groups = std::move(shipped.groups);
  for (CKVTitle& title : shipped.titles) {
    m_sysIds.insert(title.GetID());
    m_shipped.emplace(title.GetID(), title);
    // The user's copy of a changed system set stands in its place.
    auto copy = std::find_if(copies.titles.begin(), copies.titles.end(),
                             [&title](const CKVTitle& c) { return c.GetID() == title.GetID(); });
    m_titles.push_back(copy != copies.titles.end() ? *copy : title);
  }
  for (CKVTitle& title : own.titles)
    if (m_sysIds.count(title.GetID()) == 0) m_titles.push_back(std::move(title));
  m_defaultId = !own.defaultId.empty() ? own.defaultId : shipped.defaultId;
  ShareTexts();
  return ok;
}

void CKVTitleMgr::Add(const CKVTitle& title) {
  m_titles.push_back(title);
  // A set that brings no captions of its own shows the manager's.
  if (!title.GetFieldTexts()) m_titles.back().SetFieldTexts(m_texts);
}

CKVTitle* CKVTitleMgr::Find(const std::string& id) {
  for (CKVTitle& title : m_titles)
    if (title.GetID() == id) return &title;
  return nullptr;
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

BOOL CKVTitleMgr::ReplaceTitle(const CKVTitle& title) {
  CKVTitle* known = Find(title.GetID());
  if (known == nullptr) return FALSE;
  *known = title;
  known->SetFieldTexts(m_texts);
  return TRUE;
}

BOOL CKVTitleMgr::ChangeTitleField(const std::string& id, const std::string& fieldList) {
  CKVTitle* known = Find(id);
  std::vector<int> fields;
  if (known == nullptr || !ParseFieldIds(fieldList, fields)) return FALSE;
  known->SetColumnFields(fields);
  return TRUE;
}

BOOL CKVTitleMgr::RemoveTitle(const std::string& id) {
  if (IsSysTitle(id)) return FALSE;
  const auto before = m_titles.size();
  std::erase_if(m_titles, [&id](const CKVTitle& title) { return title.GetID() == id; });
  return m_titles.size() != before ? TRUE : FALSE;
}

std::string CKVTitleMgr::NewTitleID() const {
  for (int n = GetCount() + 1;; ++n) {
    const std::string id = "U" + std::to_string(n);
    if (std::none_of(m_titles.begin(), m_titles.end(), [&id](const CKVTitle& t) { return t.GetID() == id; })) return id;
  }
}

BOOL CKVTitleMgr::WriteSets(const std::string& path, const std::vector<const CKVTitle*>& titles,
                           const std::vector<std::pair<int, std::string>>& fields,
                           const std::string& defaultId) const {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("utf-8");
  pugi::xml_node root = doc.append_child("TitleLists");
  if (!defaultId.empty()) root.append_attribute("Default").set_value(defaultId.c_str());
  for (const CKVTitle* title : titles) WriteTitle(root, *title);
  for (const auto& [id, text] : fields) {
    pugi::xml_node node = root.append_child("Field");
    node.append_attribute("ID").set_value(id);
    node.append_attribute("Text").set_value(text.c_str());
  }
  std::ostringstream text;
  doc.save(text, "  ");
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  return WriteFileAtomic(path, text.str()) ? TRUE : FALSE;
}

BOOL CKVTitleMgr::SaveSysTitleList() {
  if (m_userFolder.empty()) return FALSE;
  std::vector<const CKVTitle*> changed;
  for (const CKVTitle& title : m_titles) {
    auto shipped = m_shipped.find(title.GetID());
    if (shipped != m_shipped.end() && shipped->second != title) changed.push_back(&title);
  }
  return WriteSets(JoinFolder(m_userFolder, kSysTitleFile), changed, {}, std::string());
}

BOOL CKVTitleMgr::SaveTitleList() {
  if (m_userFolder.empty()) return FALSE;
  std::vector<const CKVTitle*> own;
  for (const CKVTitle& title : m_titles)
    if (!IsSysTitle(title.GetID())) own.push_back(&title);
  return WriteSets(JoinFolder(m_userFolder, kUserTitleFile), own, m_userFields, m_defaultId);
}

int CKVTitleMgr::GetFieldID(int k) const {
  if (k < 0 || k >= GetFieldCount()) return -1;
  return m_fieldIds[static_cast<size_t>(k)];
}

BOOL CKVTitleMgr::GetFieldName(int fieldId, std::string& name) const {
  auto it = m_texts->find(fieldId);
  if (it == m_texts->end()) return FALSE;
  name = it->second;
  return TRUE;
}

std::vector<std::string> CKVTitleMgr::GetFieldGroupNames() const {
  std::vector<std::string> names;
  for (const auto& group : m_groups) names.push_back(group.first);
  return names;
}

std::vector<int> CKVTitleMgr::GetFieldGroupContent(int index) const {
  if (index < 0 || index >= static_cast<int>(m_groups.size())) return {};
  return m_groups[static_cast<size_t>(index)].second;
}

int CKVTitleMgr::DoTitleEditUI(CWnd* owner, std::string& titleId) {
  CTitleEditDlg dlg(owner, *this, titleId);
  if (dlg.DoModal() != IDOK) return 0;
  titleId = dlg.GetChosenID();
  return ApplyTitleEdits(dlg) ? 1 : 0;
}

bool CKVTitleMgr::ApplyTitleEdits(const CTitleEditDlg& dlg) {
  bool systemChanged = false;
  bool userChanged = false;
  for (const std::string& id : dlg.GetRemoved())
    if (RemoveTitle(id)) userChanged = true;
  for (const CKVTitle& title : dlg.GetTitles()) {
    const CKVTitle* known = Find(title.GetID());
    if (known == nullptr) {
      Add(title);
      userChanged = true;
    } else if (*known != title) {
      ReplaceTitle(title);
      (IsSysTitle(title.GetID()) ? systemChanged : userChanged) = true;
    }
  }
  if (systemChanged) SaveSysTitleList();
  if (userChanged) SaveTitleList();
  return systemChanged || userChanged;
}
