#pragma once
// CModePropertySheet: the base of the modes' settings sheets. It owns the working copy of the mode's data (the
// pane's settings command hands it in), captions itself "<mode name> settings", keeps OK and Cancel only at
// the right of the tab row, and offers two buttons at the right end of the tab row: 5052 loads the mode's
// defaults of def.xml into the copy and the initialised pages, 5051 stores the copy as those defaults. A sheet
// of an identity that is already open asks that sheet to cancel.

#include <memory>
#include <string>
#include <vector>

#include "pages/panes/ModeSettingsSheet.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"

class CInstanceMutex;
class CModePropertyPage;

class CModePropertySheet : public CModeSettingsSheet {
 public:
  CModePropertySheet(const std::string& identity, CWnd* parent, int mode, std::unique_ptr<CModeData> copy);
  ~CModePropertySheet() override;

  // Between construction and running: whether the two default buttons are made.
  void ShowDefaultButtons(BOOL show) { m_bShowDefaultButtons = show; }
  // Every initialised page stores its values (SaveData), in page order; FALSE at the first refusal or for a
  // missing page.
  BOOL ValidatePages();
  // The question of button 5051; TRUE unless the answer is No.
  BOOL AskApplyChanges();
  // The sheet's copy of the mode data.
  virtual CModeData* GetModeData();
  int GetMode() const { return m_mode; }
  // The mode page at the index (null when the page there is not a mode page).
  CModePropertyPage* GetModePage(int index) const;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Button 5052: after Yes, the mode's defaults into the copy and the initialised pages.
  virtual void OnLoadDefault();
  // Button 5051: the initialised pages store, then after Yes the copy becomes the mode's defaults in def.xml.
  virtual void OnSaveDefault();
  // What a mode changes in the defaults it was just given before they are saved (a chart's zoom and heights,
  // which belong to the pane they were set in).
  virtual void PrepareDefaults(CModeData& /*defaults*/) {}
  // What a mode changes in the defaults just copied into the sheet's copy by 5052, before they are checked.
  virtual void PrepareRestored(CModeData& /*copy*/) {}
  // Page selectors of no size with the captions, ids from 1115 (sheets of more than one page).
  void CreatePageSelectors(const std::vector<std::string>& captions);

 private:
  void ArrangeOkCancel();
  void AddDefaultButtons();

  std::unique_ptr<CInstanceMutex> m_pInstanceMutex;
  int m_mode;
  CKVIconButton m_btnLoadDefault;
  CKVIconButton m_btnSaveDefault;
  std::string m_strLoadDefault;
  std::string m_strSaveDefault;
  BOOL m_bShowDefaultButtons = TRUE;
  CImageList m_buttonImages;
  std::vector<std::unique_ptr<CButton>> m_selectors;
};
