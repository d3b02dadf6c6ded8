#include "ext/base/KvMessage.h"

#include <mutex>

#include "ext/base/BaseConstants.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

namespace {

std::mutex g_messageMutex;
std::string g_caption;

UINT WithDefaultIcon(UINT type) {
  if ((type & MB_ICONMASK) != 0) return type;
  switch (type & MB_TYPEMASK) {
    case MB_OK:
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_YESNO:
      return type | MB_ICONEXCLAMATION;
    default:
      return type;
  }
}

int Show(HWND owner, const std::string& text, UINT type, DWORD level) {
  KVLogLine(KVLOG_MAIN, level, "kvShowMessage: %s", text.c_str());
  int answer = MessageBoxA(owner, text, kvGetCaption(), type);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "kvShowMessage answer %d", answer);
  return answer;
}

}  // namespace

void kvSetCaption(const std::string& caption) {
  std::lock_guard lock(g_messageMutex);
  g_caption = caption;
}

std::string kvGetCaption() {
  std::lock_guard lock(g_messageMutex);
  return g_caption;
}

int kvShowMessageStr(HWND owner, const std::string& text, UINT type) {
  return Show(owner, text, WithDefaultIcon(type), KVLOG_NOTICE);
}

int kvShowMessage(UINT id, UINT type) { return kvShowMessageStr(nullptr, LoadString(id), type); }

int kvShowErrMessage(HWND owner) {
  std::string text = _kvGetErrText();
  if (text.empty()) return 0;
  return Show(owner, text, MB_OK | MB_ICONHAND, KVLOG_FAILURE);
}

INT_PTR kvDoModal(CDialog* dialog) {
  if (dialog == nullptr) return -1;
  CSingleDBChecker::AddRef();
  INT_PTR result = dialog->DoModal();
  CSingleDBChecker::Release();
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "kvDoModal dialog %u: %ld", dialog->GetTemplateId(), static_cast<long>(result));
  return result;
}
