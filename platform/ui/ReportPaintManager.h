#pragma once
// CReportPaintManager: how a report control draws what its cells do not: the rows area's background, the rows'
// height, the heading row's height and whether it shows, the selected rows' colours, the text of an empty
// report and the two fonts (the cells' text and the headings' caption). A control keeps one; a derived manager
// answers otherwise and the control takes its answers when it is handed the manager or told to apply it again.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

class CDC;
class CReportColumn;

// A colour that is not set: the control's (or the style's) own colour is drawn.
constexpr COLORREF kReportColorDefault = 0xFFFFFFFFu;

// What a manager that draws a column's heading is given: the column, its heading in the DC's coordinates and the
// sort it shows (sorted by this column or not, and which way).
struct ReportHeaderDrawArgs {
  const CReportColumn* column = nullptr;
  CRect rect;
  bool sorted = false;
  bool ascending = true;
};

class CReportPaintManager {
 public:
  CReportPaintManager();
  virtual ~CReportPaintManager();
  CReportPaintManager(const CReportPaintManager&) = delete;
  CReportPaintManager& operator=(const CReportPaintManager&) = delete;

  // The heading row's height in pixels (0: the style's).
  virtual int GetHeaderHeight() const;
  // Every row's height in pixels (0: the text font's line).
  virtual int GetRowHeight() const;
  // The ground of a display row's cells that give none of their own (kReportColorDefault, the default: the rows
  // area's background), so a manager may band the rows.
  virtual COLORREF GetRowBackColor(int row) const;
  // A manager that draws a column's heading itself does so here and answers TRUE; the default draws nothing and
  // leaves the heading to the style.
  virtual BOOL DrawColumnHeader(CDC& dc, const ReportHeaderDrawArgs& args) const;
  // While the user drags a column along the heading: the mark where it would drop, at x of the heading's
  // rectangle. The default is a line down the heading with an arrow at either end, in the highlight colour.
  virtual void DrawColumnDropMarker(CDC& dc, const CRect& header, int x) const;

  // Colours (0x00BBGGRR; kReportColorDefault: the style's): the rows area's background, the text of a cell that
  // gives no colour of its own, the selected rows' background and text.
  COLORREF GetControlBackColor() const { return m_clrControlBack; }
  void SetControlBackColor(COLORREF color) { m_clrControlBack = color; }
  COLORREF GetControlTextColor() const { return m_clrControlText; }
  void SetControlTextColor(COLORREF color) { m_clrControlText = color; }
  COLORREF GetHighlightColor() const { return m_clrHighlight; }
  COLORREF GetHighlightTextColor() const { return m_clrHighlightText; }
  void SetHighlightColors(COLORREF back, COLORREF text) {
    m_clrHighlight = back;
    m_clrHighlightText = text;
  }
  // Drawn centred in the rows area, in the text font and the grey-text colour, while the report has no row.
  const std::string& GetNoItemsText() const { return m_strNoItems; }
  void SetNoItemsText(const std::string& text) { m_strNoItems = text; }
  // Whether the heading row shows at all.
  BOOL IsHeaderVisible() const { return m_bShowHeader ? TRUE : FALSE; }
  void ShowHeader(BOOL show) { m_bShowHeader = show != FALSE; }
  // The cells' font and the headings' (a font not made: the control's own).
  CFont& GetTextFont() { return m_fontText; }
  const CFont& GetTextFont() const { return m_fontText; }
  CFont& GetCaptionFont() { return m_fontCaption; }
  const CFont& GetCaptionFont() const { return m_fontCaption; }

 protected:
  COLORREF m_clrControlBack;
  COLORREF m_clrControlText = kReportColorDefault;
  COLORREF m_clrHighlight;
  COLORREF m_clrHighlightText;
  std::string m_strNoItems;
  bool m_bShowHeader = true;
  CFont m_fontText;
  CFont m_fontCaption;
};
