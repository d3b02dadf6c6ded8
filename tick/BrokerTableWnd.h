#pragma once
// CTickBATableHKDataWnd: the base of the Hong Kong broker windows (the bid/ask ladder and the broker queue
// window). It draws nothing itself: it keeps the symbol's broker queue and its rows current on symbol changes and
// data notifications, for the windows above to draw. It takes no drawing tools.

#include "tick/BrokerTableRows.h"
#include "tick/TickChildWnd.h"

class CTickBATableHKDataWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickBATableHKDataWnd, CTickChildWnd)
  CTickBATableHKDataWnd() = default;

  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override {}
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* /*dc*/, int /*scale*/) override {}
  unsigned GetToolFlags() const override { return 0; }

  BOOL Rebuild() { return m_rows.Rebuild(GetStockKey()); }
  BOOL RebuildIfHK();
  const CBrokerTableRows& GetRows() const { return m_rows; }
  BOOL IsDataChanged() const { return m_dataChanged ? TRUE : FALSE; }
  void ClearDataChanged() { m_dataChanged = false; }

 protected:
  void OnDraw(CDC* /*dc*/) override {}

 private:
  bool IsHongKongSymbol() const;

  CBrokerTableRows m_rows;
  bool m_dataChanged = false;
};
