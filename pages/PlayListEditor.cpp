/*
 * Edits a play list as two parallel vectors, names and addresses, plus a selected index, without
 * touching the list it came from. The edits change both vectors at the same index and then put the
 * selection right, so that it is -1 or a valid entry. When the user is done, CheckApply tests the
 * name and the count against the set, and MakeList builds a fresh list from the vectors.
 */
#include "pages/PlayListEditor.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "pages/PageListConstants.h"
#include "pages/PlayList.h"
#include "util/TextSplit.h"

namespace {

bool HasBlank(const std::string& text) {
  // The cast is needed because isspace is undefined for negative values, which bytes above 127 can
  // be as plain char.
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

bool NameTaken(const std::string& name, const CPlayListSet& set, int except) {
  for (int i = 0; i < set.GetCount(); ++i)
    if (i != except && set.GetAt(i)->GetName() == name) return true;
  return false;
}

}  // namespace

UINT CheckPlayListName(const std::string& name) {
  return IsValidFileName(name) && !HasBlank(name) ? 0 : IDS_PLAY_NAME_INVALID;
}

int CheckPlayListRename(const std::string& name, int index, const CPlayListSet& set) {
  if (name.empty()) return -1;
  // The list's own index is left out, so keeping the present name is no clash. This test comes
  // before the validity check and decides which message is given.
  if (NameTaken(name, set, index)) return static_cast<int>(IDS_PLAY_NAME_TAKEN);
  return static_cast<int>(CheckPlayListName(name));
}

CPlayListEditor::CPlayListEditor(const CPlayList& list) {
  CPlayItem item;
  for (int i = 0; list.GetItem(i, item); ++i) {
    m_names.push_back(item.Name);
    m_addresses.push_back(item.Url);
  }
  // An empty list gives -1, which is the value for no selection. The items' times are not kept.
  m_selection = GetCount() - 1;
}

void CPlayListEditor::Add(const std::string& name, const std::string& address) {
  // With three entries and index 1 selected, the page goes in at 2; with none selected it goes in
  // at 3, the end.
  const int at = m_selection >= 0 ? m_selection + 1 : GetCount();
  m_names.insert(m_names.begin() + at, name);
  m_addresses.insert(m_addresses.begin() + at, address);
  m_selection = at;
}

std::string CPlayListEditor::Remove() {
  if (m_selection < 0) return std::string();
  std::string name = m_names[static_cast<size_t>(m_selection)];
  m_names.erase(m_names.begin() + m_selection);
  m_addresses.erase(m_addresses.begin() + m_selection);
  // Removing index 2 of three leaves two entries and selects 1; removing the only entry gives -1.
  if (m_selection >= GetCount()) m_selection = GetCount() - 1;
  return name;
}

void CPlayListEditor::MoveUp() {
  if (!CanMoveUp()) return;
  std::swap(m_names[static_cast<size_t>(m_selection)], m_names[static_cast<size_t>(m_selection - 1)]);
  // Names and addresses must swap together, or a name would stand for another page's address.
  std::swap(m_addresses[static_cast<size_t>(m_selection)], m_addresses[static_cast<size_t>(m_selection - 1)]);
  --m_selection;
}

void CPlayListEditor::MoveDown() {
  if (!CanMoveDown()) return;
  std::swap(m_names[static_cast<size_t>(m_selection)], m_names[static_cast<size_t>(m_selection + 1)]);
  std::swap(m_addresses[static_cast<size_t>(m_selection)], m_addresses[static_cast<size_t>(m_selection + 1)]);
  ++m_selection;
}

UINT CPlayListEditor::CheckApply(int mode, const std::string& name, const CPlayListSet& set) const {
  if (name.empty()) return IDS_PLAY_NAME_EMPTY;
  if (UINT refused = CheckPlayListName(name)) return refused;
  if (GetCount() == 0) return IDS_PLAY_LIST_EMPTY;
  // An existing list is not checked, since its own name is in the set and -1 leaves no list out.
  if (mode == kModeNew && NameTaken(name, set, -1)) return IDS_PLAY_NAME_TAKEN;
  return 0;
}

std::unique_ptr<CPlayList> CPlayListEditor::MakeList(const std::string& name, const std::string& id, int seconds) const {
  auto list = std::make_unique<CPlayList>(name, id);
  // One time goes to all entries, whatever times the original items had.
  const int time = std::clamp(seconds, kPlaySecondsMin, kPlaySecondsMax);
  for (int i = 0; i < GetCount(); ++i)
    list->AddItem(CPlayItem{m_names[static_cast<size_t>(i)], m_addresses[static_cast<size_t>(i)], time});
  return list;
}
