#pragma once
// ShowBrokerAnnounce: a trade service's HTML message (its number and name) shown modally in the announcement
// dialog at the size the service gives: the broker's risk warnings, help pages and notices all come this way.

#include <string>

#include "controls/AnnounceDlg.h"
#include "platform/core/WinTypes.h"

class CWnd;

struct BrokerAnnounce {
  // The trade service (empty: the one the trade library takes for none), the message's number and name.
  std::string tsid;
  int number = 0;
  std::string name;
  // The dialog's caption (empty: its own) and its buttons.
  std::string title;
  int buttonMode = CAnnounceDlg::kModeOKCancel;
  // Shown when the service has no such message; empty: no dialog then.
  std::string fallbackText;
  // A positive size here wins over the service's.
  int width = 0;
  int height = 0;
};

// The dialog's result; kNoBrokerMessage when the service has no such message and there is no fallback text.
constexpr INT_PTR kNoBrokerMessage = -1;
// The address when the service gives one, else the text.
INT_PTR ShowBrokerAnnounce(CWnd* owner, const BrokerAnnounce& message);
