#include "ext/messaging/MsgConnInfo.h"

#include "ext/trade/TradeProxyConstants.h"

void CMsgConnInfo::SetState(int code) {
  if (code < 0) {
    state = 0;
    connected = 0;
    return;
  }
  state = code;
  if (code == HVM_STATE_CONNECTED || code == HVM_STATE_CONNECTED + 1) connected = 1;
  else if (code >= HVM_STATE_DISCONNECTED && code <= HVM_STATE_DISCONNECTED + 2) connected = 0;
}
