#pragma once
// COptCallPutContractWnd: the small table the option chain pane shows between its call and put boards: for the
// chosen call and put contracts ten values side by side, seven of them the option calculator's over the
// underlying's price. It keeps its own keys, takes the contracts from its owner by two messages and follows the
// stock manager's notifications itself.

#include <memory>
#include <string>
#include <vector>

#include "market/panes/OptDataTable.h"
#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"
#include "quote/option/OptionDetailViews.h"

class CStockKey;
class CStockkeyPoolMgr;

class COptCallPutContractWnd : public CWnd, public IOptionContractView {
  DECLARE_DYNCREATE(COptCallPutContractWnd, CWnd)
  COptCallPutContractWnd();
  ~COptCallPutContractWnd() override;

  static constexpr int kRows = 10;
  // Both sides (call values, titles, put values), the call side (titles, values), the put side.
  static constexpr int kModeBoth = 1;
  static constexpr int kModeCall = 2;
  static constexpr int kModePut = 3;

  void SetDisplayMode(int mode) { m_displayMode = mode; }
  int GetDisplayMode() const { return m_displayMode; }
  // The owner's text and digit fonts; null titles change nothing.
  void SetFonts(const CFont* title, const CFont* value) override;
  void InitPool();
  void Print(CDC* dc);
  void Draw(CDC* dc);

  // The texts of one side's ten rows, and the titles.
  std::vector<std::string> GetValues(BOOL call) const;
  std::vector<std::string> GetTitles() const;
  CStockKey* GetKey(BOOL call) const { return call ? m_callKey : m_putKey; }
  const COptDataTable& GetTable() const { return m_table; }
  // One calculator row's text for a contract over its underlying: "--" when either is missing, the underlying has
  // no price or the calculator gives none.
  static std::string FormatOptionField(int field, const CStockKey* contract, const CStockKey* underlying);
  // Row 7: the contract's last price less its theoretical price (row 6's text).
  static std::string PriceLessTheoretical(const std::string& last, const std::string& theoretical);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnSetSymbol(BOOL call, const char* symbol);
  LRESULT OnDataNotify(WPARAM type, LPARAM payload);
  LRESULT OnReload();
  BOOL RefreshValues(BOOL call);
  CStockKey* UnderlyingOf(const CStockKey* contract);
  void Repaint();

  std::vector<std::string> m_callValues;
  std::vector<std::string> m_putValues;
  std::vector<std::string> m_titles;
  CFont m_titleFont;
  CFont m_valueFont;
  CStockKey* m_callKey = nullptr;
  CStockKey* m_putKey = nullptr;
  std::unique_ptr<CStockkeyPoolMgr> m_pool;
  COptDataTable m_table;
  int m_displayMode = kModeBoth;
  bool m_registered = false;
};
