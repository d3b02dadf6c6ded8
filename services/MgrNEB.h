#pragma once
// Manager of the order-return service: starts and stops its library and window proxy, connects it to the
// user's order-return server after each login (with the login's fee and tax rates) and hands its notifications
// to the stock manager, which relays them unread.

#include <string>

#include "services/MgrObj.h"
#include "services/ServiceConstants.h"

class CMgrNEB : public CMgrObj {
 public:
  CMgrNEB() : CMgrObj("MgrNEB") {}

  BOOL InitPre(int* keepRunning) override;
  BOOL InitPos(CWnd* parent) override;
  BOOL TermPre() override;
  BOOL TermPos() override;
  // connect FALSE closes the connection and reads nothing; TRUE connects to the login's order-return address.
  // The mode is not looked at. Always TRUE.
  BOOL Connect(BOOL connect, int mode) override;
  LRESULT OnNotify(WPARAM wParam, LPARAM lParam) override;

  // An order-return address as host and table: the host ends at the first '\' (else the first '/') when that
  // is not the first character; the table is what follows it, or the default table.
  static void SplitAddress(const std::string& address, std::string* host, std::string* table);

 protected:
  UINT ServiceMessage() const override { return WM_NEB_NOTIFY; }

 private:
  bool libraryStarted_ = false;
};
