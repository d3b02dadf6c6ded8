/*
 * Rebuilds a tab strip from string ids: the old tabs go first, then three or two are appended in
 * listed order, so position 0 is the first id.
 */
#include "market/sector/SectorCSTab.h"

#include "ext/base/RcFile.h"
#include "market/sector/SectorConstants.h"

using namespace sector;

CSectorCSTab::~CSectorCSTab() = default;

void CSectorCSTab::ResetTabs(BOOL three) {
  RemoveAllTabs();
  if (three) {
    for (UINT id : {IDS_SECTOR_INFO_TAB_QUOTES, IDS_SECTOR_INFO_TAB_BIDASK, IDS_SECTOR_INFO_TAB_RATIOS})
      InsertTab(GetItemCount(), LoadString(id));
  } else {
    for (UINT id : {IDS_SECTOR_INFO_TAB_RATIOS, IDS_SECTOR_INFO_TAB_WEIGHTS}) InsertTab(GetItemCount(), LoadString(id));
  }
  SetShowRotationBtn(FALSE);
  SetCurSel(0);
}
