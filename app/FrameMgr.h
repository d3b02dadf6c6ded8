#pragma once
// The frame manager: the program's hidden top-level window. It is never shown; as the application's main
// window its destruction ends the run. It parents the service managers' hidden windows, owns the main frames,
// and receives what a second instance hands over.

#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

class CMainFrame;

class CFrameMgr : public CWnd {
 public:
  CFrameMgr();
  ~CFrameMgr() override;

  // The window class is kFrameMgrClassPrefix followed by the edition code; a second instance finds the running
  // one by it.
  static void SetEditionCode(const std::string& editionCode);
  static std::string GetClassNameText();

  // Creates the window and starts every service manager's second phase under it. FALSE at the first failure.
  BOOL Init(int addOnFrames);
  void SetStartFrameCap(int cap) { startFrameCap_ = cap; }
  // Opens the main frames: mode 0 at start-up, 1 one more frame, 2 and 3 one frame followed by a command.
  BOOL CreateMainFrames(int mode, CWnd* param);
  int GetMainFrameCount() const { return static_cast<int>(mainFrames_.size()); }
  int GetAddOnFrames() const { return addOnFrames_; }
  int GetStartFrameCap() const { return startFrameCap_; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnClose() override;
  void OnDestroy() override;
  BOOL OnCopyData(CWnd* from, COPYDATASTRUCT* data) override;

 private:
  LRESULT OnShellCommand(WPARAM wParam);
  LRESULT OnOpenMainFrame();
  // Hands a view link to the active main frame's link dispatcher, or keeps it until the pages exist.
  void OpenLinkInActiveFrame(const struct LinkRecord* link);

  int addOnFrames_ = 0;
  int startFrameCap_ = 0;
  bool closing_ = false;
  std::vector<CMainFrame*> mainFrames_;
};
