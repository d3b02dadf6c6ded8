#pragma once
// CModeSettingsSheet: the base of the modes' settings sheets (command 6115). A sheet is made with its pane as
// parent and a working copy of the pane's mode data, runs modally through kvDoModal and, when it ends with
// IDOK, its copy holds the user's choice; the pane then takes the copy over.

#include <memory>

#include "pages/model/ModeData.h"
#include "platform/ui/Dialog.h"

class CModeSettingsSheet : public CDialog {
 public:
  CModeSettingsSheet(UINT templateId, CWnd* pane, std::unique_ptr<CModeData> copy)
      : CDialog(templateId, pane), m_copy(std::move(copy)) {}

  // The working copy (never null once made by the pane's settings pattern).
  CModeData* GetModeDataCopy() const { return m_copy.get(); }

 private:
  std::unique_ptr<CModeData> m_copy;
};
