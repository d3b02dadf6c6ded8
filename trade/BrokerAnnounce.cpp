/*
 * Looks a message up by service, number and name, and runs it or the caller's substitute text in a
 * modal dialog.
 */
#include "trade/BrokerAnnounce.h"

#include "controls/AnnounceDlg.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/trade/DealMgr.h"

INT_PTR ShowBrokerAnnounce(CWnd* owner, const BrokerAnnounce& message) {
  std::string url, text;
  int width = 0, height = 0;
  CDealMgr* deal = DealMgr();
  if (deal == nullptr || !deal->GetHtmlTextMessage(message.tsid, message.number, message.name, &url, &text,
                                                   &width, &height)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "ShowBrokerAnnounce the trade service has no %s (%d)", message.name.c_str(),
              message.number);
    if (message.fallbackText.empty()) return kNoBrokerMessage;
    // An address left by the failed lookup would win over the fallback text below.
    url.clear();
    text = message.fallbackText;
  }
  // Width and height are chosen separately, so a caller may fix one and keep the service's other.
  CAnnounceDlg dialog(owner, message.width > 0 ? message.width : width, message.height > 0 ? message.height : height);
  if (!url.empty()) {
    dialog.SetHtmlUrl(url);
  } else {
    dialog.SetHtmlText(text);
  }
  if (!message.title.empty()) dialog.SetTitle(message.title);
  dialog.SetButtonMode(message.buttonMode);
  return kvDoModal(&dialog);
}
