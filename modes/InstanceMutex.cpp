#include "modes/InstanceMutex.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace {

// The open guards by identity, oldest first (user-interface thread only).
std::map<std::string, std::vector<CWnd*>>& OpenSheets() {
  static std::map<std::string, std::vector<CWnd*>> sheets;
  return sheets;
}

}  // namespace

CInstanceMutex::CInstanceMutex(const std::string& identity, CWnd* sheet) : m_identity(identity), m_sheet(sheet) {
  std::vector<CWnd*>& open = OpenSheets()[m_identity];
  if (!open.empty()) m_errorCode = ERROR_ALREADY_EXISTS;
  open.push_back(m_sheet);
}

CInstanceMutex::~CInstanceMutex() {
  auto found = OpenSheets().find(m_identity);
  if (found == OpenSheets().end()) return;
  std::vector<CWnd*>& open = found->second;
  open.erase(std::remove(open.begin(), open.end(), m_sheet), open.end());
  if (open.empty()) OpenSheets().erase(found);
}

void CInstanceMutex::CancelOthers() const {
  auto found = OpenSheets().find(m_identity);
  if (found == OpenSheets().end()) return;
  // Handles, not pointers: a cancelled sheet may end (and its window go) while the request runs.
  std::vector<HWND> windows;
  for (CWnd* sheet : found->second)
    if (sheet != m_sheet && sheet->GetSafeHwnd() != nullptr) windows.push_back(sheet->GetSafeHwnd());
  for (HWND hwnd : windows) ::SendMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
}
