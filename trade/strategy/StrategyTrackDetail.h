#pragma once
// The strategy track view's detail pane: a caption row above the view's strategy report and a row under it with
// the total profit or loss of every kept strategy. The report stays the view's; the pane lays out where it goes
// and paints the two rows around it.

#include <string>

#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"
#include "trade/ReportFontSet.h"

constexpr UINT kTrackDetailPaneId = 364;
// What both track panes share: their inset, their font sizes (small and large) and their colours.
constexpr int kTrackPaneInsetX = 5;
constexpr int kTrackPaneInsetY = 2;
constexpr int kTrackSmallFontSize = 12;
constexpr int kTrackLargeFontSize = 15;
constexpr COLORREF kTrackPaneBack = RGB(255, 255, 255);
constexpr COLORREF kTrackPaneText = RGB(0, 0, 0);
constexpr UINT kStrTrackDetailCaption = 37425;
constexpr UINT kStrTrackTotalLabel = 37426;

// The three rows of the pane for a client rectangle: caption, report, total. A pane too low for its caption
// row gives the caption the whole inner rectangle and no report or total.
struct TrackDetailAreas {
  CRect caption;
  CRect report;
  CRect total;
};
TrackDetailAreas LayOutTrackDetail(const CRect& client, int smallLine, int largeLine);

class CStrategyTrackDetail : public CWnd {
 public:
  CStrategyTrackDetail();
  ~CStrategyTrackDetail() override;

  BOOL CreatePane(CWnd* parent, const CRect& rect);
  // The total profit or loss (the missing number shows "--").
  void SetTotal(double total);
  double GetTotal() const { return m_total; }
  // "--" for the missing number, else the whole amount grouped by thousands.
  static std::string TotalText(double total);
  const TrackDetailAreas& Areas() const { return m_areas; }
  // The rows the pane takes in a client rectangle of its fonts.
  TrackDetailAreas AreasFor(const CRect& client) const;

  // Draws the pane's two rows into a DC of its size (the window's paint, tests).
  void Draw(CDC& dc, const CRect& client);

 protected:
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  CReportFontSet m_fonts;
  TrackDetailAreas m_areas;
  double m_total;
};
