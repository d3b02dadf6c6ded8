#include "frame/PageFileCommandRule.h"

#include <algorithm>
#include <iterator>

#include "frame/BarStateStore.h"
#include "frame/MainFrameIds.h"

BOOL CanRunPageFileCommand(UINT id, std::optional<int> tabKind, std::optional<int> tradeBarState) {
  if (!tabKind) return TRUE;
  const bool newOrOpen = id == kCmdNewPage || id == kCmdOpenPage;
  if (newOrOpen && (*tabKind == kWorkspaceKindOrderReturn || *tabKind == kWorkspaceKindTrade)) return FALSE;
  if (!tradeBarState) return TRUE;
  const bool gated = std::find(std::begin(kTradeBarGatedCommands), std::end(kTradeBarGatedCommands), id) !=
                     std::end(kTradeBarGatedCommands);
  return !gated || *tradeBarState == kTradeBarStateSimple ? TRUE : FALSE;
}
