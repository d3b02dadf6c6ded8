/*
 * A number box with an edit child on the left and a strip of two arrows on the right. The edit's
 * text holds the current value: SetPos formats an integer into it and GetPos parses it back on
 * each call. Values are integers scaled by the number of decimals, and the range and step use the
 * same scaled form. Arrow clicks and the wheel go through StepAsUser and SetPosAsUser, which tell
 * the parent with EN_CHANGE, while typing is passed on by OnCommand.
 */
#include "platform/ui/KVSpinBox.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpinArrows.h"


namespace {
constexpr UINT kKVSpinEditId = 1;
constexpr int kKVSpinWheelDelta = 120;

constexpr int kKVSpinMaxDecimals = 6;

// What the integer is divided by to give the shown number.
int DecimalBase(int decimals) {
  // The result fits an int because SetDecimals holds the count to kKVSpinMaxDecimals, giving
  // 1000000 at most.
  int base = 1;
  for (int i = 0; i < decimals; ++i) base *= 10;
  return base;
}

// The integer form of a number shown with decimals: 200 with two decimals is "2.00".
std::string FormatSpinNumber(int value, int decimals) {
  if (decimals <= 0) return std::to_string(value);
  const int scale = DecimalBase(decimals);
  // Widened first, as INT_MIN has no positive counterpart in int.
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  std::string fraction = std::to_string(magnitude % scale);
  // 205 with two decimals leaves a remainder of "5", padded to "05" for "2.05". The sign is added
  // separately, so -5 becomes "-0.05" and not "0.05".
  fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
  return (value < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction;
}

// Reads a number with at most `decimals` decimals into its integer form; false for any other text.
bool ParseSpinNumber(const std::string& text, int decimals, int& value) {
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) return false;
  // Surplus decimals are refused, not rounded. This also keeps the padding count below from
  // wrapping.
  if (point != std::string::npos && (decimals == 0 || fraction.size() > static_cast<size_t>(decimals))) return false;
  for (char c : fraction)
    if (c < '0' || c > '9') return false;
  // Padding makes the joined digits the scaled integer: "1.5" with two decimals becomes "150".
  fraction.append(static_cast<size_t>(decimals) - fraction.size(), '0');
  const bool negative = !whole.empty() && whole[0] == '-';
  std::string digits = (negative ? whole.substr(1) : whole) + fraction;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  long long number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  number = negative ? -number : number;
  if (number < INT_MIN || number > INT_MAX) return false;
  value = static_cast<int>(number);
  return true;
}

// Replaces the first two "%d" of a text with the numbers; the text itself is never a format.
std::string FillSpinRange(const std::string& text, int lower, int upper, int decimals) {
  std::string out = text;
  for (int value : {lower, upper}) {
    // Searching from the start again finds the second placeholder, because a formatted number
    // never contains "%d". A text with fewer placeholders simply takes fewer numbers.
    const size_t at = out.find("%d");
    if (at == std::string::npos) break;
    out.replace(at, 2, FormatSpinNumber(value, decimals));
  }
  return out;
}
}  // namespace

CKVSpinBox::CKVSpinBox() = default;

CKVSpinBox::~CKVSpinBox() {
  if (m_edit && m_edit->GetSafeHwnd()) m_edit->DestroyWindow();
}

BOOL CKVSpinBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("KVSpinBox", "", style, rect, parent, id);
}

// The edit exists only from here on; before that SetPos does nothing and GetPos reports an invalid
// value.
int CKVSpinBox::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  CRect client;
  GetClientRect(&client);
  m_edit = std::make_unique<CEdit>();
  DlgItemTemplate tpl;
  tpl.kind = DlgItemTemplate::Kind::Edit;
  tpl.id = static_cast<int>(kKVSpinEditId);
  tpl.rect = CRect(0, 0, std::max(1, client.Width() - kArrowWidth), std::max(1, client.Height()));
  if (!m_edit->CreateFromTemplate(tpl, this)) return -1;
  return 0;
}

// Takes the limits in either order and pulls a readable value into the new range. Text that is no
// number is left as typed.
void CKVSpinBox::SetRange(int lower, int upper) {
  m_lower = std::min(lower, upper);
  m_upper = std::max(lower, upper);
  BOOL valid = FALSE;
  const int pos = GetPos(&valid);
  if (valid) SetPos(pos);
}

void CKVSpinBox::SetDecimals(int decimals) {
  // The value must be read under the old decimals before they change. The integer is kept and its
  // display moves: 200 goes from "2.00" to "20.0" when two decimals become one.
  BOOL valid = FALSE;
  const int pos = GetPos(&valid);
  m_decimals = std::clamp(decimals, 0, kKVSpinMaxDecimals);
  if (valid) SetPos(pos);
}

void CKVSpinBox::SetPos(int pos) {
  if (m_edit) m_edit->SetText(FormatSpinNumber(std::clamp(pos, m_lower, m_upper), m_decimals));
}

// Ignores spaces around the number. Unreadable text returns 0, so a caller needs `valid` to tell
// it from a real zero. The range is not checked here, and typed values can lie outside it.
int CKVSpinBox::GetPos(BOOL* valid) const {
  std::string text = m_edit ? m_edit->GetText() : std::string();
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  int value = 0;
  const bool ok = ParseSpinNumber(text, m_decimals, value);
  if (valid != nullptr) *valid = ok ? TRUE : FALSE;
  return ok ? value : 0;
}

BOOL CKVSpinBox::CheckRange() { return CheckAgainst(m_lower, m_upper); }

BOOL CKVSpinBox::CheckRange(int lower, int upper) {
  // With m_useInnerMinMax set, the caller's limits are ignored in favour of the box's own.
  return m_useInnerMinMax ? CheckAgainst(m_lower, m_upper) : CheckAgainst(std::min(lower, upper), std::max(lower, upper));
}

BOOL CKVSpinBox::CheckAgainst(int lower, int upper) {
  BOOL valid = FALSE;
  const int pos = GetPos(&valid);
  if (valid && pos >= lower && pos <= upper) return TRUE;
  CWnd* owner = GetParent();
  MessageBoxA(owner != nullptr ? owner->GetSafeHwnd() : nullptr, FillSpinRange(m_rangeMessage, lower, upper, m_decimals),
              owner != nullptr ? owner->GetWindowText() : std::string(), MB_OK | MB_ICONEXCLAMATION);
  if (m_edit) {
    // Done after the message box has closed, so the refused text is selected and the next key
    // replaces it.
    m_edit->SetFocus();
    m_edit->SetSel(0, -1);
  }
  return FALSE;
}

int CKVSpinBox::GetDpBase() const { return DecimalBase(m_decimals); }

BOOL CKVSpinBox::StepAsUser(int direction) {
  if (!IsWindowEnabled()) return FALSE;
  BOOL valid = FALSE;
  const long long pos = GetPos(&valid);
  // Computed in 64 bits so that a step near the int limits cannot overflow before the clamp. From
  // 98 with step 5 and upper limit 100 the result is 100; unreadable text starts again at the
  // lower limit.
  const long long next = pos + static_cast<long long>(direction) * GetArrowStep();
  return SetPosAsUser(valid ? static_cast<int>(std::clamp<long long>(next, m_lower, m_upper)) : m_lower);
}

BOOL CKVSpinBox::SetPosAsUser(int pos) {
  if (!IsWindowEnabled()) return FALSE;
  // The text changes before the parent is told, so a handler that calls GetPos sees the new value.
  SetPos(pos);
  CWnd* parent = GetParent();
  if (parent != nullptr)
    ::SendMessage(parent->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), EN_CHANGE),
                  reinterpret_cast<LPARAM>(GetSafeHwnd()));
  return TRUE;
}

void CKVSpinBox::TypeAsUser(const std::string& text) {
  if (m_edit) m_edit->TypeText(text);
}

void CKVSpinBox::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawSpinArrows(dc, CRect(client.right - kArrowWidth, client.top, client.right, client.bottom), IsWindowEnabled());
}

void CKVSpinBox::OnSize(UINT, int cx, int cy) {
  // The handle is tested because a size message can come before the edit has been made. The
  // minimum of 1 keeps its size positive when the box is narrower than the arrows.
  if (m_edit && m_edit->GetSafeHwnd()) m_edit->MoveWindow(0, 0, std::max(1, cx - kArrowWidth), std::max(1, cy));
  Invalidate();
}

void CKVSpinBox::OnLButtonDown(UINT, CPoint point) {
  CRect client;
  GetClientRect(&client);
  // Only the arrow strip steps the value.
  if (point.x < client.right - kArrowWidth) return;
  StepAsUser(SpinArrowStep(client, point));
}

BOOL CKVSpinBox::OnMouseWheel(UINT, short delta, CPoint) {
  // Only the sign of delta counts, so each wheel message moves one step however large it is.
  StepAsUser(delta > 0 ? 1 : (delta < 0 ? -1 : 0));
  return TRUE;
}

BOOL CKVSpinBox::OnCommand(WPARAM wParam, LPARAM) {
  // The box's typing reaches its owner as the box's own change.
  if (HIWORD(wParam) == EN_CHANGE && GetParent() != nullptr) {
    ::SendMessage(GetParent()->GetSafeHwnd(), WM_COMMAND,
                  MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), EN_CHANGE), reinterpret_cast<LPARAM>(GetSafeHwnd()));
    // The parent gets this control's id and handle in place of the inner edit's, the same message
    // that SetPosAsUser sends.
    return TRUE;
  }
  return FALSE;
}
