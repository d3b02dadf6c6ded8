// The frame manager's modal marker: which command or dialog of the modal runner is up, so that the close and the
// tray handlers leave it alone or bring it forward.
#include <functional>

#include "app/FrameMgr.h"
#include "platform/ui/LoginDialogMark.h"

void CFrameMgr::BringForModal() { SetForegroundWindow(); }

void CFrameMgr::MarkModalCommand() {
  ClearModalMark();
  modalMark_ = ModalMark::Command;
}

void CFrameMgr::MarkModalDialog(HWND dialog) {
  ClearModalMark();
  modalMark_ = ModalMark::Dialog;
  modalDialog_ = dialog;
}

void CFrameMgr::MarkModalDialog(std::function<HWND()> handleOf) {
  ClearModalMark();
  modalMark_ = ModalMark::Dialog;
  modalDialogHandleOf_ = std::move(handleOf);
}

void CFrameMgr::ClearModalMark() {
  modalMark_ = ModalMark::None;
  modalDialog_ = nullptr;
  modalDialogHandleOf_ = nullptr;
}

CWnd* CFrameMgr::GetModalDialog() const {
  if (modalMark_ != ModalMark::Dialog) return nullptr;
  if (modalDialog_ == nullptr && modalDialogHandleOf_) {
    modalDialog_ = modalDialogHandleOf_();
    if (modalDialog_ != nullptr) modalDialogHandleOf_ = nullptr;
  }
  // A window that is gone is no longer in the table: nothing is found, nothing freed is touched.
  return CWnd::FromHandle(modalDialog_);
}

BOOL CFrameMgr::IsLoginDialogUp(BOOL bringToFront) {
  CWnd* dialog = GetModalDialog();
  if (dialog == nullptr || dynamic_cast<ILoginDialogMark*>(dialog) == nullptr) return FALSE;
  if (bringToFront) dialog->SetForegroundWindow();
  return TRUE;
}
