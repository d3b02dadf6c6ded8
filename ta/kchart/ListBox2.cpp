/*
 * Builds a one-based item number from typed digits, selects that item and notifies the parent by a
 * posted message.
 */
#include "ta/kchart/ListBox2.h"

#include <ctime>
#include <string>

#include "ta/kchart/KChartConstants.h"

CListBox2::CListBox2() { SetTypedCharsToWindow(TRUE); }

void CListBox2::OnChar(UINT ch, UINT, UINT) {
  const int64_t now = m_now ? m_now() : static_cast<int64_t>(std::time(nullptr));
  if (ch < '0' || ch > '9') return;
  const char digit = static_cast<char>(ch);
  // The window runs from the first digit of the number, not from the last one.
  if (m_start.has_value() && now - kchart::kIndexListTypingSeconds <= *m_start) {
    // In a list of 25, a 3 typed after 12 makes 123, which is cut to 23.
    m_typed += digit;
    while (!m_typed.empty() && std::stoll(m_typed) > GetCount()) m_typed.erase(0, 1);
  } else {
    m_typed = std::string(1, digit);
    m_start = now;
  }
  const int number = m_typed.empty() ? 0 : static_cast<int>(std::stoll(m_typed));
  // Number 0 becomes index -1, which leaves no item selected.
  SetCurSel(number - 1);
  if (CWnd* parent = GetParent()) parent->PostMessage(WM_INDEX_LIST_SELECT, 0, 0);
}
