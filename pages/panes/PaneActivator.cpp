/*
 * Finds the pane's page view and activates the pane's frame when there is one.
 */
#include "pages/panes/PaneActivator.h"

#include "pages/panes/PaneWnd.h"

CPaneActivator::CPaneActivator(CPaneWnd* pane) : m_pageView(pane != nullptr ? pane->GetPageView() : nullptr) {
  if (m_pageView != nullptr) pane->ActivateFrame();
}
