#pragma once
// CVariantButton: a small flat button that draws its own glyph instead of a picture: the close cross of a
// trade pane's corner, the minimise bar and the restore square of the floating trade windows. It rises under
// the mouse and sinks while pressed like every flat button, and a click tells the parent BN_CLICKED. It is made
// without a caption: the glyph is its face.

#include "platform/ui/IconButton.h"
#include "platform/ui/Rect.h"

class CDC;

class CVariantButton : public CKVIconButton {
  DECLARE_DYNCREATE(CVariantButton, CKVIconButton)

 public:
  enum Variant { kClose = 0, kMinimize = 1, kRestore = 2 };

  CVariantButton() = default;
  void SetVariant(Variant variant) { m_variant = variant; }
  Variant GetVariant() const { return m_variant; }
  // The square the glyph fills in a client rectangle: centred, 3 pixels in from the nearer edge pair.
  static CRect GlyphRect(const CRect& client);

 protected:
  void DrawButton(CDC& dc, const CRect& client) override;

 private:
  Variant m_variant = kClose;
};
