#pragma once
// CVirtualIconRecordButton: the icon cell of a virtual report's record (an order's detail): one picture of the
// strip, its size, in a cell of the given width; the icon lies from the cell's left edge and a click on it is a
// click on its button.

#include <memory>

#include "ext/ui/RecordItemVirtualButton.h"
#include "platform/ui/Size.h"

class CVirtualIconRecordButton : public CRecordItemVirtualButton {
 public:
  CVirtualIconRecordButton(std::unique_ptr<CActionArgs> actions, int image, const CSize& iconSize, int cellWidth)
      : CRecordItemVirtualButton(std::move(actions), iconSize.cx, 0),
        m_image(image),
        m_iconSize(iconSize),
        m_cellWidth(cellWidth) {}

  int GetImage() const { return m_image; }
  const CSize& GetIconSize() const { return m_iconSize; }
  int GetCellWidth() const { return m_cellWidth; }

 private:
  int m_image;
  CSize m_iconSize;
  int m_cellWidth;
};
