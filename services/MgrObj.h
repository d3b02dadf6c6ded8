#pragma once
// Base of every service manager: a window object whose hidden child window receives the service library's
// notifications, with the two-phase start (InitPre on the service thread, InitPos on the main thread) and stop.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"
#include "services/ServiceHost.h"

class CMgrObj : public CWnd {
 public:
  // Whether InitPos creates the hidden window (the DDE, alert and broker-quote managers need none).
  enum class Window { Hidden, None };
  explicit CMgrObj(std::string name, Window window = Window::Hidden);
  ~CMgrObj() override;

  // Service thread. The base sets *keepRunning to 1; a manager clears it when its library handled the command
  // line and the program shall end.
  virtual BOOL InitPre(int* keepRunning);
  // Main thread: creates the hidden child window of parent (the frame manager).
  virtual BOOL InitPos(CWnd* parent);
  virtual BOOL TermPre();
  // Service thread: marks the manager terminated; notifications are ignored from then on.
  virtual BOOL TermPos();
  virtual BOOL Connect(BOOL connect, int mode);
  virtual int GetConnState();
  virtual void SetConnState(int state);
  virtual LRESULT OnNotify(WPARAM wParam, LPARAM lParam);
  virtual BOOL FilterMessage(void* msg);
  virtual void Reserved();

  // The program the manager serves; given once by its owner at start-up (the neutral host until then).
  void SetHost(IServiceHost* host) { host_ = host; }
  IServiceHost& Host() const { return host_ != nullptr ? *host_ : IServiceHost::Neutral(); }

  const std::string& GetName() const { return name_; }
  BOOL IsTerminated() const { return terminated_; }
  CWnd* GetParentWnd() const { return parent_; }

 protected:
  // The host's main log.
  CKVLog& MainLog() const { return Host().MainLog(); }
  // The manager's service message, or 0 for a manager whose window receives none.
  virtual UINT ServiceMessage() const { return 0; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  CWnd* parent_ = nullptr;
  BOOL terminated_ = FALSE;

 private:
  std::string name_;
  Window window_;
  IServiceHost* host_ = nullptr;
};
