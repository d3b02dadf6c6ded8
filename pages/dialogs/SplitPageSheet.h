#pragma once
// CPagePS_Split: the settings sheet of a split page. It holds a copy of the page's settings and one settings
// page (CPagePP_Split_1) that edits it; OK leaves the edited copy in the sheet for the split page view to take,
// Cancel leaves it as it came. The sheet has no Apply and no Help button: Cancel sits at the right edge of the
// tab control with OK to its left, and an invisible "(&D)" button (1115) takes Alt+D so it does nothing.

#include "pages/dialogs/SplitPageSettingsPage.h"
#include "pages/window/SplitPageSettings.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/PropertySheet.h"

class CPagePS_Split : public CPropertySheet {
 public:
  CPagePS_Split(CWnd* parent, const SplitPageSettings& settings, BOOL special);
  ~CPagePS_Split() override;

  // The copy the page edits: after OK it holds the user's choices.
  const SplitPageSettings& GetSettings() const { return m_settings; }
  CPagePP_Split_1& GetSplitPage() { return m_page; }

 protected:
  BOOL OnInitDialog() override;

 private:
  SplitPageSettings m_settings;
  CPagePP_Split_1 m_page;
  CButton m_hiddenButton;
};
