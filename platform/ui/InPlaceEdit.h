#pragma once
// The edit box that lists and trees put over an item to rename it in place: Enter ends the edit with the typed
// text and Escape drops it. The owner hears it as a posted WM_INPLACE_EDIT_END (wParam TRUE for Enter), so the
// box is destroyed after its own key handling has returned, never during it.

#include <memory>
#include <string>

#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"

constexpr UINT WM_INPLACE_EDIT_END = WM_APP + 0x3F0;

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
    CEdit::OnKeyDown(ch, repeat, flags);
  }
};
