/*
 * Loads the two strip button pictures and lends them to buttons by pointer. Load comes before
 * ApplyTo, because until it succeeds both pointers are null.
 */
#include "tick/StripButtonIcons.h"

#include "ext/base/KVLog.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"

namespace stripbutton {

// The pictures' background, which the buttons leave their face colour.
constexpr COLORREF kMask = RGB(127, 127, 127);

}  // namespace stripbutton

CStripButtonIcons::CStripButtonIcons() = default;

// Defined here because unique_ptr needs the complete CImageList to delete it, and the header only
// declares that class.
CStripButtonIcons::~CStripButtonIcons() = default;

BOOL CStripButtonIcons::Load(const char* owner) {
  auto images = std::make_unique<CImageList>();
  auto active = std::make_unique<CImageList>();
  for (const auto& [list, bitmap] : {std::pair{images.get(), kBitmap}, std::pair{active.get(), kActiveBitmap}})
    if (!list->Create(GetResBitmapPath(bitmap), kSize, stripbutton::kMask)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: bitmap %u cannot be read from %s", owner, bitmap,
                GetResBitmapPath(bitmap).c_str());
      return FALSE;
    }
  // Reached only when both bitmaps were read, so a failed Load leaves the earlier pictures in
  // place.
  m_images = std::move(images);
  m_activeImages = std::move(active);
  return TRUE;
}

void CStripButtonIcons::ApplyTo(CKVIconButton& button) const {
  button.SetIcon(m_images.get(), 0);
  button.SetActiveIcon(m_activeImages.get(), 0);
}
