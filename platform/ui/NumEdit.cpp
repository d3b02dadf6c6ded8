/*
 * Checks number text with one rule, IsNumberText, used with the edit's own decimals while typing
 * and with the widest limit when reading a value back.
 */
#include "platform/ui/NumEdit.h"

#include <algorithm>
#include <charconv>

#include "platform/core/StrFormat.h"

namespace {
constexpr int kNumEditMaxDecimals = 6;
}  // namespace

BOOL CNumEdit::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::Edit;
  item.id = static_cast<int>(id);
  item.rect = rect;
  item.style = style;
  return CreateFromTemplate(item, parent);
}

// Out-of-range counts are pulled in: -1 becomes 0 and 9 becomes 6. Text already shown is not
// reformatted.
void CNumEdit::SetDecimals(int decimals) { m_decimals = std::clamp(decimals, 0, kNumEditMaxDecimals); }

// With 2 decimals "12.34" passes, while "12.345" and "1.2.3" fail. Empty text and a lone "." pass
// too, as steps towards a number.
bool CNumEdit::IsNumberText(const std::string& text, int decimals) {
  int points = 0, after = 0;
  for (char c : text) {
    if (c == '.') {
      if (++points > 1 || decimals <= 0) return false;
    } else if (c >= '0' && c <= '9') {
      if (points > 0 && ++after > decimals) return false;
    } else {
      return false;
    }
  }
  return true;
}

BOOL CNumEdit::IsTextAcceptable(const std::string& text) const { return IsNumberText(text, m_decimals) ? TRUE : FALSE; }

void CNumEdit::OnUserEdit() {
  NotifyParent(EN_UPDATE);
  NotifyParent(EN_CHANGE);
}

double CNumEdit::GetValue(BOOL* valid) const {
  const std::string text = GetText();
  // Needed because IsNumberText accepts text without digits. The wider limit lets "1.2345" be read
  // in full even when the edit shows 2 decimals.
  const bool digit = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Text set by the program is not checked as typing is; only a whole number text counts.
  const bool ok = digit && IsNumberText(text, kNumEditMaxDecimals);
  if (valid != nullptr) *valid = ok ? TRUE : FALSE;
  double value = 0;
  // The point is always '.', whatever the locale.
  if (ok) std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string CNumEdit::FormatValue(double value) const { return StrFormat("%.*f", m_decimals, value); }

void CNumEdit::SetValue(double value) { SetText(FormatValue(value)); }
