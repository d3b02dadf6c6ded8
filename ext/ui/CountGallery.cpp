#include "ext/ui/CountGallery.h"

#include <algorithm>
#include <string>

#include "platform/ui/DC.h"
#include "platform/ui/GalleryPopup.h"
#include "platform/ui/SystemMetrics.h"

int CountGalleryWidth(const std::string& caption, const LOGFONT& font) {
  LOGFONT bold = font;
  bold.lfWeight = FW_BOLD;
  CFont measureFont;
  CDC dc;
  CFont* previous = nullptr;
  if (measureFont.CreateFontIndirect(&bold)) previous = dc.SelectObject(&measureFont);
  const int text = dc.GetTextExtent(caption).cx;
  if (previous != nullptr) dc.SelectObject(previous);
  return std::max(kCountGalleryMinWidth, text + kCountGalleryBarBorders + kCountGalleryCaptionRoom);
}

std::unique_ptr<CGalleryPopup> BuildCountGallery(const std::string& caption, const std::string& oneText,
                                                 const LOGFONT& font) {
  const int width = CountGalleryWidth(caption, font);
  auto gallery = std::make_unique<CGalleryPopup>();
  // The room of a scroll bar stays at the right of the items, as in the command bars' other galleries.
  gallery->SetLayout(CSize(GetSystemMetrics(SM_CXHTHUMB) + width, kCountGalleryHeight), width);
  gallery->AddItem({1, oneText, CSize(width, kCountGalleryItemHeight), false});
  gallery->AddItem({0, caption, CSize(width, CGalleryPopup::kLabelHeight), true});
  const CSize countSize(width / kCountGalleryColumns, kCountGalleryItemHeight);
  for (UINT count = 2; count <= kCountGalleryLast; ++count)
    gallery->AddItem({count, std::to_string(count), countSize, false});
  return gallery;
}
