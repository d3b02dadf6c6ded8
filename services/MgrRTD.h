#pragma once
// Manager of the spreadsheet real-time data server: started on the service thread with its resource texts and
// the edition, handed every data notification, finished at the stop. On Linux the server only keeps what it was
// asked (ext/excel).

#include "services/MgrObj.h"

class CMgrRTD : public CMgrObj {
 public:
  CMgrRTD() : CMgrObj("MgrRTD") {}

  BOOL InitPre(int* keepRunning) override;
  LRESULT OnNotify(WPARAM wParam, LPARAM lParam) override;
  // Finishes the server; the manager is not marked terminated.
  BOOL TermPos() override;

 private:
  int commandLineOut_ = 0;
};
