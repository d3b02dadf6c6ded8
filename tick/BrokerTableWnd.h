#pragma once
// CTickBATableHKDataWnd: the base of the Hong Kong broker windows (the bid/ask ladder and the broker queue
// window). It draws nothing itself: it keeps the symbol's broker queue and its rows current on symbol changes and
// data notifications, for the windows above to draw. It takes no drawing tools.

#include <string>

#include "tick/BrokerTableRows.h"
#include "tick/TickNoToolChildWnd.h"

class CStockAttr;

class CTickBATableHKDataWnd : public CTickNoToolChildWnd {
  DECLARE_DYNCREATE(CTickBATableHKDataWnd, CTickNoToolChildWnd)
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

  // The broker data's answers for the windows that draw it (level 0 is the best; side 0 bid, 1 ask).
  // The count the queue gives beside a price level; 0 where the data has none.
  int GetLevelCount(int level, int side) const { return m_rows.GetData().GetLevelCount(level, side); }
  int GetBrokerCount(int level, int side) const { return m_rows.GetData().GetBrokerCount(level, side); }
  int GetLevelPriceText(const CStockAttr* attr, int level, int side, std::string& text) const {
    return m_rows.GetData().GetLevelPriceText(attr, level, side, text);
  }
  int GetLevelQuantityText(int level, int side, std::string& text) const {
    return m_rows.GetData().GetLevelQuantityText(level, side, text);
  }

 protected:
  void OnDraw(CDC* /*dc*/) override {}

 private:
  bool IsHongKongSymbol() const;

  CBrokerTableRows m_rows;
  bool m_dataChanged = false;
};
