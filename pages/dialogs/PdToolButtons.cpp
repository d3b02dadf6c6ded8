#include "pages/dialogs/PdToolButtons.h"

#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"

void LoadPdToolImages(CImageList& tools, CImageList& listTools) {
  tools.Create(GetResBitmapPath(IDB_PD_TOOLS), kPdSmallIcon, kPdMaskColour);
  listTools.Create(GetResBitmapPath(IDB_PD_LIST_TOOLS), kPdSmallIcon, kPdMaskColour);
}

std::unique_ptr<CKVIconButton> MakePdToolButton(CWnd* dialog, CToolTipCtrl& tips, const PdToolButton& button,
                                                const CRect& rect) {
  auto made = std::make_unique<CKVIconButton>();
  made->Create("", WS_CHILD | WS_VISIBLE, rect, dialog, static_cast<UINT>(button.id));
  made->SetIcon(button.images, button.icon);
  tips.AddTool(made.get(), LoadString(button.tip));
  return made;
}
