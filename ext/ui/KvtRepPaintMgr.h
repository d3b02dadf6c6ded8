#pragma once
// CKvtRepPaintMgr: the paint manager of the trade reports. The rows area is the window colour, selected rows
// take the selection colours, an empty report says so in the string table's words, and the heading row is as
// high as its caption font's line needs, so a larger font never cuts the captions.

#include "platform/ui/ReportPaintManager.h"

struct LOGFONT;

class CKvtRepPaintMgr : public CReportPaintManager {
 public:
  CKvtRepPaintMgr();
  ~CKvtRepPaintMgr() override;

  // The caption font's line (the height of "國") with kKvtRepHeaderPadding above and below it; the style's
  // height while no caption font is made.
  int GetHeaderHeight() const override;
  // The cells' font from the description and the captions' its bold copy. FALSE when a font cannot be made.
  BOOL SetFonts(const LOGFONT& text);
  // The line height of a font, measured as the report draws it (0 for a font not made).
  static int MeasureLine(const CFont& font);
};
