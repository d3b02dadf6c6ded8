#include "ta/tools/FibRetracementTool.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "config/FontRef.h"
#include "config/FontSize.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"

namespace {
// The levels in thousandths of the move, in the order they are drawn.
constexpr int kFibLevels[] = {0, 236, 382, 500, 618, 764, 1000, 1618, 2618, 4236};
constexpr int kFibPerMille = 1000;
// The half level is drawn dotted.
constexpr int kFibHalfLevel = 3;
// A point this near a level's row hits it.
constexpr int kFibHitPixels = 3;
// The font entry of the tools' labels.
constexpr int kFibLabelFontKind = 1;
constexpr int kFibLabelMargin = 2;
}  // namespace

int CFibRetracementTool::GetToolType() const { return kToolTypeFibRetracement; }

int CFibRetracementTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return OnMouseTwoPoint(pane, message, x, y);
}

int CFibRetracementTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/,
                                      int* /*unused*/) {
  return OnKeyTwoPoint(pane, message, wParam, TRUE);
}

BOOL CFibRetracementTool::FinishFigure(CToolPaneBase* /*pane*/, ToolData& record) {
  return record.points[0].dPrice != record.points[1].dPrice ? TRUE : FALSE;
}

std::string CFibRetracementTool::RatioText(int perMille) {
  if (perMille == 0) return "0";
  if (perMille < kFibPerMille) return StrFormat("0.%03d", perMille);
  return StrFormat("%d.%03d", perMille / kFibPerMille, perMille % kFibPerMille);
}

std::vector<CFibRetracementTool::Level> CFibRetracementTool::Levels(CToolPaneBase* pane, const ToolData& record,
                                                                   const CRect& area, BOOL edgeStop) {
  std::vector<Level> levels;
  // Point A is the later one: on daily or longer bars the direction the figure was drawn in does not matter.
  ToolPoint a = record.points[0], b = record.points[1];
  if (a.nDate < b.nDate) std::swap(a, b);
  const double d = b.dPrice - a.dPrice;
  if (d == 0) return levels;
  const bool falling = b.dPrice > a.dPrice;
  // Each level's row, converted once: a falling move's label stops below the next level's row.
  const int count = static_cast<int>(std::size(kFibLevels));
  int rows[std::size(kFibLevels)];
  int converted = 0;
  for (; converted < count; ++converted) {
    ToolPoint level = a;
    level.dPrice = a.dPrice + d * kFibLevels[converted] / kFibPerMille;
    CPoint pixel;
    BOOL visible = FALSE;
    if (!StoredToPixel(pane, record, level, &pixel, &visible, TRUE) || !visible) break;
    // A price beyond the area's scale is held at its edge, where the edge stop ends the levels.
    rows[converted] = std::clamp(pixel.y, static_cast<int>(area.top), static_cast<int>(area.bottom));
  }
  int limit = area.top;
  int lastY = kToolNoPoint;
  for (int i = 0; i < converted; ++i) {
    const int y = rows[i];
    if (falling) limit = i + 1 < converted ? rows[i + 1] : area.top;
    if (edgeStop && (y == area.top || y == area.top + 1 || y == area.bottom - 1 || y == area.bottom)) {
      if (i == 0) continue;
      break;
    }
    if (y != lastY) levels.push_back(Level{y, i, a.dPrice + d * kFibLevels[i] / kFibPerMille, limit});
    lastY = y;
    if (!falling) limit = y;
  }
  return levels;
}

BOOL CFibRetracementTool::LabelText(CToolPaneBase* pane, const Level& level, const CRect& area, std::string& text) {
  std::string value;
  const int valueArea = pane != nullptr ? pane->HitTestArea(CPoint(area.right - 1, level.y), nullptr, FALSE) : -1;
  if (pane == nullptr || !pane->FormatAreaValue(valueArea, level.price, value)) return FALSE;
  text = StrFormat("%s ( %s)", value.c_str(), RatioText(kFibLevels[level.ratio]).c_str());
  return TRUE;
}

void CFibRetracementTool::DrawLabel(CToolPaneBase* pane, CDC* dc, const Level& level, const CRect& area,
                                    COLORREF color) {
  std::string text;
  if (!LabelText(pane, level, area, text)) return;
  CFontSize size;
  pane->SetToolFont(size);
  CFontRef font = size.GetCurFontRef(kFibLabelFontKind, TRUE);
  if (font == nullptr) return;
  CFont* oldFont = dc->SelectObject(&font->GetFont());
  const CSize extent = dc->GetTextExtent(text);
  const int top = level.y - extent.cy;
  if (level.y >= area.top && level.y <= area.bottom && area.top < top && level.labelLimit < top) {
    CRect place(area.left + 1, top, area.left + 1 + extent.cx, level.y);
    if (m_bInvalidateLabels) {
      place.InflateRect(kFibLabelMargin, kFibLabelMargin);
      pane->InvalidateRect(&place, FALSE);
    } else {
      const COLORREF oldText = dc->SetTextColor(color);
      const int oldMode = dc->SetBkMode(TRANSPARENT);
      dc->TextOut(place.left, place.top, text);
      dc->SetBkMode(oldMode);
      dc->SetTextColor(oldText);
    }
  }
  dc->SelectObject(oldFont);
}

void CFibRetracementTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  DrawnFigure f;
  if (!PrepareFigure(pane, dc, record, f)) return;
  // While the figure is placed its two points are joined, as the line of the move.
  if (record == &m_data && pane->IsToolCapture()) {
    CPen* old = dc->SelectObject(&f.pen);
    DrawSegment(dc, f.first.x, f.first.y, f.second.x, f.second.y, FALSE, &f.rect);
    dc->SelectObject(old);
  }
  for (const Level& level : Levels(pane, *record, f.rect, record != &m_data)) {
    CPen* old = dc->SelectObject(level.ratio == kFibHalfLevel ? &f.dotted : &f.pen);
    DrawSegment(dc, f.rect.left, level.y, f.rect.right, level.y, FALSE, &f.rect);
    dc->SelectObject(old);
    DrawLabel(pane, dc, level, f.rect, f.pen.Color());
  }
}

BOOL CFibRetracementTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                                    const CRect& areaRect) {
  CPoint first, second;
  if (!EndsToTest(pane, point, record, areaRect, first, second)) return FALSE;
  for (const Level& level : Levels(pane, record, areaRect, FALSE))
    if (std::abs(point.y - level.y) < kFibHitPixels) return TRUE;
  return FALSE;
}
