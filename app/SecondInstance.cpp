#include "app/SecondInstance.h"

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "platform/ui/Wnd.h"

BOOL ActivateRunningInstance() {
  HWND running = FindWindowA(CFrameMgr::GetClassNameText().c_str(), nullptr);
  if (running == nullptr) return FALSE;
  return PostMessage(running, WM_OPEN_MAIN_FRAME, 0, 0);
}

BOOL ForwardCmdLineToRunningInstance(const std::string& joinedArgs) {
  HWND running = FindWindowA(CFrameMgr::GetClassNameText().c_str(), nullptr);
  if (running == nullptr) return FALSE;
  std::string text = std::string(kShellCmdPrefix) + joinedArgs;
  COPYDATASTRUCT data{};
  data.dwData = 0;
  data.cbData = static_cast<DWORD>(text.size());  // no terminating zero
  data.lpData = text.data();
  SendMessage(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  return TRUE;
}
