#pragma once
// CTANewsWnd: the news strip a K chart shows under its plot: the headline rows of the chart's symbol for the days
// the chart looks at (CTANewsGrid) and a flat scroll bar at their right. The chart hands it its query, its data
// notifications, keys, colour and font changes, and has it print with the chart.

#include <memory>
#include <string>

#include "platform/ui/Wnd.h"

class CDC;
class CFlatScrollbar;
class CTANewsGrid;
class ITANewsHost;

class CTANewsWnd : public CWnd {
 public:
  static constexpr UINT kScrollBarId = 9091;
  static constexpr UINT kGridId = 9093;
  static constexpr int kScrollBarWidth = 16;
  // The scroll bar's control style bits.
  static constexpr DWORD kScrollBarStyle = 0x301;
  static constexpr int kNoKind = -1;

  CTANewsWnd();
  ~CTANewsWnd() override;
  // A visible child of the chart.
  BOOL CreateNewsWnd(CWnd* parent, UINT id);

  // A query (symbol, the end date as YYYYMMDD text, days, kind); TRUE when the rows changed.
  BOOL SetQuery(const std::string& symbol, const std::string& date, int days, int kind);
  // Both lists emptied and asked for again (the chart reloads its symbol and asks again).
  void ResetNews();
  // A data notification the chart forwards; TRUE when anything was read again.
  BOOL OnDataNotify(int type, const void* payload);
  // Enter, Up and Down of the chart; TRUE when the key was used.
  BOOL OnKey(UINT key);
  void OnFontChanged();
  void OnColorsChanged();
  // The rows and, when it shows, the scroll bar drawn at their places times the scale.
  void PrintTo(CDC* dc, int scale);
  void LayoutChildren(int cx, int cy);
  void Relayout();

  // The chart that hosts the strip (its parent); null outside a chart.
  ITANewsHost* GetHost() const;
  CTANewsGrid* GetGrid() const { return m_grid.get(); }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  const std::string& GetSymbol() const { return m_symbol; }
  const std::string& GetDate() const { return m_date; }
  int GetDays() const { return m_days; }
  int GetKind() const { return m_kind; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SyncScrollBar();
  void OnVScroll(UINT code, int position);
  void RepaintAll();

  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CTANewsGrid> m_grid;
  std::string m_date;
  std::string m_symbol;
  int m_days = 0;
  int m_kind = kNoKind;
};
