#include "ta/chartwnd/DRInfo.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "config/ColorSet.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "ta/kchart/TAObj.h"

CDRInfo::~CDRInfo() { CloseBalloon(); }

void CDRInfo::Draw(CDC* dc, CStockKey* key, CModeData* /*modeData*/, CTAObj* taObj, const CColorSet* colors,
                   const CRect& span, int slotWidth, BOOL /*logScale*/, int /*mainChartType*/, int first, int last) {
  m_marks.clear();
  if (dc == nullptr || key == nullptr || taObj == nullptr || span.IsRectEmpty() || first < 0 || last < first) return;
  std::map<int, std::string> days;
  const int rows = key->GetDBItemCount(kDBKind);
  for (int row = 0; row < rows; ++row) {
    const std::vector<std::string>* texts = key->GetDBItemStringArrayAt(kDBKind, row);
    if (texts == nullptr || texts->size() < 2) continue;
    const int date = std::atoi((*texts)[0].c_str());
    if (date > 0) days[date] += days.count(date) != 0 ? "\n" + (*texts)[1] : (*texts)[1];
  }
  if (days.empty()) return;
  const COLORREF colour = colors != nullptr ? colors->GetColor(kMarkColor) : 0;
  CPen pen(PS_SOLID, 1, colour);
  CPen* oldPen = dc->SelectObject(&pen);
  const int half = std::max(1, std::min(kMarkHeight, slotWidth / 2 + 1));
  const auto& bars = taObj->m_displayBars;
  for (int i = first; i <= last && i < static_cast<int>(bars.size()); ++i) {
    const auto found = days.find(bars[i].date);
    if (found == days.end()) continue;
    const int x = CTAObj::BarToX(span, i, first, last);
    const CRect rect(x - half, span.bottom - kMarkHeight, x + half + 1, span.bottom);
    for (int row = 0; row < kMarkHeight; ++row) {
      const int w = half * (row + 1) / kMarkHeight;
      dc->MoveTo(x - w, rect.top + row);
      dc->LineTo(x + w + 1, rect.top + row);
    }
    m_marks.push_back(Mark{rect, found->second});
  }
  dc->SelectObject(oldPen);
}

void CDRInfo::OnMouseMove(int x, int y, BOOL shown, CFont* /*font*/) {
  int hit = -1;
  for (size_t i = 0; shown && i < m_marks.size(); ++i)
    if (m_marks[i].rect.PtInRect(CPoint(x, y))) hit = static_cast<int>(i);
  if (hit == m_balloonMark && (hit < 0 || m_balloon != nullptr)) return;
  CloseBalloon();
  if (hit < 0 || m_owner == nullptr) return;
  auto* balloon = new CBalloonHelp;
  const Mark& mark = m_marks[hit];
  if (!balloon->Create(std::string(), mark.text, CPoint(x, mark.rect.top), CBalloonHelp::kCloseOnClick, m_owner, 0)) {
    delete balloon;
    return;
  }
  m_balloon = balloon;
  m_balloonMark = hit;
}

void CDRInfo::CloseBalloon() {
  m_balloonMark = -1;
  if (m_balloon == nullptr) return;
  CBalloonHelp* balloon = m_balloon;
  m_balloon = nullptr;
  if (balloon->GetSafeHwnd() != nullptr) balloon->DestroyWindow();
  delete balloon;
}
