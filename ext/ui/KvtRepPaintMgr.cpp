/*
 * Makes the report's text and caption fonts and sizes the heading row by measuring the caption
 * font, so a change through SetFonts shows in the next GetHeaderHeight.
 */
#include "ext/ui/KvtRepPaintMgr.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/UiConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

CKvtRepPaintMgr::CKvtRepPaintMgr() {
  SetControlBackColor(GetSysColor(COLOR_WINDOW));
  SetHighlightColors(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT));
  SetNoItemsText(LoadString(IDS_KVT_REPORT_NO_ITEMS));
}

CKvtRepPaintMgr::~CKvtRepPaintMgr() = default;

int CKvtRepPaintMgr::MeasureLine(const CFont& font) {
  if (!font.IsCreated()) return 0;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = dc.SelectObject(const_cast<CFont*>(&font));
  const int height = dc.GetTextExtent("國").cy;
  // The old font goes back before dc is destroyed, so the caller's font does not stay selected and
  // can be deleted later.
  dc.SelectObject(old);
  return height;
}

int CKvtRepPaintMgr::GetHeaderHeight() const {
  const int line = MeasureLine(GetCaptionFont());
  return line > 0 ? line + 2 * kKvtRepHeaderPadding : CReportPaintManager::GetHeaderHeight();
}

BOOL CKvtRepPaintMgr::SetFonts(const LOGFONT& text) {
  LOGFONT caption = text;
  caption.lfWeight = FW_BOLD;
  // The old fonts go first, so a FALSE return leaves no caption font made and the heading falls
  // back to the style's height.
  m_fontText.DeleteObject();
  m_fontCaption.DeleteObject();
  if (!m_fontText.CreateFontIndirect(&text) || !m_fontCaption.CreateFontIndirect(&caption)) {
    KVLogLine("UI", KVLOG_FAILURE, "CKvtRepPaintMgr::SetFonts: the report's fonts cannot be made");
    return FALSE;
  }
  return TRUE;
}
