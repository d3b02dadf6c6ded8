#include "pages/dialogs/LayoutFolderListCtrl.h"

#include <algorithm>

#include "controls/Layout.h"
#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/document/kvDoc.h"

namespace {
// The single column of the built-in layouts in details style.
constexpr const char* kLflBuiltinHeading = "Name";
}  // namespace

CLayoutFolderListCtrl::CLayoutFolderListCtrl() = default;
CLayoutFolderListCtrl::~CLayoutFolderListCtrl() = default;

void CLayoutFolderListCtrl::Refresh(int focusIndex) {
  if (m_mode != kModeBuiltin) {
    CKVFolderListCtrl::Refresh(focusIndex);
    return;
  }
  if (GetCurrentFolder().empty()) return;  // not given a folder yet
  std::vector<CFLCItemInfo> items;
  for (UINT id = IDS_BUILTIN_LAYOUT_FIRST; id <= IDS_BUILTIN_LAYOUT_LAST; ++id) {
    const std::string text = LoadString(id);
    if (text.empty()) continue;
    CFLCItemInfo item;
    item.name = text;
    item.title = text.substr(0, text.find('.'));
    item.path = GetCurrentFolder() + "/" + text;
    items.push_back(std::move(item));
  }
  SetItems(std::move(items));
  SetDetailsHeadings(kLflBuiltinHeading);
  if (focusIndex >= 0 && GetItemCount() > 0) SetSelectedIndex(std::min(focusIndex, GetItemCount() - 1));
  Notify(FLCN_REFRESHED, GetSelectedIndex());
}

BOOL CLayoutFolderListCtrl::ReadItemLayout(int index, CLayout& layout) const {
  const CFLCItemInfo* item = GetItem(index);
  if (item == nullptr || item->folder) return FALSE;
  return m_mode == kModeBuiltin ? CkvDoc::LoadLayoutSystemFile(item->name, layout)
                                : CkvDoc::LoadLayoutFile(item->path, layout);
}

LRESULT CLayoutFolderListCtrl::Notify(int code, int index, FLCDrawItem* draw) {
  if (code != FLCN_DRAWITEM || draw == nullptr) return CKVFolderListCtrl::Notify(code, index, draw);
  CLayout layout;
  if (!ReadItemLayout(index, layout)) return FALSE;
  layout.DrawPreview(draw->dc, draw->rect.left, draw->rect.top, draw->rect.right, draw->rect.bottom);
  return TRUE;
}
