/*
 * Turns a symbol's two status codes into captions and colours. FindStatusCaption maps the codes to
 * a string id and two colour-set entries, which the badge functions resolve, while
 * GetQuoteStatusCaption maps the same codes to the tip's text in a switch of its own. A code added
 * to one switch must be added to the other, or badge and tip will disagree on which symbols have a
 * status.
 */
#include "config/QuoteStatusCaption.h"

#include "config/ColorSet.h"
#include "config/ConfigConstants.h"
#include "ext/base/RcFile.h"

namespace {

// Holds ids only; the callers look them up, which is why the badge caption can be had without a
// colour set.
struct StatusCaption {
  UINT text;
  int textColor;
  int fillColor;
};

// The badge's row of the codes; FALSE for a pair no row has.
BOOL FindStatusCaption(char field5, char field12, StatusCaption& found) {
  switch (field5) {
    case '2':
      found = {IDS_STATUS_CAPTION_CODE2, kClrStatusTextCode2, kClrStatusFillCode2};
      break;
    case '3':
      found = {IDS_STATUS_CAPTION_CODE3, kClrStatusTextCode3, kClrStatusFillCode3};
      break;
    case '7':
      found = {IDS_STATUS_CAPTION_CODE7, kClrStatusTextCode7, kClrStatusFillCode7};
      break;
    default:
      // Field 12 counts only when field 5 has none of the three codes: '3' with '1' gives the code
      // 3 row, '0' with '1' a field 12 row. Both field 12 codes share one caption.
      if (field12 == '1')
        found = {IDS_STATUS_CAPTION_FIELD12, kClrStatusTextField12Code1, kClrStatusFillField12Code1};
      else if (field12 == '2')
        found = {IDS_STATUS_CAPTION_FIELD12, kClrStatusTextField12Code2, kClrStatusFillField12Code2};
      else
        return FALSE;
  }
  return TRUE;
}

}  // namespace

BOOL GetQuoteStatusCaptionColors(char field5, char field12, std::string& caption, COLORREF& textColor,
                                 COLORREF& fillColor, const CColorSetUtil* colorSet) {
  StatusCaption found{};
  if (colorSet == nullptr || !FindStatusCaption(field5, field12, found)) return FALSE;
  caption = LoadString(found.text);
  textColor = colorSet->GetColor(found.textColor);
  fillColor = colorSet->GetColor(found.fillColor);
  return TRUE;
}

BOOL GetQuoteStatusBadgeCaption(char field5, char field12, std::string& caption) {
  StatusCaption found{};
  if (!FindStatusCaption(field5, field12, found)) return FALSE;
  caption = LoadString(found.text);
  return TRUE;
}

BOOL GetQuoteStatusCaptionColor(char field5, char field12, std::string& caption, COLORREF& color,
                                const CColorSetUtil* colorSet) {
  if (colorSet == nullptr) return FALSE;
  color = colorSet->GetColor(kClrStatusTip);
  return GetQuoteStatusCaption(field5, field12, caption);
}

BOOL GetQuoteStatusCaption(char field5, char field12, std::string& text) {
  UINT id = 0;
  switch (field5) {
    case '2':
      id = IDS_STATUS_TEXT_CODE2;
      break;
    case '3':
      id = IDS_STATUS_TEXT_CODE3;
      break;
    case '7':
      id = IDS_STATUS_TEXT_CODE7;
      break;
    default:
      if (field12 == '1')
        id = IDS_STATUS_TEXT_FIELD12_CODE1;
      else if (field12 == '2')
        id = IDS_STATUS_TEXT_FIELD12_CODE2;
      else
        return FALSE;
  }
  // The pairs without a text have returned above, so id is set by now.
  text = LoadString(id);
  return TRUE;
}
