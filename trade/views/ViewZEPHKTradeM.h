#pragma once
// CViewZEPHKTradeM: the broker's grid of Hong Kong stock orders, on the Hong Kong list with the broker grids'
// account box (the service's securities and Hong Kong accounts) and a label with the local time, written again
// every minute, since the Hong Kong market's session is read against the clock. The Delete key asks before it
// takes a row and its bucket order away.

#include <string>
#include <memory>
#include <vector>

#include "platform/ui/DlgControls.h"
#include "trade/views/VierEvoruM.h"

class CViewZEPHKTradeM : public CVierEvoruMHK {
  DECLARE_DYNCREATE(CViewZEPHKTradeM, CVierEvoruMHK)

 public:
  CViewZEPHKTradeM();
  ~CViewZEPHKTradeM() override;

  BOOL AddOrders(const std::vector<COrder*>& orders) override;
  BOOL IsAccountOfView(const AccInfo& account) override;
  const CMultiOrderLayout& Layout() const override;
  BOOL CreateColumns() override;
  CStatic* GetTimeLabel() { return &m_timeLabel; }
  // The label's text for a local time: "[YYYY-MM-DD HH:MM]".
  static std::string FormatTimeLabel(time_t when);
  // Writes the current local time into the label (when it has a window).
  void ShowTime();

 protected:
  bool HasAccountBox() const override { return true; }
  bool IsBrokerGrid() const override { return true; }
  std::unique_ptr<CMultiOrderRec> MakeRow(std::unique_ptr<COrder> order) const override;
  int PlaceRowControls(int left, int top, int height) override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;

 private:
  CStatic m_timeLabel;
};
