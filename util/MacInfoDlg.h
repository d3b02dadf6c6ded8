#pragma once
// CMacInfoDlg: the MAC address dialog of the main frame (25178). It lists the network adapters' hardware
// addresses, one a line, shortly after it shows and again on its refresh button; with no address it stays empty.

#include <string>

#include "platform/ui/Dialog.h"

class CMacInfoDlg : public CDialog {
 public:
  explicit CMacInfoDlg(CWnd* parent = nullptr);

  // The box's text: the addresses GetMacAddressList counts, each followed by CR LF.
  static std::string AddressText();

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;

 private:
  void Fill();
};
