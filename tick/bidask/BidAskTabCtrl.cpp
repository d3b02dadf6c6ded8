#include "tick/bidask/BidAskTabCtrl.h"

#include "ext/base/RcFile.h"
#include "tick/bidask/BidAskConstants.h"
#include "tick/bidask/BidAskModeData.h"

void CBidAskTabCtrl::FillTabs(const CBidAskModeData& data) {
  DeleteAllItems();
  const std::vector<UINT>& ids = data.GetShownChartIDs();
  for (size_t i = 0; i < ids.size(); ++i) {
    UINT caption = bidask::kStrChartTypeFirst + ids[i];
    if (data.HasDataType() && ids[i] == 1) caption = bidask::kStrClassVolumeChange;
    if (data.HasDataType() && ids[i] == 2) caption = bidask::kStrClassCountChange;
    InsertItem(static_cast<int>(i), LoadString(caption));
  }
  SelectCurrent(data);
}

void CBidAskTabCtrl::SelectCurrent(const CBidAskModeData& data) {
  const std::vector<UINT>& ids = data.GetShownChartIDs();
  int position = 0;
  for (size_t i = 0; i < ids.size(); ++i)
    if (static_cast<int>(ids[i]) == data.GetType() - 1) position = static_cast<int>(i);
  if (position < GetItemCount()) SetCurSel(position);
}
