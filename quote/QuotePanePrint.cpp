// The quote table printed whole, not as a picture of the screen: every row of the list and every column of the
// column set's first field row, in bands of columns that fit the paper's width and pages of rows that fit its
// height, drawn from texts collected once when the page view counts the pages.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "controls/QuoteCell.h"
#include "data/PrintProgressDlg.h"
#include "data/QuoteDataBuf.h"
#include "data/QuoteDataBufSource.h"
#include "data/StockList.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuoteListSource.h"
#include "quote/QuotePaneWnd.h"
#include "quote/WarrantAnalysisViews.h"
#include "quote/QuotePrintTable.h"
#include "util/TitleList.h"

namespace {

UINT PrintAlignment(int field) {
  return DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (QuotePrintTable::IsLeftAligned(field) ? DT_LEFT : DT_RIGHT);
}

// A change cell prints "--" for no value and "0.00" for none at all; a real change keeps the formatter's text.
std::string ChangeText(const QuotePrintCell& cell) {
  if (cell.text == "--" || cell.value == kQuoteMissing || cell.value < kQuotePrintChangeFloor) return "--";
  if (cell.value == 0) return "0.00";
  return cell.text;
}

}  // namespace

CFontRef CQuotePaneWnd::GetPrintFont() const {
  CFontRef font;
  if (!CFontMgr2::GetTextFontRef(CFontMgr2::GetUserDefaultSize(), &font)) return CFontRef();
  return font;
}

BOOL CQuotePaneWnd::GetPrintScale(int* scale) {
  if (scale != nullptr) *scale = kQuotePrintScale;
  return TRUE;
}

int CQuotePaneWnd::GetPrintPageCount(int scale, int left, int top, int right, int bottom, BOOL /*preview*/,
                                     int /*largestFont*/) {
  m_print->Clear();
  CFontRef font = GetPrintFont();
  if (!font || m_pList == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuotePaneWnd::GetPrintPageCount: no print font or no list, one empty page");
    return 1;
  }
  FetchQuotesForPrint();
  CollectPrintData(font);
  m_print->rowHeight = font->GetHeight() + kQuotePrintRowPad;
  m_print->layout.SetRows(static_cast<int>(m_print->rows.size()), bottom - top, scale, m_print->rowHeight);
  m_print->layout.PackColumns(m_print->widths, right - left, scale);
  return m_print->layout.GetPageCount();
}

void CQuotePaneWnd::FetchQuotesForPrint() {
  // The rows off the screen have no subscription: the data service fetches them all first, under a dialog the
  // user may cancel (the table then prints what the list has).
  CPrintProgressDlg dialog(this);
  if (dialog.StartProcess(m_pList->JoinSymbolIDs(nullptr))) dialog.DoModal();
  if (!m_pList->RequestQuotes(nullptr, FALSE))
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuotePaneWnd::FetchQuotesForPrint: the list fetched no further quotes");
}

void CQuotePaneWnd::CollectPrintData(const CFontRef& font) {
  CQuoteModeData* data = GetQuoteModeData();
  const int titled = m_pTitleList ? m_pTitleList->GetCount() : 0;
  for (int column = 0; column < titled; ++column) {
    std::string title;
    m_pTitleList->GetFieldText(0, column, title);
    m_print->fields.push_back(m_pTitleList->GetFieldID(0, column));
    m_print->titles.push_back(title);
  }
  if (data != nullptr && data->GetShowMessageField()) {
    m_print->fields.push_back(kQuoteFieldAlert);
    m_print->titles.push_back(LoadString(IDS_QUOTE_ALERT_COLUMN));
  }
  const size_t columns = m_print->fields.size();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // A column prints at least as wide as on screen and as its title; the texts below may widen it. The settings'
  // widths are only read: printing leaves the screen's columns as they were.
  std::vector<UINT> screen = data != nullptr ? data->GetColumnWidths() : std::vector<UINT>();
  if (screen.size() < columns && !m_grids.empty()) m_grids.front()->GetColumnWidths(screen);
  for (size_t c = 0; c < columns; ++c) {
    const int header = font->CalcTextSize(&dc, m_print->titles[c]).cx + kQuotePrintHeaderPad;
    m_print->widths.push_back(std::max(c < screen.size() ? static_cast<int>(screen[c]) : 0, header));
  }
  CColorSet* colours = GetWndColorSet(this);
  CQuoteListSource list(m_pList);
  CQuoteDataBufSource bufferSource(m_pQuoteData.get());
  for (const QuoteRow& row : m_rows) {
    QuotePrintRow printed;
    printed.entry = row.entry;
    printed.subTitle = row.IsSubTitle();
    printed.heading = row.name;
    CStockKey* key = row.IsSymbol() ? GetEntryStockKey(row.entry) : nullptr;
    if (key != nullptr) {
      // A row the quote buffer holds reads its computed values there; any other row reads its key.
      const bool buffered = m_pQuoteData != nullptr && m_pQuoteData->FindRow(row.entry) != nullptr;
      for (size_t c = 0; c < columns; ++c) {
        const int field = m_print->fields[c];
        QuotePrintCell cell;
        cell.value = kQuoteMissing;
        if (field == kQuoteFieldAlert) {
          if (!GetAlertText(row.entry, cell.text, cell.colour)) cell.text.clear();
        } else {
          const bool related = field >= kFieldsRelatedFirst && field <= kFieldsRelatedLast;
          GetQuoteCellText(this, &dc, related ? GetEntryRelatedKey(row.entry) : key,
                           buffered ? &bufferSource : nullptr, &list, font, row.entry, field, cell.text, cell.colour,
                           cell.value, colours, nullptr);
        }
        if (!cell.text.empty())
          m_print->widths[c] =
              std::max(m_print->widths[c], static_cast<int>(font->CalcTextSize(&dc, cell.text).cx) + kQuoteFitMargin);
        printed.cells.push_back(std::move(cell));
      }
    }
    m_print->rows.push_back(std::move(printed));
  }
}

void CQuotePaneWnd::SetPrintColours(CDC* dc) {
  CColorSet* colours = GetWndColorSet(this);
  const int deviceColours = dc->GetDeviceCaps(NUMCOLORS);
  const bool colourful = deviceColours == -1 || deviceColours > kQuotePrintColourfulPrinter;
  if ((IsInPrintPreview() || colourful) && colours != nullptr) {
    m_print->upColour = colours->GetColor(kQuoteClrPrintUp);
    m_print->downColour = colours->GetColor(kQuoteClrPrintDown);
  } else {
    m_print->upColour = kQuotePrintFixedUp;
    m_print->downColour = kQuotePrintFixedDown;
  }
  // The screen's plain text colour is meant for its dark background.
  m_print->screenText = colours != nullptr ? colours->GetColor(CLR_TEXT) : kQuotePrintTextColour;
}

void CQuotePaneWnd::PrintPane(CDC* dc, int scale, int page, const CRect& area, int dx, int dy) {
  // The page's own picture (a whole page printed at once) shows the pane as on screen.
  if (page < 1) {
    CPaneWnd::PrintPane(dc, scale, page, area, dx, dy);
    return;
  }
  CQuotePrintLayout::PageSpan span;
  if (dc == nullptr || m_print->fields.empty() || !m_print->layout.GetPageSpan(page, span)) return;
  CFontRef font = GetPrintFont();
  if (!font) return;
  SetPrintColours(dc);
  CFont* oldFont = dc->SelectObject(&font->GetFont());
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc->GetTextColor();
  // Paper is white: titles, headings and plain values print in black, frames in the grid's line grey.
  const COLORREF frame = kQuoteGridLineColor;
  const COLORREF text = kQuotePrintTextColour;
  const int height = m_print->rowHeight;
  int bandWidth = 0;
  for (int c = span.firstColumn; c < span.endColumn; ++c) bandWidth += m_print->widths[static_cast<size_t>(c)];

  int left = 0;
  for (int c = span.firstColumn; c < span.endColumn; ++c) {
    const size_t column = static_cast<size_t>(c);
    CRect cell(left, 0, left + m_print->widths[column], height);
    dc->Draw3dRect(cell, frame, frame);
    cell.DeflateRect(1, 1);
    dc->SetTextColor(text);
    dc->DrawText(m_print->titles[column], &cell, PrintAlignment(m_print->fields[column]));
    left += m_print->widths[column];
  }
  int top = height;
  for (int r = span.firstRow; r < span.endRow; ++r, top += height) {
    const QuotePrintRow& row = m_print->rows[static_cast<size_t>(r)];
    if (row.subTitle) {
      // A heading spans the band, so every band shows where each group begins.
      CRect cell(0, top, bandWidth, top + height);
      dc->Draw3dRect(cell, frame, frame);
      cell.DeflateRect(1, 1);
      dc->SetTextColor(text);
      dc->DrawText(row.heading, &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
      continue;
    }
    left = 0;
    for (int c = span.firstColumn; c < span.endColumn; ++c) {
      const size_t column = static_cast<size_t>(c);
      CRect cell(left, top, left + m_print->widths[column], top + height);
      left += m_print->widths[column];
      dc->Draw3dRect(cell, frame, frame);
      if (column >= row.cells.size()) continue;
      cell.DeflateRect(1, 1);
      PrintCell(dc, m_print->fields[column], row.cells[column], cell);
    }
  }
  dc->SetTextColor(oldText);
  dc->SetBkMode(oldMode);
  dc->SelectObject(oldFont);
}

void CQuotePaneWnd::PrintCell(CDC* dc, int field, const QuotePrintCell& cell, const CRect& rect) {
  const COLORREF kept = dc->GetTextColor();
  CRect room = rect;
  std::string shown = cell.text;
  if (field == kFieldChange || field == kFieldUnderlyingChange) {
    shown = ChangeText(cell);
    room = DrawChangeTriangle(dc, rect, shown, shown == "--" ? kQuoteMissing : cell.value, cell.colour, nullptr);
  } else if (field == kFieldOuterShare && cell.value != kQuoteMissing && cell.text != "--") {
    // The bid and ask shares as a bar in the print colours.
    int bid = 0, ask = 0;
    if (cell.value != -1) {
      const int share = (cell.value + 5) / 10;
      bid = share / 100;
      ask = (10000 - share) / 100;
    }
    DrawRatioBar(dc, rect, bid, m_print->upColour, ask, m_print->downColour, kQuoteGridLineColor, TRUE);
    shown.clear();
  }
  dc->SetTextColor(cell.colour == m_print->screenText ? kQuotePrintTextColour : cell.colour);
  if (!shown.empty()) dc->DrawText(shown, &room, PrintAlignment(field));
  dc->SetTextColor(kept);
}

void CQuotePaneWnd::PrintContent(CDC* dc, int scale) {
  if (dc == nullptr) return;
  if (scale < 1) scale = 1;
  OnDraw(dc);
  CRect pane;
  GetWindowRect(&pane);
  // Each grid and each analysis view draws at its own origin: into a picture of its size, then copied to its
  // place in the pane.
  auto copy = [&](CWnd* wnd, const std::function<void(CDC&)>& paint) {
    if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr || !wnd->IsWindowVisible()) return;
    CRect rect;
    wnd->GetWindowRect(&rect);
    CDC picture;
    CBitmap bitmap;
    if (!picture.CreateCompatibleDC(dc) || !bitmap.CreateCompatibleBitmap(dc, rect.Width(), rect.Height())) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuotePaneWnd::PrintContent: no picture for a child");
      return;
    }
    picture.SelectObject(&bitmap);
    paint(picture);
    dc->BitBlt((rect.left - pane.left) * scale, (rect.top - pane.top) * scale, rect.Width(), rect.Height(), &picture,
               0, 0, SRCCOPY);
  };
  for (auto& grid : m_grids) copy(grid.get(), [&](CDC& picture) { grid->Paint(picture); });
  if (m_chartView != nullptr) copy(m_chartView->GetViewWnd(), [&](CDC& picture) { m_chartView->Print(&picture); });
  if (m_conditionView != nullptr)
    copy(m_conditionView->GetViewWnd(), [&](CDC& picture) { m_conditionView->Print(&picture); });
}
