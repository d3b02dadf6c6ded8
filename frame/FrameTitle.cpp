#include "frame/FrameTitle.h"

#include "ext/base/LoginNameMask.h"
#include "frame/MainFrameIds.h"
#include "platform/core/StrFormat.h"

namespace {

std::string Text(const std::function<std::string(UINT)>& loadString, UINT id) {
  return loadString ? loadString(id) : std::string();
}

UINT TradeStateText1(int state) {
  switch (state) {
    case 0:
    case 5:
      return IDS_TRADE_STATE_DOWN;
    case 1:
    case 4:
      return IDS_TRADE_STATE_PARTLY;
    default:
      return IDS_TRADE_STATE_UP;
  }
}

UINT TradeStateText2(int state) {
  if (state == 1) return IDS_TRADE_STATE_UP;
  return state != 0 ? IDS_TRADE_STATE_PARTLY : IDS_TRADE_STATE_DOWN;
}

}  // namespace

std::string MaskLoginName(const std::string& name) { return HideLoginNameTail(name) + ":"; }

std::string BuildFrameTitle(const FrameTitleParts& parts, const std::function<std::string(UINT)>& loadString) {
  const std::string label = Text(loadString, IDS_TITLE_LABEL);
  std::string user;
  if (parts.appInitDone) {
    user = parts.loginText;
    if (parts.simulation) user += Text(loadString, IDS_TITLE_SIMULATION);
  } else {
    user = Text(loadString, IDS_TITLE_NOT_LOGGED_IN);
  }
  const std::string masked = parts.loginState == 2 ? MaskLoginName(parts.loginName) : std::string();

  std::string title;
  if (parts.workspaceCount < 2) {
    title = StrFormat("[%s %s][%s]", label.c_str(), parts.appName.c_str(), user.c_str());
  } else if (parts.tabKind == kWorkspaceKindOrderReturn || parts.tabKind == kWorkspaceKindTrade) {
    std::string kindText;
    if (parts.tabKind == kWorkspaceKindOrderReturn) {
      kindText = Text(loadString, IDS_TITLE_ORDER_RETURN);
    } else {
      kindText = parts.tradeViewCaption.empty() ? Text(loadString, IDS_TITLE_NO_TRADE_VIEW) : parts.tradeViewCaption;
    }
    title = StrFormat("%s [%s %s][%s][%s]", parts.documentTitle.c_str(), label.c_str(), parts.appName.c_str(),
                      user.c_str(), kindText.c_str());
  } else {
    title = StrFormat("%s [%s %s][%s%s][%d]", parts.documentTitle.c_str(), label.c_str(), parts.appName.c_str(),
                      masked.c_str(), user.c_str(), parts.workspaceKey + 1);
  }
  if (parts.tradeLibrary) {
    title = StrFormat("%s [%s : %s]", title.c_str(), Text(loadString, IDS_TITLE_TRADE_CONN).c_str(),
                      Text(loadString, TradeStateText1(parts.tradeState1)).c_str());
    title = StrFormat("%s [%s : %s]", title.c_str(), Text(loadString, IDS_TITLE_TRADE_CONN2).c_str(),
                      Text(loadString, TradeStateText2(parts.tradeState2)).c_str());
  }
  if (!parts.extraTitle.empty()) title = StrFormat("%s [%s]", title.c_str(), parts.extraTitle.c_str());
  return title;
}
