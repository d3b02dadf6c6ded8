#pragma once
// CListBox2: the numbered list of the K-chart parameter dialogs. Digits typed in quick succession form one
// number and select the item of that number (a number larger than the list loses its first digits); every such
// selection is posted to the parent as WM_INDEX_LIST_SELECT.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/MessageBase.h"
#include "platform/ui/ListBox.h"

// Posted to the list's parent (wParam 0, lParam 0) after a typed number selected its item or cleared the
// selection; the parent reads the selection with GetCurSel.
constexpr UINT WM_INDEX_LIST_SELECT = WM_USER + 500;

class CListBox2 : public CListBox {
 public:
  CListBox2();

  // The calendar time in seconds the list compares; the system clock unless a test drives it.
  void SetClock(std::function<int64_t()> now) { m_now = std::move(now); }
  const std::string& GetTypedNumber() const { return m_typed; }

 protected:
  // Only digits count; no typed character reaches the list's own search by initial.
  void OnChar(UINT ch, UINT repeat, UINT flags) override;

 private:
  std::string m_typed;
  // When the first digit of the number was typed; none before the first digit.
  std::optional<int64_t> m_start;
  std::function<int64_t()> m_now;
};
