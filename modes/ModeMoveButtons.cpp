/*
 * Sets up a pair of arrow buttons that share one image list and one tool tip control.
 */
#include "modes/ModeMoveButtons.h"

#include <string>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"

CModeMoveButtons::CModeMoveButtons() = default;

CModeMoveButtons::~CModeMoveButtons() = default;

BOOL CModeMoveButtons::Create(CWnd* page, UINT upId, const CRect& up, UINT downId, const CRect& down) {
  m_up.Create(std::string(), WS_CHILD | WS_VISIBLE, up, page, upId);
  m_down.Create(std::string(), WS_CHILD | WS_VISIBLE, down, page, downId);
  // Both buttons receive the address of m_images. It is declared before them in the class, so it
  // is destroyed after them.
  m_images.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_up.SetIcon(&m_images, kModeImageUp);
  m_down.SetIcon(&m_images, kModeImageDown);
  m_up.SetBtnStyle(kModeIconStyleList, 1);
  m_down.SetBtnStyle(kModeIconStyleList, 1);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  // A failure here leaves both buttons created and usable, only without tips.
  if (!m_toolTip->Create(page)) return FALSE;
  m_toolTip->AddTool(upId, LoadString(IDS_TICK_MOVE_UP_TIP));
  m_toolTip->AddTool(downId, LoadString(IDS_TICK_MOVE_DOWN_TIP));
  return TRUE;
}
