/*
 * Places a name under each bar and settles collisions in stages. CalcTextLabels fixes the index
 * range, measures the names on one row and takes height from the plot if they collide. Draw then
 * has ResolveOverlap work on copies of the names and rectangles, so shortened names never replace
 * the stored ones.
 */
#include "ta/objects/TwoLineLBL.h"

#include "platform/core/CodePage.h"
#include "platform/ui/DC.h"

namespace {

// A name cut this short (in its code-page bytes: one double-byte character) when two rows still collide.
constexpr size_t kShortNameBytes = 2;

int WideHeight(CDC* dc) { return dc->GetTextExtent(chartobj::kWideText).cy; }

}  // namespace

CRect CTwoLineLBL::CentredRect(CDC* dc, const std::string& text, size_t k, int top) const {
  const double at = static_cast<double>(2 * k + 1);
  const int centre = (ValueToPos(at, m_high, m_low, m_area) + ValueToPos(at + 1, m_high, m_low, m_area)) / 2;
  const CSize extent = dc->GetTextExtent(text);
  // The extra half of the wide text's width makes names that nearly touch count as colliding.
  const int width = extent.cx + dc->GetTextExtent(chartobj::kWideText).cx / 2;
  return CRect(centre - width / 2, top, centre - width / 2 + width, top + extent.cy);
}

void CTwoLineLBL::CalcTextLabels(CDC* dc, const std::vector<std::string>& names, CRect* plot, bool* changed) {
  if (dc == nullptr) return;
  m_low = 0;
  // Three names give 0 to 7, with bars starting at 1, 3 and 5: the slots CWarrantBar fills,
  // spacers included.
  m_high = static_cast<double>(2 * names.size() + 1);
  m_texts = names;
  m_rects.clear();
  for (size_t k = 0; k < names.size(); ++k) {
    const int height = dc->GetTextExtent(names[k]).cy;
    m_rects.push_back(CentredRect(dc, names[k], k, m_area.top + height / 2));
  }
  if (!Overlaps(m_rects)) return;
  const int h = WideHeight(dc);
  // With h = 12 the band becomes 36 high; ResolveOverlap's rows then lie 3 to 15 and 18 to 30
  // below its top.
  m_area.top = m_area.bottom - 2 * (h / 2 + h);
  if (plot != nullptr) plot->bottom = m_area.top;
  // Set only on a collision and never reset, so the caller starts it at false.
  if (changed != nullptr) *changed = true;
}

bool CTwoLineLBL::Overlaps(const std::vector<CRect>& rects) const {
  if (rects.size() < 2) return false;
  if (rects.front().left < m_area.left) return true;
  for (size_t i = 0; i + 1 < rects.size(); ++i) {
    if (LabelsMeet(rects[i], rects[i + 1])) return true;
    // On two rows the label after next shares this one's row, so comparing direct neighbours alone
    // would miss it.
    if (i + 2 < rects.size() && LabelsMeet(rects[i], rects[i + 2])) return true;
  }
  return false;
}

bool CTwoLineLBL::ResolveOverlap(CDC* dc, std::vector<std::string>& texts, std::vector<CRect>& rects) {
  if (dc == nullptr || texts.empty() || rects.size() != texts.size()) return false;
  const bool renamed = m_texts.empty() || texts.front() != m_texts.front();
  if (!Overlaps(rects) && !renamed) return false;
  const int h = WideHeight(dc);
  for (size_t k = 0; k < rects.size(); ++k) {
    rects[k].top = (h + h / 4) * static_cast<int>(k % 2) + m_area.top + h / 4;
    rects[k].bottom = rects[k].top + h;
  }
  if (!Overlaps(rects)) return false;
  for (size_t k = 0; k < texts.size(); ++k) {
    texts[k] = CutToCodePageBytes(texts[k], CodePage::Big5, kShortNameBytes);
    // Only left and right are taken over: the shorter name is centred again but stays on its row.
    const CRect centred = CentredRect(dc, texts[k], k, rects[k].top);
    rects[k].left = centred.left;
    rects[k].right = centred.right;
  }
  return Overlaps(rects);
}

void CTwoLineLBL::Draw(CDC* dc, COLORREF color) {
  if (dc == nullptr) return;
  std::vector<std::string> texts = m_texts;
  std::vector<CRect> rects = m_rects;
  const bool still = ResolveOverlap(dc, texts, rects);
  m_rects = rects;
  // True means that even the shortened names collide, so none is drawn.
  if (still) return;
  dc->SetTextColor(color);
  for (size_t k = 0; k < texts.size(); ++k) {
    CRect cell = rects[k];
    dc->DrawText(texts[k], &cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
}
