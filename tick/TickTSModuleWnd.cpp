// The cheque-rate time-and-sales list: its columns, the filtered rows and their partners, the status-coloured
// cells and the module's three messages.
#include "tick/TickTSModuleWnd.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "tick/CellTextWidth.h"
#include "tick/TSCellRules.h"
#include "tick/TickModeData.h"
#include "tick/TickModuleConstants.h"

namespace {

// Column sets: the base's six with the record set (symbol type 32) as set 5 and the empty set after it.
constexpr int kModuleSetCount = 7;
constexpr int kRecordSet = 5;
// Titles.
constexpr UINT kStrRateTitle = 39024;
constexpr UINT kStrId = 39019;
constexpr UINT kStrKind = 39020;
constexpr UINT kStrClass = 39021;
constexpr UINT kStrRanged = 39022;
constexpr UINT kStrAmount = 39023;
constexpr UINT kStrStatus = 39025;
// A kind, a class and a status read as these string ids plus the value.
constexpr UINT kStrKindBase = 60169;
constexpr UINT kStrClassBase = 60179;
constexpr UINT kStrStatusBase = 60190;
// The widest kind and class texts, and the status text a width is measured on.
constexpr UINT kStrWidestKind = 60174;
constexpr UINT kStrWidestClass = 60181;
// Stands for the widest "(time)" suffix that RecordCellText appends to a routed row. If that
// suffix changes its form, this sample has to follow, or the status column is measured for the
// wrong text.
constexpr const char* kStatusTimeSample = "(99:99:99)";
// Colours: titles, grid lines and the cells' text.
constexpr int kColourTitleBack = 386;
constexpr int kColourTitleText = 387;
constexpr int kColourGrid = 388;
constexpr int kColourCellText = 27;
// The price is a rate with four decimals, the volume an amount in hundreds of millions with two.
constexpr int kRateDecimals = 4;
constexpr int kAmountDecimals = 2;
constexpr double kAmountDivisor = 1000000.0;
constexpr int kRateScale = 100;
constexpr int kFirstKind = 1;
constexpr int kLastKind = 5;
constexpr int kLastStatus = 2;
constexpr UINT kCellFormat = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;

}  // namespace

// The time column comes first in the record set and the status last, and both title and row
// drawing follow this order. The empty set gives the last index a defined content of no columns.
CTickTSModuleWnd::CTickTSModuleWnd() {
  // All slots start at zero because GetColumnGap sums the whole vector, not just the columns in
  // use. A leftover value in an unused slot would shrink the gaps.
  m_widths.assign(kMaxColumns, 0);
  SetColumnSetCodes(kRecordSet, {kTSCodeTime, kCodeKind, kCodeClass, kCodeRanged, kTSCodeVolume, kTSCodePrice,
                                 kCodeStatus});
  SetColumnSetCodes(kModuleSetCount - 1, {});
}

// Symbol type 32 gets the record set; other types keep the base's choice, so this class can also
// list ordinary trades.
int CTickTSModuleWnd::GetColumnSet(int symbolType) {
  return symbolType == CTSModuleFilter::kFamilySymbolType ? kRecordSet : ZIVBaseWnd::GetColumnSet(symbolType);
}

std::string CTickTSModuleWnd::GetColumnTitle(int code) {
  switch (code) {
    case kTSCodePrice: {
      const CStockKey* key = GetStockKey();
      // The key is tested first because titles can be asked for before a symbol is set. Without a
      // key, or for another symbol type, the price column keeps the base's title.
      if (key != nullptr && key->GetAttr().GetSymbolType() == CTSModuleFilter::kFamilySymbolType)
        return LoadString(kStrRateTitle);
      return ZIVBaseWnd::GetColumnTitle(code);
    }
    case kTSCodeVolume: return LoadString(kStrAmount);
    case kCodeId: return LoadString(kStrId);
    case kCodeKind: return LoadString(kStrKind);
    case kCodeClass: return LoadString(kStrClass);
    case kCodeRanged: return LoadString(kStrRanged);
    case kCodeStatus: return LoadString(kStrStatus);
    default: return ZIVBaseWnd::GetColumnTitle(code);
  }
}

// ---- Rows ---------------------------------------------------------------------------------------------------------

void CTickTSModuleWnd::RebuildTickList(BOOL /*reset*/) {
  // Always from scratch: a new record can route an earlier one away.
  const CStockKey* key = GetStockKey();
  // Without a symbol the rows and the filter stay as they were; nothing is cleared here.
  if (key == nullptr) return;
  m_filter.Rebuild(key, key->GetAttr().GetSymbolType());
  // A row index used elsewhere in this class is a position in this list, and the value stored
  // there is the tick entry. Mixing the two reads another record.
  m_shown = m_filter.GetShown();
  NoteTradesTaken(*key);
}

// Sets m_rowStatus and m_rowPartner for one tick entry. They describe one row at a time, so a call
// for another row replaces them, and SourceEntry and RecordCellText then answer for that other
// row.
void CTickTSModuleWnd::FindRowPartner(int entry) {
  m_filter.FindRowPartner(GetStockKey(), entry, m_rowStatus, m_rowPartner);
}

// The partner is taken from shared state and not looked up from the row. With m_shown[4] = 57, row
// 4 reads entry 57 while m_rowPartner is -1, and entry 61 once it is 61. FindRowPartner must
// therefore have run for this same row.
int CTickTSModuleWnd::SourceEntry(int row) const {
  return m_rowPartner >= 0 ? m_rowPartner : m_shown[static_cast<size_t>(row)];
}

// The order matters: the bar's range depends on the number of rows just rebuilt, and the measured
// widths depend on which rows the bar brings into view. Before the window exists the state is
// still brought up to date, and just the painting is left out.
void CTickTSModuleWnd::Refresh() {
  RebuildTickList(TRUE);
  UpdateScrollBar(kTSScrollSymbol);
  CalcColumnWidths(TRUE, TRUE);
  if (GetSafeHwnd() == nullptr) return;
  Invalidate();
  UpdateWindow();
}

// A text that the filter refuses leaves the rows alone, which spares a rebuild and a repaint.
BOOL CTickTSModuleWnd::ApplyFilterText(const std::string& text) {
  if (!m_filter.ApplyFilterText(text)) return FALSE;
  Refresh();
  return TRUE;
}

// This changes the filter but not the rows. The caller has to call Refresh afterwards, as the
// WM_TSMODULE_CLASS handler does.
BOOL CTickTSModuleWnd::SetClassFilter(int value) { return m_filter.SetClassFilter(value) ? TRUE : FALSE; }

BOOL CTickTSModuleWnd::RestoreParamText(const std::string& text) {
  if (!m_filter.RestoreParamText(text)) return FALSE;
  Refresh();
  return TRUE;
}

// ---- Cell texts --------------------------------------------------------------------------------------------------

std::string CTickTSModuleWnd::RecordCellText(int row, int code) {
  const CStockKey* key = GetStockKey();
  // The bounds are tested before m_shown is indexed. A row that has gone since the caller counted
  // gives an empty text.
  if (key == nullptr || row < 0 || row >= GetShownCount()) return std::string();
  // The row's own entry supplies the time, and the source entry supplies the price, volume and
  // record fields. A paired row thus shows when it came itself, with its partner's figures.
  const int own = m_shown[static_cast<size_t>(row)];
  const int source = SourceEntry(row);
  std::string text;
  switch (code) {
    case kTSCodeTime:
      GetTickFieldText(own, code, text, 0);
      return text;
    case kTSCodePrice: {
      // A rate in hundredths of the symbol's decimals, with four decimals.
      const int value = GetTickFieldValue(source, code);
      // With four decimals, a raw value of 12345 gives 12345 * 100 / 10000 = 123.45 and is shown
      // as "123.4500". A missing value becomes 0, so the test below turns it into the missing text
      // together with zero and negative rates.
      const double rate = value == kMissingInt ? 0.0
                                               : static_cast<double>(value) * kRateScale /
                                                     std::pow(10.0, key->GetAttr().GetDecimalPt());
      return rate <= 0.0 ? LoadString(kTSStrMissing) : StrFormat("%.*f", kRateDecimals, rate);
    }
    case kTSCodeVolume: {
      const int value = GetTickFieldValue(source, code);
      const int multiplier = key->GetField(kFieldTradeUnit);
      if (value == 0 || value == kMissingInt) return LoadString(kTSStrMissing);
      // The value is made a double before it is multiplied, so a large volume times its trade unit
      // cannot overflow an int. A symbol without a trade unit counts as having a unit of 1.
      const double amount = static_cast<double>(value) * (multiplier == kMissingInt ? 1 : multiplier) / kAmountDivisor;
      return StrFormat("%.*f", kAmountDecimals, amount);
    }
    case kCodeKind: {
      const int kind = GetTickFieldValue(source, code);
      // Kind 3 reads string 60169 + 3 = 60172. The range test keeps an unknown kind from loading
      // whatever string happens to have a neighbouring id.
      return kind >= kFirstKind && kind <= kLastKind ? LoadString(kStrKindBase + static_cast<UINT>(kind))
                                                     : LoadString(kTSStrMissing);
    }
    case kCodeClass: {
      const int cls = GetTickFieldValue(source, code);
      return cls >= 1 && cls <= CTSModuleFilter::kMaxClass ? LoadString(kStrClassBase + static_cast<UINT>(cls))
                                                           : LoadString(kTSStrMissing);
    }
    case kCodeStatus: {
      // Status 0 is a real status with its own text, unlike kind and class, which start at 1.
      if (m_rowStatus < 0 || m_rowStatus > kLastStatus) return LoadString(kTSStrMissing);
      text = LoadString(kStrStatusBase + static_cast<UINT>(m_rowStatus));
      // A routed record names the time its partner came.
      if (m_rowStatus == CTSModuleFilter::kStatusRouted && m_rowPartner >= 0) {
        std::string time;
        GetTickFieldText(m_rowPartner, kTSCodeTime, time, 0);
        text += "(" + time + ")";
      }
      return text;
    }
    case kCodeId:
    case kCodeRanged:
      // These two fields come as text straight from the key, read from the source entry, so they
      // follow the partner as the other record columns do.
      key->GetTickFieldString(kTickFreqTrade, source, code, text);
      return text;
    default:
      return GetCellText(row, code);
  }
}

// The entry point for callers outside the paint loop. It finds the row's partner first, so rows
// can be asked for in any order, but it leaves the shared status and partner set to this row.
std::string CTickTSModuleWnd::GetModuleCellText(int row, int code) {
  if (row < 0 || row >= GetShownCount()) return std::string();
  FindRowPartner(m_shown[static_cast<size_t>(row)]);
  return RecordCellText(row, code);
}

// ---- Layout and widths ----------------------------------------------------------------------------------------

CRect CTickTSModuleWnd::GetTitleRect(CDC* dc, BOOL scrolling) {
  CRect rect = ZIVBaseWnd::GetTitleRect(dc, scrolling);
  rect.bottom += kExtraHeight;
  return rect;
}

// Spreads the width left over by the columns evenly. A band of 600 with columns adding up to 480
// leaves 120, which over 7 columns is 17 each before clamping. When the columns are wider than the
// band the quotient is negative or zero, and the clamp applies the smallest gap.
int CTickTSModuleWnd::GetColumnGap(const CRect& titleBand, const CRect& /*rowArea*/, int count) {
  // A set without columns, such as the empty one, would otherwise divide by zero.
  if (count <= 0) return 0;
  const int sum = std::accumulate(m_widths.begin(), m_widths.end(), 0);
  return std::clamp((titleBand.Width() - sum) / count, kTSMinGap, kTSMaxGap);
}

// Tells the caller whether the new widths differ from those in use; m_widths itself is not changed
// here. Row texts are fetched through GetModuleCellText, so the shared status and partner are left
// at the last row measured.
BOOL CTickTSModuleWnd::MeasureRowWidths(CDC* dc, std::vector<int>& widths) {
  RowMeasure m;
  if (!BeginRowMeasure(dc, widths, m)) return FALSE;
  const int* codes = m.codes;
  // The kind, class and status columns are as wide as their widest texts, whatever the rows hold.
  for (int c = 0; c < m.count; ++c) {
    // -1 means that the column has no fixed width and is measured on its rows. A fixed width of 0
    // still counts as fixed.
    int fixed = -1;
    if (codes[c] == kCodeKind) fixed = CellTextWidth(dc, m.texts, LoadString(kStrWidestKind));
    if (codes[c] == kCodeClass) fixed = CellTextWidth(dc, m.texts, LoadString(kStrWidestClass));
    if (codes[c] == kCodeStatus) fixed = CellTextWidth(dc, m.texts, LoadString(kStrStatusBase) + kStatusTimeSample);
    if (fixed >= 0) {
      widths[static_cast<size_t>(c)] = fixed;
      continue;
    }
    for (int row = m.first; row <= m.last; ++row)
      widths[static_cast<size_t>(c)] =
          std::max(widths[static_cast<size_t>(c)], CellTextWidth(dc, m.digits, GetModuleCellText(row, codes[c])));
  }
  return widths != m_widths ? TRUE : FALSE;
}

// ---- Drawing -----------------------------------------------------------------------------------------------------

void CTickTSModuleWnd::DrawCellBackground(CDC* dc, const CRect& cell, int limit, int colour, int outline) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  // The rectangle starts one pixel higher so that it covers the line under the cell above, and the
  // two rows share one grid line. A cell from (0, 20) to (50, 40) with limit 50 is outlined from
  // (0, 19) to (50, 40) and filled from (1, 20) to (49, 39).
  const CRect back(cell.left, cell.top - 1, std::max(static_cast<int>(cell.right), limit), cell.bottom);
  // The outline is the whole rectangle filled first, with the inside painted over it; the pixel
  // left around the edge is the grid line.
  dc->FillSolidRect(back, colours->GetColor(outline));
  CRect inside = back;
  inside.DeflateRect(1, 1);
  dc->FillSolidRect(inside, colours->GetColor(colour));
}

void CTickTSModuleWnd::DrawTitles(CDC* dc, const CRect& clip, const CRect& titleBand, int count, const int* codes,
                                  int gap) {
  CTickModeData* data = GetModeData();
  if (data == nullptr || GetColorSet() == nullptr) return;
  const CFontRef font = data->GetFontRef(0);
  CTSFontScope scope(dc, font != nullptr ? &font->GetFont() : nullptr);
  int left = titleBand.left;
  for (int c = 0; c < count; ++c) {
    const CRect cell(left, titleBand.top, left + m_widths[static_cast<size_t>(c)] + gap, titleBand.bottom);
    CRect meet;
    if (!meet.IntersectRect(cell, clip)) break;
    // The last title's background runs to the band's right edge.
    DrawCellBackground(dc, cell, c == count - 1 ? titleBand.right : cell.right, kColourTitleBack, kColourGrid);
    DrawTitleCell(dc, cell, codes[c], titleBand.right);
    left = cell.right;
  }
}

void CTickTSModuleWnd::DrawTitleCell(CDC* dc, const CRect& cell, int code, int /*limit*/) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  std::string title = GetColumnTitle(code);
  // The fitting call works on a copy of the cell and on the local title, so the caller's rectangle
  // keeps its edges for placing the next column.
  CRect place = cell;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kColourTitleText));
  if (FitTextToCell(dc, title, place, FALSE) || !title.empty()) dc->DrawText(title, place, DT_CENTER | kCellFormat);
}

void CTickTSModuleWnd::DrawRows(CDC* dc, const CRect& clip, const CRect& rowArea, int count, const int* codes,
                                int first, int last, int gap) {
  CellArgs a;
  if (!PrepareRowCells(dc, clip, rowArea, first, last, a)) return;
  const int height = GetRowPitch();
  // Row is the index into m_shown and position the place on the screen counted from 0, so the
  // first visible row is drawn at the top whatever its index. The loop runs upwards and expects
  // first not to exceed last.
  for (int row = first, position = 0; row <= last; ++row, ++position) {
    // This comes before the colour and the cells, since both read the status or partner it sets.
    // Left out, a row would be painted with the previous row's data.
    FindRowPartner(m_shown[static_cast<size_t>(row)]);
    const int colour = CTSModuleFilter::RowBackColour(m_rowStatus, row);
    const int top = rowArea.top + position * height;
    int left = rowArea.left;
    for (int c = 0; c < count; ++c) {
      const CRect cell(left, top, left + m_widths[static_cast<size_t>(c)] + gap, top + height);
      CRect part;
      if (!part.IntersectRect(cell, clip)) break;
      DrawCellBackground(dc, cell, c == count - 1 ? rowArea.right : cell.right, colour, kColourGrid);
      a.cell = cell;
      // The text area leaves out the outline, so that cell text does not paint over the grid line.
      // The background above uses the full cell.
      a.cell.DeflateRect(1, 1);
      a.row = row;
      a.code = codes[c];
      DrawCell(a);
      left = cell.right;
    }
  }
}

void CTickTSModuleWnd::DrawModuleText(const CellArgs& a, const std::string& text, UINT align, BOOL numeric) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  CTSFontScope font(a.dc, a.digitFont);
  std::string shown = text;
  CRect place = a.cell;
  a.dc->SetBkMode(TRANSPARENT);
  a.dc->SetTextColor(colours->GetColor(kColourCellText));
  if (FitTextToCell(a.dc, shown, place, numeric) || !shown.empty()) a.dc->DrawText(shown, place, align | kCellFormat);
}

// Each column code leads to the same text source, RecordCellText, and differs in alignment and in
// whether the text is fitted as a number. Codes outside the record set fall to the base's drawing.
void CTickTSModuleWnd::DrawCell(const CellArgs& a) {
  switch (a.code) {
    case kTSCodeTime: DrawTimeCell(a); break;
    case kTSCodePrice: DrawPriceCell(a); break;
    case kTSCodeVolume: DrawVolumeCell(a); break;
    case kCodeId:
    case kCodeKind:
    case kCodeClass:
    case kCodeStatus: DrawModuleText(a, RecordCellText(a.row, a.code), DT_LEFT, FALSE); break;
    case kCodeRanged: DrawModuleText(a, RecordCellText(a.row, a.code), DT_RIGHT, TRUE); break;
    default: ZIVBaseWnd::DrawCell(a); break;
  }
}

void CTickTSModuleWnd::DrawTimeCell(const CellArgs& a) {
  DrawModuleText(a, RecordCellText(a.row, a.code), DT_LEFT, TRUE);
}

void CTickTSModuleWnd::DrawPriceCell(const CellArgs& a) {
  DrawModuleText(a, RecordCellText(a.row, a.code), DT_RIGHT, TRUE);
}

void CTickTSModuleWnd::DrawVolumeCell(const CellArgs& a) {
  DrawModuleText(a, RecordCellText(a.row, a.code), DT_RIGHT, TRUE);
}

// ---- Messages ----------------------------------------------------------------------------------------------------

LRESULT CTickTSModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHEQUERATE_SETTINGS:
      // The parameter is used as a pointer to a zero-terminated text, which must stay valid for
      // the length of the call. A null pointer is skipped, yet the message is still answered with
      // 1.
      if (lParam != 0) ApplyFilterText(reinterpret_cast<const char*>(lParam));
      return 1;
    case WM_TSMODULE_REFRESH:
      Refresh();
      return 1;
    case WM_TSMODULE_CLASS:
      // A value outside the permitted classes sets the filter to 0, so the refresh is needed
      // whatever the result and the result is not tested.
      SetClassFilter(LOWORD(wParam));
      Refresh();
      return 1;
    case WM_SETCURSOR:
      // The list takes no tool: always the arrow.
      SetCursor(LoadCursor(nullptr, IDC_ARROW));
      // TRUE tells Windows that the cursor is settled, so no later handler replaces the arrow.
      return TRUE;
    case WM_MOUSEMOVE:
      // Mouse moves end here and do not reach the base's handling.
      return 0;
    default:
      return ZIVBaseWnd::WindowProc(message, wParam, lParam);
  }
}
