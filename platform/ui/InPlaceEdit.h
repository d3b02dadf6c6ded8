#pragma once
// The edit box that lists and trees put over an item to rename it in place: Enter ends the edit with the typed
// text and Escape drops it; the owner may take the Up and Down keys as steps of the text. The owner hears it as a posted WM_INPLACE_EDIT_END (wParam TRUE for Enter), so the
// box is destroyed after its own key handling has returned, never during it.

#include <memory>
#include <string>

#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"

constexpr UINT WM_INPLACE_EDIT_END = WM_APP + 0x3F0;
// Sent to the owner for the Up and Down keys: wParam 1 or -1, the step the owner may take the text by (a spin);
// an owner that takes no step answers 0 and the box handles the key itself.
constexpr UINT WM_INPLACE_EDIT_STEP = WM_APP + 0x3F1;

class CInPlaceEdit : public CEdit {
 public:
  // A box over `rect` of the owner holding `text`, all of it selected and the focus in it; null when the box
  // could not be made.
  static std::unique_ptr<CInPlaceEdit> Open(CWnd* owner, UINT id, const CRect& rect, const std::string& text) {
    auto edit = std::make_unique<CInPlaceEdit>();
    DlgItemTemplate tpl;
    tpl.kind = DlgItemTemplate::Kind::Edit;
    tpl.id = static_cast<int>(id);
    tpl.text = text;
    tpl.rect = rect;
    if (!edit->CreateFromTemplate(tpl, owner)) return nullptr;
    edit->SetText(text);
    edit->SetSel(0, -1);
    edit->SetFocus();
    return edit;
  }

 protected:
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override {
    if ((ch == VK_RETURN || ch == VK_ESCAPE) && GetParent() != nullptr) {
      GetParent()->PostMessage(WM_INPLACE_EDIT_END, ch == VK_RETURN ? TRUE : FALSE, 0);
      return;
    }
    if ((ch == VK_UP || ch == VK_DOWN) && GetParent() != nullptr &&
        GetParent()->SendMessage(WM_INPLACE_EDIT_STEP, ch == VK_UP ? 1 : static_cast<WPARAM>(-1), 0) != 0)
      return;
    CEdit::OnKeyDown(ch, repeat, flags);
  }
};
