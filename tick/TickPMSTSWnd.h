#pragma once
// CTickPMSTSWnd: the time-and-sales list of the pre-market simulation: its ticks (frequency 48) in the five
// columns time, bid, ask, price and volume, inside the pre-market simulation window of the tick pane. It keeps a
// tick mode data of its own (its order of rows starts oldest first whenever it is made) and takes its fonts
// from the tick pane's.

#include <memory>
#include <string>

#include "tick/TickTSWnd.h"

class CTickPMSTSWnd : public CTickTSWnd {
  DECLARE_DYNCREATE(CTickPMSTSWnd, CTickTSWnd)
  CTickPMSTSWnd();
  ~CTickPMSTSWnd() override;

  CTickModeData* GetModeData() const override;
  // The pre-market window's owner pane is also the list's.
  CWnd* GetOwnerPane() const override;
  void DrawBidAskCell(const CellArgs& a) override;
  void DrawVolumeCell(const CellArgs& a) override;
  void OnSettingsChanged() override;
  void OnActivateChild(int flag) override;

  // The text of a bid, ask or volume cell of a row by the pre-market rules, and its colours.
  std::string GetPreMarketCellText(int row, int code, int* textColor = nullptr, int* backColor = nullptr);
  // Copies the font size and faces of the tick pane's mode data (nothing without a tick pane).
  void SyncFonts();
  // The list's own mode data: the key's symbol, Subchart 47, oldest first, the pane's fonts (or the system's).
  void SetupModeData();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;

 private:
  std::unique_ptr<CTickModeData> m_ownData;
};
