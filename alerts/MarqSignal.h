#pragma once
// CMarqSignal: the signal pane's marquee (display type 2). It scrolls the newest signals of the pane's sources,
// newest first, then the last 50 again; before any signal the idle item with the date and time. A click on a
// signal's stock sends it to the linked panes.

#include <vector>

#include "alerts/ModeMarquee.h"
#include "alerts/SignalGridBuff.h"

class CSignalModeData;
class CSignalPaneWnd;
class CStockkeyPoolMgr;

class CMarqSignal : public CModeMarquee {
 public:
  // A new signal tick of a source: TRUE when the buffer took it.
  BOOL OnDataNotify(int source, int tick, int frequency);
  void Initialize(const std::vector<std::string>* sources);
  void BindModeData();
  void SetStockList(const std::vector<std::string>* sources) { m_buffer.SetSourceList(sources); }
  void SetStockPool(CStockkeyPoolMgr* pool) { m_buffer.SetKeyPool(pool); }
  // Empties both lists and the strip.
  void Reset();
  void RecalcItems() override;
  // The pane's speed option 1, 2, 3 as the strip's speed.
  void ApplySpeedSetting();
  CSignalNotify& GetBuffer() { return m_buffer; }

 protected:
  std::unique_ptr<CMarqueeItem> NewItem() override;
  BOOL LoadItems(ItemArray& items) override;
  void AppendItems(ItemArray& items) override;
  void OnBackgroundMenu(CWnd* parent, int x, int y) override;
  CModeData* GetFontSettings() const override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

 private:
  CSignalPaneWnd* GetPane() const;
  CSignalModeData* GetModeData() const;
  std::unique_ptr<CMarqueeItem> NextItem();

  CSignalNotify m_buffer;
};
