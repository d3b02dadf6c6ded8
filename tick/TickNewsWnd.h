#pragma once
// CTickNewsWnd: the tick pane's news list (kind 9): the headlines about the pane's symbol over the last 31
// days, the live news the stock manager keeps first, then the symbol's news history that the news service
// answers for the days the live news does not reach back to. A rebuilt list keeps the selection and the first
// shown headline on the same headlines; a click (or Enter) opens the story in the main frame's news bar.

#include <memory>
#include <string>
#include <vector>

#include "data/KVNewsArray.h"
#include "tick/TickChildWnd.h"

class CFlatScrollbar;
class CNewsArray;
class CNewsCriteria;
class CStockNewsArray;
class CTickNewsGridEx;

class CTickNewsWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickNewsWnd, CTickChildWnd)
  CTickNewsWnd();
  ~CTickNewsWnd() override;

  static constexpr int kKind = 9;
  static constexpr UINT kGridId = 9100;
  static constexpr UINT kScrollBarId = 9101;
  static constexpr int kWindowDays = 31;
  static constexpr int kScrollBarWidth = 15;

  // Which days the live news covers and which the history is asked for.
  struct DateWindow {
    std::string historyStart;  // the newest day of the history (empty: none asked)
    int historyDays = 0;
    std::string windowStart;
    std::string windowEnd;
    bool operator==(const DateWindow&) const = default;
  };
  // The window for an anchor day and the live news's earliest day (empty when there is none); the anchor's
  // window unchanged for an anchor that is not a full date.
  static DateWindow ComputeDateWindow(const std::string& anchor, const std::string& earliest);
  // The calendar day before a YYYYMMDD; a text that is not a full date comes back unchanged.
  static std::string DayBefore(const std::string& date);
  // Whole days from one YYYYMMDD to another; 0 when either is not a full date.
  static int DaysBetween(const std::string& from, const std::string& to);
  // Whether the shown rows would show other headlines in the new list: TRUE unless both lists are longer than
  // the rows and the first and last shown rows hold the same headlines.
  static BOOL IsVisibleChanged(const CKVNewsArray& before, const CKVNewsArray& after, int top, int rows);

  // ---- what the grid reads ----
  const CKVNewsArray* GetList() const { return m_list.get(); }
  const CNewsArray* GetLiveNews() const { return m_live.get(); }
  const CStockNewsArray* GetHistory() const { return m_history.get(); }
  CTickNewsGridEx* GetGrid() const { return m_grid.get(); }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  const std::string& GetAnchorDate() const { return m_anchor; }
  DateWindow GetDateWindow() const { return m_dates; }
  // The widths of the marker, the time and the headline in the pane's text font for a width (-1: the client's);
  // FALSE without settings.
  virtual BOOL CalcColumnWidths(std::vector<int>& widths, int width);
  virtual void LayoutChildren(int width, int height);

  // The whole list built again: dates, live news and history.
  void ResetNews();
  // A new list from the live part, the history part or both (a part not read again keeps its list); TRUE when
  // every part asked for was read.
  BOOL LoadNews(BOOL live, BOOL history);

  // ---- the tick window ----
  void OnSymbolChanged() override { ResetNews(); }
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnDraw(CDC* dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void SetupColumns();
  void ApplyColumnWidths();
  void UpdateScrollBar();

 private:
  void InitDates();
  BOOL LoadLiveNews();
  BOOL LoadHistory();
  void RefreshNewsSources();
  // The live news filter: the stock manager's criteria with the symbol and date switches on, the news keys.
  BOOL BuildFilter(CNewsCriteria& criteria);
  // Shows a new list in place of the shown one when it differs (same count: the new one is dropped).
  void TakeList(std::unique_ptr<CKVNewsArray> list);
  void AfterListChanged(BOOL changed);
  void OnVScroll(UINT code, int position);

  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CTickNewsGridEx> m_grid;
  std::string m_symbolId;
  std::string m_anchor = "0";
  DateWindow m_dates{std::string(), kWindowDays, std::string(), std::string()};
  std::vector<std::string> m_newsKeys;
  std::unique_ptr<CKVNewsArray> m_list;
  std::unique_ptr<CNewsArray> m_live;
  std::unique_ptr<CStockNewsArray> m_history;
};
