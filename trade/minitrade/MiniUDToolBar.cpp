#include "trade/minitrade/MiniUDToolBar.h"

#include <iterator>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/CommandBarColors.h"
#include "trade/minitrade/MiniTradeBaseWnd.h"
#include "trade/minitrade/MiniTradeQuoteDlg.h"

namespace {

// The combo box takes the place of a 120-pixel separator; its open list 150 pixels high.
constexpr int kMiniUDComboWidth = 120;
constexpr int kMiniUDComboHeight = 22;
constexpr int kMiniUDComboDropHeight = 150;
// The buttons after the combo box, in their order on the bar.
constexpr UINT kMiniUDButtons[] = {kMiniUDCmdEditColumns, kMiniUDCmdEditList, kMiniQuoteCmdFontUp, kMiniQuoteCmdFontDown,
                                   kMiniUDCmdFitColumns};
// Their pictures (freedesktop names); a button whose picture the icon theme lacks keeps its caption.
constexpr const char* kMiniUDIcons[] = {"view-list-details", "document-edit", "zoom-in", "zoom-out", "zoom-fit-width"};
static_assert(std::size(kMiniUDIcons) == std::size(kMiniUDButtons), "one picture per button");
// The background under a parent that is no quote page window.
constexpr COLORREF kMiniUDNoHeaderColor = RGB(0, 0, 0);

}  // namespace

BOOL CMiniUDToolBar::CreateBar(CWnd* owner, UINT id) {
  if (!CreateToolBar(owner, id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniUDToolBar::CreateBar() no tool bar");
    return FALSE;
  }
  m_combo = std::make_unique<CKVCustomizeComboBox>();
  if (!m_combo->Create(CRect(0, 0, kMiniUDComboWidth, kMiniUDComboHeight), this, kMiniUDListComboId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniUDToolBar::CreateBar() no list combo box");
    m_combo.reset();
    return FALSE;
  }
  m_combo->SetDroppedHeight(kMiniUDComboDropHeight);
  AddControl(m_combo.get(), kMiniUDListComboId);
  SetControlWidth(kMiniUDListComboId, kMiniUDComboWidth);
  for (size_t index = 0; index < std::size(kMiniUDButtons); ++index) {
    AddButton(kMiniUDButtons[index], LoadString(kMiniUDButtons[index]), 2, LoadString(kMiniUDButtons[index]));
    SetButtonIcon(kMiniUDButtons[index], kMiniUDIcons[index]);
  }
  // The header colours are read at each paint: the page hands them to the owner after the bar is made.
  if (!m_paint.Install(this, [this](CDC& dc, const ToolBarPaintBar& bar) {
        const auto* base = dynamic_cast<const CMiniTradeBaseWnd*>(GetParent());
        FillVerticalGradient(dc, bar.client, base != nullptr ? base->GetHeaderTopColor() : kMiniUDNoHeaderColor,
                             base != nullptr ? base->GetHeaderBottomColor() : kMiniUDNoHeaderColor);
      }))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniUDToolBar::CreateBar() the background cannot be painted");
  return TRUE;
}

void CMiniUDToolBar::DestroyBar() {
  m_paint.Remove();
  if (m_combo != nullptr && m_combo->GetSafeHwnd() != nullptr) m_combo->DestroyWindow();
  m_combo.reset();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

LRESULT CMiniUDToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The combo box is the bar's child: its notices go on to the window that owns the bar.
  if (message == WM_COMMAND && LOWORD(wParam) == kMiniUDListComboId)
    if (CWnd* owner = GetParent()) return owner->SendMessage(message, wParam, lParam);
  return CToolBar::WindowProc(message, wParam, lParam);
}
