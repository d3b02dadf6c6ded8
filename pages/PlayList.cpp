/*
 * Keeps the play lists in memory and moves them to and from their XML file. Load turns elements
 * into owned list objects, and Save builds the text by hand with FileText and then encodes it as
 * the XML declaration says. Lists are addressed by position or by identifier, and the identifier
 * calls go through FindByID. A frame's choice is stored as a position, so it has meaning only
 * together with the current order of the lists.
 */
#include "pages/PlayList.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/XmlText.h"
#include "pages/ListFileText.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Guid.h"
#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"

namespace {

constexpr const char* kPlayListFile = "AutoPlayList.xml";

// Decimal text as the reader takes it: a missing or non-numeric value is 0; a number beyond an int's range is
// held at its nearest end.
int TimeOf(const pugi::xml_node& node) {
  // strtoll stops at the first character that is no digit, so "12abc" gives 12 and "abc" gives 0.
  // Going through long long lets the clamp see large values: 5000000000 becomes 2147483647.
  const long long value = std::strtoll(node.attribute("Time").as_string(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

BOOL CPlayList::GetItem(int index, CPlayItem& item) const {
  // Callers such as FileText loop until this returns FALSE, so the range check is also what ends
  // their loops.
  if (index < 0 || index >= GetItemCount()) return FALSE;
  item = m_items[static_cast<size_t>(index)];
  return TRUE;
}

std::string CPlayListSet::FilePath(const std::string& folder) { return ResolveWinPath(folder, kPlayListFile); }

BOOL CPlayListSet::Load(const std::string& folder) {
  // Clearing first also drops the frames' choices, which are positions in the old lists.
  Clear();
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, FilePath(folder))) return FALSE;
  pugi::xml_node root = doc.child("AutoPlayList");
  if (!root) return FALSE;
  for (pugi::xml_node element : root.children()) {
    // Text and comments between the elements are skipped. Element names are not compared, so any
    // element below the root becomes a list, and any element inside it an item.
    if (element.type() != pugi::node_element) continue;
    auto list = std::make_unique<CPlayList>(element.attribute("Name").as_string(), element.attribute("ID").as_string());
    for (pugi::xml_node entry : element.children()) {
      if (entry.type() != pugi::node_element) continue;
      list->AddItem(CPlayItem{entry.attribute("Name").as_string(), entry.attribute("Url").as_string(), TimeOf(entry)});
    }
    m_lists.push_back(std::move(list));
  }
  return TRUE;
}

std::string CPlayListSet::FileText(const std::string& header) const {
  // The attributes are written in single quotes, and names, identifiers and addresses pass through
  // EscapeXmlText first.
  std::string text = header + "<AutoPlayList>\n";
  for (const auto& list : m_lists) {
    text += StrFormat("\t<List Name = '%s' ID = '%s' >\n", EscapeXmlText(list->GetName()).c_str(),
                      EscapeXmlText(list->GetID()).c_str());
    CPlayItem item;
    for (int i = 0; list->GetItem(i, item); ++i)
      text += StrFormat("\t\t<Item Name = '%s' Url = '%s' Time = '%d' />\n", EscapeXmlText(item.Name).c_str(),
                        EscapeXmlText(item.Url).c_str(), item.Time);
    text += "\t</List>\n";
  }
  return text + "</AutoPlayList>\n";
}

BOOL CPlayListSet::Save(const std::string& folder) const {
  // The same declaration opens the text and selects its encoding, so it is fetched once and used
  // for both.
  const std::string header = CConfig::GetXmlDeclaration();
  return WriteFileAtomic(FilePath(folder), EncodeAsDeclared(header, FileText(header))) ? TRUE : FALSE;
}

void CPlayListSet::Clear() {
  m_lists.clear();
  m_frames.clear();
}

BOOL CPlayListSet::Add(std::unique_ptr<CPlayList> list) {
  // Refusing null here lets other code call through a list in range without testing the pointer.
  if (!list) return FALSE;
  m_lists.push_back(std::move(list));
  return TRUE;
}

int CPlayListSet::FindByID(const std::string& id) const {
  if (id.empty()) return -1;
  for (size_t i = 0; i < m_lists.size(); ++i)
    if (m_lists[i]->GetID() == id) return static_cast<int>(i);
  return -1;
}

BOOL CPlayListSet::GetAt(int index, const CPlayList*& list) const {
  list = GetAt(index);
  return list != nullptr;
}

// The set keeps ownership; the pointer is good until that list is removed or replaced or the set
// is cleared or loaded. The index -1 of a frame without a choice gives null here.
CPlayList* CPlayListSet::GetAt(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return m_lists[static_cast<size_t>(index)].get();
}

BOOL CPlayListSet::RemoveByID(const std::string& id) {
  const int index = FindByID(id);
  if (index < 0) return FALSE;
  m_lists.erase(m_lists.begin() + index);
  return TRUE;
}

BOOL CPlayListSet::ReplaceByID(const std::string& id, std::unique_ptr<CPlayList> list) {
  const int index = FindByID(id);
  if (index < 0 || !list) return FALSE;
  // The new list keeps the old position, so frames that chose it go on with the new one. The old
  // list is destroyed, and pointers to it with it.
  m_lists[static_cast<size_t>(index)] = std::move(list);
  return TRUE;
}

int CPlayListSet::GetListForFrame(int frame) const {
  auto it = m_frames.find(frame);
  return it == m_frames.end() ? -1 : it->second;
}

void CPlayListSet::RewriteFolder(const std::string& oldText, const std::string& newText, const std::string& folder) {
  RewriteFileFolders(FilePath(folder), oldText, newText, TRUE);
}

CPlayListSet& GetPlayListSet() {
  // Built at the first call, so it does not depend on the order in which other static objects
  // start.
  static CPlayListSet set;
  return set;
}

std::string NewListID() { return FormatGuidText(CoCreateGuid()); }
