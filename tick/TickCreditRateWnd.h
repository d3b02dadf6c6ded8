#pragma once
// CTickCreditRateWnd: the Hong Kong page's one-line strip of the lenders' credit rates on the symbol: after its
// caption, the date and the texts of one dated record of the symbol's database items of kind 17. When several
// records carry the newest date, the page's slow timer shows them in turn.

#include <string>
#include <vector>

#include "tick/TickNoToolChildWnd.h"

class CTickCreditRateWnd : public CTickNoToolChildWnd {
  DECLARE_DYNCREATE(CTickCreditRateWnd, CTickNoToolChildWnd)
  CTickCreditRateWnd() = default;

  static constexpr UINT kStrCaption = 42152;
  // A record of more texts than this is taken for a broken one and not shown.
  static constexpr int kMaxRecordTexts = 500;
  // Pixels left free between the shown texts and around the strip.
  static constexpr int kTextGap = 10;
  static constexpr int kInset = 3;
  static constexpr int kFontText = 0;
  static constexpr int kFontDigits = 1;

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnPaneRefresh() override { Invalidate(); }
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  // The page's rotation: the next record of the newest date.
  void OnCycleTimer() override;

  // Reads the key's records again; the number kept. The rotation starts over.
  int LoadRecords();
  // The date of a kept record (YYYYMMDD); -1 without a key or outside the records.
  long GetRecordDate(int index) const;
  // The texts of a kept record; none outside the records, without a key, or for a record of too many texts.
  const std::vector<std::string>* GetRecord(int index) const;
  // An eight-digit date as "YYYY/MM/DD"; any other date gives an empty text.
  static std::string FormatDate(long date);

  int GetCurrentRecord() const { return m_current; }
  const std::vector<int>& GetLatestRecords() const { return m_latest; }
  const std::string& GetLatestDate() const { return m_latestDate; }

  // One text the strip shows for the current record, and the font it takes.
  struct ShownText {
    std::string text;
    int font = kFontText;
    bool operator==(const ShownText&) const = default;
  };
  // What the strip shows after its caption: the date (in the digit font), then the record's texts, the last left
  // out of a record of more than two; "--" for each while a reload is pending. Empty without a current record.
  std::vector<ShownText> GetShownTexts() const;

 protected:
  void OnDraw(CDC* dc) override;
  void OnMouseMove(UINT flags, CPoint point) override;

 private:
  void DrawStrip(CDC* dc, const CRect& client);
  // The window's rows: indexes into the key's records (the dates parallel to them).
  std::vector<int> m_records;
  std::vector<std::string> m_dates;
  std::string m_latestDate;
  std::vector<int> m_latest;
  int m_current = 0;
  int m_rotation = 0;
};
