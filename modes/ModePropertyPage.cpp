#include "modes/ModePropertyPage.h"

BOOL CModePropertyPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_bInitialized = TRUE;
  return TRUE;
}

void CModePropertyPage::OnDestroy() {
  m_bInitialized = FALSE;
  CPropertyPage::OnDestroy();
}
