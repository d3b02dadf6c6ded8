/*
 * Keeps the strip's selection in step with the mode data's Type, which is looked up through the
 * parent pane at each use, not stored here.
 */
#include "market/sector/SectorTab.h"

#include "ext/base/RcFile.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorPaneWnd.h"
#include "pages/model/SectorModeData.h"
#include "platform/ui/Messages.h"

using namespace sector;

CSectorTab::~CSectorTab() = default;

CSectorModeData* CSectorTab::GetSectorModeData() const {
  auto* pane = dynamic_cast<CSectorPaneWnd*>(GetParent());
  return pane != nullptr ? pane->GetSectorModeData() : nullptr;
}

void CSectorTab::ResetTabs(BOOL nationalIndex) {
  RemoveAllTabs();
  const int tabs = nationalIndex ? 1 : kTypeCount;
  for (int t = 0; t < tabs; ++t) InsertTab(t, LoadString(IDS_SECTOR_MEASURE_BEFORE_FIRST + 1 + static_cast<UINT>(t)));
  SetShowRotationBtn(nationalIndex ? FALSE : TRUE);
  // Comes last because its range check counts the tabs just inserted.
  SelectTypeTab();
}

void CSectorTab::SelectTypeTab() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  const int tab = data->GetType() - 1;
  // Type 3 gives tab 2, which a one-tab national-index strip lacks, so the selection stays.
  if (tab >= 0 && tab < GetItemCount() && tab != GetCurSel()) {
    SetCurSel(tab);
    Invalidate(FALSE);
  }
}

void CSectorTab::OnRotationButton() {
  CRoraraTabCtrl::OnRotationButton();
  // Packed like a control's own WM_COMMAND: notification code 7 in the high word, control id in
  // the low.
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, static_cast<WPARAM>(kNotifyRotation) << 16 | kTabId, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
