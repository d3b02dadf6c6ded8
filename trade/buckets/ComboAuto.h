#pragma once
// CComboAuto: the editable tab-list box of the bucket tab strip. Typing completes the caption of the first entry
// that begins with the typed text (the completed part selected, so typing on replaces it) and the open list's
// highlight follows; deleting characters (Backspace, Delete) never completes, so the user can shorten the text.

#include "platform/core/WinTypes.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Rect.h"

class CComboAuto : public CComboBox {
 public:
  // The timer that moves the list's highlight a moment after the completion, once the list is shown.
  static constexpr UINT_PTR kHoverTimer = 1;
  static constexpr UINT kHoverDelayMs = 1;

  // An editable box as a visible child of parent; rect's height is the open list's reach.
  BOOL CreateAuto(const CRect& rect, CWnd* parent, UINT id);
  BOOL IsCompletionEnabled() const { return m_completionEnabled; }

 protected:
  void OnEditKeyDown(UINT vk) override;
  void OnEditUpdate() override;
  void OnTimer(UINT_PTR id) override;

 private:
  void MoveListHighlight(int index);

  int m_pendingHover = -1;
  BOOL m_completionEnabled = TRUE;
};
