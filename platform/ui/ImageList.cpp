/*
 * Serves images from one strip picture in which they stand side by side, each m_cx wide and as
 * high as the strip; Draw copies one of them and leaves out the mask colour. The path functions
 * turn a bitmap id into a file name.
 */
#include "platform/ui/ImageList.h"

#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

// The old list is dropped first, so a failed call leaves an empty list, not the former one.
BOOL CImageList::Create(const std::string& stripPath, int cx, COLORREF mask) {
  DeleteImageList();
  auto strip = std::make_unique<CBitmap>();
  if (cx <= 0 || !strip->LoadFromFile(stripPath) || strip->GetSize().cx < cx) return FALSE;
  m_strip = std::move(strip);
  m_cx = cx;
  m_mask = mask;
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  const bool had = m_strip != nullptr;
  m_strip.reset();
  m_cx = 0;
  return had ? TRUE : FALSE;
}

// The null test also prevents a division by zero, as m_cx is 0 without a strip. A strip 100 wide
// with m_cx 16 holds 6 images, and its last 4 pixels are unused.
int CImageList::GetImageCount() const { return m_strip == nullptr ? 0 : m_strip->GetSize().cx / m_cx; }

CSize CImageList::GetImageSize() const {
  return m_strip == nullptr ? CSize() : CSize(m_cx, m_strip->GetSize().cy);
}

BOOL CImageList::Draw(CDC* dc, int index, CPoint pt) const {
  if (dc == nullptr || index < 0 || index >= GetImageCount()) return FALSE;
  CDC source;
  source.CreateCompatibleDC(nullptr);
  source.SelectObject(m_strip.get());
  const int cy = m_strip->GetSize().cy;
  return dc->TransparentBlt(pt.x, pt.y, m_cx, cy, &source, index * m_cx, 0, m_cx, cy, m_mask);
}

namespace {
std::string& ResBitmapFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

// With the folder set to "pics", id 7 gives "pics/7.png".
std::string GetResBitmapPath(UINT bitmapId) {
  if (!ResBitmapFolder().empty()) return ResBitmapFolder() + StrFormat("/%u.png", bitmapId);
  return ResolveWinPath(GetInstallFolder(), StrFormat("res\\bitmaps\\%u.png", bitmapId));
}

void SetResBitmapFolder(const std::string& folder) { ResBitmapFolder() = folder; }
