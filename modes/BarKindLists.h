#pragma once
// The bar kinds' chooser of the bar pane's settings page and its wizard step: a category combo over the available
// bars of that category, beside the chosen bars in display order (checked: switched on), with add, remove, up and
// down. The page creates the controls and hands their commands here; it decides where a bar added without a
// chosen selection goes.

#include <memory>
#include <vector>

#include "modes/ModeChooserLists.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ToolTip.h"

class CDialog;

class CBarKindLists {
 public:
  struct Ids {
    int category;
    int available;
    int chosen;
    CModeChooserLists::ButtonIds buttons;
  };

  CBarKindLists(CDialog& page, Ids ids, CModeChooserLists::InsertWhenNone where);

  // The two lists and the move buttons with their pictures and tips; FALSE when the tips cannot be made (the
  // page then shows nothing of the settings rather than half of them).
  BOOL CreateControls(const CRect& available, const CRect& chosen, const CRect& up, const CRect& down);
  const CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }
  CListBox& Available() { return m_available; }
  CCheckListBox& Chosen() { return m_chosen; }
  CModeChooserLists& Chooser() { return m_chooser; }

  // The categories with category 0 shown, the kinds of a category in order (others never listed), those that are
  // switched on checked, the last selected.
  void Show(const std::vector<UINT>& kinds, const std::vector<UINT>& on);
  // The chosen kinds in order, and those checked.
  void Read(std::vector<UINT>& kinds, std::vector<UINT>& on) const;
  // A command of one of the controls; TRUE when it was theirs.
  BOOL OnCommand(int id, WORD code);

 private:
  void FillCategory(int category);
  void ShowCategory();
  void OnRemove();

  CDialog& m_page;
  Ids m_ids;
  CListBox m_available;
  CCheckListBox m_chosen;
  CModeChooserLists m_chooser;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  CImageList m_images;
  CKVIconButton m_btnUp;
  CKVIconButton m_btnDown;
};
