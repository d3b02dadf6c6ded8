#pragma once
// CImageList: a row of same-sized pictures cut from one strip bitmap (tool icons, place icons, list images),
// drawn with the strip's mask colour left out, as the resource bitmaps of buttons and lists are used.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "platform/ui/Size.h"

class CBitmap;
class CDC;

class CImageList {
 public:
  CImageList();
  ~CImageList();
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // Loads the strip from a picture file and cuts it into images cx wide (as high as the strip); pixels of
  // the mask colour (0x00BBGGRR) are transparent. FALSE when the file cannot be read or is narrower than cx.
  BOOL Create(const std::string& stripPath, int cx, COLORREF mask);
  BOOL DeleteImageList();
  int GetImageCount() const;
  CSize GetImageSize() const;
  // Draws image index with its top-left corner at pt; FALSE for an index outside the list.
  BOOL Draw(CDC* dc, int index, CPoint pt) const;
  // The strip the images are cut from (null before Create) and its mask colour.
  const CBitmap* GetStrip() const { return m_strip.get(); }
  COLORREF GetMaskColor() const { return m_mask; }

 private:
  std::unique_ptr<CBitmap> m_strip;
  int m_cx = 0;
  COLORREF m_mask = 0;
};

// The picture file of a resource bitmap id in the install folder's res/bitmaps (or the folder set below).
std::string GetResBitmapPath(UINT bitmapId);
// Reads resource bitmaps from another folder (tests point it at the source tree's pictures); empty: the install
// folder's res/bitmaps again.
void SetResBitmapFolder(const std::string& folder);
