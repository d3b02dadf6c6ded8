#include "controls/PopupEdit.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/SysColor.h"

// Until a background is set the box shows the system's window colour.
CPopupEdit::CPopupEdit() : back_(GetSysColor(COLOR_WINDOW)) {}

BOOL CPopupEdit::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::Edit;
  item.id = static_cast<int>(id);
  item.rect = rect;
  item.style = style | ES_MULTILINE | ES_READONLY;
  if (!CreateFromTemplate(item, parent)) return FALSE;
  ApplyColors();
  return TRUE;
}

void CPopupEdit::SetBackColor(COLORREF color) {
  back_ = color;
  ApplyColors();
}

void CPopupEdit::SetTextColor(COLORREF color) {
  text_ = color;
  ApplyColors();
}

void CPopupEdit::SetFont(const LOGFONT* description) {
  font_.DeleteObject();
  if (description == nullptr || !font_.CreateFontIndirect(description)) return;
  CEdit::SetFont(&font_, TRUE);
}

void CPopupEdit::ApplyColors() {
  // Read-only is not disabled: both states show the box's own colours.
  if (GetSafeHwnd() != nullptr) SetTextColors(text_, back_, text_, back_, FALSE);
}
