#pragma once
// The move-up and move-down buttons beside a chooser page's chosen list: the sheets' small arrow pictures, the
// list style and their tool tips.

#include <memory>

#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolTip.h"

class CModeMoveButtons {
 public:
  CModeMoveButtons();
  ~CModeMoveButtons();

  // Creates both buttons on the page; FALSE when the tool tip cannot be made.
  BOOL Create(CWnd* page, UINT upId, const CRect& up, UINT downId, const CRect& down);
  CKVIconButton& Up() { return m_up; }
  CKVIconButton& Down() { return m_down; }

 private:
  CImageList m_images;
  CKVIconButton m_up;
  CKVIconButton m_down;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
