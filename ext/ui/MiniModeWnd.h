#pragma once
// The mini window the terminal shows instead of its main frames in the mini display state: a small top-most
// window carrying the application title and one symbol of the user's list. A double click asks the owner for the
// normal state again; the symbol asks the owner's main frame for its floating chart beside the window (shown
// when the window first shows, and toggled by a click on the symbol).

#include <functional>
#include <memory>
#include <string>

#include "ext/ui/MiniChartRequest.h"
#include "platform/ui/Wnd.h"

class CStockMgrUtil;
class CKVSymbolListMgr;

// What the mini window is made or re-initialised with: whom it belongs to and reports to, where its two keys are
// kept, what it shows as its title, and the program's services it reads quotes and lists through.
struct mInitParameter {
  // Made for a new window, or re-initialising one whose main frame went.
  static constexpr int kCreate = 6;
  static constexpr int kReinit = 0;

  HWND frameMgr = nullptr;
  // The main frame the window stands for.
  HWND owner = nullptr;
  // The keys file (minimode.xml of the user data folder); empty on re-initialisation.
  std::string miniModePath;
  std::string editionCode;
  std::string title;
  CStockMgrUtil* stockMgr = nullptr;
  CKVSymbolListMgr* symbolLists = nullptr;
  int kind = kCreate;
  // Whether simulated quotes are shown (the system parameter of the same name).
  BYTE showSimQuote = 1;
};

class CMiniModeWnd : public CWnd, public IMiniWindow {
 public:
  // How far the chart fades while the pointer is away (0: never).
  static constexpr int kChartFadeLevel = 4;
  // The symbol's part at the right of the window.
  static constexpr int kSymbolWidth = 76;
  // The timer that asks for the chart once the shown window stands on the screen.
  static constexpr UINT_PTR kAskChartTimer = 1;
  static constexpr int kWidth = 220;
  static constexpr int kHeight = 28;
  // Distance from the top right corner of the primary screen's work area where the window first appears.
  static constexpr int kMargin = 8;

  // Creates the window hidden; askNormal runs on a double click.
  BOOL Create(const std::string& title, std::function<void()> askNormal);
  const std::string& GetTitle() const { return m_title; }

  // The window made from a record of kind kCreate (hidden, the record's title); null for another kind or when
  // it cannot be made.
  static std::unique_ptr<CMiniModeWnd> mCreateMiniZR(const mInitParameter& parameter, std::function<void()> askNormal);
  // Another main frame takes the window over (a record of kind kReinit): its owner, services and title change,
  // the keys file stays. FALSE, nothing changed, for another kind.
  BOOL Reinit(const mInitParameter& parameter);
  HWND GetOwnerHwnd() const { return m_parameter.owner; }
  const mInitParameter& GetParameter() const { return m_parameter; }

  // The symbol the chart is asked for and the list it is taken from; the first symbol of the user's default list
  // (else of the first list) when the window is made.
  void SetChartSymbol(const std::string& symbolId, const std::string& listIdText);
  const std::string& GetChartSymbol() const { return m_chartSymbol; }
  // Asks the owner for the chart of the symbol beside the window (show) or for its end (hide); the owner's
  // answer (0 when nothing was done).
  LRESULT AskChart(BOOL show);
  BOOL IsChartAsked() const { return m_chartAsked; }
  CRect GetSymbolRect() const;

  // IMiniWindow: what the chart tells the window.
  HWND GetMiniHwnd() const override { return GetSafeHwnd(); }
  void OnChartHover(BOOL inside) override { m_chartHover = inside; }
  void OnChartTransparency(int alpha, int fadePosition) override;
  BOOL IsChartPlacementAsked() const override { return m_placementAsked; }
  void OnChartPlaced() override { m_placementAsked = FALSE; }
  // The chart is to be placed beside the window again at the next show, wherever the user put it.
  void AskChartPlacement() { m_placementAsked = TRUE; }
  std::string GetCurrentListIdText() const override { return m_listIdText; }
  void OnChartClosed() override {
    m_chartAsked = FALSE;
    m_chartHover = FALSE;
  }
  BOOL IsChartHovered() const { return m_chartHover; }
  // The chart option the window asks with: a right click on the symbol switches the chart's price axis between
  // prices and the change ratio.
  int GetChartOption() const { return m_chartOption; }
  int GetChartAlpha() const { return m_chartAlpha; }

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The first symbol row of the default list of the window's lists.
  void TakeListSymbol();
  LRESULT SendChartRequest(MiniChartRequest& request);

  std::string m_chartSymbol;
  std::string m_listIdText;
  BOOL m_chartAsked = FALSE;
  BOOL m_chartHover = FALSE;
  BOOL m_placementAsked = TRUE;
  int m_chartAlpha = 255;
  int m_chartOption = 0;
  std::string m_title;
  std::function<void()> m_askNormal;
  mInitParameter m_parameter;
};
