/*
 * Shows alerts as a grid in a pane, in order of time or by symbol, together with the mode buttons,
 * filter bar and tabs around it. The alert data's callbacks just queue records or post messages,
 * and the window's procedure then changes the lists, so the drawing code and the lists meet on one
 * thread. CreateView has to come before BindList, which subscribes to the data and asks for the
 * current alerts; DestroyView undoes both. Relayouts and repaints caused by new alerts are flagged
 * and carried out by a timer. The column codes and the two width lists run parallel to the grid's
 * columns and are rebuilt together.
 */
#include "alerts/AlertGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "alerts/AlertCellLook.h"
#include "alerts/AlertFieldText.h"
#include "alerts/AlertSignalSourceSettingDlg.h"
#include "alerts/AlertSortOrder.h"
#include "alerts/AlertSourceButton.h"
#include "alerts/RTMonitorFilterWnd.h"
#include "alerts/RTMonitorProgressDlg.h"
#include "controls/GridConstants.h"
#include "controls/RoraraTabCtrl.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/ZRTriggerAuth.h"
#include "data/StockMgr.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVColumns.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/PrintMessage.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/TwoStateButton.h"

namespace {

// A column's width in digits of the list's font, by what it shows, and the cell's margin.
constexpr int kSymbolChars = 9;
constexpr int kNameChars = 8;
constexpr int kTimeChars = 9;
constexpr int kTextChars = 12;
constexpr int kValueChars = 8;
// Cells are drawn with this margin on both sides, and the width measures add it twice, so a column
// measured for a text has room to show it. LinkHitTest counts it too when it finds where a text
// ends.
constexpr int kCellMargin = 3;
// The alert mark's distance from its cell's edges.
constexpr int kMarkInset = 2;
constexpr int kFallbackDigitWidth = 8;
// The font height without settings or a font.
constexpr int kFallbackFontHeight = 16;
constexpr int kTabs = CAlertGridLists::kTabs;

// Travels from the data's callback to the window as the WPARAM of WM_ALERTGRID_BATCH. The request
// id goes with the records so that TakeBatch can tell an answer to a current request from one that
// was given up.
struct AlertBatch {
  int requestId = 0;
  std::vector<ZRAlertRecordPtr> records;
};

bool IsNameField(int field) {
  return field == kFieldName || field == kFieldSpecialTitle || field == kQuoteFieldNameAlt2 ||
         field == kQuoteFieldNameAlt3 || field == kQuoteFieldNameAlt4;
}

// The fields drawn in the text font, standing at the left.
bool IsAlertTextField(int field) {
  return IsNameField(field) || field == kAlertFieldSensorName || field == kAlertFieldSide ||
         field == kAlertFieldMessage || field == kAlertFieldSource;
}

// The cells a click moves the linked panes with (the symbol and its names) and those a double click filters by
// (these and the sensor name).
bool IsSymbolLinkField(int field) { return field == kFieldSymbolID || IsNameField(field); }
bool IsLinkField(int field) { return IsSymbolLinkField(field) || field == kAlertFieldSensorName; }

// Fields whose texts (cells and titles) stand at the left: the symbol and the text fields.
bool IsTextColumn(int field) { return IsAlertTextField(field) || field == kFieldSymbolID; }

// Looks the name up at each call and keeps no copy, so a changed name shows at the next drawing.
// The result is empty while there is no stock manager.
std::string DisplayName(const ZRSymbolAlertCenterDataItem& record) {
  std::string name;
  if (g_pStockMgr != nullptr) g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, record.symbolId, "", name);
  return name;
}

}  // namespace

CAlertGrid::CAlertGrid() = default;
// The alert data holds this object's address as an event sink, so the subscription has to end
// before the members go.
CAlertGrid::~CAlertGrid() { DestroyView(); }

void CAlertGrid::Register() {
  // The class's own name is the monitor view's name the pane asks for.
  REGISTER_RUNTIME_CLASS(CAlertGrid);
}

// Gives the data this grid subscribed to, but just while it is still the current one. A stored
// pointer whose object has been replaced is compared here and not followed, so methods that use
// the data later should ask for it here and expect null.
IZRSymbolAlertData* CAlertGrid::Data() const {
  IZRSymbolAlertData* current = GetIZRSymbolAlertData();
  return data_ != nullptr && data_ == current ? data_ : nullptr;
}

ZIVModeData* CAlertGrid::Settings() const { return pane_ != nullptr ? pane_->GetZIVModeData() : nullptr; }

// The reference is empty while the grid has no pane or the pane no settings. Callers test it and
// either fall back on fixed sizes or draw nothing.
CFontRef CAlertGrid::GetFont() const {
  ZIVModeData* data = Settings();
  return data != nullptr ? data->GetFontRef(kFontKindDigit) : CFontRef();
}

CFontRef CAlertGrid::GetTextFont() const {
  ZIVModeData* data = Settings();
  return data != nullptr ? data->GetFontRef(kFontKindText) : CFontRef();
}

// ---- the view ---------------------------------------------------------------------------------------------------

BOOL CAlertGrid::CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect&, int) {
  // A second call starts from nothing. A step that fails further down leaves the parts made so far
  // in place; the next CreateView or the destructor takes them away through this same call.
  DestroyView();
  if (pane == nullptr || pane->GetColorSet() == nullptr) return FALSE;
  pane_ = pane;
  if (!Create(pane, view, kAlertGridId)) return FALSE;
  // The alert data's callbacks read this copy of the handle instead of asking the window.
  // DestroyView sets it to null before the window goes, after which they post nothing.
  hwnd_.store(GetSafeHwnd());
  filterWnd_ = std::make_unique<CRTMonitorFilterWnd>();
  if (!filterWnd_->Create(pane, pane->GetColorSet())) return FALSE;
  filterWnd_->SetSink(this);
  if (!CreateTitleControls()) return FALSE;
  // The list works without its tips, so this failure is logged and the view still opens, while a
  // failure of the title controls above ends the creation.
  if (!CreateToolTip()) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAlertGrid: the header's tool tips cannot be made");
  SetTimer(kAlertGridTimerTick, kAlertGridTickMs);
  SetTimer(kAlertGridTimerDeferred, kAlertGridDeferredMs);
  // A stored sort field of 1 means order by symbol and other values mean order by time, the same
  // reading as in SortBy.
  if (ZIVModeData* data = Settings()) mode_ = data->GetSortField() == 1 ? AlertListMode::Symbol : AlertListMode::Time;
  ShowModeButtons();
  BuildColumns();
  return TRUE;
}

// The buttons and the tab strip are children of the pane and not of this grid. Their places are
// therefore in the pane's coordinates, and destroying the grid's window does not remove them:
// DestroyTitleControls has to. Button 0 stands for time order and button 1 for symbol order, which
// ShowModeButtons relies on.
BOOL CAlertGrid::CreateTitleControls() {
  const UINT ids[2] = {kZIVCmdSortArrival, kZIVCmdSortByColumn};
  const UINT captions[2] = {kIdsAlertModeTime, kIdsAlertModeSymbol};
  for (int i = 0; i < 2; ++i) {
    modeButtons_[i] = std::make_unique<CKVTwoStateBtn>();
    if (!modeButtons_[i]->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), pane_, ids[i])) return FALSE;
    modeButtons_[i]->SetCaption(LoadString(captions[i]));
  }
  tabStrip_ = std::make_unique<CRoraraTabCtrl>();
  if (!tabStrip_->Create(WS_CHILD | WS_VISIBLE, CRect(), pane_, kAlertTabStripId)) return FALSE;
  // The strip's choice comes to the list, which keeps the tab.
  tabStrip_->SetOwner(this);
  tabStrip_->SetShowRotationBtn(FALSE);
  for (UINT id : {kIdsAlertTabAll, kIdsAlertTabCategory1, kIdsAlertTabCategory2})
    tabStrip_->InsertTab(tabStrip_->GetItemCount(), LoadString(id));
  // DestroyView leaves tab_ as it is, so a view that is made again opens on the tab chosen last.
  tabStrip_->SetCurSel(tab_);
  StyleTitleControls();
  return TRUE;
}

BOOL CAlertGrid::CreateToolTip() {
  tip_ = std::make_unique<CToolTipCtrl>();
  if (!tip_->Create(this)) {
    // An empty pointer tells the later code that there are no tips, so a control whose creation
    // failed is not kept.
    tip_.reset();
    return FALSE;
  }
  tip_->SetHitTest([this](CPoint point, CRect* rect) { return ToolAt(point, rect); });
  tip_->SetNeedTextHandler([this](UINT tool, CPoint) { return GetToolTipText(static_cast<int>(tool)); });
  tip_->SetMaxTipWidth(kAlertOwnTipWidth);
  tip_->ModifyStyle(0, TTS_NOPREFIX);
  if (CToolTipCtrl* thread = GetThreadToolTip()) {
    thread->SetMaxTipWidth(kAlertTipWidth);
    thread->ModifyStyle(0, TTS_NOPREFIX);
  }
  return TRUE;
}

// Names the thing under the mouse by one number: a header cell gives its column index, a symbol or
// name cell gives kAlertRowToolFirst plus its row on the screen, and -1 means nothing. Row 3 gives
// 103. GetToolTipText splits the numbers at 100 again, so the column count has to stay at 100 or
// below for the two ranges not to meet.
int CAlertGrid::ToolAt(CPoint point, CRect* toolRect) {
  int column = -1;
  CRect rect;
  if (HitTestHeader(point.x, point.y)) {
    if (!HitTestHeaderColumn(point.x, point.y, &column, &rect)) return -1;
    if (toolRect != nullptr) *toolRect = rect;
    return column;
  }
  int row = -1;
  if (!HitTest(point.x, point.y, &row, &column, &rect) || column < 0 || column >= static_cast<int>(codes_.size()))
    return -1;
  const int field = ZIVColumnField(Settings(), codes_[static_cast<size_t>(column)]);
  if (field != kFieldSymbolID && field != kFieldName) return -1;
  if (toolRect != nullptr) *toolRect = rect;
  return kAlertRowToolFirst + row;
}

std::string CAlertGrid::GetToolTipText(int tool) const {
  CGridColumn info;
  if (tool < 0 || tool >= kAlertRowToolFirst || !GetColumnInfo(tool, &info))
    return std::string();
  std::string text = info.title;
  // The last clicked column, while it is the sorted one, tells its direction.
  if (tool == clickedHeader_ && tool < static_cast<int>(codes_.size()) &&
      ZIVColumnField(Settings(), codes_[static_cast<size_t>(tool)]) == sortField_ && (sortCount_ == 1 || sortCount_ == 2))
    text += " " + LoadString(sortCount_ == 1 ? kIdsAlertSortDescending : kIdsAlertSortAscending);
  return text;
}

void CAlertGrid::DestroyTitleControls() {
  for (auto& button : modeButtons_) {
    if (button && button->GetSafeHwnd() != nullptr) button->DestroyWindow();
    button.reset();
  }
  if (tabStrip_ && tabStrip_->GetSafeHwnd() != nullptr) tabStrip_->DestroyWindow();
  tabStrip_.reset();
  buttonFont_ = CFontRef();
}

void CAlertGrid::StyleTitleControls() {
  CColorSet* colors = pane_ != nullptr ? pane_->GetColorSet() : nullptr;
  if (colors == nullptr) return;
  // The buttons and the strip are handed the address of the font inside this reference. Holding it
  // in a member keeps the font alive while they may use it, and DestroyTitleControls lets it go
  // after them.
  buttonFont_ = GetTextFont();
  for (auto& button : modeButtons_) {
    if (!button) continue;
    button->SetCaptionFont(buttonFont_ ? &buttonFont_->GetFont() : nullptr);
    button->SetColors(colors->GetColor(kAlertClrModeFace), colors->GetColor(kAlertClrModeText));
    button->SetBorderColor(colors->GetColor(kAlertClrModeBorder));
  }
  if (tabStrip_) {
    tabStrip_->SetColorSet(colors);
    tabStrip_->SetBKColor(colors->GetColor(kZIVClrBackground));
    tabStrip_->SetTabBitmap(kAlertTabBitmapKind, colors->GetActiveStyle());
    if (buttonFont_) tabStrip_->SetTabFont(&buttonFont_->GetFont(), FALSE);
    tabStrip_->RecalcLayout();
    tabStrip_->Invalidate(FALSE);
  }
}

void CAlertGrid::ShowModeButtons() {
  if (modeButtons_[0]) modeButtons_[0]->SetState(mode_ == AlertListMode::Time ? 1 : 0);
  if (modeButtons_[1]) modeButtons_[1]->SetState(mode_ == AlertListMode::Symbol ? 1 : 0);
}

// One line of the text font and 2 pixels: the fallback height of 16 gives 18. A strip that does
// not exist takes no room.
int CAlertGrid::TabStripHeight() const {
  if (!tabStrip_) return 0;
  CFontRef font = GetTextFont();
  return (font ? font->GetHeight() : kFallbackFontHeight) + kAlertTabStripPad;
}

// Fills the title row from both ends: the mode buttons follow the caption from the left, the
// filter bar ends at the source caption on the right. The stored rectangles are emptied before
// anything is placed, because Print, PrintFilterBar and DrawTitleButton take an empty one to mean
// that the control is not on show.
void CAlertGrid::LayOutTitleRow() {
  CFontRef font = GetTextFont();
  ZIVModeData* data = Settings();
  const CRect title = pane_ != nullptr ? pane_->GetTitleRect() : CRect();
  const bool shown = pane_ != nullptr && data != nullptr && !title.IsRectEmpty() && font;
  for (int i = 0; i < 2; ++i) {
    buttonRects_[i] = CRect();
    if (modeButtons_[i] && !shown) modeButtons_[i]->ShowWindow(SW_HIDE);
  }
  filterRect_ = CRect();
  if (!shown) {
    if (filterWnd_ && filterWnd_->GetSafeHwnd() != nullptr) filterWnd_->ShowWindow(SW_HIDE);
    return;
  }
  CDC measure;
  CFontRef smaller = data->GetSmallerFontRef(kFontKindText);
  const int wide = static_cast<int>(font->CalcTextSizeCached(&measure, kAlertWideChar).cx);
  const int caption = static_cast<int>(font->CalcTextSizeCached(&measure, pane_->GetTitle(TRUE)).cx);
  const int button =
      static_cast<int>((smaller ? smaller : font)->CalcTextSizeCached(&measure, kAlertModeButtonMeasure).cx);
  // With the title at 0, a caption 60 wide and a wide character of 16, the first button starts at
  // 60 + 16 + 40 = 116. If a button is 80 wide it ends at 196 and the second one starts at 199.
  int left = title.left + caption + wide + kAlertTitleCaptionPad;
  for (int i = 0; i < 2; ++i) {
    buttonRects_[i] = CRect(left, title.top + kAlertModeButtonTop, left + button, title.bottom - 1);
    left = buttonRects_[i].right + kAlertModeButtonGap;
    if (!modeButtons_[i]) continue;
    modeButtons_[i]->MoveWindow(buttonRects_[i], TRUE);
    modeButtons_[i]->ShowWindow(SW_SHOW);
  }
  if (!filterWnd_ || filterWnd_->GetSafeHwnd() == nullptr) return;
  // The bar stands left of the pane's trigger-source caption, or keeps two title heights free without one.
  const CRect& sources = pane_->GetTitleButtonRect();
  const int right = sources.IsRectEmpty() ? title.right - 2 * title.Height() - kAlertFilterGap
                                          : sources.left - kAlertFilterGap;
  // Its own measure: the narrowest width that shows its kind buttons and box.
  const int width = filterWnd_->GetMinWidth();
  // The bar is hidden as a whole when it cannot have its least width, and filterRect_ then stays
  // empty so that it is not printed either. A least width of 200 needs 204 pixels right of the
  // second button, the gap included; 203 hide it.
  if (right - buttonRects_[1].right < width + kAlertFilterGap) {
    filterWnd_->ShowWindow(SW_HIDE);
    return;
  }
  filterRect_ = CRect(right - width, title.top, right, title.bottom);
  filterWnd_->MoveWindow(filterRect_, TRUE);
  filterWnd_->ShowWindow(SW_SHOW);
}

// Takes the view down in an order that matters: first the subscription and the open requests, then
// the handle the callbacks post to, then the controls and the window. The destructor and
// CreateView call it too, perhaps with little or nothing made, so each part is tested before it is
// released.
void CAlertGrid::DestroyView() {
  // No call of the data reaches the grid once this returns: the removal waits for a call under way.
  if (IZRSymbolAlertData* data = Data()) {
    data->RemoveEventSink(this);
    for (int id : requestIds_) data->CancelRequest(id);
  }
  data_ = nullptr;
  requestIds_.clear();
  hwnd_.store(nullptr);
  // The alert manager knows the grid by its window handle, so it has to be told while the handle
  // still exists.
  if (IZRSymbolAlertMgr* marks = GetIZRSymbolAlertMgr(); marks != nullptr && GetSafeHwnd() != nullptr)
    marks->UnregisterWnd(GetSafeHwnd());
  if (tip_) tip_->Destroy();
  tip_.reset();
  if (filterWnd_ && filterWnd_->GetSafeHwnd() != nullptr) filterWnd_->DestroyWindow();
  filterWnd_.reset();
  DestroyTitleControls();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  lists_.Reset();
  pane_ = nullptr;
}

// Makes the columns again from the pane's column codes, up to the first code that says there is no
// further column. codes_, measuredWidths_ and builtWidths_ get one entry for each column added to
// the grid, so a grid column's index is valid in all three; keep them in step when changing the
// loop.
void CAlertGrid::BuildColumns() {
  codes_.clear();
  measuredWidths_.clear();
  builtWidths_.clear();
  RemoveAllColumns();
  if (pane_ == nullptr) return;
  CFontRef font = GetFont();
  const int digit = font ? std::max(1, font->GetDigitWidth()) : kFallbackDigitWidth;
  for (int column = 0;; ++column) {
    const int code = pane_->GetColumnCode(column);
    if (code == kZIVMissing) break;
    const int field = ZIVColumnField(Settings(), code);
    const int chars = field == kFieldSymbolID                               ? kSymbolChars
                      : field == kFieldName                                 ? kNameChars
                      : field == kTickFieldTime || field == kAlertFieldDataTime ? kTimeChars
                      : IsAlertTextField(field)                                  ? kTextChars
                                                                            : kValueChars;
    // With digits 8 pixels wide a time column measures 9 * 8 + 2 * 3 = 78.
    const int measured = chars * digit + 2 * kCellMargin;
    // A width the user dragged and the settings keep wins over the measured one.
    const int width = KeptWidth(column) > 0 ? KeptWidth(column) : measured;
    codes_.push_back(code);
    measuredWidths_.push_back(measured);
    // ResetLists goes back to the built width, FitColumnToTexts to the measured one. They differ
    // where the settings keep a width of their own.
    builtWidths_.push_back(width);
    AddColumn(pane_->GetColumnTitle(code), width);
  }
  UpdateLayout();
}

// 0 means that no width is kept, whether the settings are absent, their list is too short for the
// column or the entry itself is 0. Callers therefore test for a width above 0.
int CAlertGrid::KeptWidth(int column) const {
  ZIVModeData* data = Settings();
  if (data == nullptr || column < 0 || column >= data->GetColumnWidthCount()) return 0;
  return static_cast<int>(data->GetColumnWidths()[static_cast<size_t>(column)]);
}

// Returns the column to the width BuildColumns worked out from a number of digits; the texts now
// on show are not measured. The caller has to follow with UpdateLayout, once for all the columns
// it changes.
void CAlertGrid::FitColumnToTexts(int column) {
  if (column < 0 || column >= GetColumnCount() || column >= static_cast<int>(measuredWidths_.size())) return;
  // The settings forget the column's width, so a rebuilt list measures it again too.
  if (ZIVModeData* data = Settings(); data != nullptr && column < data->GetColumnWidthCount())
    data->SetColumnWidth(column, 0, FALSE);
  SetColumnWidth(column, measuredWidths_[static_cast<size_t>(column)], FALSE);
}

// The row counts from the start of the list and not from the first row on the screen. A row
// without a record or a column out of range wants 0, which makes WidenColumnsForRow leave the
// column alone.
int CAlertGrid::PreferredCellWidth(int row, int column) const {
  if (column < 0 || column >= static_cast<int>(codes_.size()) || !GetRowRecord(row)) return 0;
  const int field = ZIVColumnField(Settings(), codes_[static_cast<size_t>(column)]);
  CFontRef font = IsAlertTextField(field) ? GetTextFont() : CFontRef();
  if (!font) font = const_cast<CAlertGrid*>(this)->GetFont();
  CDC measure;
  const std::string text = GetCellText(row, column);
  // Without the pane's fonts (before they are measured) the surface's own font measures the text.
  if (!font) {
    measure.CreateCompatibleDC(nullptr);
    return static_cast<int>(measure.GetTextExtent(text).cx) + 2 * kCellMargin;
  }
  return static_cast<int>(font->CalcTextSizeCached(&measure, text).cx) + 2 * kCellMargin;
}

// Widens columns and does not narrow them, so calling it for row after row leaves each column at
// the widest need found. With keep the new width also goes into the settings, where BuildColumns
// finds it again; without keep it lasts until the next reset or rebuild. The answer tells the
// caller whether UpdateLayout is needed.
BOOL CAlertGrid::WidenColumnsForRow(int row, BOOL keep) {
  ZIVModeData* data = Settings();
  BOOL changed = FALSE;
  for (int column = 0; column < GetColumnCount(); ++column) {
    const int wanted = PreferredCellWidth(row, column);
    CGridColumn info;
    if (!GetColumnInfo(column, &info) || wanted <= info.width) continue;
    SetColumnWidth(column, wanted, FALSE);
    if (keep && data != nullptr) {
      // The settings' list of widths is brought to its full length first, because KeptWidth takes
      // a column beyond the list's count as one without a width.
      data->SetColumnWidthCount(std::max(data->GetColumnWidthCount(), kZIVColumnWidthCount));
      data->SetColumnWidth(column, wanted, FALSE);
    }
    changed = TRUE;
  }
  return changed;
}

BOOL CAlertGrid::WidenColumnsForVisibleRows() {
  CRect client;
  GetClientRect(&client);
  const int last = std::min(GetRowCount(), firstRow_ + std::max(1, GetVisibleRows(client.Height())));
  BOOL changed = FALSE;
  // The |= calls the function for each visible row even after one has already widened a column; a
  // short-circuiting || would stop at the first.
  for (int row = firstRow_; row < last; ++row) changed |= WidenColumnsForRow(row, TRUE);
  return changed;
}

// Builds a whole new filter from the settings and the pane's bound list instead of changing the
// old one, so a condition that was removed leaves no trace. Handing it over does not finish the
// work: ApplyFilter follows with a rebuild of the lists, and BindList with a new request for the
// alerts.
void CAlertGrid::UpdateFilter() {
  ZIVModeData* data = Settings();
  AlertGridFilter filter;
  if (data != nullptr) {
    std::set<std::string> names;
    // A trigger source counts when it is both chosen in the settings and allowed for the user. The
    // filter holds the sources' names and not their kind numbers.
    for (int kind : data->GetActiveTriggerSources())
      if (CZRTriggerAuth::GetInstance().IsAllowed(kind)) names.insert(CZRTriggerAuth::GetKindName(kind));
    filter.sources = std::move(names);
    filter.filterProd = data->GetFilterProd() != FALSE;
    filter.kind = data->GetFilterType();
    filter.text = data->GetFilterText();
  }
  if (pane_ != nullptr && pane_->GetBoundList() != nullptr) filter.products = pane_->GetListSymbols();
  filter.displayName = DisplayName;
  lists_.SetFilter(std::move(filter));
}

// Starts the list afresh and may be called again at will, as after a new choice of sources. The
// old subscription and requests are given up first, so an answer still on its way no longer finds
// its id in requestIds_. The argument is not used: UpdateFilter asks the pane itself for the bound
// list's symbols.
void CAlertGrid::BindList(const CListID&) {
  if (IZRSymbolAlertData* data = Data()) {
    data->RemoveEventSink(this);
    for (int id : requestIds_) data->CancelRequest(id);
  }
  requestIds_.clear();
  // Settings that keep no width have their widths fitted by the list.
  if (ZIVModeData* data = Settings(); data != nullptr && !data->GetAutoCol()) {
    const std::vector<UINT>& widths = data->GetColumnWidths();
    if (std::all_of(widths.begin(), widths.end(), [](UINT width) { return width == 0; })) data->SetAutoCol(TRUE);
  }
  facts_.Rules().Load();
  lists_.Reset();
  firstRow_ = 0;
  UpdateFilter();
  if (ZIVModeData* data = Settings()) {
    sortField_ = data->GetSortColumn();
    sortCount_ = data->GetAscending();
  }
  // The bar shows the stored filter (and reports it back, which the lists already hold).
  if (ZIVModeData* data = Settings(); data != nullptr && filterWnd_)
    filterWnd_->SetFilter(data->GetFilterType(), data->GetFilterText());
  data_ = GetIZRSymbolAlertData();
  if (data_ == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CAlertGrid: no symbol-alert data, the list stays empty");
    Repaint();
    return;
  }
  // Alerts can arrive from this call on, so it comes after the lists are emptied and the filter is
  // set. Subscribing before the request lets the answer find the grid.
  data_->AddEventSink(this);
  // The answer is just posted to the window. Even if it comes before this call returns, TakeBatch
  // handles it after the id has been stored.
  requestIds_.push_back(data_->RequestCurrentAlerts());
  Repaint();
}

void CAlertGrid::OnFontsChanged() {
  BuildColumns();
  Repaint();
}

void CAlertGrid::OnColorsChanged() {
  StyleTitleControls();
  Repaint();
}

void CAlertGrid::Reload(const CRect& view, const CRect& title) {
  MoveView(view, title, 0);
  if (IZRSymbolAlertData* data = Data()) data->Reload();
}

void CAlertGrid::Print(CDC* dc, int scale) {
  if (dc == nullptr || pane_ == nullptr) return;
  pane_->PrintGrid(*dc, *this, scale);
  // The title row's buttons with the title, and the tabs at their places, every pixel scale times larger.
  for (int i = 0; i < 2; ++i)
    if (modeButtons_[i] && !buttonRects_[i].IsRectEmpty())
      modeButtons_[i]->Printing(dc, scale, buttonRects_[i].left * scale, buttonRects_[i].top * scale);
  if (tabStrip_ && !stripRect_.IsRectEmpty()) tabStrip_->PrintTo(dc, scale, stripRect_.left * scale, stripRect_.top * scale);
  PrintFilterBar(dc, scale);
}

void CAlertGrid::PrintFilterBar(CDC* dc, int scale) {
  // The bar prints itself and its controls as they show, into a picture made larger to the page's scale.
  if (!filterWnd_ || filterRect_.IsRectEmpty() || !filterWnd_->IsWindowVisible() || scale < 1) return;
  CDC picture;
  CBitmap bits;
  const int w = filterRect_.Width(), h = filterRect_.Height();
  if (!picture.CreateCompatibleDC(nullptr) || !bits.CreateCompatibleBitmap(&picture, w, h)) return;
  CBitmap* old = picture.SelectObject(&bits);
  filterWnd_->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(&picture), PRF_CLIENT | PRF_CHILDREN);
  dc->StretchBlt(filterRect_.left * scale, filterRect_.top * scale, w * scale, h * scale, &picture, 0, 0, w, h,
                 SRCCOPY);
  // bits is declared after picture and is therefore destroyed first. A bitmap cannot be deleted
  // while it is selected into a device context, so the old one goes back in here.
  picture.SelectObject(old);
}

void CAlertGrid::MoveView(const CRect& client, const CRect& title, int) {
  const int top = std::min(client.bottom, title.IsRectEmpty() ? client.top : title.bottom);
  // The tabs span the bottom, never above the title row; the list fills what lies between.
  const int stripTop = std::max(top, client.bottom - TabStripHeight());
  stripRect_ = CRect(client.left, stripTop, client.right, client.bottom);
  if (tabStrip_) {
    tabStrip_->MoveWindow(stripRect_, TRUE);
    tabStrip_->ShowWindow(SW_SHOW);
  }
  const CRect view(std::min(client.right, client.left + kAlertGridLeft), top, client.right, stripTop);
  if (GetSafeHwnd() != nullptr) MoveWindow(view.left, view.top, view.Width(), view.Height(), TRUE);
}

void CAlertGrid::DrawTitle(CDC* dc, const CRect& title, const CFontRef& font) {
  CColorSet* colors = pane_ != nullptr ? pane_->GetColorSet() : nullptr;
  if (dc == nullptr || !font || colors == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colors->GetColor(kZIVClrText));
  CRect text = title;
  dc->DrawText(pane_->GetTitle(TRUE), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  dc->SelectObject(old);
}

// While frozen, Repaint does nothing, but the lists go on changing; the thaw repaints once for all
// that came in between. The previous state is returned so that a caller can put back what it
// found.
BOOL CAlertGrid::Freeze(BOOL freeze) {
  const BOOL previous = frozen_;
  frozen_ = freeze;
  if (!freeze && previous) Repaint();
  return previous;
}

// The grid keeps no selection of rows: this gives all the symbols of the shown tab, joined as
// "A,B,C", and returns how many there are.
int CAlertGrid::GetSelectedSymbols(std::string& symbols) {
  symbols.clear();
  const std::vector<std::string> all = lists_.GetSymbols(tab_);
  for (const std::string& symbol : all) symbols += (symbols.empty() ? "" : ",") + symbol;
  return static_cast<int>(all.size());
}

// facts_ remembers what the symbol table says of a symbol, such as its decimals, market and trade
// unit, so a change of the table empties it and the next use reads it again. New spread tables
// also have to be loaded, and the prices on show may then need other decimals, hence the repaint.
int CAlertGrid::OnDataNotify(int type, const void*) {
  if (type == kZIVNotifySymbolTable || type == kZIVNotifySymbolChange || type == kZIVNotifySymbolNames) facts_.Clear();
  if (type == kZIVNotifySpreadTables) {
    facts_.Clear();
    facts_.Rules().Load();
    Repaint();
  }
  return 0;
}

void CAlertGrid::OnKvsNotify(WPARAM type, LPARAM record) {
  if (type != kZIVKvsConfig || record == 0) return;
  const char* bytes = reinterpret_cast<const char*>(record);
  std::int32_t kind = 0;
  // The record arrives as plain bytes. Copying the number out makes no demand on its alignment,
  // which reading through a cast pointer would.
  std::memcpy(&kind, bytes + kZIVKvsKindOffset, sizeof(kind));
  if (kind != kAlertKvsReloadKind) return;
  // The text is zero-terminated within the record.
  int code = 0;
  // Just the number at the start of the text counts: "2,x" reloads the alerts, while "20" or a
  // text without a leading number does nothing.
  if (std::sscanf(bytes + kAlertKvsTextOffset, "%d", &code) != 1 || code != kAlertKvsReloadCode) return;
  if (IZRSymbolAlertData* data = Data()) data->Reload();
}

// ---- rows ---------------------------------------------------------------------------------------------------------

BOOL CAlertGrid::NeedsVScroll(int height) { return GetVisibleRows(height) <= GetLastRow(); }

int CAlertGrid::GetVisibleRows(int height) { return GetVisibleRowCount(std::max(0, height - TabStripHeight())); }

void CAlertGrid::SetFirstRow(int row) {
  // An empty list gives the range 0 to 0. The inner max is needed because std::clamp must not be
  // given an upper bound below the lower one.
  firstRow_ = std::clamp(row, 0, std::max(0, GetRowCount() - 1));
  Repaint();
}

std::string CAlertGrid::GetRowSymbol(int row) {
  ZRAlertRecordPtr record = GetRowRecord(row);
  return record ? record->symbolId : std::string();
}

void CAlertGrid::SetTab(int tab) {
  if (tab < 0 || tab >= kTabs || tab == tab_) return;
  // The tab is stored before the strip is told, so a choice the strip might report back finds the
  // tab already current and ends at the test above.
  tab_ = tab;
  if (tabStrip_) tabStrip_->SetCurSel(tab);
  firstRow_ = 0;
  // SortRows orders the rows of one tab at a time, so the tab now shown may still be in an older
  // order.
  if (mode_ == AlertListMode::Symbol) SortRows();
  deferredRelayout_ = true;
  Repaint();
}

// The settings have to be written first, because UpdateFilter reads the filter back from them and
// not from these arguments. The list then starts at its top again, as the old first row may lie
// beyond a shorter list's end.
void CAlertGrid::ApplyFilter(int kind, const std::string& text) {
  if (ZIVModeData* data = Settings()) {
    data->SetFilterType(kind);
    data->SetFilterText(text);
  }
  UpdateFilter();
  if (lists_.RebuildIfChanged(mode_, tab_) && mode_ == AlertListMode::Symbol) SortRows();
  firstRow_ = 0;
  deferredRelayout_ = true;
  Repaint();
}

std::string CAlertGrid::GetCellText(int row, int column) const {
  ZRAlertRecordPtr record = GetRowRecord(row);
  if (!record || column < 0 || column >= static_cast<int>(codes_.size())) return std::string();
  return RecordText(*record, ZIVColumnField(Settings(), codes_[static_cast<size_t>(column)]));
}

// Runs for each cell drawn and for each comparison of a header sort, so it looks up just what the
// field needs. A field that comes to depend on another part of the context has to be added to
// these conditions; otherwise it is formatted with the defaults, such as 2 decimals and a lot of
// 1.
std::string CAlertGrid::RecordText(const ZRSymbolAlertCenterDataItem& record, int field) const {
  AlertFieldContext context;
  if (field == kFieldName) context.name = DisplayName(record);
  if (field == kFieldLast || field == kFieldBid || field == kFieldAsk || field == kFieldChange ||
      field == kAlertFieldBarVolume) {
    const AlertSymbolFacts& facts = facts_.Of(record.symbolId);
    context.decimals = facts.decimals;
    context.rule = facts_.RuleOf(facts);
    context.market = facts.market;
    context.tradeUnit = facts.tradeUnit;
  }
  // The count is asked for the shown tab. Without the alert data the context keeps its -1, and the
  // text falls back on the record's own count.
  if (IZRSymbolAlertData* data = Data(); field == kAlertFieldTriggerCount && data != nullptr)
    context.triggerCount = data->GetTriggerCount(record.symbolId, tab_);
  return AlertFieldText(record, field, context);
}

// ---- the monitor grid ---------------------------------------------------------------------------------------------

BOOL CAlertGrid::ColumnsOverflow() { return ColumnsExceedClient(); }

CRect CAlertGrid::GetHeaderRect() {
  CRect header;
  CGrid::GetHeaderRect(&header);
  return header;
}

void CAlertGrid::SortBy(int sortField) {
  const AlertListMode mode = sortField == 1 ? AlertListMode::Symbol : AlertListMode::Time;
  // A click on the pressed button flipped it: the buttons show the mode again whatever the click was.
  const AlertListMode before = mode_;
  mode_ = mode;
  ShowModeButtons();
  if (mode == before) return;
  firstRow_ = 0;
  // RebuildIfChanged stands first so that it runs in both modes. Behind the mode test it would be
  // skipped in symbol mode, and SortRows would order rows that had not been brought up to date.
  if (lists_.RebuildIfChanged(mode_, tab_) || mode_ == AlertListMode::Symbol) SortRows();
  Repaint();
}

void CAlertGrid::FinishLayout() {
  LayOutTitleRow();
  CalcColumnRects();
  Repaint();
}

void CAlertGrid::DrawTitleButton(CDC* dc, const CFontRef& font, const CRect& rect) {
  // The caption gives way to the mode buttons when the row is too narrow for both.
  for (const CRect& button : buttonRects_)
    if (!button.IsRectEmpty() && rect.left < button.right) return;
  DrawAlertSourceButton(pane_, dc, font, rect, hover_);
}

BOOL CAlertGrid::SetTitleButtonHover(BOOL hover) {
  if (hover_ == hover) return FALSE;
  hover_ = hover;
  return TRUE;
}

int CAlertGrid::OnTitleButtonClick() {
  const int answer = CAlertSignalSourceSettingDlg::ChooseTriggerSources(pane_);
  // The chosen sources filter the alerts from the next batch on: ask for the day's alerts again.
  if (answer == kAlertSourceTaken) BindList(CListID());
  return answer;
}

void CAlertGrid::OnGridCommand(UINT id) {
  // The command steps through the tabs in a circle, so the first tab follows the last.
  if (id == kZIVCmdGridTabs) SetTab((tab_ + 1) % kTabs);
  if (id != kZIVCmdGridColumns) return;
  for (int column = 0; column < GetColumnCount(); ++column) FitColumnToTexts(column);
  UpdateLayout();
  Repaint();
}

void CAlertGrid::OnHeaderNotify(UINT kind, int column, int width) {
  ZIVModeData* data = Settings();
  // The base grid follows its own border drag (8064); only a drag's end and a border's double click change widths.
  if (data == nullptr || column < 0 || column >= GetColumnCount() || kind == GRID_NOTIFY_RESIZE_STATE) return;
  if (kind == GRID_NOTIFY_COLUMN_WIDTH && width > 0) {
    data->SetColumnWidthCount(std::max(data->GetColumnWidthCount(), kZIVColumnWidthCount));
    // The header's width as it is: the settings keep it without the padding a settings sheet adds.
    data->SetColumnWidth(column, width, FALSE);
    SetColumnWidth(column, width, FALSE);
  } else if (kind == GRID_NOTIFY_BORDER_DBLCLK) {
    FitColumnToTexts(column);
  } else {
    return;
  }
  UpdateLayout();
  Invalidate(FALSE);
}

// ---- arrival -----------------------------------------------------------------------------------------------------

int CAlertGrid::OnAlertItem(const ZRAlertRecordPtr& record) {
  // The record waits in the lists' queue until the window drains it. When Queue answers false no
  // message is posted for this record.
  if (!lists_.Queue(record)) return 0;
  const HWND hwnd = hwnd_.load();
  // A post fails when there is no window or its message queue is full. The lists are told the
  // outcome, since records would otherwise wait for a drain that is not coming.
  lists_.SetPostResult(hwnd != nullptr && ::PostMessage(hwnd, WM_ALERTGRID_DRAIN, 0, 0));
  return 0;
}

int CAlertGrid::OnAlertReset() {
  if (const HWND hwnd = hwnd_.load()) ::PostMessage(hwnd, WM_ALERTGRID_RESET, 0, 0);
  return 0;
}

int CAlertGrid::OnAlertHistory(int, int, const std::vector<ZRAlertRecordPtr>&) {
  // The grid asks for no history: an answer is none of its own.
  return 0;
}

int CAlertGrid::OnAlertBatch(int requestId, const std::vector<ZRAlertRecordPtr>& records) {
  // The vector belongs to the caller and may be gone when the message is handled, so the batch
  // takes a copy. What is copied are record pointers, not the records.
  if (const HWND hwnd = hwnd_.load())
    PostOwnedMessage(hwnd, WM_ALERTGRID_BATCH, std::make_unique<AlertBatch>(AlertBatch{requestId, records}));
  return 0;
}

int CAlertGrid::OnAlertDataChanged() {
  // Read again: a reset, then the batch the reload brings.
  if (const HWND hwnd = hwnd_.load()) ::PostMessage(hwnd, WM_ALERTGRID_CHANGED, 0, 0);
  return 0;
}

LRESULT CAlertGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ALERTGRID_DRAIN:
      Drain();
      return 0;
    case WM_ALERTGRID_BATCH: {
      // The batch belongs to this pointer from here on, so it is freed on each path, including
      // those on which TakeBatch refuses it.
      std::unique_ptr<AlertBatch> batch(reinterpret_cast<AlertBatch*>(wParam));
      if (batch) TakeBatch(batch->requestId, batch->records);
      return 0;
    }
    case WM_ALERTGRID_RESET:
      ResetLists();
      return 0;
    case WM_ALERTGRID_CHANGED:
      if (IZRSymbolAlertData* data = Data()) data->Reload();
      return 0;
    case WM_PANEFRAME_SELECT_TAB:
      SetTab(static_cast<int>(wParam));
      return 0;
    case WM_MOUSELEAVE:
      SetHotHeader(-1);
      SetHotCell(-1, -1);
      return CGrid::WindowProc(message, wParam, lParam);
    case WM_CONTEXTMENU:
      OnContextMenuAt(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    default:
      return CGrid::WindowProc(message, wParam, lParam);
  }
}

void CAlertGrid::Drain() {
  ++drains_;
  if (Settings() == nullptr) {
    lists_.Drain(mode_, tab_);  // without settings nothing is listed, but the queue is taken
    return;
  }
  const CAlertGridLists::DrainResult result =
      lists_.Drain(mode_, tab_, [](const std::string& symbol, const std::string& what) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAlertGrid: the alert of %s is skipped: %s", symbol.c_str(), what.c_str());
      });
  // Alerts can come in bursts. Setting flags here lets OnTimer do one layout and one repaint for
  // all the drains of the last 300 ms; a changed row count needs the layout because the scroll bar
  // depends on it.
  if (result.rowCountChanged) deferredRelayout_ = true;
  deferredRepaint_ = true;
  // The newest alert's row (the first in time order, its symbol's row by symbol) widens the columns its texts
  // need; the widths stay the list's until a batch keeps them.
  if (ZIVModeData* data = Settings(); data != nullptr && data->GetAutoCol() && result.handled > 0) {
    // The row has to be found and used before SortRows at the end moves the rows. In symbol mode
    // it is looked up through the newest record of the time order, and -1 means that the tab has
    // no such record.
    int row = 0;
    if (mode_ == AlertListMode::Symbol) {
      ZRAlertRecordPtr newest = lists_.GetRecord(AlertListMode::Time, tab_, 0);
      row = newest ? lists_.FindSymbolRow(tab_, newest->symbolId) : -1;
    }
    if (row >= 0 && WidenColumnsForRow(row, FALSE)) {
      UpdateLayout();
      deferredRelayout_ = true;
    }
  }
  // A header sort does not hold past new alerts: the rows go back to symbol order (the settings keep it).
  if (sortCount_ != 0) {
    sortCount_ = 0;
    sortField_ = kAlertGridNoSort;
    InvalidateHeader(FALSE);
  }
  // The header sort has been cleared above, so this puts the rows in order of their symbol ids.
  // Doing it before the clearing would sort by the old column once more.
  if (mode_ == AlertListMode::Symbol) SortRows();
}

// Takes an answer to a request this grid still holds. One that BindList gave up may already have
// been posted and is dropped here. The id stays in the list after a batch, so a further batch
// under the same id is taken as well.
void CAlertGrid::TakeBatch(int requestId, const std::vector<ZRAlertRecordPtr>& records) {
  if (std::find(requestIds_.begin(), requestIds_.end(), requestId) == requestIds_.end() || Settings() == nullptr ||
      records.empty())
    return;
  lists_.AddBatch(records, tab_);
  if (mode_ == AlertListMode::Symbol) SortRows();
  // The day's alerts give every column the width its visible rows need, kept in the settings.
  if (Settings()->GetAutoCol() && GetRowCount() > 0 && WidenColumnsForVisibleRows()) UpdateLayout();
  deferredRelayout_ = true;
  Repaint();
}

// The alerts that made the columns wider are gone, so the widths go back to those BuildColumns
// gave. The relayout is left to the timer, as in Drain, and usually finds the new alerts already
// there if they follow quickly.
void CAlertGrid::ResetLists() {
  lists_.Reset();
  firstRow_ = 0;
  for (int column = 0; column < GetColumnCount() && column < static_cast<int>(builtWidths_.size()); ++column)
    SetColumnWidth(column, builtWidths_[static_cast<size_t>(column)], FALSE);
  UpdateLayout();
  deferredRelayout_ = true;
  Repaint();
}

// Orders the symbol rows of the shown tab. A sortCount_ of 0 orders by symbol id, 1 sorts the
// clicked column descending and 2 ascending.
void CAlertGrid::SortRows() {
  if (sortCount_ == 0) {
    lists_.SortSymbolRows(tab_, [](const ZRAlertRecordPtr& a, const ZRAlertRecordPtr& b) {
      return a->symbolId < b->symbolId;
    });
    return;
  }
  const int field = AlertSortField(sortField_);
  const bool descending = sortCount_ == 1;
  // Both keys are made anew for each comparison, with the cell text that RecordText formats. The
  // cost therefore grows with the number of comparisons and not with the number of rows.
  lists_.SortSymbolRows(tab_, [&](const ZRAlertRecordPtr& a, const ZRAlertRecordPtr& b) {
    return AlertSortsBefore(AlertSortKeyOf(*a, field, RecordText(*a, field)),
                            AlertSortKeyOf(*b, field, RecordText(*b, field)), descending);
  });
}

void CAlertGrid::SortRowsWithProgress() {
  // The wait window is drawn before the sort holds the thread, and goes with it.
  CRTMonitorProgressDlg progress(this);
  if (progress.Create(kAlertProgressDialogId, this)) {
    progress.ShowWindow(SW_SHOWNA);
    progress.UpdateWindow();
    ++progressShows_;
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAlertGrid: the sort's wait window cannot be made");
  }
  // The sort does not depend on the wait window: when that cannot be made, the failure is logged
  // and the rows are sorted all the same.
  SortRows();
  if (progress.GetSafeHwnd() != nullptr) progress.DestroyWindow();
}

// Repeated clicks on one column go from descending (1) to ascending (2) to no sort (0), and
// another column starts at 1. The third click also sets the field to kAlertGridNoSort, so a fourth
// click is treated like one on a new column and gives descending again. The new state goes to the
// settings, from which BindList takes it up later.
void CAlertGrid::SortClick(int column) {
  if (column < 0 || column >= static_cast<int>(codes_.size())) return;
  clickedHeader_ = column;
  const int field = ZIVColumnField(Settings(), codes_[static_cast<size_t>(column)]);
  if (field == sortField_) {
    sortCount_ = sortCount_ == 1 ? 2 : sortCount_ == 2 ? 0 : 1;
    if (sortCount_ == 0) sortField_ = kAlertGridNoSort;
  } else {
    sortField_ = field;
    sortCount_ = 1;
  }
  if (ZIVModeData* data = Settings()) data->SetSort(sortField_, sortCount_);
  SortRowsWithProgress();
  InvalidateHeader(FALSE);
  Repaint();
}

void CAlertGrid::Repaint() {
  if (frozen_ || GetSafeHwnd() == nullptr) return;
  Invalidate(FALSE);
}

void CAlertGrid::OnTimer(UINT_PTR id) {
  if (id != kAlertGridTimerDeferred) return;
  if (deferredRelayout_ && pane_ != nullptr) {
    // The flag is cleared before the call, so a relayout asked for while this one runs is kept for
    // the next tick and not lost.
    deferredRelayout_ = false;
    pane_->RecalcLayout();
  }
  if (deferredRepaint_) {
    deferredRepaint_ = false;
    Repaint();
  }
}

// ---- drawing -----------------------------------------------------------------------------------------------------

void CAlertGrid::OnPaint(CDC& dc) {
  // The marks are registered again as the rows are drawn: rows that moved or went leave no square behind.
  if (IZRSymbolAlertMgr* marks = GetIZRSymbolAlertMgr()) marks->ClearSquares(GetSafeHwnd());
  CGrid::OnPaint(dc);
}

void CAlertGrid::OnLButtonDown(UINT flags, CPoint point) {
  // A click on a mark is the alert manager's (it opens the symbol's alerts); elsewhere it is the grid's.
  if (IZRSymbolAlertMgr* marks = GetIZRSymbolAlertMgr(); marks != nullptr && marks->OnClick(GetSafeHwnd(), point))
    return;
  // A click on the symbol or name under the mouse shows that symbol in the page and in the linked panes.
  AlertLinkHit hit;
  if (LinkHitTest(point, &hit) && IsSymbolLinkField(hit.field) && hit.column == hotColumn_) {
    // The pane needs no test here, because LinkHitTest answers FALSE without one.
    pane_->SetPointedSymbol(hit.record->symbolId);
    pane_->ShowSymbolInPage(hit.record->symbolId);
    pane_->SyncSymbol(hit.record->symbolId);
  }
  int column = -1;
  // A press on a header cell is just remembered; OnLButtonUp sorts if the button comes up over the
  // same column. Presses on a column's border are left out, since those begin a change of width,
  // and time order has no header sort.
  pressedHeader_ = mode_ == AlertListMode::Symbol && HitTestHeader(point.x, point.y) &&
                           !HitTestColumnBorder(point.x, point.y, nullptr) &&
                           HitTestHeaderColumn(point.x, point.y, &column, nullptr)
                       ? column
                       : -1;
  CGrid::OnLButtonDown(flags, point);
}

void CAlertGrid::OnContextMenuAt(CPoint screen) {
  if (pane_ == nullptr) return;
  CPoint point = screen;
  ScreenToClient(m_hWnd, &point);
  // Over a symbol or its name the pane offers that symbol's menu, for the market and kind the symbol table gives;
  // elsewhere (or for a symbol the table has no market for) the pane's own menu.
  AlertLinkHit hit;
  int market = -1, kind = 0;
  if (g_pStockMgr != nullptr && g_pStockMgr->IsReady() && LinkHitTest(point, &hit) && IsSymbolLinkField(hit.field)) {
    pane_->SetPointedSymbol(hit.record->symbolId);
    SetHotCell(hit.row, hit.column);
    // A failed lookup may have left something in market. Setting it back to -1 sends the click on
    // to the pane's own menu below.
    if (!g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, hit.record->symbolId, "", &market)) market = -1;
    if (!g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldSubType, hit.record->symbolId, "", &kind)) kind = 0;
    if (market >= 0) {
      pane_->ShowSymbolTextMenu(screen, market, kind, hit.record->symbolId);
      return;
    }
  }
  SetHotCell(-1, -1);
  pane_->OnPaneContextMenu(screen);
}

void CAlertGrid::OnLButtonUp(UINT flags, CPoint point) {
  int column = -1;
  const int pressed = pressedHeader_;
  // Cleared before the base grid handles the release, so one press can lead to one sort at most,
  // and a release elsewhere leaves nothing behind for the next click.
  pressedHeader_ = -1;
  CGrid::OnLButtonUp(flags, point);
  if (pressed >= 0 && mode_ == AlertListMode::Symbol && HitTestHeader(point.x, point.y) &&
      HitTestHeaderColumn(point.x, point.y, &column, nullptr) && column == pressed)
    SortClick(column);
}

void CAlertGrid::OnMouseMove(UINT flags, CPoint point) {
  if (IZRSymbolAlertMgr* marks = GetIZRSymbolAlertMgr()) marks->OnMouseMove(GetSafeHwnd(), point);
  AlertLinkHit hit;
  const BOOL link = LinkHitTest(point, &hit);
  if (link) ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
  // A sensor name is a link for the double click alone. It gets the hand cursor but no hot cell,
  // and so no underline, and it leaves the pane's pointed symbol as it was.
  if (link && IsSymbolLinkField(hit.field)) {
    pane_->SetPointedSymbol(hit.record->symbolId);
    SetHotCell(hit.row, hit.column);
  } else {
    SetHotCell(-1, -1);
  }
  int column = -1;
  if (!HitTestHeader(point.x, point.y) || !HitTestHeaderColumn(point.x, point.y, &column, nullptr)) column = -1;
  SetHotHeader(column);
  if (column >= 0 || link) {
    // One leave notice when the mouse goes, which takes the hover face away.
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    TrackMouseEvent(&track);
  }
  CGrid::OnMouseMove(flags, point);
}

void CAlertGrid::SetHotHeader(int column) {
  if (column == hotHeader_) return;
  hotHeader_ = column;
  InvalidateHeader(FALSE);
}

// The mark is a square at the cell's right edge, centred in height and no wider than a third of
// the cell, so the symbol keeps most of the room. A cell of 100 by 20 gives min(16, 33) = 16; one
// of 30 by 20 gives min(16, 10) = 10. A cell too low for the insets gives 0, not a negative side.
CRect CAlertGrid::MarkSquare(const CRect& cell) const {
  const int side = std::max(0, std::min(cell.Height() - 2 * kMarkInset, cell.Width() / 3));
  const int top = cell.top + (cell.Height() - side) / 2;
  return CRect(cell.right - kMarkInset - side, top, cell.right - kMarkInset, top + side);
}

int CAlertGrid::GetFontHeight() {
  CFontRef font = GetFont();
  return font ? font->GetHeight() : kFallbackFontHeight;
}

void CAlertGrid::DrawBackground(CDC& dc, const CRect& rect) {
  CColorSet* colors = pane_ != nullptr ? pane_->GetColorSet() : nullptr;
  dc.FillSolidRect(rect, colors != nullptr ? colors->GetColor(kZIVClrBackground) : RGB(0, 0, 0));
  CRect header;
  if (colors != nullptr && CGrid::GetHeaderRect(&header)) {
    // The header's part is painted over the background just where it meets the area being drawn,
    // so a partial repaint does not reach beyond its area.
    header.IntersectRect(header, rect);
    dc.FillSolidRect(header, colors->GetColor(kAlertClrHeaderFace));
  }
}

void CAlertGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CColorSet* colors = pane_ != nullptr ? pane_->GetColorSet() : nullptr;
  CFontRef font = GetTextFont();
  CGridColumn info;
  if (colors == nullptr || !font || !GetColumnInfo(column, &info) || column >= static_cast<int>(codes_.size()))
    return;
  CRect face = rect;
  face.DeflateRect(1, 1);
  dc.FillSolidRect(face, colors->GetColor(column == hotHeader_ ? kAlertClrHeaderHot : kAlertClrHeaderFace));
  const COLORREF light = colors->GetColor(kAlertClrHeaderLight), dark = colors->GetColor(kAlertClrHeaderDark);
  dc.Draw3dRect(rect, light, dark);
  CRect title = rect;
  title.DeflateRect(kCellMargin, 0);
  const int field = ZIVColumnField(Settings(), codes_[static_cast<size_t>(column)]);
  // In symbol mode the sorted column shows its direction: up for ascending (the second click), down for the first.
  if (mode_ == AlertListMode::Symbol && field == sortField_ && (sortCount_ == 1 || sortCount_ == 2)) {
    const int right = rect.right - kAlertSortMarkRight;
    // With the cell's right edge at 100 and a font height of 16, the mark runs from 81 to 97 and
    // the title has to end at 73. In a cell too narrow for it the mark is left out, and the title
    // keeps its room.
    const CRect mark(right - font->GetHeight(), rect.top + kAlertSortMarkTop, right, rect.bottom - kAlertSortMarkBottom);
    if (mark.left >= rect.left) {
      CDrawFunc::Draw3DTriangle(&dc, mark, sortCount_ == 2 ? TRUE : FALSE, light, dark);
      title.right = std::max(title.left, mark.left - kAlertSortMarkGap);
    }
  }
  CFont* old = dc.SelectObject(&font->GetFont());
  CDC measure;
  const bool fits = font->CalcTextSizeCached(&measure, kAlertHeaderMinText).cx < title.Width();
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors->GetColor(kAlertClrHeaderText));
  dc.DrawText(fits ? info.title : std::string(kAlertHeaderCut), title,
              (IsTextColumn(field) ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  dc.SelectObject(old);
}

// The row counts from the first one on the screen, so firstRow_ is added to fetch the record and
// its text, while the hot cell is compared with the bare row. The order of the steps matters: the
// background comes first, then the direction mark and the alert mark take their room from the
// text's rectangle, and the text is drawn in what is left.
void CAlertGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  CColorSet* colors = pane_ != nullptr ? pane_->GetColorSet() : nullptr;
  CFontRef font = GetFont();
  ZRAlertRecordPtr record = GetRowRecord(firstRow_ + row);
  if (colors == nullptr || !font || !record || column < 0 || column >= static_cast<int>(codes_.size())) return;
  const int field = ZIVColumnField(Settings(), codes_[static_cast<size_t>(column)]);
  std::string shown = GetCellText(firstRow_ + row, column);
  // The look is taken from the full text, before it may be cut below. From "..." no sign could be
  // read, and a change would lose its colour and its mark.
  const AlertCellLook look = AlertCellColours(*record, field, shown);
  // The symbol and its names draw in the symbol's own colour (grey when the user may not see its exchange).
  const COLORREF colour = look.fixedText          ? look.fixedColour
                          : IsSymbolLinkField(field) ? GetSymbolColor(record->symbolId, colors)
                                                   : colors->GetColor(look.text);
  if (look.background >= 0) {
    CRect back = rect;
    back.DeflateRect(1, 1);
    dc.FillSolidRect(back, colors->GetColor(look.background));
  }
  CFontRef cellFont = IsAlertTextField(field) ? GetTextFont() : CFontRef();
  if (!cellFont) cellFont = font;
  CFont* old = dc.SelectObject(&cellFont->GetFont());
  const int leastRoom = static_cast<int>(
      cellFont->CalcTextSizeCached(&dc, IsAlertTextField(field) ? kAlertCellMinText : kAlertCellMinDigits).cx);
  shown = AlertCellFittedText(field, shown, static_cast<int>(cellFont->CalcTextSizeCached(&dc, shown).cx), leastRoom,
                              rect.Width() - 2);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colour);
  CRect text = rect;
  text.DeflateRect(kCellMargin, 0);
  // A change shows its direction left of the number when the settings ask for it.
  if (ZIVModeData* data = Settings(); look.direction != 0 && data != nullptr && data->GetShowUpDownSymbol()) {
    const int digit = std::max(1, font->GetDigitWidth());
    const int textWidth = static_cast<int>(cellFont->CalcTextSizeCached(&dc, shown).cx);
    // With digits 10 wide, the cell's right edge at 100 and a text 30 wide, the mark starts at 100
    // - 18 - 30 = 52 and ends at 67. That is where the right-aligned text begins, as it ends 3
    // pixels before the edge. Here shown is the text after the cut, so the mark stays next to what
    // is really drawn.
    const int left = std::max(rect.left, rect.right - (digit * kAlertMarkStartTenths) / 10 - textWidth);
    const CRect mark(left, rect.top + font->GetHeight() / 5, left + (digit * kAlertMarkWidthTenths) / 10,
                     rect.top + font->GetHeight() - 2);
    if (mark.right <= rect.right && !mark.IsRectEmpty()) {
      CDrawFunc::DrawTriangle(&dc, mark, look.direction > 0 ? TRUE : FALSE, colour);
      text.left = std::max(text.left, mark.right);
    }
  }
  // In symbol mode each symbol's cell carries its alert mark, which the alert manager draws and follows.
  if (IZRSymbolAlertMgr* marks = GetIZRSymbolAlertMgr();
      marks != nullptr && field == kFieldSymbolID && mode_ == AlertListMode::Symbol) {
    const CRect square = MarkSquare(rect);
    marks->RegisterSymbol(GetSafeHwnd(), record->symbolId, square);
    marks->DrawMark(GetSafeHwnd(), dc, record->symbolId, square);
    text.right = std::max(text.left, square.left - kCellMargin);
  }
  const UINT align = IsTextColumn(field) ? DT_LEFT : DT_RIGHT;
  dc.DrawText(shown, text, align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  // The symbol or name under the mouse is underlined as a link, on the cell's last pixel row.
  if (row == hotRow_ && column == hotColumn_ && IsSymbolLinkField(field)) {
    const int width = static_cast<int>(cellFont->CalcTextSizeCached(&dc, shown).cx);
    dc.FillSolidRect(text.left, rect.bottom - 1, std::max(0, std::min(text.left + width, rect.right) - text.left), 1,
                     colour);
  }
  dc.SelectObject(old);
}

// Finds the record under the mouse when the point is on the text of a symbol, name or sensor cell.
// hit is filled just when the answer is TRUE, and its row counts from the first one on the screen,
// as SetHotCell and DrawCell expect. An answer of TRUE also means that the pane and its settings
// exist.
BOOL CAlertGrid::LinkHitTest(CPoint point, AlertLinkHit* hit) {
  int row = -1, column = -1;
  CRect cell;
  if (pane_ == nullptr || Settings() == nullptr || !HitTest(point.x, point.y, &row, &column, &cell) || column < 0 ||
      column >= static_cast<int>(codes_.size()))
    return FALSE;
  const int field = ZIVColumnField(Settings(), codes_[static_cast<size_t>(column)]);
  ZRAlertRecordPtr record = GetRowRecord(firstRow_ + row);
  CFontRef font = IsAlertTextField(field) ? GetTextFont() : GetFont();
  if (!record || !font || !IsLinkField(field)) return FALSE;
  // Only the text is the link: from the cell's left for the text's width.
  CDC measure;
  const int width = static_cast<int>(font->CalcTextSizeCached(&measure, GetCellText(firstRow_ + row, column)).cx);
  // In a cell starting at 50 with a text 40 wide, the points 50 to 92 are on the link and 93 is
  // not.
  if (point.x < cell.left || point.x >= cell.left + kCellMargin + width) return FALSE;
  hit->row = row;
  hit->column = column;
  hit->field = field;
  hit->record = record;
  return TRUE;
}

// A row or column of -1 stands for no cell, so SetHotCell can pass its old and new cell on without
// testing them.
void CAlertGrid::InvalidateCell(int row, int column) {
  CRect cell;
  if (row >= 0 && column >= 0 && GetCellRect(row, column, &cell)) InvalidateRect(&cell, FALSE);
}

// Redraws the cell that loses the underline and the one that gets it, and not the whole list. The
// early return keeps mouse moves within one cell from causing repaints.
void CAlertGrid::SetHotCell(int row, int column) {
  if (row == hotRow_ && column == hotColumn_) return;
  InvalidateCell(hotRow_, hotColumn_);
  hotRow_ = row;
  hotColumn_ = column;
  InvalidateCell(row, column);
}

void CAlertGrid::OnLButtonDblClk(UINT flags, CPoint point) {
  // A double click on a symbol, a name or a sensor filters the list by it, in the title row's bar.
  AlertLinkHit hit;
  if (LinkHitTest(point, &hit) && filterWnd_) {
    // The filter bar stands in the title row, so a hidden row is opened first. SendMessage returns
    // after the pane has handled the command, and the bar gets its filter after that.
    if (ZIVModeData* data = Settings(); data != nullptr && !data->GetShowTitle())
      pane_->SendMessage(WM_COMMAND, kZIVCmdShowTitle, 0);
    if (hit.field == kAlertFieldSensorName)
      filterWnd_->SetFilter(CRTMonitorFilter::kKindSensor, hit.record->sensorName);
    else
      filterWnd_->SetFilter(CRTMonitorFilter::kKindSymbol, hit.record->symbolId);
  }
  CGrid::OnLButtonDblClk(flags, point);
}
