#pragma once
// The pictures of the small menu buttons the tick windows put on their strips (the index strips' list button, the
// broker queue's mode button, the K window's frequency button): one picture at rest and another while the button
// is under the mouse, pressed or checked.

#include <memory>

#include "platform/core/WinTypes.h"

class CImageList;
class CKVIconButton;

class CStripButtonIcons {
 public:
  static constexpr UINT kBitmap = 9564;
  static constexpr UINT kActiveBitmap = 9565;
  static constexpr int kSize = 16;

  CStripButtonIcons();
  ~CStripButtonIcons();

  // Reads both pictures; FALSE (logged for the owner named) when one cannot be read.
  BOOL Load(const char* owner);
  // Gives the button both pictures (the button keeps pointers to them: the icons outlive it).
  void ApplyTo(CKVIconButton& button) const;
  // The picture at rest, for printing; null before Load.
  const CImageList* GetImages() const { return m_images.get(); }

 private:
  std::unique_ptr<CImageList> m_images;
  std::unique_ptr<CImageList> m_activeImages;
};
