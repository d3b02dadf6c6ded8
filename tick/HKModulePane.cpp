#include "tick/HKModulePane.h"

#include "tick/HKModuleViewWnd.h"
#include "tick/TickChildWnd.h"
#include "tick/TickHKWnd.h"
#include "tick/TickPaneWnd.h"

CWnd* FindPaneAboveHKPage(const CTickChildWnd& wnd) {
  CWnd* owner = wnd.GetOwnerPane();
  CWnd* ownerParent = owner != nullptr ? owner->GetParent() : nullptr;
  CWnd* reached = ownerParent != nullptr ? ownerParent->GetParent() : nullptr;
  if (reached != nullptr && reached->IsKindOf(RUNTIME_CLASS(CHKModuleViewWnd))) reached = reached->GetParent();
  if (reached != nullptr && reached->IsKindOf(RUNTIME_CLASS(CTickHKWnd))) reached = reached->GetParent();
  if (reached != nullptr && reached->GetSafeHwnd() != nullptr && reached->IsKindOf(RUNTIME_CLASS(CTickPaneWnd)))
    return reached;
  return ownerParent;
}
