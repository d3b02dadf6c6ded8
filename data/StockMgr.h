#pragma once
// The program's stock manager: symbol tables, symbol lists and the list of windows that receive the relayed
// data notifications. So far its creation at start-up and its end at shut-down.

#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CStockMgr : public CWnd {
 public:
  CStockMgr() = default;
  ~CStockMgr() override = default;

  // Frees the tables and empties the notification list.
  void Fini();

 private:
  std::vector<HWND> notifyWnds_;
};

extern CStockMgr* g_pStockMgr;
// Creates the program's stock manager (no window yet); an allocation failure leaves the pointer null.
void CreateStockMgr();
// Finishes and deletes it, clearing the pointer.
void DestroyStockMgr();
