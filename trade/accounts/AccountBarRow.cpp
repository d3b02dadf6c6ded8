#include "trade/accounts/AccountBarRow.h"

#include <algorithm>

#include "platform/ui/Rect.h"
#include "platform/ui/Dialog.h"

namespace {

constexpr int kGap = 4;
constexpr int kRowGap = 2;

}  // namespace

int LayoutAccountBar(CDialog& view, int cx, UINT boxId, int boxWidth, int boxMinWidth,
                     const std::vector<AccountBarButton>& buttons, int rowHeight) {
  int wanted = 0;
  for (const AccountBarButton& button : buttons) wanted += kGap + button.width;
  const int box = std::clamp(cx - wanted, std::min(boxMinWidth, boxWidth), boxWidth);
  if (CWnd* account = view.GetDlgItem(static_cast<int>(boxId))) account->MoveWindow(CRect(0, 0, box, rowHeight));
  int row = 0;
  int x = box + kGap;
  for (const AccountBarButton& button : buttons) {
    CWnd* control = view.GetDlgItem(static_cast<int>(button.id));
    if (control == nullptr) continue;
    // A button that would reach past the view opens the next row, unless it is the row's first.
    if (x > 0 && x + button.width > cx) {
      ++row;
      x = 0;
    }
    const int top = row * (rowHeight + kRowGap);
    control->MoveWindow(CRect(x, top, x + button.width, top + rowHeight));
    x += button.width + kGap;
  }
  return (row + 1) * rowHeight + row * kRowGap;
}
