#pragma once
// The ex-rights and dividend marks of a price series: a small icon at each listed bar in whose period the
// symbol had such a day (its database items of the ex-rights kind), and a balloon listing that bar's items while
// the pointer rests on the icon. The K chart holds one manager; the two-symbol chart one per series. The marks
// are rebuilt on every paint, so they always match the view last painted.

#include <string>
#include <utility>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CBalloonHelp;
class CColorSet;
class CDC;
class CFont;
class CKChartModeData;
class CStockKey;
class CTAObj;
class CWnd;
struct KBar;

// One dated item of a mark: the date (YYYYMMDD), the text shown under the date line and the kind ("1"
// ex-rights, "2" ex-dividend, "3" both; any other kind shows its date without a label).
struct DRDateInfo {
  std::string date;
  std::string text;
  std::string kind;
};

// One mark: while the marks are built its rect holds the anchor point as {x, y, 0, 0} (which no point lies in);
// once its icon is placed, the icon's rectangle. The items are in date order.
class CDRInfo {
 public:
  CRect rect;
  std::vector<DRDateInfo> items;
};

class CDRInfoMgr {
 public:
  static constexpr int kDBKind = HQ_DB_EX_RIGHTS;

  CDRInfoMgr() = default;
  ~CDRInfoMgr();
  CDRInfoMgr(const CDRInfoMgr&) = delete;
  CDRInfoMgr& operator=(const CDRInfoMgr&) = delete;

  // The chart window the balloon belongs to; null leaves the old one.
  void SetOwner(CWnd* owner);

  // The K chart's marks over its inner chart rectangle (InnerChartRect of its main area): the shown bars of the
  // chart object, anchored at the close on a candle chart (main chart type 0, only bars with four valid prices)
  // and at the high on the others. FALSE, the marks left as they were, without a DC, key, settings, chart object
  // or colours, or while the chart object has no bars.
  bool LayoutForKChart(CDC* dc, CStockKey* key, CKChartModeData* modeData, CTAObj* taObj, const CColorSet* colors,
                       int left, int top, int right, int bottom, BOOL logScale, int mainChartType);
  // The marks of one series of the two-symbol chart over the chart's shared time axis (the (date, time) of each
  // slot), between its slots firstSlot and lastSlot, anchored at the close; rect is the chart's main area.
  bool LayoutForCompareChart(CDC* dc, CStockKey* key, CKChartModeData* modeData, CTAObj* taObj,
                             const CColorSet* colors, const std::vector<std::pair<int, int>>& timeAxis,
                             const CRect& rect, int spacing, int firstSlot, int lastSlot, BOOL logScale);
  // Remembers the series' bar count (0 without data); the weekly and monthly compare layouts read it.
  void RecordBarCount(const CTAObj* taObj);

  // The pointer at (x, y) of the owner: a mark under it opens its balloon (one at a time), none closes it. TRUE
  // when the balloon changed or was closed; FALSE when not enabled or the same mark's balloon is open already.
  // The font is the caller's and not used.
  bool OnMouseMove(int x, int y, BOOL enabled, CFont* font);
  // Destroys the balloon; the hovered mark is kept, so the same mark opens it again on the next move.
  void DestroyBalloon();

  const std::vector<CDRInfo>& GetMarks() const { return m_marks; }
  int GetHovered() const { return m_hovered; }
  CBalloonHelp* GetBalloon() const { return m_balloon; }
  // Whether items are kept in date order (on from construction) or in arrival order.
  void SetSorted(bool sorted) { m_sorted = sorted; }

  // The rectangle the bar slots divide: one pixel off each side and the bar spacing split over both.
  static CRect InnerChartRect(const CRect& rect, int spacing);
  // Whether an item dated itemDate belongs to the listed bar of barDate at a frequency (the mode data's codes);
  // nextDate is the date of the next listed bar, last says the bar is the last listed one.
  static bool ItemBelongsToBar(int itemDate, int barDate, int nextDate, bool last, int frequency);
  // The balloon's title and body of a mark's items.
  static std::string BalloonTitle(const std::vector<DRDateInfo>& items);
  static std::string BalloonBody(const std::vector<DRDateInfo>& items);

 private:
  bool BuildMarks(CStockKey* key, const KBar* bars, const CTAObj* taObj, const CRect& rect, int firstSlot,
                  int lastSlot, BOOL logScale, const std::vector<int>& slots, const std::vector<int>& barList,
                  bool atClose, int frequency);
  void AddDateInfo(CDRInfo& mark, const DRDateInfo& item) const;
  void PlaceIcons(CDC* dc, const CColorSet* colors, const CRect& rect);

  CBalloonHelp* m_balloon = nullptr;  // owned; its window destroyed with it
  CWnd* m_owner = nullptr;
  std::vector<CDRInfo> m_marks;
  bool m_sorted = true;
  int m_hovered = -1;
  bool m_barCountRecorded = false;
  int m_recordedBarCount = 0;
};
