#pragma once
// CAccountVerifyingPage: a settings or wizard page that lists the user's accounts through a CAccountVerifier. The
// verifier sees the page's commands, messages and keys before the page does (its edit, its buttons, the answer of
// the check) and goes with it, whichever page class the page is built on.

#include "data/StockMgr.h"
#include "modes/ModeConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "trade/matchreport/AccountVerifier.h"

template <class Page>
class CAccountVerifyingPage : public Page {
 public:
  using Page::Page;

  virtual CAccountVerifier& GetVerifier() = 0;

 protected:
  // The account column's width in the list.
  static constexpr int kAccountColumnWidth = 200;

  // The add and remove buttons as every account page shows them (their pictures from the mode buttons' strip, their
  // style), and the account and verification edits held to their lengths.
  void DressAccountControls(CKVIconButton& add, CKVIconButton& remove, CImageList& images) {
    if (images.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent)) {
      add.SetIcon(&images, kAddImage);
      remove.SetIcon(&images, kRemoveImage);
    }
    add.SetBtnStyle(kAccountButtonStyle, 1);
    remove.SetBtnStyle(kAccountButtonStyle, 1);
    GetVerifier().LimitEdits();
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (GetVerifier().OnCommand(LOWORD(wParam))) return TRUE;
    return Page::OnCommand(wParam, lParam);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (GetVerifier().OnMessage(message, wParam, lParam)) return 0;
    return Page::WindowProc(message, wParam, lParam);
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (GetVerifier().PreTranslate(msg)) return TRUE;
    return Page::PreTranslateMessage(msg);
  }
  // The page goes: a verification still under way goes with it (released once, as Escape releases it), and the
  // order-return service's answers stop coming to it.
  void OnDestroy() override {
    GetVerifier().Release();
    if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(this->GetSafeHwnd());
    Page::OnDestroy();
  }

 private:
  // The pictures of the mode buttons' strip and the buttons' style.
  static constexpr int kAddImage = 5;
  static constexpr int kRemoveImage = 7;
  static constexpr int kAccountButtonStyle = 16;
};
