#include "frame/SysparamPage.h"

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"

void CSysparamPage::Broadcast(int code) { KVSCall("", -1, code, ""); }

int CSysparamPage::Warn(UINT stringId, UINT buttons) {
  return kvShowMessageStr(GetSafeHwnd(), LoadString(stringId), buttons | MB_ICONWARNING);
}

void CSysparamPage::CheckRadio(int first, int last, int id) {
  for (int i = first; i <= last; ++i) CheckDlgButton(i, i == id ? BST_CHECKED : BST_UNCHECKED);
}

void CSysparamPage::EnableItem(int id, BOOL enable) {
  if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable);
}
