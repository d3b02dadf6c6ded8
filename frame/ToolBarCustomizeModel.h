#pragma once
// One page of the tool-bar customisation sheet without its window: the commands still available, the bar's
// commands, the add, remove, up and down moves with their selections, and which buttons are enabled. The
// separator is id 0 (shown as the pseudo id 335) and can be added any number of times.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CToolBarCustomizeModel {
 public:
  // customizable: the customisable-command list (a separator 0 first); barIds: the bar's current commands.
  void Init(const std::vector<UINT>& customizable, const std::vector<UINT>& barIds, int textOption);

  // Commands never offered for customisation.
  static BOOL IsExcluded(UINT id);
  // The text of an item: string 36072 for the separator, else the second line of the command's string.
  static std::string ItemText(UINT id, const std::function<std::string(UINT)>& loadString);

  const std::vector<UINT>& Available() const { return m_available; }
  const std::vector<UINT>& Bar() const { return m_bar; }
  int GetAvailableSel() const { return m_availableSel; }
  int GetBarSel() const { return m_barSel; }
  void SelectAvailable(int index) { m_availableSel = Clamp(index, m_available); }
  void SelectBar(int index) { m_barSel = Clamp(index, m_bar); }

  BOOL Add();
  BOOL Remove();
  BOOL MoveUp();
  BOOL MoveDown();

  BOOL CanAdd() const { return !m_available.empty() && m_availableSel >= 0 ? TRUE : FALSE; }
  BOOL CanRemove() const { return !m_bar.empty() && m_barSel >= 0 ? TRUE : FALSE; }
  BOOL CanMoveUp() const { return m_barSel > 0 ? TRUE : FALSE; }
  BOOL CanMoveDown() const { return m_barSel >= 0 && m_barSel + 1 < static_cast<int>(m_bar.size()) ? TRUE : FALSE; }

  int GetTextOption() const { return m_textOption; }
  void SetTextOption(int option) { m_textOption = option; }
  // What OK stores: the bar's ids in order (separators as 0).
  std::vector<UINT> SaveIds() const { return m_bar; }

 private:
  static int Clamp(int index, const std::vector<UINT>& list);
  int OrderOf(UINT id) const;

  std::vector<UINT> m_customizable;
  std::vector<UINT> m_available;
  std::vector<UINT> m_bar;
  int m_availableSel = -1;
  int m_barSel = -1;
  int m_textOption = 0;
};
