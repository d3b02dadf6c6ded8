#pragma once
// Manager of the DDE server that hands quotes to spreadsheets: started with the program's topic, handed every
// data notification, finished at the stop. On Linux the server only keeps what it was asked (ext/excel).

#include "services/MgrObj.h"

class CMgrDde : public CMgrObj {
 public:
  CMgrDde() : CMgrObj("MgrDDE", Window::None) {}  // its library needs no window of ours

  // Starts the server under string 47300; FALSE when it does not start.
  BOOL InitPos(CWnd* parent) override;
  LRESULT OnNotify(WPARAM wParam, LPARAM lParam) override;
  BOOL TermPre() override;
};
