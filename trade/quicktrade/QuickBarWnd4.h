#pragma once
// CQuickBarWnd4: the strip across the top of a quick-trade window that hosts the trade library's order bars,
// one per market (securities, futures, options), one visible at a time. Every order the window sends is
// completed by the visible bar, and the bars' notices (a symbol chosen, the entry changed) reach the window
// through it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

class COrder;
struct AccInfo;
class CQTModeData4;
class CQuickBarBase4;
class CQuickTradeInterface4;
struct QTBarCtx4;

class CQuickBarWnd4 : public CWnd {
 public:
  // The slots' commands: securities, futures, options and an empty one.
  static constexpr UINT kCmdFirstSlot = 30335;
  static constexpr int kSlots = 4;
  static constexpr int kWndId = 6633;

  CQuickBarWnd4();
  ~CQuickBarWnd4() override;

  BOOL Create(CWnd* parent);
  void SetOwner(CQuickTradeInterface4* owner, CQTModeData4* settings) {
    m_owner = owner;
    m_settings = settings;
  }

  BOOL FillOrder(COrder* order);
  BOOL GetAccount(std::string* accountId) const;
  BOOL GetAccount(AccInfo* account) const;
  // The visible bar checks a symbol: its market kind (0 securities, 1 futures, 2 options) when it knows it.
  BOOL ResolveSymbol(const std::string& symbol, int* kind) const;
  // Shows the bar of the market kind and gives it the symbol.
  void SelectForKind(int kind, const std::string& symbol);
  void SetQuantities(const std::vector<unsigned>& presets);
  void Rearrange();
  int GetReportWidth() const;
  void SaveLastEntry();
  void RestoreLastEntry();
  void ResetBar();
  void OnTradeLogin(const std::string& tsid, int state);
  virtual int SendDigit(int number);
  virtual int SendTradeKind(int number);
  // The visible bar's quantity becomes the given one; 0 without a bar or for no quantity.
  virtual int SendQuantity(int quantity);

  // The visible bar (null when none) and the current slot's command.
  CQuickBarBase4* GetActiveBar() const;
  UINT GetCurrentCommand() const { return kCmdFirstSlot + static_cast<UINT>(m_current); }
  // The bar of a slot once made; null before.
  CQuickBarBase4* GetBar(int slot) const;
  // The commands the slots take (30335 to 30338), as the window's menu would send them.
  BOOL SelectSlot(UINT command);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL MakeBar(QTBarCtx4& ctx);
  LRESULT OnBarNotify(WPARAM code, LPARAM clear);
  LRESULT ForwardToMainFrame(WPARAM code, LPARAM payload);

  std::array<std::unique_ptr<QTBarCtx4>, kSlots> m_bars;
  std::vector<unsigned> m_presets;
  CQuickTradeInterface4* m_owner = nullptr;
  CQTModeData4* m_settings = nullptr;
  int m_current = 0;
};
