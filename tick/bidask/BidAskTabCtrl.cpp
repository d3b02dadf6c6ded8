/*
 * Builds a tab strip from the mode data's list of shown chart ids. A tab's position is an index
 * into that list and not the chart id, so a handler of the selection has to go back through the
 * same list. A click on the rotation button changes nothing here and is only passed on to the
 * owner.
 */
#include "tick/bidask/BidAskTabCtrl.h"

#include "ext/base/RcFile.h"
#include "platform/ui/Messages.h"
#include "tick/bidask/BidAskConstants.h"
#include "tick/bidask/BidAskModeData.h"

void CBidAskTabCtrl::FillTabs(const CBidAskModeData& data) {
  RemoveAllTabs();
  const std::vector<UINT>& ids = data.GetShownChartIDs();
  for (size_t i = 0; i < ids.size(); ++i) {
    UINT caption = bidask::kStrChartTypeFirst + ids[i];
    if (data.HasDataType() && ids[i] == 1) caption = bidask::kStrClassVolumeChange;
    if (data.HasDataType() && ids[i] == 2) caption = bidask::kStrClassCountChange;
    InsertTab(static_cast<int>(i), LoadString(caption));
  }
  SetShowRotationBtn(TRUE);
  // Selecting comes last because SelectCurrent checks the position against the tabs already
  // inserted.
  SelectCurrent(data);
}

std::string CBidAskTabCtrl::GetToolTipText(int button) const {
  if (button != kButtonRotation) return CRoraraTabCtrl::GetToolTipText(button);
  return LoadString(GetTabRotate() ? bidask::kStrRotateOn : bidask::kStrRotateOff);
}

void CBidAskTabCtrl::OnRotationButton() {
  if (CWnd* owner = GetOwner())
    owner->SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(bidask::kTabRotateToggled))),
                       reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

// With ids 0, 2 and 5, type 3 looks for id 2 and selects position 1; type 2 looks for id 1, finds
// none and stays at position 0. The check before SetCurSel covers an empty strip.
void CBidAskTabCtrl::SelectCurrent(const CBidAskModeData& data) {
  const std::vector<UINT>& ids = data.GetShownChartIDs();
  int position = 0;
  for (size_t i = 0; i < ids.size(); ++i)
    if (static_cast<int>(ids[i]) == data.GetType() - 1) position = static_cast<int>(i);
  if (position < GetItemCount()) SetCurSel(position);
}
