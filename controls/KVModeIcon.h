#pragma once
// CKVModeIcon: a picture check button of the settings sheets (the split page's counts, the tick layouts): one
// image of an image list in a square of the given size, ringed in the highlight colour while checked. A click
// tells the parent BN_CLICKED; the page decides which icon is checked.

#include "platform/ui/IconButton.h"

class CDC;
class CImageList;

class CKVModeIcon : public CKVIconButton {
  DECLARE_DYNCREATE(CKVModeIcon, CKVIconButton)
  CKVModeIcon();
  ~CKVModeIcon() override;

  // The picture: image index of the list (not owned), drawn centred in a width x height square.
  void SetImage(const CImageList* images, int index, int width, int height);
  BOOL IsChecked() const { return GetCheck() != 0 ? TRUE : FALSE; }
  // The width of the ring a checked icon draws around its square.
  static constexpr int kCheckRing = 2;

 protected:
  void DrawButton(CDC& dc, const CRect& client) override;

 private:
  const CImageList* m_modeImages = nullptr;
  int m_modeIndex = -1;
  int m_width = 0;
  int m_height = 0;
};
