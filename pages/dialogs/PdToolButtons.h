#pragma once
// The column of small icon buttons (up, down, rename, delete, ...) the page dialogs show beside their lists:
// the two icon strips the buttons take their pictures from, and one button made with its picture and its tip.

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CImageList;
class CKVIconButton;
class CToolTipCtrl;
class CWnd;

// One button of the column: its control id, the strip and index of its picture, and its tip's string id.
struct PdToolButton {
  int id;
  const CImageList* images;
  int icon;
  UINT tip;
};

// Loads the tool strip and the list tool strip of the installation's pictures.
void LoadPdToolImages(CImageList& tools, CImageList& listTools);
// The button as a child of the dialog at rect, with its picture and its tip. The caller gives it its style.
std::unique_ptr<CKVIconButton> MakePdToolButton(CWnd* dialog, CToolTipCtrl& tips, const PdToolButton& button,
                                                const CRect& rect);
