#pragma once
// CModeSettingsSheet: the base of the modes' settings sheets (command 6115), a property sheet. A sheet is made
// with its pane as parent and a working copy of the pane's mode data, runs modally through kvDoModal and, when
// it ends with IDOK, its copy holds the user's choice; the pane then takes the copy over.

#include <memory>
#include <string>

#include "pages/model/ModeData.h"
#include "platform/ui/PropertySheet.h"

class CModeSettingsSheet : public CPropertySheet {
 public:
  CModeSettingsSheet(CWnd* pane, std::unique_ptr<CModeData> copy, const std::string& caption = std::string())
      : CPropertySheet(caption, pane), m_copy(std::move(copy)) {}
  // A sheet without pages (OK and Cancel only); the template id is not used.
  CModeSettingsSheet(UINT, CWnd* pane, std::unique_ptr<CModeData> copy) : CModeSettingsSheet(pane, std::move(copy)) {}

  // The working copy (never null once made by the pane's settings pattern).
  CModeData* GetModeDataCopy() const { return m_copy.get(); }

 private:
  std::unique_ptr<CModeData> m_copy;
};
