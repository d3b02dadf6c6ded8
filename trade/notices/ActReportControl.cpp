#include "trade/notices/ActReportControl.h"

#include <memory>

#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ImageList.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/WinActReportDlg.h"

namespace {
// Any text does: the item draws the card, never its caption.
constexpr const char* kCardCaption = "國國國國";
constexpr int kLineRightMargin = 5;
}  // namespace

ActReportPaintManager::ActReportPaintManager() {
  SetControlBackColor(kCardListBack);
  SetNoItemsText(LoadString(IDS_ACTREPORT_EMPTY));
  ShowHeader(FALSE);
}

int ActReportPaintManager::GetRowHeight() const {
  return kCardRowHeight96 * GetScreenLogPixelsY() / kScreenDpiBase;
}

std::string ActReportItem::GetCaption() const { return kCardCaption; }

BOOL ActReportItem::Draw(CDC& dc, const ReportItemDrawArgs& args) {
  ActReportData* card = list_->GetShownCardToDraw(args.row);
  if (card == nullptr) return FALSE;
  const CReportPaintManager* paint = args.control != nullptr ? args.control->GetPaintManager() : nullptr;
  const CRect& row = args.rect;
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(row);
  dc.FillSolidRect(row, card->back);
  dc.FillSolidRect(row.left, row.bottom - 1, row.Width(), 1, kCardNoteText);
  dc.SetBkMode(TRANSPARENT);
  const auto useFont = [&](bool caption) {
    if (paint == nullptr) return;
    const CFont& font = caption ? paint->GetCaptionFont() : paint->GetTextFont();
    if (font.IsCreated()) dc.SelectObject(const_cast<CFont*>(&font));
  };
  // The title, in the caption font, wraps into two lines when wider than the card.
  useFont(true);
  dc.SetTextColor(card->text);
  CRect title(row.left + kCardTitleLeft, row.top + kCardTitleTop, row.right - kCardCloseRight - kCardLineGap,
              row.bottom);
  CRect measure = title;
  const int titleHeight = dc.DrawText(card->title, &measure, DT_WORDBREAK | DT_CALCRECT);
  dc.DrawText(card->title, &title, DT_WORDBREAK);
  const int below = row.top + kCardTitleTop + titleHeight;
  // Index 0 is the close icon: a card without an icon (0) draws none.
  if (const CImageList* icon = card->icon > 0 ? list_->GetIcon(card->icon) : nullptr)
    icon->Draw(&dc, 0, CPoint(row.left + kCardIconLeft, below));
  useFont(false);
  dc.SetTextColor(card->note);
  // The time under the title at the right; the card's lines start below it, so a long line never runs into it.
  CRect note(row.left, below, row.right - kCardNoteRight, row.bottom);
  dc.DrawText(card->line3, &note, DT_RIGHT | DT_SINGLELINE);
  dc.SetTextColor(card->text);
  CRect line1(row.left + kCardTitleLeft, below + kCardLineGap + dc.GetTextExtent(kCardCaption).cy, row.right - kLineRightMargin, row.bottom);
  CRect lineMeasure = line1;
  const int line1Height = dc.DrawText(card->line1, &lineMeasure, DT_WORDBREAK | DT_CALCRECT);
  dc.DrawText(card->line1, &line1, DT_WORDBREAK);
  CRect line2(line1.left, line1.top + line1Height + kCardLineGap, line1.right, row.bottom);
  dc.DrawText(card->line2, &line2, DT_WORDBREAK);
  // The close icon; its place is kept in the control's client coordinates, where clicks arrive.
  const CRect close(row.right - kCardCloseRight, row.top + kCardCloseTop, row.right - kCardCloseRight + kCardCloseSize,
                    row.top + kCardCloseTop + kCardCloseSize);
  if (const CImageList* cross = list_->GetIcon(kCardIconClose)) cross->Draw(&dc, 0, close.TopLeft());
  card->closeRect = close;
  card->closeRect.OffsetRect(args.clientRect.left - row.left, args.clientRect.top - row.top);
  dc.RestoreDC(saved);
  return TRUE;
}

ActReportRecord::ActReportRecord(CWinActReportDlg* list) { AddItem(std::make_unique<ActReportItem>(list)); }

ActReportControl::ActReportControl() { SetPaintManager(std::make_unique<ActReportPaintManager>()); }

ActReportPaintManager* ActReportControl::GetCardPaintManager() const {
  return dynamic_cast<ActReportPaintManager*>(GetPaintManager());
}

int ActReportControl::GetRowHeight() const {
  const CReportPaintManager* paint = GetPaintManager();
  return paint != nullptr ? paint->GetRowHeight() : 0;
}
