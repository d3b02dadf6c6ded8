#pragma once
// The page chooser's working copy of one play list: its pages (names and addresses, in play order) with the
// selected entry, the moves the chooser's buttons make, the checks its Apply runs, and the list it makes.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CPlayList;
class CPlayListSet;

class CPlayListEditor {
 public:
  // Mode 0 makes a new list (its name is checked against the set's), mode 1 changes an existing one.
  static constexpr int kModeNew = 0;
  static constexpr int kModeChange = 1;

  CPlayListEditor() = default;
  // The entries of an existing list; the last one selected.
  explicit CPlayListEditor(const CPlayList& list);

  int GetCount() const { return static_cast<int>(m_names.size()); }
  const std::string& GetName(int index) const { return m_names.at(static_cast<size_t>(index)); }
  const std::string& GetAddress(int index) const { return m_addresses.at(static_cast<size_t>(index)); }
  const std::vector<std::string>& GetAddresses() const { return m_addresses; }
  int GetSelection() const { return m_selection; }
  void SetSelection(int index) { m_selection = index >= 0 && index < GetCount() ? index : -1; }

  // Inserts the page right after the selected entry (at the end when none is selected) and selects it.
  void Add(const std::string& name, const std::string& address);
  // Removes the selected entry; the selection moves to the entry now at its place, or the one before when the
  // last went, or none when the list is empty. The removed entry's name.
  std::string Remove();
  // The selected entry swaps places with the one above or below it and stays selected.
  void MoveUp();
  void MoveDown();
  BOOL CanRemove() const { return m_selection >= 0; }
  BOOL CanMoveUp() const { return m_selection > 0; }
  BOOL CanMoveDown() const { return m_selection >= 0 && m_selection + 1 < GetCount(); }

  // The checks of Apply in their order: the message id of the first that fails, 0 when all pass.
  UINT CheckApply(int mode, const std::string& name, const CPlayListSet& set) const;
  // The list made of these entries, each shown for seconds (kept within 5 to 120).
  std::unique_ptr<CPlayList> MakeList(const std::string& name, const std::string& id, int seconds) const;

 private:
  std::vector<std::string> m_names;
  std::vector<std::string> m_addresses;
  int m_selection = -1;
};

// A play list's name as a file name: not empty, under 260 bytes, none of / \ < > : " | . and no blank. The
// message id when refused (35071), else 0.
UINT CheckPlayListName(const std::string& name);
// Renaming a list in place: an empty text is refused without a message (-1); the name of another list
// (case-sensitive) gives 35079; a name that is no valid file name 35071; 0 accepts it.
int CheckPlayListRename(const std::string& name, int index, const CPlayListSet& set);
