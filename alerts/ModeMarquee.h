#pragma once
// CModeMarquee: a marquee inside a pane whose mode settings give its fonts (kind 0 the text face, kind 1 the
// digit face; none without settings). It paints on the pane's background colour and shows the cursors of the
// group-cursor resources; the fills, news and match marquees derive from it.

#include "alerts/Marquee.h"

class CModeData;

class CModeMarquee : public CMarquee {
 protected:
  // The pane's mode settings, or null.
  virtual CModeData* GetFontSettings() const = 0;

  CFont* GetItemFont(int kind) override;
  CFontRef GetItemFontRef(int kind) override;
  HCURSOR LoadGroupCursor(int id) override;
  void DrawBackground(CDC* dc) override;
};
