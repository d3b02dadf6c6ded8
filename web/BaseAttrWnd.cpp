/*
 * Draws a one-line strip with the symbol, its name and pairs of label and value, and handles the
 * mouse on the symbol cell. DrawItems does the work for both screen and print: FillCells sets
 * texts and colours, LayoutCells places the cells by their measured widths, and only then are they
 * drawn. The key and the font are fetched from the parent view each time, so a change of symbol or
 * size needs no more than a repaint. The mouse handlers measure the symbol cell afresh instead of
 * relying on the last drawing.
 */
#include "web/BaseAttrWnd.h"

#include <memory>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "config/FontSize.h"
#include "controls/StockValueFormat.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/OffscreenDC.h"
#include "platform/ui/Rgn.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickConstants.h"
#include "util/TileBlit.h"
#include "web/WebConstants.h"
#include "web/BaseAttrViewWnd.h"

namespace {

// The string id of the first label; the label of cell n is this plus n / 2.
constexpr UINT kStrFirstLabelBase = 42060;
constexpr const char* kBaseAttrWndClass = "BaseAttrWnd";
// Measured only for its height, so the strip's cells stay equally high whatever the caption
// contains, even when it is empty.
constexpr const char* kStripMeasureText = "國";
// The gap between the caption and the name.
constexpr int kNameGap = 3;
// Black behind white text, for a window that has no colour set.
constexpr COLORREF kStripBackFallback = 0x00000000;
constexpr COLORREF kStripTextFallback = 0x00FFFFFF;

}  // namespace

// Runs parallel to the cells: the entry at an index is the field shown in that cell. Zero marks
// cells filled in another way, namely the symbol, the name and the labels at even indexes.
const std::array<int, CBaseAttrWnd::kCellCount>& CBaseAttrWnd::CellFields() {
  static const std::array<int, kCellCount> fields = {
      0, 0, 0, kFieldLast, 0, kFieldChange, 0, kFieldChangeRatio, 0, kTickFieldVolume, 0, kFieldTotalVolume};
  return fields;
}

BOOL CBaseAttrWnd::Create(CWnd* parent, UINT id, const CRect& rect) {
  return CWnd::Create(kBaseAttrWndClass, std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id);
}

CBaseAttrViewWnd* CBaseAttrWnd::View() const { return dynamic_cast<CBaseAttrViewWnd*>(GetParent()); }

IPaneMainFrame* CBaseAttrWnd::OwnerFrame() const { return GetPaneMainFrame(this); }

CStockKey* CBaseAttrWnd::GetStockKey() {
  CBaseAttrViewWnd* view = View();
  return view != nullptr ? view->GetStockKey() : nullptr;
}

std::string CBaseAttrWnd::GetCaption() {
  CStockKey* key = GetStockKey();
  return GetSymbolDisplayName(key != nullptr ? key->GetAttr().GetID() : std::string(), std::string(), TRUE, FALSE);
}

// Cell 2 takes string 42061, cell 4 takes 42062 and so on up to cell 10 with 42065. Only even
// indexes from 2 are labels.
std::string CBaseAttrWnd::GetLabelText(int item) { return LoadString(kStrFirstLabelBase + static_cast<UINT>(item / 2)); }

CRect CBaseAttrWnd::GetCaptionRect(CDC* dc) {
  if (dc == nullptr) return CRect();
  CBaseAttrViewWnd* view = View();
  CFontRef font = view != nullptr ? view->GetFontSize().GetCurFontRef(kFontKindText, FALSE) : CFontRef();
  const std::string caption = GetCaption();
  const CSize mark = font ? font->CalcTextSizeCached(dc, kStripMeasureText) : dc->GetTextExtent(kStripMeasureText);
  const CSize text = font ? font->CalcTextSize(dc, caption) : dc->GetTextExtent(caption);
  // The width comes from the caption and the height from the measuring character. This rectangle
  // is also the hit area for the mouse and sets the top and bottom of every other cell.
  return CRect(kCaptionMargin, kCaptionMargin, kCaptionMargin + text.cx, kCaptionMargin + mark.cy);
}

CBaseAttrWnd::Cells CBaseAttrWnd::FillCells() {
  Cells cells;
  const CColorSet* colours = GetWndColorSet(this);
  const COLORREF text = colours != nullptr ? colours->GetColor(CLR_TEXT) : kStripTextFallback;
  const COLORREF back = colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : kStripBackFallback;
  // Every cell starts with the default colours, so the later steps only have to set exceptions and
  // may stop early when the key or the colour set is missing.
  for (Cell& cell : cells) {
    cell.back = back;
    cell.color = text;
  }
  CStockKey* key = GetStockKey();
  cells[0].text = GetCaption();
  if (key != nullptr && colours != nullptr) cells[0].color = GetSymbolColor(key->GetAttr().GetID(), colours);
  if (key != nullptr) key->GetFieldString(kFieldName, cells[1].text, 0);
  for (int i = 2; i < kCellCount; ++i) {
    Cell& cell = cells[static_cast<std::size_t>(i)];
    // From index 2 on, even cells are labels and odd cells are values. Labels are filled in even
    // without a key; values then stay empty.
    if (i % 2 == 0) {
      cell.text = GetLabelText(i);
      continue;
    }
    cell.fontKind = kFontKindDigit;
    if (key == nullptr) continue;
    const int field = CellFields()[static_cast<std::size_t>(i)];
    key->GetFieldString(field, cell.text, 0);
    // The unit joins the text here, before the layout, so the measured width includes it.
    if (field == kTickFieldVolume || field == kFieldTotalVolume) {
      std::string unit;
      GetSymbolTypeLabel(&key->GetAttr(), unit);
      cell.text += unit;
    }
    if (colours == nullptr) continue;
    const int value = key->GetField(field);
    switch (field) {
      case kFieldLast: {
        cell.color = GetPriceColor(this, colours, key, value, field, 0, 0, 0);
        // A price shown as two dashes is not compared with the limits and keeps the normal
        // background.
        if (cell.text == "--") break;
        // A price at a limit shows on the limit's background; the lower limit wins when both are the price.
        const int up = key->GetField(kFieldLimitUp);
        const int down = key->GetField(kFieldLimitDown);
        // The check for a missing limit matters because a missing price and a missing limit could
        // otherwise compare as equal and colour the cell.
        if (up != kMissingInt && up == value) cell.back = colours->GetColor(CLR_LIMIT_UP_BACK);
        if (down != kMissingInt && down == value) cell.back = colours->GetColor(CLR_LIMIT_DOWN_BACK);
        break;
      }
      case kFieldChange:
        // A change of 5 takes the rising colour and one of -5 the falling colour; zero or a
        // missing value keeps the text colour.
        if (value != kMissingInt && value != 0) cell.color = colours->GetColor(value > 0 ? CLR_UP : CLR_DOWN);
        break;
      case kFieldChangeRatio:
        cell.color = GetChangeColor(key, colours);
        break;
      default:
        break;
    }
  }
  return cells;
}

void CBaseAttrWnd::LayoutCells(CDC* dc, Cells& cells) {
  if (dc == nullptr) return;
  CBaseAttrViewWnd* view = View();
  CFontRef font = view != nullptr ? view->GetFontSize().GetCurFontRef(kFontKindText, FALSE) : CFontRef();
  // The font stays selected for the drawing that follows.
  if (font) dc->SelectObject(&font->GetFont());
  auto width = [&](const std::string& text) { return font ? font->CalcTextSize(dc, text).cx : dc->GetTextExtent(text).cx; };
  cells[0].rect = GetCaptionRect(dc);
  const int top = cells[0].rect.top;
  const int bottom = cells[0].rect.bottom;
  int left = cells[0].rect.right + kNameGap;
  for (int i = 1; i < kCellCount; ++i) {
    Cell& cell = cells[static_cast<std::size_t>(i)];
    // Each cell starts from the right edge of the one before, so the loop must run in order. The
    // name alone sits closer: a caption ending at 60 puts it at 63, while later cells use the
    // wider cell gap. An empty text has no width but still takes its gap.
    if (i > 1) left = cells[static_cast<std::size_t>(i - 1)].rect.right + kCellGap;
    cell.rect = CRect(left, top, left + width(cell.text), bottom);
  }
}

void CBaseAttrWnd::DrawItems(CDC* dc) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const CColorSet* colours = GetWndColorSet(this);
  dc->FillSolidRect(client, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : kStripBackFallback);
  m_cells = FillCells();
  // Without a key only the background is drawn. The cells have still been refilled, so they hold
  // nothing of the previous symbol.
  if (GetStockKey() == nullptr) return;
  LayoutCells(dc, m_cells);
  const CRect caption = GetCaptionRect(dc);
  if (!caption.IsRectEmpty()) m_cells[0].rect = caption;
  // Text must not paint its own background, or it would cover the limit colour filled in behind
  // it.
  dc->SetBkMode(TRANSPARENT);
  for (int i = 0; i < kCellCount; ++i) {
    Cell& cell = m_cells[static_cast<std::size_t>(i)];
    CRect rect = cell.rect;
    // The caption's background is the strip's own, so only a cell that differs, such as a price at
    // its limit, needs filling.
    if (cell.back != m_cells[0].back && !rect.IsRectEmpty()) dc->FillSolidRect(rect, cell.back);
    dc->SetTextColor(cell.color);
    // A cell without a font of its own uses the one LayoutCells left selected; a cell's own font
    // is swapped out again after its text.
    CFont* old = cell.font != nullptr ? dc->SelectObject(cell.font) : nullptr;
    if (!cell.text.empty()) dc->DrawText(cell.text, &rect, DT_VCENTER | DT_SINGLELINE);
    if (cell.font != nullptr) dc->SelectObject(old);
    // The symbol cell under the mouse is underlined like a link.
    if (i == 0 && m_bHover) dc->FillSolidRect(CRect(cell.rect.left, cell.rect.bottom - 1, cell.rect.right, cell.rect.bottom), cell.color);
  }
  dc->SetTextColor(colours != nullptr ? colours->GetColor(CLR_TEXT) : kStripTextFallback);
}

void CBaseAttrWnd::OnPaint(CDC& dc) {
  CRect clip;
  if (dc.GetClipBox(&clip) == NULLREGION) return;
  CRect client;
  GetClientRect(&client);
  IPaneMainFrame* frame = OwnerFrame();
  const bool preview = frame != nullptr && frame->IsInPrintPreview();
  CDC* memory = COffscreenDC::Shared().GetDC(client.Size(), !preview);
  if (memory == nullptr) {
    // With no offscreen picture to be had, the strip is drawn directly.
    DrawItems(&dc);
    return;
  }
  DrawItems(memory);
  // The whole strip is drawn in memory, but only the part that needs repainting is copied.
  dc.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), memory, clip.left, clip.top, SRCCOPY);
}

void CBaseAttrWnd::PrintTo(CDC* dc, int /*scale*/) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  IPaneMainFrame* frame = OwnerFrame();
  const BOOL preview = frame != nullptr && frame->IsInPrintPreview() ? TRUE : FALSE;
  CDC* memory = COffscreenDC::Shared().GetDC(client.Size(), preview == FALSE);
  if (memory == nullptr) {
    DrawItems(dc);
    return;
  }
  DrawItems(memory);
  BlitInTiles(dc, memory, client.left, client.top, client.right, client.bottom, preview);
}

CRect CBaseAttrWnd::SymbolCellRect() {
  CDC dc;
  // A temporary context compatible with the screen allows measuring outside a paint. The font is
  // handed over by GetCaptionRect, so nothing has to be selected into it.
  dc.CreateCompatibleDC(nullptr);
  return GetCaptionRect(&dc);
}

void CBaseAttrWnd::InvalidateSymbolCell() {
  const CRect cell = SymbolCellRect();
  InvalidateRect(&cell, TRUE);
}

void CBaseAttrWnd::OnMouseMove(UINT flags, CPoint point) {
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  track.dwHoverTime = 1;
  // Asked for again on every move, because Windows ends the tracking once it has sent the leave
  // message. Without it the underline would stay after the mouse has gone.
  TrackMouseEvent(&track);
  m_bHover = SymbolCellRect().PtInRect(point) ? TRUE : FALSE;
  InvalidateSymbolCell();
  CWnd::OnMouseMove(flags, point);
}

void CBaseAttrWnd::OnLButtonDown(UINT flags, CPoint point) {
  CStockKey* key = GetStockKey();
  // The symbol edit belongs to the outermost window, so the search climbs the parents to the top;
  // if that window is not a routing frame, the click has no effect of its own.
  CWnd* top = GetParent();
  while (top != nullptr && top->GetParent() != nullptr) top = top->GetParent();
  auto* frame = dynamic_cast<CPageViewWnd::IRoutingFrame*>(top);
  if (key != nullptr && frame != nullptr && SymbolCellRect().PtInRect(point))
    frame->ShowInSymbolEdit(key->GetAttr().GetID(), FALSE, FALSE, -1);
  CWnd::OnLButtonDown(flags, point);
}

void CBaseAttrWnd::OnContextMenu(CPoint screen) {
  CPoint point = screen;
  // The message gives screen coordinates, while the symbol cell is measured in client ones. The
  // menu's corner goes the other way further down, so the menu opens below the cell and not at the
  // mouse.
  ScreenToClient(GetSafeHwnd(), &point);
  const CRect cell = SymbolCellRect();
  CStockKey* key = GetStockKey();
  IPaneMainFrame* frame = OwnerFrame();
  if (key == nullptr || frame == nullptr || !cell.PtInRect(point)) return;
  std::unique_ptr<CMenu> menu = frame->CreateSymbolMenuFor(key->GetAttr());
  if (!menu) return;
  // Set before the menu opens, because the frame owns the menu and receives the chosen command,
  // and so has to know the symbol by then.
  frame->SetLinkTarget(key->GetAttr().GetID());
  menu->AppendMenu(MF_STRING, ID_PANE_ADD_TO_LIST, LoadString(kTickTextMoreFunctions));
  CPoint corner(cell.left, cell.bottom);
  ClientToScreen(GetSafeHwnd(), &corner);
  menu->TrackPopupMenu(TPM_RIGHTBUTTON, corner.x, corner.y, dynamic_cast<CWnd*>(frame));
}

LRESULT CBaseAttrWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CONTEXTMENU:
      OnContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    case WM_MOUSELEAVE:
      m_bHover = FALSE;
      InvalidateSymbolCell();
      return 1;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

void CBaseAttrWnd::OnAddToList() {
  CStockKey* key = GetStockKey();
  if (key == nullptr || g_pStockMgr == nullptr) return;
  CSingleDBChecker checker;
  // A failed check ends the command before any dialog appears.
  if (!checker.Check(this)) return;
  CListID list;
  CBaseAttrViewWnd* view = View();
  // The list from the link is passed along when there is one; otherwise the text is empty.
  const std::string listText = view != nullptr && view->GetListID(list) ? list.ToString() : std::string();
  CKVSymbolListMgr::DoSymbolAddUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this,
                                  key->GetAttr().GetID(), listText);
}
