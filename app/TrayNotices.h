#pragma once
// The frame manager's two tray icons and what they tell: the program icon follows the service connection
// (picture, blinking, tool tip, balloon), the trade icon (trade edition only) follows the trade connection and
// blinks with a balloon for order and fill notices.

#include <functional>
#include <string>

#include "app/KvcTrayIcon.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"

class CWnd;

class CTrayNotices {
 public:
  // Texts by resource number (default: the language resource module).
  using StringSource = std::function<std::string(UINT)>;
  explicit CTrayNotices(StringSource strings = {});

  // Builds the six state tool tips, creates the program icon (its mouse notifications go to owner as
  // WM_TRAY_NOTIFY) with its four animation pictures and, in the trade edition, the trade icon. FALSE when the
  // program icon could not be created (start-up goes on without tray icons).
  BOOL CreateTrayIcon(CWnd* owner, bool tradeEdition);
  // The trade icon: TRUE at once when it exists.
  BOOL CreateTradeTrayIcon();

  // State text of connection state 0 to 5 (empty for any other) and its tool tip: title, " - ", state text.
  std::string GetStateText(int state) const;
  std::string GetStateTip(int state) const;

  // The program icon's part of a connection state change: the balloon cleared, then by state the picture,
  // blinking and balloon, then the state's tool tip. Returns the notice text for the communication logs (the
  // state text for states 0 and 2, empty otherwise).
  std::string OnConnStateChanged(int state);
  // The trade icon after a trade connection change.
  void SetTradeTrayState(int state, const std::string& text);
  // With notice: the trade icon blinks and shows the notice text as a balloon. Without: it stops blinking and
  // shows the picture of the first main frame's trade connection state (negative: no main frame, no picture).
  void NotifyTradeIcon(bool notice, UINT elapseMs, const std::string& noticeText, int tradeConnState);
  // An order or fill notice handed on by the notice window: when reports of the order are allowed and its report
  // flags ask for a balloon (0x4), the trade icon blinks (500 ms) with the notice text. TRUE when it did.
  bool ShowOrderBalloon(bool reportAllowed, DWORD reportFlags, const std::string& noticeText);
  // The balloon text of an order notice: string 58115 with "HH:MM:SS" (".mmm" when the milliseconds are above 0)
  // and the symbol text.
  std::string FormatOrderNotice(int hour, int minute, int second, int milliseconds, const std::string& symbol) const;

  // Where the tray menu opens: the top-left corner of the program icon's rectangle when the desktop tells it,
  // otherwise the cursor.
  CPoint TrayMenuPosition(CPoint cursor) const;

  // Close and mini mode: both icons (the trade icon only when it exists).
  void HideIcons();
  void ShowIcons();

  CKvcTrayIcon& ProgramIcon() { return program_; }
  CKvcTrayIcon& TradeIcon() { return trade_; }
  std::string AppTitle() const;

 private:
  StringSource strings_;
  CKvcTrayIcon program_;
  CKvcTrayIcon trade_;
  CWnd* owner_ = nullptr;
  std::string tips_[6];
};
