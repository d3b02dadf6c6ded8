#pragma once
// CBenchMarkWnd: the tick pane's benchmark board (kind 26). It shows the pane symbol's benchmark, never the symbol
// itself: the first item of the tick settings' benchmark list in use (shown or not), "TSE.TW" when that list is
// empty. A title with the benchmark's name, six quote fields of it, for an index a table of its order and deal
// figures, and below them a small intraday chart of the benchmark's ticks with its price labels and hours.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/FontRef.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "tick/TickChildWnd.h"
#include "tick/benchmark/BenchMarkScale.h"

class CDC;
class CStockKey;
class CStockkeyPoolMgr;

class CBenchMarkWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CBenchMarkWnd, CTickChildWnd)
  CBenchMarkWnd();
  ~CBenchMarkWnd() override;

  // The tick pane's kind this window shows.
  static constexpr int kKind = 26;

  // The benchmark the board shows for the tick settings: "TSE.TW" without settings or with an empty list.
  static std::string ChooseBenchmark(const CTickModeData* settings);

  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // What the board shows and how its chart is laid out, as last computed.
  const CStockKey* GetBenchmarkKey() const { return m_key.get(); }
  std::string GetBenchmarkID() const;
  bool IsTickAxis() const { return m_tickAxis; }
  const benchboard::Sessions& GetSessions() const { return m_sessions; }
  int GetPixelsPerTick() const { return m_pixelsPerTick; }
  int GetPriceMax() const { return m_max; }
  int GetPriceMin() const { return m_min; }
  const CRect& GetTitleRect() const { return m_titleRect; }
  // The title text of the last paint: the benchmark's display name.
  const std::string& GetTitleText() const { return m_titleText; }
  const CRect& GetPlotRect() const { return m_plot; }
  // The label prices and their rows of the last paint.
  struct PriceLabel {
    int price = 0;
    CRect box;
  };
  const std::vector<PriceLabel>& GetPriceLabels() const { return m_labels; }
  // A cell of the read-out as the last paint drew it: its field, place, text and colour, the state mark or arrow
  // (1 up, -1 down, 2 even) beside a price, the triangle beside a change, and whether it was cut at the edge.
  struct ReadoutCell {
    int field = 0;
    CRect cell;
    std::string text;
    COLORREF colour = 0;
    std::string mark;
    int arrow = 0;
    bool triangle = false;
    bool cut = false;
  };
  const std::vector<ReadoutCell>& GetReadoutCells() const { return m_cells; }
  // Whether the last paint drew the index table.
  bool IsTableDrawn() const { return m_tableDrawn; }
  // Whether the mouse rests over the title (drawn underlined).
  bool IsTitleHovered() const { return m_titleHover; }
  // The plot's strip a new tick repaints while the range stays: from 2 pixels left of the previous tick's column
  // to 2 pixels right of the newest tick's, the plot's full height; empty without two ticks.
  CRect NewTickStrip() const;

 protected:
  void OnDraw(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  // Releases the benchmark and its subscription with the window.
  void OnDestroy() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Reload();
  void ComputeRange();
  void Paint(CDC* dc, bool background);
  int DrawTitle(CDC* dc, const CRect& area);
  int DrawReadout(CDC* dc, const CRect& area);
  int DrawTable(CDC* dc, const CRect& area);
  void DrawChart(CDC* dc, const CRect& area);
  void DrawTimeLabels(CDC* dc, const CRect& strip);
  void DrawPriceLabels(CDC* dc, const CRect& column, int mode);
  void DrawPriceLine(CDC* dc, int mode);
  std::vector<int> GridValues(int mode, int labelHeight) const;
  std::string FieldText(int field) const;
  COLORREF FieldColour(int field) const;
  std::string ReadoutLabel(int field) const;
  // The heights of the title, the read-out and the table and the widths of their columns.
  void Measure(CDC* dc);
  void DrawValue(CDC* dc, const CFontRef& digits, int field, CRect box, ReadoutCell& drawn);
  // The table's difference row for a column: its text and colour index.
  std::pair<std::string, int> TableDifference(int column) const;
  std::string PriceText(int price) const;
  // A price label: an index's without the decimals its rounding unit leaves out.
  std::string LabelText(int price) const;
  COLORREF Colour(int index) const;
  int Reference() const;
  int TickX(int i) const;

  std::unique_ptr<CStockKey> m_key;
  // The feed tells of the benchmark's trades only while it is subscribed.
  std::unique_ptr<CStockkeyPoolMgr> m_subscription;
  CRect m_titleRect;
  std::string m_titleText;
  CRect m_plot;
  bool m_tickAxis = false;
  benchboard::Sessions m_sessions;
  int m_firstTick = -1;
  int m_pixelsPerTick = 1;
  int m_max = 0, m_min = 0;
  std::vector<PriceLabel> m_labels;
  std::vector<ReadoutCell> m_cells;
  int m_titleHeight = 0, m_readoutHeight = 0, m_tableHeight = 0;
  int m_labelWidth = 0, m_valueWidth = 0, m_tableWidth = 0;
  bool m_tableDrawn = false;
  bool m_titleHover = false;
};
