#pragma once
// The return-report list's control: a trade report in virtual mode whose one record stands for every card of the
// shown list, row n drawing card n through the record's one item. Its paint manager gives every row the card's
// height (130 pixels at 96 dots per inch, scaled to the screen), no heading, the list's background and the
// empty list's words; the list's title font is its caption font, the card lines' font its text font.

#include <string>

#include "ext/ui/KvtRepPaintMgr.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/StockTradeRec.h"

class CWinActReportDlg;

class ActReportPaintManager : public CKvtRepPaintMgr {
 public:
  ActReportPaintManager();
  int GetRowHeight() const override;
};

// The one item of the list's record: it draws the card of the row it is asked for.
class ActReportItem : public CReportRecordItem {
 public:
  explicit ActReportItem(CWinActReportDlg* list) : list_(list) {}
  std::string GetCaption() const override;
  BOOL Draw(CDC& dc, const ReportItemDrawArgs& args) override;

 private:
  CWinActReportDlg* list_;
};

class ActReportRecord : public CStockTradeRec {
 public:
  explicit ActReportRecord(CWinActReportDlg* list);
};

class ActReportControl : public CKvtReportCtrl {
 public:
  ActReportControl();
  ActReportPaintManager* GetCardPaintManager() const;
  int GetRowHeight() const;
};
