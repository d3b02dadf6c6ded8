#include "util/MacInfoDlg.h"

#include <vector>

#include "ext/base/RcFile.h"
#include "platform/ui/DlgConstants.h"
#include "util/MacAddress.h"
#include "util/UtilConstants.h"

namespace {

// The client area of template 25178, in pixels: the box of addresses over the two buttons.
constexpr int kMacInfoWidth = 360;
constexpr int kMacInfoHeight = 240;
const CRect kMacTextRect(8, 8, 352, 196);
const CRect kMacRefreshRect(184, 204, 264, 232);
const CRect kMacCloseRect(272, 204, 352, 232);
constexpr const char* kLineEnd = "\r\n";

}  // namespace

CMacInfoDlg::CMacInfoDlg(CWnd* parent) : CDialog(IDD_MAC_INFO, parent) {}

std::string CMacInfoDlg::AddressText() {
  std::vector<std::string> list;
  const int count = GetMacAddressList(list, false);
  // A count of 0 comes with a message text in the list instead of addresses: the box stays empty.
  std::string text;
  for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) text += list[static_cast<size_t>(i)] + kLineEnd;
  return text;
}

void CMacInfoDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_MAC_INFO_CAPTION)).Size(kMacInfoWidth, kMacInfoHeight);
  tpl.Edit(IDC_MAC_INFO_TEXT, kMacTextRect, ES_MULTILINE | ES_READONLY);
  tpl.Button(IDC_MAC_INFO_REFRESH, LoadString(IDS_MAC_INFO_REFRESH), kMacRefreshRect);
  tpl.Button(IDOK, LoadString(IDS_MAC_INFO_CLOSE), kMacCloseRect, BS_DEFPUSHBUTTON);
}

BOOL CMacInfoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Reading the adapters may take a moment: the dialog shows first.
  SetTimer(kMacInfoFillTimer, kMacInfoFillDelayMs);
  return TRUE;
}

void CMacInfoDlg::OnTimer(UINT_PTR id) {
  if (id != kMacInfoFillTimer) return;
  KillTimer(kMacInfoFillTimer);
  Fill();
}

BOOL CMacInfoDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_MAC_INFO_REFRESH && HIWORD(wParam) == BN_CLICKED) {
    Fill();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CMacInfoDlg::Fill() { SetDlgItemText(IDC_MAC_INFO_TEXT, AddressText()); }
