#include "controls/LinkGridCtrl.h"

#include <algorithm>

#include "config/FontMgr2.h"
#include "controls/LinkGridConstants.h"
#include "platform/ui/DC.h"

namespace {

// A device to measure texts on outside painting.
struct MeasureDC {
  CDC dc;
  MeasureDC() { dc.CreateCompatibleDC(nullptr); }
};

int TextWidth(const CFontRef& font, const std::string& text) {
  if (!font) return 0;
  MeasureDC measure;
  return font->CalcTextSize(&measure.dc, text).cx;
}

int TextHeight(const CFontRef& font, const std::string& text) {
  if (!font) return 0;
  MeasureDC measure;
  return font->CalcTextSize(&measure.dc, text).cy;
}

BOOL AppendAll(std::vector<std::string>& to, const std::vector<std::string>* from) {
  if (from == nullptr) return FALSE;
  to.insert(to.end(), from->begin(), from->end());
  return TRUE;
}

BOOL RemoveFirst(std::vector<std::string>& from, const std::string& text) {
  auto it = std::find(from.begin(), from.end(), text);
  if (it == from.end()) return FALSE;
  from.erase(it);
  return TRUE;
}

int CopyEntry(const std::vector<std::string>& from, int index, std::string& out) {
  if (index >= 0 && index < static_cast<int>(from.size())) out = from[static_cast<size_t>(index)];
  return 0;
}

}  // namespace

CKVLinkGridCtrl::CKVLinkGridCtrl()
    : m_back(kLinkGridWhite),
      m_text(RGB(0, 0, 0)),
      m_spare1(kLinkGridSpare),
      m_cellFill(kLinkGridWhite),
      m_cellBorder(kLinkGridSilver),
      m_spare2(kLinkGridWhite),
      m_spare3(kLinkGridSilver),
      m_selectedText(RGB(0, 0, 0)),
      m_columns(kLinkGridDefaultColumns),
      m_visibleColumns(kLinkGridDefaultColumns),
      m_margin(kLinkGridMinMargin) {}

CKVLinkGridCtrl::~CKVLinkGridCtrl() = default;

// ---- Entries -----------------------------------------------------------------------------------------------

BOOL CKVLinkGridCtrl::AddText(const std::string& text) {
  if (text.empty()) return FALSE;
  m_texts.push_back(text);
  OnEntriesAdded();
  return TRUE;
}

BOOL CKVLinkGridCtrl::AppendTexts(const std::vector<std::string>* texts) {
  if (!AppendAll(m_texts, texts)) return FALSE;
  OnEntriesAdded();
  return TRUE;
}
BOOL CKVLinkGridCtrl::RemoveText(const std::string& text) { return RemoveFirst(m_texts, text); }

BOOL CKVLinkGridCtrl::AddKey(const std::string& key) {
  if (key.empty()) return FALSE;
  m_keys.push_back(key);
  return TRUE;
}

BOOL CKVLinkGridCtrl::AppendKeys(const std::vector<std::string>* keys) { return AppendAll(m_keys, keys); }
BOOL CKVLinkGridCtrl::RemoveKey(const std::string& key) { return RemoveFirst(m_keys, key); }
int CKVLinkGridCtrl::GetText(int index, std::string& out) const { return CopyEntry(m_texts, index, out); }
int CKVLinkGridCtrl::GetKey(int index, std::string& out) const { return CopyEntry(m_keys, index, out); }

void CKVLinkGridCtrl::UpdateRowCount() {
  const int n = GetTextCount();
  m_rows = (n == 0 || m_columns <= 0) ? 0 : (n + m_columns - 1) / m_columns;
}

BOOL CKVLinkGridCtrl::SetSelection(int index) {
  if (index < 0 || index >= GetTextCount()) return FALSE;
  m_selected = index;
  return TRUE;
}

// ---- Colours and font ----------------------------------------------------------------------------------------

void CKVLinkGridCtrl::SetColors(int style, COLORREF back, COLORREF text, COLORREF spare1, COLORREF cellFill,
                                COLORREF cellBorder, COLORREF spare2, COLORREF spare3, COLORREF selectedText) {
  m_style = style;
  m_back = back;
  m_text = text;
  m_spare1 = spare1;
  m_cellFill = cellFill;
  m_cellBorder = cellBorder;
  m_spare2 = spare2;
  m_spare3 = spare3;
  m_selectedText = selectedText;
  Invalidate();
}

CFontRef CKVLinkGridCtrl::CurrentFont() {
  if (m_fontSize.GetSize() <= 0) return nullptr;
  return m_fontSize.GetCurFontRef(kFontKindText, FALSE);
}

int CKVLinkGridCtrl::MeasureColumnWidth(const CFontRef& font) const {
  int widest = 0;
  for (const std::string& text : m_texts) widest = std::max(widest, TextWidth(font, text));
  return widest + kLinkGridColumnPadding;
}

int CKVLinkGridCtrl::ClientWidth() const {
  CRect client;
  GetClientRect(&client);
  return client.Width();
}

int CKVLinkGridCtrl::MarginFor(int width) const {
  const int n = m_columns;
  if (m_columnWidth <= 0 || n <= 0 || n * m_columnWidth >= width) return kLinkGridMinMargin;
  // An even share of the width beside the columns when the cells are wider than needed, else what is left over
  // split between the two sides.
  int e = width / (n + 2);
  if (e < m_columnWidth) e = (width - n * m_columnWidth) / 2;
  return std::max(e, kLinkGridMinMargin);
}

void CKVLinkGridCtrl::ApplyFontSize(int size) {
  m_fontSize.SetSize(size);
  CFontRef font = CurrentFont();
  m_columnWidth = MeasureColumnWidth(font);
  m_rowHeight = TextHeight(font, kLinkGridMeasureChar) + kLinkGridRowPadding;
  m_margin = MarginFor(ClientWidth());
  m_visibleColumns = m_columns;
  Invalidate();
}

void CKVLinkGridCtrl::AutoFitFont() {
  if (m_fontSize.GetSize() == 0) return;
  const int width = ClientWidth();
  const int n = m_columns;
  CFontSize scratch;
  scratch.SetSize(m_fontSize.GetSize());
  while (scratch.CanShrink()) {
    if (n * MeasureColumnWidth(scratch.GetCurFontRef(kFontKindText, FALSE)) + kLinkGridFitSlack < width) break;
    scratch.Shrink();
  }
  while (scratch.CanEnlarge()) {
    if (n * MeasureColumnWidth(scratch.GetLargerFontRef(1, kFontKindText, FALSE)) + kLinkGridFitSlack >= width) break;
    scratch.Enlarge();
  }
  ApplyFontSize(scratch.GetSize());
}

// ---- Geometry ------------------------------------------------------------------------------------------------

int CKVLinkGridCtrl::GetCellWidth() const {
  if (m_visibleColumns <= 0) return 1;
  return (ClientWidth() - 2 * m_margin) / m_visibleColumns;
}

BOOL CKVLinkGridCtrl::GetCellRect(int index, CRect* rect) const {
  const int cellWidth = GetCellWidth();
  if (m_columns <= 0 || cellWidth <= 0 || m_rowHeight <= 0 || index < 0 || index >= GetTextCount()) return FALSE;
  if (rect == nullptr) return TRUE;
  rect->left = m_margin + (index % m_columns - m_firstColumn) * cellWidth;
  rect->right = rect->left + cellWidth;
  rect->top = kLinkGridEdgeGap + (index - m_firstIndex) / m_columns * m_rowHeight;
  rect->bottom = rect->top + m_rowHeight;
  return TRUE;
}

int CKVLinkGridCtrl::HitTest(int x, int y, CRect* rect) const {
  const int cellWidth = GetCellWidth();
  if (m_columns <= 0 || cellWidth <= 0 || m_rowHeight <= 0) return -1;
  CRect area;
  GetClientRect(&area);
  area.DeflateRect(m_margin, kLinkGridEdgeGap);
  if (!area.PtInRect(CPoint(x, y))) return -1;
  const int column = (x - area.left) / cellWidth;
  if (column < 0 || column >= m_columns) return -1;
  const int row = (y - area.top) / m_rowHeight;
  if (row < 0 || row >= m_rows) return -1;
  const int index = column + m_columns * row + m_firstColumn + m_firstIndex;
  if (index >= GetTextCount()) return -1;
  if (rect != nullptr) {
    rect->left = area.left + column * cellWidth;
    rect->right = rect->left + cellWidth;
    rect->top = area.top + row * m_rowHeight;
    rect->bottom = rect->top + m_rowHeight;
  }
  return index;
}

int CKVLinkGridCtrl::GetVisibleRows(int height) const {
  if (m_rowHeight <= 0 || m_columns <= 0) return 0;
  // The rows the height holds, counted down the column's entries from its first: a grid scrolled down still
  // tells how many rows it can show, so a window tall enough for all of them drops its bar.
  int rows = 0;
  int bottom = kLinkGridEdgeGap + m_rowHeight;
  for (int e = m_firstColumn; e < GetTextCount() && bottom <= height - kLinkGridEdgeGap;
       e += m_columns) {
    ++rows;
    bottom += m_rowHeight;
  }
  return rows;
}

BOOL CKVLinkGridCtrl::NeedsVScroll(int height) const {
  return m_rows >= 1 && GetVisibleRows(height) < m_rows ? TRUE : FALSE;
}

int CKVLinkGridCtrl::GetScrollRow() const { return m_columns > 0 ? m_firstIndex / m_columns : 0; }
void CKVLinkGridCtrl::SetScrollRow(int row) { m_firstIndex = row * m_columns; }

int CKVLinkGridCtrl::GetVisibleRowsAtClient() const {
  CRect client;
  GetClientRect(&client);
  return GetVisibleRows(client.Height());
}

// ---- Painting ------------------------------------------------------------------------------------------------

std::vector<CKVLinkGridCtrl::VisibleCell> CKVLinkGridCtrl::VisibleCells() const {
  std::vector<VisibleCell> cells;
  CRect client;
  GetClientRect(&client);
  const int columns = m_visibleColumns;
  const int n = GetTextCount();
  const int cellWidth = GetCellWidth();
  if (columns <= 0 || m_columns <= 0 || m_rowHeight <= 0) return cells;
  int entry = m_firstIndex;
  int top = client.top + kLinkGridEdgeGap;
  while (entry < n) {
    const int bottom = top + m_rowHeight;
    if (bottom > client.bottom - kLinkGridEdgeGap) break;
    bool drew = false;
    for (int i = 0; i < columns; ++i) {
      const int position = i + m_firstColumn;
      if (position >= m_columns) break;
      // The next entry from here on that stands at this position of its row.
      const int next = entry + ((position - entry % m_columns) + m_columns) % m_columns;
      if (next >= n) return cells;
      cells.push_back({next, CRect(m_margin + i * cellWidth, top, m_margin + (i + 1) * cellWidth, bottom)});
      entry = next + 1;
      drew = true;
    }
    if (!drew) break;
    top = bottom;
  }
  return cells;
}

UINT CKVLinkGridCtrl::TextFormat() const { return DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS; }

void CKVLinkGridCtrl::Draw(CDC* dc) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CFontRef font = CurrentFont();
  CFont* oldFont = font ? dc->SelectObject(&font->GetFont()) : nullptr;
  const COLORREF oldBack = dc->GetBkColor();
  dc->FillSolidRect(client, m_back);
  dc->SetBkColor(m_back);
  const COLORREF oldText = dc->SetTextColor(m_text);
  const UINT format = TextFormat();
  for (const VisibleCell& visible : VisibleCells()) {
    CRect text = visible.cell;
    text.DeflateRect(kLinkGridTextInset, kLinkGridTextInset);
    const bool selected = visible.index == m_selected;
    if (selected) m_selectedCell = visible.cell;
    dc->SetTextColor(selected ? m_selectedText : m_text);
    dc->DrawText(m_texts[static_cast<size_t>(visible.index)], &text, format);
  }
  dc->SetTextColor(oldText);
  dc->SetBkColor(oldBack);
  if (oldFont != nullptr) dc->SelectObject(oldFont);
}

void CKVLinkGridCtrl::OnPaint(CDC& dc) { Draw(&dc); }

void CKVLinkGridCtrl::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  AutoFitFont();
}

// ---- Mouse and keys ------------------------------------------------------------------------------------------

void CKVLinkGridCtrl::RepaintCell(int index) {
  CRect cell;
  if (GetCellRect(index, &cell)) InvalidateRect(&cell, FALSE);
}

void CKVLinkGridCtrl::Highlight(int index, const CRect& cell) {
  const int old = m_selected;
  m_selected = index;
  m_selectedCell = cell;
  RepaintCell(old);
  RepaintCell(index);
}

void CKVLinkGridCtrl::OnMouseMove(UINT flags, CPoint point) {
  if (point != m_lastMouse) {
    m_lastMouse = point;
    CRect cell;
    const int hit = HitTest(point.x, point.y, &cell);
    if (hit >= 0 && hit != m_selected) {
      Highlight(hit, cell);
      UpdateWindow();
    }
  }
  CWnd::OnMouseMove(flags, point);
}

void CKVLinkGridCtrl::OnLButtonDown(UINT flags, CPoint point) {
  CRect cell;
  const int hit = HitTest(point.x, point.y, &cell);
  if (hit >= 0) {
    Highlight(hit, cell);
    SendChoice();
  }
  CWnd::OnLButtonDown(flags, point);
}

void CKVLinkGridCtrl::SendChoice() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  LinkGridNotify record{};
  record.hdr.hwndFrom = GetSafeHwnd();
  record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  record.hdr.code = 0;
  record.index = m_selected;
  parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&record));
}

int CKVLinkGridCtrl::TargetOfKey(UINT key) const {
  const int n = GetTextCount();
  const int c = m_columns;
  const int s = m_selected;
  const bool selected = s >= 0 && s < n;
  const int p = GetVisibleRowsAtClient();
  // The last entry of the column an entry stands in.
  auto lastOfColumn = [n, c](int entry) { return entry % c + (n - 1 - entry % c) / c * c; };
  switch (key) {
    case VK_SPACE:
    case VK_RIGHT:
      if (s >= n) return -1;
      return s + 1 >= n ? 0 : s + 1;
    case VK_LEFT:
      if (!selected) return -1;
      return s == 0 ? n - 1 : s - 1;
    case VK_DOWN:
      if (s >= n) return -1;
      // Nothing highlighted yet: the first entry.
      if (s < 0) return 0;
      return s + c >= n ? s % c : s + c;
    case VK_UP:
      if (!selected) return -1;
      return s - c < 0 ? lastOfColumn(s) : s - c;
    case VK_PRIOR: {
      if (!selected) return -1;
      const int target = s - p * c < 0 ? s % c : s - p * c;
      return target == s ? -1 : target;
    }
    case VK_NEXT: {
      if (!selected) return -1;
      const int target = s + p * c >= n ? lastOfColumn(s) : s + p * c;
      return target == s ? -1 : target;
    }
    default:
      return -1;
  }
}

void CKVLinkGridCtrl::OnKey(UINT key) {
  const int n = GetTextCount();
  if (m_visibleColumns <= 0 || m_columns <= 0 || n == 0) return;
  if (key == VK_RETURN) {
    if (m_selected >= 0 && m_selected < n) SendChoice();
    return;
  }
  int target = TargetOfKey(key);
  if (target < 0) return;
  target = std::clamp(target, 0, n - 1);
  const int old = m_selected;
  m_selected = target;
  RepaintCell(old);
  if (m_ensureVisible) m_ensureVisible(target);
  RepaintCell(target);
}
