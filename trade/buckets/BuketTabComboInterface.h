#pragma once
// CBuketTabComboInterface: how the bucket tab strip's tab-list box talks to the strip's owner. The owner fills the
// box with the tab captions and acts on a choice; the strip itself does not know what the tabs stand for. Each
// entry of the box carries the item data of the tab it stands for, so a tab is found again after the tabs moved.

class CBuketTabControl;
class CComboBox;

class CBuketTabComboInterface {
 public:
  virtual ~CBuketTabComboInterface() = default;

  // Selects the tab of the box's chosen entry as a click on it would; nothing without a tab control, for an
  // entry without data or for the tab already current.
  virtual void OnComboSelect(CComboBox* combo);
  // Lists every tab's caption in tab order and selects the current tab's entry.
  virtual void FillCombo(CComboBox* combo);
  // Brings the box back in step with the tabs: refilled when the entry at the current tab's place stands for
  // another tab, else its selection moved onto the current tab.
  virtual void SyncComboSelection(CComboBox* combo);

  // The strip whose tabs the box lists; set by the implementer when it creates the strip (null: the box stays
  // empty and a choice does nothing).
  CBuketTabControl* m_tabControl = nullptr;
};
