#include "controls/CellText.h"

#include <vector>

#include "config/ColorRules.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

namespace {

constexpr UINT kMeasureFlags = DT_CALCRECT | DT_CENTER | DT_VCENTER;

int MeasureWidth(CDC* dc, const std::string& text) {
  CRect r(0, 0, 0, 0);
  dc->DrawText(text, &r, kMeasureFlags);
  return r.Width();
}

// The characters of a UTF-8 text, each kept whole.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) n = text.size() - i;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

void FitCellText(CDC* dc, const CFontRef& font, std::string& text, UINT* alignment, const CRect& cell, int field) {
  if (text.empty() || dc == nullptr || !font || cell.IsRectEmpty()) {
    text.clear();
    return;
  }
  // Each width is measured only when the decision needs it: most cells are wide enough that one suffices.
  CFont* old = dc->SelectObject(&font->GetFont());
  const int width = cell.Width();
  UINT align = DT_RIGHT;
  if (IsTextField(field)) {
    align = DT_LEFT;
    if (width < MeasureWidth(dc, "...")) text.clear();
  } else if (width <= MeasureWidth(dc, "1...")) {
    align = MeasureWidth(dc, text) < width ? DT_RIGHT : DT_LEFT;
    if (width < MeasureWidth(dc, "1")) text.clear();
  }
  dc->SelectObject(old);
  if (alignment != nullptr) *alignment = align;
}

void EllipsizeText(CDC* dc, const CFontRef& font, std::string& text, const CRect& cell) {
  if (dc == nullptr || !font || text.empty() || cell.Width() == 0) return;
  const int width = cell.Width();
  if (font->CalcTextSize(dc, text).cx <= width) return;
  const std::vector<std::string> chars = Characters(text);
  size_t k = 0;
  int collected = 0;
  for (size_t i = chars.size() - 1; i >= 1; --i) {
    collected += font->CalcTextSize(dc, chars[i]).cx;
    if (collected >= width) {
      k = i;
      break;
    }
  }
  const int dotsWidth = font->CalcTextSizeCached(dc, "...").cx;
  size_t next = k;
  int dropped = 0;
  do {
    dropped += font->CalcTextSize(dc, chars[next]).cx;
    ++next;
  } while (dropped < dotsWidth && next < chars.size());
  std::string rest;
  for (size_t i = next; i < chars.size(); ++i) rest += chars[i];
  text = "..." + rest;
}
