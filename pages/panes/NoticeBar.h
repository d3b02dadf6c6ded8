#pragma once
// The notice bar of a main frame as the frame sees it: a floating page of the broker's notice, which the frame
// shows after each login with the login's notice address and version. The frame makes its bar through a factory
// the application hands it at start-up, so the frame never links the window that implements it.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"

class CWnd;

// A notice to show: its address, the text naming its version (its cookie), and the bar's height and width (0: the
// bar's floating height; the default place).
struct NoticeInfo {
  std::string url;
  std::string cookie;
  int height = 0;
  int width = 0;
};

class INoticeBar {
 public:
  virtual ~INoticeBar() = default;
  // TRUE when the notice shows; FALSE without a message when it is refused (an empty address or version, or the
  // very notice the user asked not to see again).
  virtual BOOL ShowNotice(const NoticeInfo& notice) = 0;
  // The window of the bar.
  virtual CWnd* GetBarWnd() = 0;
};

// Makes a frame's bar as a window of the frame; null when it cannot be made.
using NoticeBarFactory = std::function<std::unique_ptr<INoticeBar>(CWnd* frame)>;
