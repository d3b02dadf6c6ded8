#pragma once
// CTickPVHSessions: the price bins a price-volume window of the tick pane shows, without the window: the bins of
// the day's trades (grown tick by tick), the bins of the service's daily data, and the shown bins made of one or
// both, shrunk to the zoom level's row count and, for the volume-ordered table, sorted by volume. The window owns
// one and drives it from its notifications and commands.

#include "ext/pvh/SessionArray.h"
#include "platform/core/WinTypes.h"

class CStockKey;

class CTickPVHSessions {
 public:
  // Data sources: the day's trades, or the daily data and the day's trades.
  static constexpr int kFreqTicks = 1;
  static constexpr int kFreqDaily = 2;
  // Zoom levels 1 to 6 each show a row count; 0 shows every bin up to the count of level 6.
  static constexpr int kZoomAll = 0;
  static constexpr int kZoomFirst = 1;
  static constexpr int kZoomLast = 6;
  // FitZoomLevel's answer when even the last level is too few rows.
  static constexpr int kZoomNoFit = 7;
  // The tick series the bins are built from (trade by trade).
  static constexpr int kTickFrequency = 1;
  // The symbol type whose volumes are texts (emerging stocks) and the one added with fnAddTick.
  static constexpr int kTypeEmerging = 12;
  static constexpr int kTypeAddTick = 6;

  // ---- settings ----
  int GetFreq() const { return m_nPVHFreq; }
  // Takes 1 or 2; another value leaves the source as it was.
  void SetFreq(int freq);
  int GetZoom() const { return m_nPVHZoom; }
  // Takes 0 to 6; another value leaves the level as it was.
  void SetZoom(int zoom);
  BOOL IsPriceOrder() const { return m_bPriceOrder; }
  void SetPriceOrder(BOOL priceOrder) { m_bPriceOrder = priceOrder; }

  // ---- building ----
  // Asks the key's service for daily items 1 and 9 when the source is the daily data.
  void RequestDailyData(CStockKey* key) const;
  // Adds the key's trades after the last one taken (all of them with reset); TRUE when one was added.
  BOOL AddTickSessions(const CStockKey* key, BOOL reset);
  // Rebuilds the daily bins from item 1, or from item 9 when that is dated the quote's day.
  void LoadDailySessions(const CStockKey* key);
  // Rebuilds the shown bins: the daily ones (source 2), then the day's unless the daily data cover the day.
  void BuildShowSessions(const CStockKey* key);
  // Shrinks the shown bins to the level's row count (with reset the level goes back to 0 first) and orders them
  // by volume for the volume-ordered table.
  void ApplyZoom(BOOL reset);
  void ResetSessions();
  void ClearShowSessions() { m_arrShow.fnRemoveAll(); }

  // ---- zoom ----
  static int GetZoomRowCount(int level);
  // The smallest level whose row count holds the shown bins; kZoomNoFit when none does.
  int FitZoomLevel() const;
  // What a zoom command (fewer 7601, more 7602, all 7603) did: whether the level changed (the page is modified)
  // and whether the shown count changed (a repaint); the scroll is placed anew after either, or always for "all".
  struct ZoomOutcome {
    BOOL levelChanged = FALSE;
    BOOL repaint = FALSE;
    BOOL rescroll = FALSE;
  };
  ZoomOutcome ApplyZoomCommand(UINT command, const CStockKey* key);

  // ---- reading ----
  // The quote's day (field 3 as a local date) against the date of item 9: FALSE when either is missing, else
  // TRUE with differ set when they differ.
  static BOOL CompareDailyDate(const CStockKey* key, BOOL& differ);
  // Whether the day's trades still change the bins: always for source 1; for source 2 unless item 9 covers the
  // quote's day.
  BOOL AcceptsTickUpdate(const CStockKey* key) const;
  // Field 48 when present and not 0, else -1.
  static int GetLastPrice(const CStockKey* key);
  const CSessionArray& GetShow() const { return m_arrShow; }
  // The shown bin of a row in the window's reading order (by price or by volume).
  const CSession& GetShowSession(int index) const;
  int GetShowCount() const { return m_arrShow.fnGetSize(); }
  int GetLastTick() const { return m_nLastTick; }

 private:
  CSessionArray m_arrTick;
  int m_nLastTick = -1;
  CSessionArray m_arrDaily;
  CSessionArray m_arrShow;
  int m_nPVHZoom = kZoomAll;
  int m_nPVHFreq = kFreqTicks;
  BOOL m_bPriceOrder = TRUE;
};
