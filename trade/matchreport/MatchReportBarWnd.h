#pragma once
// CMatchReportBarWnd: the window of a main frame's fills report bar. It holds the bar's fills grid, subscribes
// the order-report channels of the accounts chosen in the frame's bar settings, feeds the grid the report lines
// of those channels and accounts, follows the order-report login state, applies changed settings and opens an
// account's report page for a double-clicked link. Made by run-time class through the frame's factory.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/MatchReportBar.h"
#include "platform/ui/Wnd.h"

class CMainFrame;
class CMatchReportBarData;
class CMatchReportBarGrid;
class CMsgSymbol;

class CMatchReportBarWnd : public CWnd, public IMatchReportBarContent {
  DECLARE_DYNCREATE(CMatchReportBarWnd, CWnd)
 public:
  static constexpr UINT kGridId = 9231;

  CMatchReportBarWnd();
  ~CMatchReportBarWnd() override;

  // IMatchReportBarContent.
  BOOL CreateContent(CWnd* bar, UINT id) override;
  CWnd* GetContentWnd() override { return this; }
  void SetReady() override;
  BOOL ApplySettings(const CMatchReportBarData* settings) override;
  int GetRowHeight() override;
  int GetHeaderHeight() override;

  BOOL IsReady() const { return m_ready; }
  CMatchReportBarGrid* GetGrid() const { return m_grid.get(); }
  // The channel names of the chosen display types: the filter of incoming report lines.
  const std::vector<std::string>& GetChannels() const { return m_channels; }
  CMainFrame* GetOwnerFrame() const;

  // The order-report login state: TRUE subscribes the chosen accounts the stock manager knows, FALSE empties the
  // channels and lets every chosen account go.
  void OnNebLoginState(BOOL loggedIn);
  BOOL AcceptsMessage(const CMsgSymbol* message) const;
  // FALSE when old and new name the same accounts and the same display types; else clears the grid and
  // subscribes anew. TRUE.
  BOOL ApplyAccounts(const CMatchReportBarData& oldSettings, const CMatchReportBarData& newSettings);
  static BOOL SameDisTypes(std::vector<UINT> a, std::vector<UINT> b);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnTradeMsg(WPARAM type, LPARAM lParam);
  LRESULT OnKvsNotify(WPARAM type, LPARAM lParam);
  void OnContextMenu(CPoint point);
  std::vector<std::string> KnownAccounts(const std::vector<std::string>& accounts) const;
  void RebuildChannels(std::vector<UINT> types, BOOL loggedInOnly);
  void Subscribe(const std::vector<UINT>& types, const std::vector<std::string>& accounts, BOOL loggedInOnly);
  // Gives back every subscription the window holds.
  void Release();

  std::unique_ptr<CMatchReportBarGrid> m_grid;
  BOOL m_ready = FALSE;
  std::vector<std::string> m_channels;
  // The subscriptions the window holds: display type and accounts (given back when it goes, so the stock
  // manager's counts of a closed frame's accounts return to zero).
  std::vector<std::pair<int, std::vector<std::string>>> m_held;
};
