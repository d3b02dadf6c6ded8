/*
 * Fills a drop-down list from the font size table and finds entries again by the number stored
 * with each, so the wording of the entry text does not matter to the selection.
 */
#include "controls/FontSizeCombo.h"

#include <string>

#include "config/FontMgr2.h"
#include "controls/ControlsConstants.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"

BOOL CFontSizeCombo::Create(const CRect& rect, CWnd* parent, UINT id) { return CreateDropList(rect, parent, id); }

void CFontSizeCombo::InitSizes() {
  ResetContent();
  const std::string pattern = LoadString(IDS_FONT_SIZE_ENTRY);
  for (int size : CFontMgr2::kSizes) {
    const std::string number = std::to_string(size);
    // Without the resource string the bare number is shown, so the entry stays readable.
    const int index = AddString(pattern.empty() ? number : FormatResource(pattern, {number}));
    // The index AddString returned is used, so text and size stay on the same entry wherever the
    // list puts it.
    SetItemData(index, static_cast<DWORD_PTR>(size));
  }
}

void CFontSizeCombo::SelectSize(int size) {
  const int count = GetCount();
  for (int i = 0; i < count; ++i) {
    if (static_cast<int>(GetItemData(i)) == size) {
      SetCurSel(i);
      return;
    }
  }
  SetCurSel(0);
}

int CFontSizeCombo::GetSelSize() const {
  const int sel = GetCurSel();
  if (sel < 0) return CFontMgr2::GetUserDefaultSize();
  return static_cast<int>(GetItemData(sel));
}
