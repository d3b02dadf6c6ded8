#pragma once
// The tick sheet's third page: which sub-windows rotate and in which order; the offered kinds not yet in the
// rotation on the left, the rotation (checked: selected for rotating) on the right.

#include <memory>
#include <vector>

#include "modes/ModeChooserLists.h"
#include "modes/ModePropertyPage.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ToolTip.h"

class CTickModeData;

class CModePP_Tick_3 : public CModePropertyPage {
 public:
  CModePP_Tick_3();

  BOOL SaveData() override;
  void LoadData() override;
  BOOL OnApply() override { return SaveData(); }
  // The tips of the move buttons (null before the page's window is made).
  const CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override { SaveData(); }

 private:
  CTickModeData* Data() const;
  void FillOffered();
  void OnRemove();

  std::vector<UINT> m_rotate;
  std::vector<UINT> m_selectRotate;
  std::vector<int> m_availableKinds;
  CListBox m_offered;
  CCheckListBox m_rotation;
  CModeChooserLists m_chooser;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  CImageList m_buttonImages;
  CKVIconButton m_btnUp;
  CKVIconButton m_btnDown;
};
