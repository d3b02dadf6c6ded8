#pragma once
// CCustomRecordItem4: a cell of the quick-trade side bars' tables. Caption cells lie on a blue gradient, value
// cells on the table's ground; a cell may draw in a lighter emphasis font, in the trade colour of its role (buy,
// sell, caption) or as a link. The cell's own font decides its row's height (CQTPaintMgr4).

#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/ReportControl.h"

class CCustomRecordItem4 : public CReportRecordItem {
 public:
  // Colour roles; any other value keeps the row's text colour.
  static constexpr int kRoleBuy = 0;
  static constexpr int kRoleSell = 1;
  static constexpr int kRoleCaption = 2;
  static constexpr int kRoleRow = 3;
  // The gradient of caption cells, top to bottom.
  static constexpr COLORREF kGradientTop = RGB(221, 236, 254);
  static constexpr COLORREF kGradientBottom = RGB(129, 169, 226);
  // The emphasis font: this much larger (logical heights are negative) and this light.
  static constexpr LONG kSmallFontStep = 5;
  static constexpr LONG kEmphasisWeight = 300;

  CCustomRecordItem4() = default;
  explicit CCustomRecordItem4(std::string text) : m_text(std::move(text)) {}

  std::string GetCaption() const override { return m_text; }
  void SetText(const std::string& text) { m_text = text; }
  BOOL Draw(CDC& dc, const ReportItemDrawArgs& args) override;

  void SetNoGradient(BOOL on) { m_noGradient = on != FALSE; }
  void SetSmallFont(BOOL on) { m_smallFont = on != FALSE; }
  void SetColorFlag(BOOL on) { m_colorFlag = on != FALSE; }
  void SetLink(BOOL on) { m_link = on != FALSE; }
  BOOL IsLink() const { return m_link ? TRUE : FALSE; }
  void SetColorRole(int role) { m_role = role; }
  int GetColorRole() const { return m_role; }
  // The cell's font (copied); a cell without one draws in the table's text font.
  void SetFont(const LOGFONT& font);
  bool HasFont() const { return m_hasFont; }
  const LOGFONT& GetFont() const { return m_font; }
  // The rectangle of the last drawing.
  const CRect& GetCellRect() const { return m_rect; }

  // The font the cell draws its text in, from its base font: underlined for a link; the emphasis font for the
  // small-font switch; light for the colour switch.
  LOGFONT DrawingFont(const LOGFONT& base) const;
  // The text colour the cell draws in over the row's.
  COLORREF DrawingColor(COLORREF rowColor) const;

 private:
  std::string m_text;
  CRect m_rect;
  bool m_noGradient = false;
  bool m_smallFont = false;
  bool m_colorFlag = false;
  bool m_link = false;
  int m_role = kRoleRow;
  LOGFONT m_font;
  bool m_hasFont = false;
};
