#include "market/sector/SectorIdxInfoGrid.h"

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "controls/QuoteCell.h"
#include "data/QuoteDataBuf.h"
#include "data/QuoteDataBufSource.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorIdxInfo.h"
#include "market/sector/SectorPaneWnd.h"
#include "pages/model/SectorModeData.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"

using namespace sector;

namespace {
constexpr const char* kNarrowTitle = "國...";
constexpr const char* kTitleEllipsis = "...";
constexpr UINT kCellTextFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
// The value columns of ratios get a little room beyond their text (8/10 of a digit).
constexpr int kRatioRoomTenths = 8;
constexpr int kTenths = 10;
}  // namespace

CSectorModeData* CSectorIdxInfoGrid::GetModeData() const {
  return m_ownerPane != nullptr ? m_ownerPane->GetSectorModeData() : nullptr;
}

BOOL CSectorIdxInfoGrid::SetTitles(const std::vector<std::string>& titles) {
  if (static_cast<int>(titles.size()) != GetColumnCount()) return FALSE;
  RemoveAllColumns();
  for (const std::string& title : titles) AddColumn(title, 0);
  return TRUE;
}

int CSectorIdxInfoGrid::GetFontHeight() {
  CSectorModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kSectorTextFont) : nullptr;
  return font ? font->GetHeight() : 0;
}

int CSectorIdxInfoGrid::CalcCellWidth(int field, const std::string& text) {
  CSectorModeData* data = GetModeData();
  CFontRef digits = data != nullptr ? data->GetFontRef(kSectorDigitFont) : nullptr;
  CFontRef texts = data != nullptr ? data->GetFontRef(kSectorTextFont) : nullptr;
  if (!digits || !texts) return 0;
  CDC* dc = CGrid::GetMemDC(1, 1, FALSE);
  CFont* old = dc->SelectObject(&(field == kFieldName ? texts : digits)->GetFont());
  const int w = dc->GetTextExtent(text).cx;
  dc->SelectObject(&digits->GetFont());
  const int zero = dc->GetTextExtent("0").cx;
  int width = w + zero;
  if (field == kFieldName) {
    dc->SelectObject(&texts->GetFont());
    width = dc->GetTextExtent(GetMoreColumnsMark(this)).cx + w;
  } else if (field == kFieldChangeRatio || field == 199 || field == 200 || field == 201 || field == 225) {
    width = w + zero * kRatioRoomTenths / kTenths;
  } else if (field == kFieldChange) {
    width = w + (m_showUpDownSign ? 2 : 1) * zero;
  } else if (field == kFieldLast) {
    width = w + 2 * zero;
  }
  dc->SelectObject(old);
  return width;
}

int CSectorIdxInfoGrid::FindRowOfSource(int sourceRow) const {
  for (int display = 0; display < GetRowCount(); ++display)
    if (GetRowItem(display) == sourceRow) return display;
  return -1;
}

void CSectorIdxInfoGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CColorSet* colours = GetColorSet();
  CSectorModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kSectorTextFont) : nullptr;
  if (colours == nullptr || !font) return;
  CRect cell = rect;
  cell.DeflateRect(1, 1);
  dc.FillSolidRect(cell, colours->GetColor(kSectorColorHeaderBack));
  dc.Draw3dRect(cell, colours->GetColor(kSectorColorHeaderEdgeLight), colours->GetColor(kSectorColorHeaderEdgeDark));
  CGridColumn info;
  if (!GetColumnInfo(column, &info)) return;
  CFont* old = dc.SelectObject(&font->GetFont());
  CRect room = cell;
  room.left += 1;
  room.top += 2;
  room.right -= 1;
  room.bottom -= 1;
  std::string title = info.title;
  if (room.Width() < dc.GetTextExtent(kNarrowTitle).cx) title = kTitleEllipsis;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colours->GetColor(kSectorColorHeaderText));
  dc.DrawText(title, &room, kCellTextFlags | (IsTextField(GetColumnField(column)) ? DT_LEFT : DT_RIGHT));
  dc.SelectObject(old);
}

void CSectorIdxInfoGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  const int display = GetFirstRow() + row;
  CQuoteDataBuf* buffer = GetBuffer();
  CSectorModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  CRect client;
  GetClientRect(&client);
  if (buffer == nullptr || data == nullptr || colours == nullptr || display < 0 || display >= GetRowCount() ||
      display >= static_cast<int>(GetRowKeys().size()) || rect.right > client.right)
    return;
  const int field = GetColumnField(column);
  CFontRef font = data->GetFontRef(field == kFieldName || field == kFieldSymbolID ? kSectorTextFont : kSectorDigitFont);
  if (!font) return;
  const int item = GetRowItem(display);
  CStockKey* key = GetBufferRowKey(item);
  CRect text = rect;
  text.DeflateRect(1, 1);
  dc.SetBkMode(TRANSPARENT);
  if (column == 0) {
    // The selection mark stands before the first column's text; every row leaves its room.
    const std::string mark = m_ownerPane != nullptr && m_ownerPane->IsBareFullScreen() ? std::string()
                                                                                         : GetMoreColumnsMark(this);
    CFont* old = dc.SelectObject(&font->GetFont());
    if (display == GetSelRow() + GetFirstRow() && !mark.empty()) {
      dc.SetTextColor(colours->GetColor(kSectorColorSelectMark));
      CRect markRect = text;
      dc.DrawText(mark, &markRect, DT_LEFT | kCellTextFlags);
    }
    text.left += dc.GetTextExtent(mark).cx;
    dc.SelectObject(old);
  }
  CQuoteDataBufSource source(buffer, CQuoteDataBufSource::Rows::ByIndex);
  QuoteCellOptions options;
  std::string cellText;
  const int drawn = DrawQuoteFieldCell(dc, field, item, key, &GetRowKeys(), text, font, rect, cellText, &source,
                                       options);
  if (row == GetHoverRow() && column == GetHoverColumn() && field == kFieldName && drawn > 0 && key != nullptr) {
    CPen pen(PS_SOLID, 1, GetSymbolColor(key->GetSymbolID(), colours));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(text.left, text.bottom - 1);
    dc.LineTo(text.left + drawn, text.bottom - 1);
    dc.SelectObject(old);
  }
}

void CSectorIdxInfoGrid::OnMemberClick(CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  if (m_ownerPane == nullptr || m_view == nullptr || !HitTest(point.x, point.y, &row, &column, &cell)) return;
  const int display = GetFirstRow() + row;
  if (column != 0 || display < 0 || display >= GetRowCount()) return;
  CStockKey* key = GetBufferRowKey(GetRowItem(display));
  if (key == nullptr) return;
  const std::string symbol = key->GetSymbolID();
  if (!m_ownerPane->IsBareFullScreen()) m_ownerPane->SyncSymbol(symbol);
  m_view->SetActiveSymbol(symbol);
  m_view->OnActiveSymbolChanged(symbol);
  m_view->OnRowClicked(row);
}

LRESULT CSectorIdxInfoGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    OnMemberClick(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    // The tick pane's symbol handling is not ours: the grid's own press handling follows.
    return CGrid::WindowProc(message, wParam, lParam);
  }
  return CTickGrid::WindowProc(message, wParam, lParam);
}
