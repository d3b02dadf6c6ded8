/*
 * Shows a symbol's named price levels as a scrolling two-column list, with the symbol's own last
 * or reference price sorted in among them. The entries 0 to m_last of one fixed table are the
 * shared state: LoadLevels rebuilds them from the key's database items, while UpdateReference
 * patches just the reference row when a quote moves. Handlers change the table first, then let
 * UpdateScroll turn the follow flag into a top row, and finally repaint. Painting goes from OnDraw
 * through DrawList to DrawRow, which asks LookOfRow for text and colours and relies on the widths
 * MeasureColumns left behind.
 */
#include "tick/TickRSInfoWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickNoToolChildWnd.h"

namespace {

constexpr int kFieldRef = kFieldReference;
constexpr int kSymbolTypeIndex = 2;
// Font slots passed to the mode data: names and headers use the first, prices the second. Row
// height has to allow for both.
constexpr int kFontText = 0;
constexpr int kFontDigits = 1;
constexpr int kColorBack = 20;
constexpr int kColorFlat = 27;
constexpr int kColorUp = 28;
constexpr int kColorDown = 29;
constexpr int kColorLimitUpBack = 31;
constexpr int kColorLimitDownBack = 33;
constexpr int kColorLimitUpText = 347;
constexpr int kColorLimitDownText = 348;
constexpr int kColorHeader = 115;
constexpr int kColorReference = 117;
// Both distances count leftwards from the client's right edge after the one-pixel border. Their
// difference, 18 - 2 = 16, equals kButtonSize, so the button fills the column's width.
constexpr int kButtonColumnLeft = 18;
constexpr int kButtonColumnRight = 2;
// The column must be higher than this for the button to appear, so 16 pixels, exactly one button,
// is the smallest height that shows it.
constexpr int kButtonMinColumn = 15;
// Height that must remain above the button for the scroll bar: a column of 36 pixels shows both
// controls, one of 35 shows the button alone.
constexpr int kBarMinHeight = 20;
constexpr int kNotifySymbolTable = 1;
constexpr int kNotifySymbolChange = 2;
constexpr int kNotifyQuote = 3;
constexpr int kNotifyQuoteOrTick = 4;
constexpr int kNotifyTick = 5;
constexpr int kNotifyReference = 8;
constexpr int kNotifyInfo = 11;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

// A database item's price text as a price in the key's units: its decimal number times the scale, rounded half
// up; kMissingInt for a text that is not a whole number or lies outside 32 bits.
int ScaledPrice(const std::string& text, double scale) {
  // An empty text is a missing price, not zero.
  if (text.empty()) return kMissingInt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text must be consumed, so "12.5x" is refused, and the finite test turns away the
  // "inf" and "nan" that strtod accepts.
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return kMissingInt;
  // With two decimals the scale is 100: "2.125" gives 212.5, plus 0.5 is 213, and floor keeps 213.
  const double scaled = std::floor(value * scale + 0.5);
  // The range is tested while the value is still a double, because converting an out-of-range
  // double to int is undefined.
  if (scaled > std::numeric_limits<int>::max() || scaled < std::numeric_limits<int>::min()) return kMissingInt;
  return static_cast<int>(scaled);
}

}  // namespace

// Defined here rather than in the header, where the button, image list and scroll bar are just
// forward declarations; the unique_ptr members need the complete types.
CTickRSInfoWnd::CTickRSInfoWnd() = default;

CTickRSInfoWnd::~CTickRSInfoWnd() = default;

// ---- levels ----------------------------------------------------------------------------------------------------

int CTickRSInfoWnd::GetReferencePrice(const CStockKey* key, std::string* name) {
  // The name is cleared first, so a caller that gets kMissingInt doesn't keep an old name.
  if (name != nullptr) name->clear();
  if (key == nullptr) return kMissingInt;
  // The last price wins over the reference field. Once a symbol has traded, the row therefore
  // changes both its price and its name, which is why callers look the row up by the name returned
  // here.
  const int last = key->GetField(kFieldLast);
  if (last != kMissingInt && last > 0) {
    if (name != nullptr) *name = LoadString(kStrLastPrice);
    return last;
  }
  const int reference = key->GetField(kFieldRef);
  if (reference != kMissingInt && reference > 0) {
    if (name != nullptr) *name = LoadString(kStrReference);
    return reference;
  }
  return kMissingInt;
}

// Orders the used entries by falling price, and equal prices by falling name so that their order
// is settled. Equal prices end up next to each other, which LookOfRow needs to blank the repeats.
// Entries past m_last are leftovers and stay out of the sort.
void CTickRSInfoWnd::SortLevels() {
  if (m_last < 1) return;
  std::sort(m_levels.begin(), m_levels.begin() + m_last + 1, [](const CTickRSInfoData& a, const CTickRSInfoData& b) {
    if (a.price != b.price) return a.price > b.price;
    return a.name > b.name;
  });
}

// Rebuilds the table from what the key holds now, without requesting data or touching the scroll
// position and follow flag. Without a key the list ends up empty.
void CTickRSInfoWnd::LoadLevels() {
  m_last = -1;
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  // Ten to the power of the symbol's decimals: 3 decimals give 1000, so a text of "1.5" becomes
  // 1500.
  double scale = 1;
  for (int i = 0; i < key->GetAttr().GetDecimalPt(); ++i) scale *= 10;
  const int count = key->GetDBItemCount(kDBKindLevels);
  for (int i = 0; i < count; ++i) {
    const std::vector<std::string>* row = key->GetDBItemStringArrayAt(kDBKindLevels, i);
    // Column 0 is the level's name and column 1 its price. A row lacking either is skipped, and
    // since m_last advances just when an entry is stored, skipped rows leave no gaps.
    if (row == nullptr || row->size() < 2) continue;
    const int price = ScaledPrice((*row)[1], scale);
    if (price == kMissingInt || price <= 0) continue;
    // The table keeps its last entry for the reference row: items past the one before it are dropped.
    if (m_last + 1 >= kMaxLevels - 1) break;
    m_levels[static_cast<size_t>(++m_last)] = {price, (*row)[0]};
  }
  // The reference row goes in unsorted at the end, in the entry the loop kept free, and the sort
  // below moves it to its place.
  std::string name;
  const int reference = GetReferencePrice(key, &name);
  if (reference != kMissingInt && reference > 0) m_levels[static_cast<size_t>(++m_last)] = {reference, name};
  SortLevels();
}

// Finds the first entry with this exact name, or -1. The reference row carries no mark of its own,
// so its resource string is what identifies it. An index found here is stale after the next
// SortLevels.
int CTickRSInfoWnd::FindLevel(const std::string& name) const {
  for (int i = 0; i <= m_last; ++i)
    if (m_levels[static_cast<size_t>(i)].name == name) return i;
  return -1;
}

// Brings the reference row up to date without reading the database items again. FALSE means there
// is no reference price and the table is untouched; TRUE is also returned when the price is
// unchanged.
BOOL CTickRSInfoWnd::UpdateReference() {
  std::string name;
  const int price = GetReferencePrice(GetStockKey(), &name);
  if (price == 0 || price == kMissingInt) return FALSE;
  const int index = FindLevel(name);
  if (index < 0) {
    // A reference under its other name: the full table gives its last level up for it.
    if (m_last + 1 >= kMaxLevels) --m_last;
    // The sorted table ends with its lowest price, so that is the entry given up when all 30 are
    // taken: m_last goes from 29 to 28 and back to 29 here.
    m_levels[static_cast<size_t>(++m_last)] = {price, name};
  } else if (m_levels[static_cast<size_t>(index)].price != price) {
    m_levels[static_cast<size_t>(index)].price = price;
  }
  SortLevels();
  MeasureColumns();
  return TRUE;
}

std::string CTickRSInfoWnd::PriceText(int price) const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return std::string();
  // For this symbol type 1234567 becomes 12345.67 and prints as "12346". Different prices can thus
  // share one text, and for that reason LookOfRow compares texts rather than numbers.
  if (key->GetAttr().GetSymbolType() == kSymbolTypeIndex) return StrFormat("%.f", price / 100.0);
  return key->GetAttr().GetPriceString(price);
}

// Sets the price column's width to the widest price text from the top row down, or to the header's
// width if that is larger. The result depends on m_top, so OnSymbolChanged and OnSettingsChanged
// settle the scroll position first.
void CTickRSInfoWnd::MeasureColumns() {
  CStockKey* key = GetStockKey();
  if (key == nullptr || FindOwnerPane() == nullptr) return;
  CDC dc;
  // A memory DC allows measuring outside a paint call.
  dc.CreateCompatibleDC(nullptr);
  m_priceWidth = 0;
  for (int i = std::max(m_top, 0); i <= m_last; ++i) {
    const CTickRSInfoData& level = m_levels[static_cast<size_t>(i)];
    if (level.price <= 0) continue;
    // The added point leaves a little spare width beside the digits.
    m_priceWidth = std::max(m_priceWidth, GetTextWidth(&dc, kFontDigits, PriceText(level.price) + ".", FALSE));
  }
  if (m_last == 0) {
    const int last = key->GetField(kFieldLast);
    const int reference = last != kMissingInt && last > 0 ? last : key->GetField(kFieldRef);
    m_priceWidth = std::max(m_priceWidth, GetTextWidth(&dc, kFontDigits, PriceText(reference) + ".", FALSE));
  }
  m_priceWidth = std::max(m_priceWidth, GetTextWidth(&dc, kFontText, LoadString(kStrPriceHeader), FALSE));
  // Header and rows both start their names at this offset, which keeps the two columns aligned.
  m_nameOffset = m_priceWidth + kNameGap;
}

// ---- geometry and scrolling ------------------------------------------------------------------------------------

BOOL CTickRSInfoWnd::IsBareFullScreen() const {
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr && main->IsBareFullScreen() ? TRUE : FALSE;
}

// Gives the client area inside the border, less the button column where that is shown. With whole
// FALSE the header line is taken off the top as well.
void CTickRSInfoWnd::GetListRect(CRect& rect, CDC* dc, BOOL whole) {
  GetClientRect(&rect);
  rect.DeflateRect(1, 1);
  if (GetModeData() != nullptr && !IsBareFullScreen()) rect.right -= kButtonColumn;
  if (!whole) rect.top += GetFontHeight(dc, kFontText, FALSE, TRUE);
}

void CTickRSInfoWnd::GetButtonColumnRect(CRect& rect) {
  GetClientRect(&rect);
  rect.DeflateRect(1, 1);
  // In a client 200 pixels wide the deflated right edge is 199, so the column spans 181 to 197 and
  // the list ends at 179.
  const int left = rect.right - kButtonColumnLeft;
  const int right = rect.right - kButtonColumnRight;
  rect.left = left;
  rect.right = right;
  if (IsBareFullScreen()) {
    // Out of sight past the right edge: the rows take the full width.
    rect.left = right + 3;
    // The shifted column keeps its width: with 181 and 197 it becomes 200 to 216, starting right
    // at the edge of a 200-pixel client.
    rect.right = 2 * right - left + 3;
  }
}

// The taller of the two fonts plus one pixel, so neither the digits nor the name is cut.
int CTickRSInfoWnd::GetRowHeight(CDC* dc) const {
  const int digits = GetFontHeight(dc, kFontDigits, FALSE, FALSE);
  const int text = GetFontHeight(dc, kFontText, FALSE, FALSE);
  return (digits > text ? digits : text) + 1;
}

int CTickRSInfoWnd::RowsPerPage() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CRect rows;
  GetRowsRect(rows, &dc);
  const int height = GetRowHeight(&dc);
  return rows.Height() > 0 && height > 0 ? rows.Height() / height : 0;
}

// Settles m_top and then brings the scroll bar in line with it. While following, the reference row
// decides the position whatever the reason; otherwise the position changes just when it lies
// beyond the last full page.
BOOL CTickRSInfoWnd::UpdateScroll(int reason) {
  const int page = RowsPerPage();
  // No row fits, as in a window without a size yet, so the position and the scroll bar are left
  // alone.
  if (page <= 0) return FALSE;
  BOOL changed = FALSE;
  // The top row that puts the last entry at the bottom: with m_last 29 and 10 rows a page it is
  // 20, showing 20 to 29.
  const int lastTop = std::max(0, m_last - page + 1);
  // Same precedence as GetReferencePrice: the last price's row is tried before the reference's.
  int reference = FindLevel(LoadString(kStrLastPrice));
  if (reference < 0) reference = FindLevel(LoadString(kStrReference));
  if (m_follow && reference >= 0) {
    // With 10 rows a page and lastTop 20, a reference at index 12 gives top 7, one at 3 gives -2
    // and is raised to 0, and one at 27 gives 22 and is held at 20.
    const int position = std::max(0, std::min(reference - page / 2, lastTop));
    changed = position != m_top ? TRUE : FALSE;
    m_top = position;
  } else if (reason >= kScrollReload && reason <= kScrollSize && m_top > lastTop) {
    m_top = lastTop;
    changed = TRUE;
  }
  if (m_scrollBar != nullptr && m_scrollBar->GetSafeHwnd() != nullptr) {
    // The bar is enabled just when there are more entries than rows; otherwise it stays in place,
    // disabled and reset.
    if (m_last + 1 > page) {
      m_scrollBar->SetScrollRange(0, m_last, FALSE);
      m_scrollBar->SetPageSize(page, FALSE);
      m_scrollBar->SetScrollPos(std::clamp(m_top, 0, m_last));
      m_scrollBar->EnableWindow(TRUE);
    } else {
      m_scrollBar->SetScrollRange(0, 0, FALSE);
      m_scrollBar->SetScrollPos(0);
      m_scrollBar->EnableWindow(FALSE);
    }
  }
  return changed;
}

void CTickRSInfoWnd::OnVScroll(UINT code, int position) {
  const int page = RowsPerPage();
  int next = m_top;
  switch (code) {
    case SB_LINEUP: next -= 1; break;
    case SB_LINEDOWN: next += 1; break;
    // A page step is one row short of a page, so one row of the old view stays visible in the new
    // one.
    case SB_PAGEUP: next -= page - 1; break;
    case SB_PAGEDOWN: next += page - 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = position; break;
    default: break;
  }
  // Holds every request inside the list, including a negative thumb position; an empty list gives
  // 0.
  next = std::clamp(next, 0, std::max(0, m_last - page + 1));
  // Any scroll by hand ends following the reference row.
  m_follow = FALSE;
  if (m_button != nullptr) m_button->SetCheck(0);
  // Tested after following has ended, so a scroll attempt at either end of the list still releases
  // the locate button.
  if (next == m_top) return;
  m_top = next;
  if (m_scrollBar != nullptr) m_scrollBar->SetScrollPos(m_top);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CRect list;
  GetListRect(list, &dc, TRUE);
  InvalidateRect(&list);
  UpdateWindow();
}

// ---- the tick window -------------------------------------------------------------------------------------------

void CTickRSInfoWnd::RecolorScrollBar() {
  CColorSet* colours = GetColorSet();
  if (m_scrollBar != nullptr && colours != nullptr && colours->GetActiveStyle() >= 0)
    m_scrollBar->SetColorStyle(colours->GetActiveStyle());
}

// Starts the list afresh: top row 0, following on, new level data requested, and the table filled
// from what the key already holds. Callers set the locate button and the scroll position
// afterwards.
void CTickRSInfoWnd::Reload() {
  if (m_scrollBar != nullptr && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->SetScrollPos(0);
  m_top = 0;
  ClearLevels();
  if (CStockKey* key = GetStockKey()) {
    key->UpdateDBData(kDBKindLevels, std::string());
    CStockKey::AddInfoData(kInfoKindLevels);
  }
  m_follow = TRUE;
  LoadLevels();
}

void CTickRSInfoWnd::OnSymbolChanged() {
  Reload();
  // Scrolls before measuring, because MeasureColumns begins at the top row chosen here.
  UpdateScroll(kScrollReload);
  MeasureColumns();
  RecolorScrollBar();
  if (m_button != nullptr) m_button->SetCheck(1);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickRSInfoWnd::RedrawNow() {
  Reload();
  // Reload has just switched following on, so a position scrolled to by hand is given up and the
  // button shows as checked.
  if (m_button != nullptr) m_button->SetCheck(m_follow ? 1 : 0);
  UpdateScroll(kScrollRedraw);
  if (GetSafeHwnd() == nullptr) return;
  Invalidate();
  UpdateWindow();
}

void CTickRSInfoWnd::OnSettingsChanged() {
  // New settings can alter the row height and with it the page, so the position is settled before
  // the widths are measured from it.
  UpdateScroll(kScrollSettings);
  MeasureColumns();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickRSInfoWnd::OnPaneRefresh() {
  RecolorScrollBar();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Flag 1 is treated like a change of symbol, with a full reload; other flags do nothing.
void CTickRSInfoWnd::OnActivateChild(int flag) {
  if (flag == 1) OnSymbolChanged();
}

void CTickRSInfoWnd::Repaint(BOOL rowsOnly) {
  if (GetSafeHwnd() == nullptr) return;
  // In this state a pending mark replaces the invalidation, for both kinds of repaint.
  if (IsParentPaneActive()) {
    SetRedrawPending(TRUE);
    return;
  }
  if (!rowsOnly) {
    Invalidate();
    return;
  }
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CRect rows;
  GetRowsRect(rows, &dc);
  InvalidateRect(&rows);
}

void CTickRSInfoWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  // Notifications that don't concern this window, or that arrive while it has no pane, are dropped
  // before any state changes.
  if (concerned == 0 || FindOwnerPane() == nullptr) return;
  CStockKey* key = GetStockKey();
  switch (type) {
    case kNotifySymbolTable:
    case kNotifySymbolChange:
      if (key != nullptr) {
        // Just requests the levels again; the list on screen stays as it is in this case.
        key->UpdateDBData(kDBKindLevels, std::string());
        CStockKey::AddInfoData(kInfoKindLevels);
      }
      break;
    case kNotifyQuote:
      // Unlike the reference case below, this one resets the scroll position and turns following
      // back on. Reload leaves the top at 0, so measuring before UpdateScroll covers the whole
      // table.
      Reload();
      if (m_button != nullptr) m_button->SetCheck(1);
      MeasureColumns();
      UpdateScroll(kScrollReload);
      Repaint(FALSE);
      break;
    case kNotifyQuoteOrTick:
    case kNotifyTick:
      // The updated flag is tested first, so a tick that brought no new quote costs neither a sort
      // nor a repaint.
      if (key != nullptr && key->IsQuoteUpdated() && UpdateReference()) {
        UpdateScroll(kScrollQuote);
        Repaint(TRUE);
      }
      break;
    case kNotifyReference:
      // Rebuilds the entries but keeps the user's position and follow flag; UpdateScroll pulls the
      // top row back only if the list has become too short for it.
      LoadLevels();
      MeasureColumns();
      UpdateScroll(kScrollQuote);
      Repaint(TRUE);
      break;
    case kNotifyInfo:
      Repaint(FALSE);
      break;
    default:
      break;
  }
}

// ---- window ----------------------------------------------------------------------------------------------------

int CTickRSInfoWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // Returning -1 here or below makes the window's creation fail. The button and the scroll bar are
  // required, while a missing image or tip is merely logged.
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  m_button = std::make_unique<CKVIconButton>();
  m_images = std::make_unique<CImageList>();
  m_scrollBar = std::make_unique<CFlatScrollbar>();
  // Both controls start with an empty rectangle and get their real place from LayoutControls at
  // the first OnSize.
  if (!m_button->Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(), this, kLocateButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickRSInfoWnd: the locate button cannot be made");
    return -1;
  }
  // The button receives a plain pointer to the image list; m_images remains the owner.
  if (m_images->Create(GetResBitmapPath(kLocateBitmap), kButtonSize, kLocateMask))
    m_button->SetIcon(m_images.get(), kLocateImage);
  else
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickRSInfoWnd: bitmap %u cannot be read", kLocateBitmap);
  m_button->SetBtnStyle(2, 1);
  // Matches m_follow, which starts out TRUE.
  m_button->SetCheck(1);
  // The button's tip says what it does; without it the button still works.
  if (!m_button->SetToolTipText(LoadString(kStrLocateTip)))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickRSInfoWnd: the locate button's tip cannot be made");
  if (!m_scrollBar->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickRSInfoWnd: the scroll bar cannot be made");
    return -1;
  }
  RecolorScrollBar();
  return 0;
}

// Puts the button at the bottom of the column and the scroll bar in what is left above it. A
// rectangle left empty stands for a control that has no room. The sizes come from the client area,
// not from the arguments.
void CTickRSInfoWnd::LayoutControls(int /*cx*/, int /*cy*/) {
  CRect column;
  GetButtonColumnRect(column);
  CRect button;
  CRect bar;
  if (column.Height() > kButtonMinColumn) {
    button = CRect(column.left, column.bottom - kButtonSize, column.right, column.bottom);
    if (column.Height() - kButtonSize >= kBarMinHeight)
      bar = CRect(column.left, column.top, column.right, column.bottom - kButtonSize);
  }
  PlaceOrHide(m_button.get(), button);
  PlaceOrHide(m_scrollBar.get(), bar);
}

void CTickRSInfoWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // A minimised or empty window keeps its layout and position for when it gets a size again.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  LayoutControls(cx, cy);
  UpdateScroll(kScrollSize);
}

void CTickRSInfoWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  UINT code = 0;
  switch (ch) {
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_UP: code = SB_LINEUP; break;
    case VK_DOWN: code = SB_LINEDOWN; break;
    default: CTickChildWnd::OnKeyDown(ch, repeat, flags); return;
  }
  // Keys take the same route as the scroll bar, so they are clamped alike and also end following.
  SendMessage(WM_VSCROLL, code, 0);
}

BOOL CTickRSInfoWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != kLocateButtonId) return CTickChildWnd::OnCommand(wParam, lParam);
  m_follow = TRUE;
  // Locate lies outside the reasons that clamp the position, but m_follow is set, so the reference
  // row decides it if there is one. The rows are repainted just when the top row moved.
  if (UpdateScroll(kScrollLocate)) Repaint(TRUE);
  // Checked even when nothing moved, since pressing the button turns following on in either case.
  if (m_button != nullptr) m_button->SetCheck(1);
  if (CWnd* pane = GetOwnerPane()) pane->SetFocus();
  return TRUE;
}

LRESULT CTickRSInfoWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    // The high word is read as signed; OnVScroll clamps it and uses it for the thumb codes alone.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}

// ---- drawing ---------------------------------------------------------------------------------------------------

void CTickRSInfoWnd::OnDraw(CDC* dc) {
  if (FindOwnerPane() == nullptr) return;
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect&, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    // The background is painted even when ShowsList says no, which leaves an empty pane rather
    // than old pixels.
    target->FillSolidRect(clip, colours->GetColor(kColorBack));
    if (ShowsList()) DrawList(target, clip);
  });
}

// Draws the whole client area into the given DC without asking ShowsList. The two controls are not
// part of DrawList, so they are printed separately, under the same height tests as in
// LayoutControls.
void CTickRSInfoWnd::DrawBackground(CDC* dc, int scale) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kColorBack));
  DrawList(dc, client);
  CRect column;
  GetButtonColumnRect(column);
  if (column.Height() > kButtonMinColumn && m_button != nullptr) {
    // Control positions are multiplied by the scale: at scale 2 a column starting at 181 prints
    // from 362.
    m_button->Printing(dc, scale, column.left * scale, (column.bottom - kButtonSize) * scale);
    if (column.Height() - kButtonSize >= kBarMinHeight && m_scrollBar != nullptr)
      m_scrollBar->Printing(dc, scale, column.left * scale, column.top * scale);
  }
}

void CTickRSInfoWnd::DrawHeader(CDC* dc, const CRect& rect) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (colours == nullptr || data == nullptr) return;
  dc->FillSolidRect(rect, colours->GetColor(kColorBack));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kColorHeader));
  CFontRef font = data->GetFontRef(kFontText);
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  CRect price(rect.left, rect.top, rect.left + m_priceWidth, rect.bottom);
  dc->DrawText(LoadString(kStrPriceHeader), price, DT_RIGHT | kTextFormat);
  CRect name(rect.left + m_nameOffset, rect.top, rect.right, rect.bottom);
  dc->DrawText(LoadString(kStrNameHeader), name, DT_LEFT | kTextFormat);
  // The previous font goes back before the local font reference is released.
  if (old != nullptr) dc->SelectObject(old);
}

// Decides one row's price text and colours without drawing. The tests run in order of rank:
// reference price first, then the two limits, then above or below the reference field. A repeated
// price returns early with an empty text and the plain colours.
CTickRSInfoWnd::RowLook CTickRSInfoWnd::LookOfRow(int index) const {
  RowLook look;
  look.textColor = kColorFlat;
  look.backColor = kColorBack;
  const CStockKey* key = GetStockKey();
  // An index outside the used entries gets an empty price and the plain colours instead of
  // leftover data.
  if (key == nullptr || index < 0 || index > m_last) return look;
  const int price = m_levels[static_cast<size_t>(index)].price;
  const std::string text = price <= 0 || price == kMissingInt ? std::string("--") : PriceText(price);
  // The row drawn just before it: the one above, unless this is the first row shown.
  if (index > m_top && PriceText(m_levels[static_cast<size_t>(index - 1)].price) == text) return look;
  look.priceText = text;
  const int reference = GetReferencePrice(key, nullptr);
  // Comes before the limit tests, so a reference price standing at a limit keeps the reference
  // colour.
  if (reference != kMissingInt && reference > 0 && PriceText(reference) == text) {
    look.textColor = kColorReference;
  } else if (price == key->GetField(kFieldLimitUp)) {
    look.backColor = kColorLimitUpBack;
    look.textColor = kColorLimitUpText;
  } else if (price == key->GetField(kFieldLimitDown)) {
    look.backColor = kColorLimitDownBack;
    look.textColor = kColorLimitDownText;
  } else if (price > 0 && price != kMissingInt) {
    const int base = key->GetField(kFieldRef);
    // The base is the reference field even when a last price exists. With base 1000 and last 1050,
    // a row at 1020 is coloured up, one at 980 down, and one at 1000 stays flat.
    if (base != kMissingInt && base > 0 && PriceText(base) != text) look.textColor = price > base ? kColorUp : kColorDown;
  }
  return look;
}

void CTickRSInfoWnd::DrawRow(CDC* dc, int index, const CRect& rect) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  if (colours == nullptr || data == nullptr || key == nullptr) return;
  const CTickRSInfoData& level = m_levels[static_cast<size_t>(index)];
  const RowLook look = LookOfRow(index);
  // Opaque text lets the limit colours show as a background behind the price.
  dc->SetBkMode(OPAQUE);
  CFontRef digits = data->GetFontRef(kFontDigits);
  CFont* old = digits != nullptr ? dc->SelectObject(&digits->GetFont()) : nullptr;
  CRect price(rect.left, rect.top, rect.left + m_priceWidth, rect.bottom);
  // A repeated price is left blank; the name is still drawn, so levels sharing a price stay
  // readable.
  if (!look.priceText.empty()) {
    dc->SetBkColor(colours->GetColor(look.backColor));
    dc->SetTextColor(colours->GetColor(look.textColor));
    dc->DrawText(look.priceText, price, DT_RIGHT | kTextFormat);
  }
  // A level's description from the information table; the reference rows show their own name.
  std::string name = level.name;
  if (name != LoadString(kStrLastPrice) && name != LoadString(kStrReference)) {
    std::vector<std::string> info;
    // The description is the second field of the information entry. Without an entry, or with that
    // field empty, the level's own name stays.
    if (key->GetInfoStringArray(kInfoKindLevels, level.name, info) && info.size() > 1 && !info[1].empty())
      name = info[1];
  }
  CFontRef text = data->GetFontRef(kFontText);
  if (text != nullptr) dc->SelectObject(&text->GetFont());
  dc->SetBkColor(colours->GetColor(kColorBack));
  dc->SetTextColor(colours->GetColor(kColorFlat));
  CRect nameRect(rect.left + m_nameOffset, rect.top, rect.right, rect.bottom);
  dc->DrawText(name, nameRect, DT_LEFT | kTextFormat);
  if (old != nullptr) dc->SelectObject(old);
}

void CTickRSInfoWnd::DrawList(CDC* dc, const CRect& update) {
  if (GetStockKey() == nullptr || GetModeData() == nullptr) return;
  CRect list;
  GetListRect(list, dc, TRUE);
  const int headerHeight = GetFontHeight(dc, kFontText, FALSE, TRUE);
  CRect header(list.left, list.top, list.right, list.top + headerHeight);
  CRect meet;
  if (meet.IntersectRect(header, update)) {
    // Zero means the widths have not been measured yet, and it has to happen before the header and
    // rows use them.
    if (m_priceWidth == 0) MeasureColumns();
    DrawHeader(dc, header);
  }
  const int rowHeight = GetRowHeight(dc);
  // A row height of zero would stack all rows on one spot.
  if (rowHeight <= 0) return;
  int y = header.bottom;
  for (int index = std::max(m_top, 0); index <= m_last && y < list.bottom; ++index, y += rowHeight) {
    // The last row is cut at the list's bottom edge, so it cannot run into the border.
    const CRect row(list.left, y, list.right, std::min(y + rowHeight, list.bottom));
    // Rows outside the update area are skipped, while the loop still advances y and keeps the
    // later rows in place.
    if (!meet.IntersectRect(row, update)) continue;
    DrawRow(dc, index, row);
  }
}

LRESULT CTickRSInfoHKModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TAB_PAGE_REFRESH) {
    // A hidden window ignores the refresh, yet the message counts as handled either way and does
    // not reach the base class.
    if (IsWindowVisible()) {
      Invalidate();
      UpdateWindow();
    }
    return 0;
  }
  return CTickRSInfoWnd::WindowProc(message, wParam, lParam);
}
