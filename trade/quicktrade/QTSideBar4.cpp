/*
 * Runs the side panel of a trading window: product buttons, order counts, open position, average
 * cost and profit. Window creation builds the controls; after that the owner pushes orders and
 * positions in, while quote messages recompute the profit from the position pointers kept at the
 * last update. Clicking a product asks the owner to change the symbol, and the owner passes the
 * change on through SetSymbol, which holds one stock pool key for the current symbol. The cell
 * texts are stored apart from the cells, so the order table can be rebuilt at any time without
 * losing figures. Saved products must be loaded through LoadProdList before picked symbols are
 * recorded.
 */
#include "trade/quicktrade/QTSideBar4.h"

#include <cstdlib>
#include <utility>

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/LayoutUtil.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeColors.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "trade/TradeFunctions.h"
#include "trade/quicktrade/CustomButton4.h"
#include "trade/quicktrade/CustomRecordItem4.h"
#include "trade/quicktrade/GridButtonCtrlQT.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QTPaintMgr4.h"
#include "trade/quicktrade/QTSideBarFigures4.h"
#include "trade/quicktrade/QTSideBarIds4.h"
#include "trade/quicktrade/QTSideTable4.h"
#include "trade/quicktrade/QuickTradeProducts.h"
#include "trade/quicktrade/QuickTradeInterface4.h"

namespace {

// Indexed by order row, so the sequence must follow the row constants: entry 0 belongs to
// kRowOrdered, entry 4 to kRowStates and entry 5 to kRowOpen.
constexpr UINT kRowCaptions[CQTSideBar4::kOrderRows] = {IDS_QTBAR_ROW_ORDERED, IDS_QTBAR_ROW_CANCELLED,
                                                         IDS_QTBAR_ROW_WORKING, IDS_QTBAR_ROW_FILLED,
                                                         IDS_QTBAR_ROW_STATE,   IDS_QTBAR_ROW_OPEN};
constexpr UINT kColumnCaptions[3] = {IDS_QTBAR_ITEM, IDS_QTBAR_BUY, IDS_QTBAR_SELL};
// Starting widths; Layout later shares their sum out again in proportion to the caption widths.
constexpr int kColumnWidths[3] = {270, 250, 250};
constexpr int kLineColumnWidth = 270;
constexpr const char* kSystemListDigit = "1";
// The trade message's connection code of a restored trade connection.
constexpr int kConnRestored = 100;
constexpr int kSymbolLookUpDisplay = 2;

// Whether the key stands for the symbol (its own id, or the contract an alias reads).
bool KeyIsFor(const CStockKey& key, const std::string& symbol) {
  return key.GetSymbolID() == symbol || key.GetAttr().GetID() == symbol || key.GetAttr().GetReadID() == symbol;
}

// Returns null when the control cannot be created, which OnCreate checks before it lets the window
// live.
std::unique_ptr<CButton> MakeButton(CWnd* parent, UINT id, const std::string& text, bool visible) {
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::Button;
  item.id = static_cast<int>(id);
  item.text = text;
  auto button = std::make_unique<CButton>();
  if (!button->CreateFromTemplate(item, parent)) return nullptr;
  if (!visible) button->ShowWindow(SW_HIDE);
  return button;
}

// A picture of res/bitmaps before a button's caption; a missing picture leaves the caption alone.
void SetButtonPicture(CButton* button, UINT bitmapId) {
  CBitmap picture;
  // A null button is logged here rather than dereferenced, so OnCreate may set the pictures of the
  // list buttons before it tests whether they were made.
  if (button == nullptr || !picture.LoadFromFile(GetResBitmapPath(bitmapId)) ||
      !button->SetImage(&picture, CSize(kQTBarImageSize, kQTBarImageSize)))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQTSideBar4: picture %u cannot be shown", bitmapId);
}

// The parameter says whether the cell has a gradient while the setter takes the opposite, hence
// the inversion.
std::unique_ptr<CCustomRecordItem4> MakeCell(const std::string& text, int role, bool gradient) {
  auto cell = std::make_unique<CCustomRecordItem4>(text);
  cell->SetColorRole(role);
  cell->SetNoGradient(gradient ? FALSE : TRUE);
  return cell;
}

}  // namespace

CQTSideBar4::CQTSideBar4() : CQTSideBar4(CQTRecentList4::kFutOptLimit) {}

// Both value columns start with the no-value text, so the table has something to show before the
// first orders arrive. The row captions stay empty until OnCreate loads them.
CQTSideBar4::CQTSideBar4(std::size_t recentLimit) : m_recent(recentLimit) {
  m_font.lfHeight = kRegularFontHeight;
  for (int r = 0; r < kOrderRows; ++r) m_orderTexts[static_cast<size_t>(r)] = {std::string(), kQTBarNoValue, kQTBarNoValue};
}

// The window goes while the member controls still exist, because OnDestroy works on them. Inside a
// destructor the call reaches this class's DestroyWindow and not an override of a derived bar.
CQTSideBar4::~CQTSideBar4() {
  if (CWnd::GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CQTSideBar4::Create(CWnd* parent, UINT id) {
  // The rectangle is empty: the controls get their places when the first real size reaches OnSize.
  return CWnd::Create("QTSideBar4", std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), parent, id);
}

const char* CQTSideBar4::ListSuffix() const { return kQTBarFutOptSuffix; }

UINT CQTSideBar4::TradeListsTextId() const { return IDS_QTBAR_TRADE_LISTS; }

std::unique_ptr<CGridButtonCtrlQT> CQTSideBar4::MakeGrid() const { return std::make_unique<CGridButtonCtrlQT>(); }

std::vector<std::string> CQTSideBar4::SavedProducts(const CQTModeData4& settings) const {
  return settings.GetFiveProd();
}

void CQTSideBar4::SaveProducts(CQTModeData4& settings, const std::vector<std::string>& symbols) const {
  settings.SetFiveProd(symbols);
}

// A switch within the futures and options group keeps the table as it is. From 1 to 2 gives false;
// from the initial kind 99 to 1 gives true, so the first futures symbol arranges the rows.
bool CQTSideBar4::KindChangeRearranges(int oldKind, int newKind) const {
  return !(IsFutOptKind(oldKind) && IsFutOptKind(newKind));
}

// ---- creation ----

std::unique_ptr<CQTSideTable4> CQTSideBar4::MakeLineTable(UINT id, UINT captionId) {
  // Builds the one-row table that SetLineValue and LineValue rely on: record 0 holds the caption
  // as item 0 and the value as item 1. Returns null if the window cannot be created.
  auto table = std::make_unique<CQTSideTable4>();
  if (!table->Create(WS_CHILD | WS_VISIBLE, CRect(), this, id)) return nullptr;
  for (int c = 0; c < 2; ++c) {
    CReportColumn* column =
        table->AddColumn(std::make_unique<CReportColumn>(c, std::string(), kLineColumnWidth, TRUE, FALSE));
    column->SetAllowDrag(FALSE);
    column->SetAlignment(c == 0 ? DT_CENTER : DT_LEFT);
  }
  auto record = std::make_unique<CReportRecord>();
  record->AddItem(MakeCell(LoadString(captionId), CCustomRecordItem4::kRoleCaption, true));
  record->AddItem(MakeCell(kQTBarNoValue, CCustomRecordItem4::kRoleBuy, false));
  table->AddRecord(std::move(record));
  // With the header hidden, the height of the rows is the height Layout reserves for such a line.
  table->GetPaintManager()->ShowHeader(FALSE);
  ApplyFontToTable(*table, m_font);
  table->RedrawControl();
  table->Populate();
  return table;
}

// A result of -1 makes the window creation fail, so each control the later code uses unchecked has
// to exist before this returns 0. It runs after construction, so the virtual choices made here,
// such as MakeGrid and CreateExtras, reach a derived bar.
int CQTSideBar4::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(CWnd::GetSafeHwnd());
  m_reload = MakeButton(this, IDC_QTBAR_RELOAD, LoadString(IDS_QTBAR_RELOAD), true);
  m_warning = std::make_unique<CCustomButton4>();
  DlgItemTemplate warning;
  warning.kind = DlgItemTemplate::Kind::Button;
  warning.id = static_cast<int>(IDC_QTBAR_WARNING);
  warning.text = LoadString(IDS_QTBAR_WARNING);
  if (m_reload == nullptr || !m_warning->CreateFromTemplate(warning, this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQTSideBar4::OnCreate the reload buttons cannot be made");
    return -1;
  }
  m_warning->SetColorText(kWarningTextColor);
  SetButtonPicture(m_warning.get(), IDB_QTBAR_WARNING);
  // The warning starts hidden because it shares the reload button's place; ShowReloadWarning and
  // OnReload swap the two.
  m_warning->ShowWindow(SW_HIDE);

  m_orders = std::make_unique<CQTSideTable4>();
  if (!m_orders->Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_QTBAR_ORDERS)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQTSideBar4::OnCreate the order table cannot be made");
    return -1;
  }
  for (int c = 0; c < 3; ++c) {
    CReportColumn* column = m_orders->AddColumn(
        std::make_unique<CReportColumn>(c, LoadString(kColumnCaptions[c]), kColumnWidths[c], TRUE, FALSE));
    column->SetAllowDrag(FALSE);
    column->SetAlignment(DT_CENTER);
  }
  // The captions must be in m_orderTexts before PopulateOrderTable runs, since the cells are
  // created from those texts.
  for (int r = 0; r < kOrderRows; ++r) m_orderTexts[static_cast<size_t>(r)][kColCaption] = LoadString(kRowCaptions[r]);
  if (auto* paint = m_orders->GetQTPaintMgr()) paint->SetFonts(m_font);
  PopulateOrderTable();

  m_average = MakeLineTable(IDC_QTBAR_AVERAGE, IDS_QTBAR_AVERAGE);
  m_profit = MakeLineTable(IDC_QTBAR_PROFIT, IDS_QTBAR_PROFIT);
  m_systemList = MakeButton(this, IDC_QTBAR_SYSTEM_LIST, LoadString(IDS_QTBAR_SYSTEM_LIST) + kSystemListDigit, true);
  m_tradeLists = MakeButton(this, IDC_QTBAR_TRADE_LISTS, LoadString(TradeListsTextId()), true);
  SetButtonPicture(m_systemList.get(), IDB_QTBAR_LIST);
  SetButtonPicture(m_tradeLists.get(), IDB_QTBAR_LIST);
  m_grid = MakeGrid();
  if (m_average == nullptr || m_profit == nullptr || m_systemList == nullptr || m_tradeLists == nullptr ||
      !m_grid->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 160, 100), this, IDC_QTBAR_GRID)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQTSideBar4::OnCreate a control cannot be made");
    return -1;
  }
  m_grid->m_textColor = kGridTextColor;
  m_grid->m_markedTextColor = RGB(0, 0, 0);
  m_grid->m_fontScale = 1.0f;
  m_grid->m_textFormat = DT_CENTER;
  m_grid->m_frame = TRUE;
  m_grid->SetHeiRatio(kGridHeightRatio);
  m_grid->Term();
  m_grid->Init(kGridFlat, GridCellWidth());
  if (!CreateExtras()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQTSideBar4::OnCreate a control cannot be made");
    return -1;
  }
  // Kind 0 has no average and profit lines. The initial kind 99 shows them until SetSymbol says
  // otherwise.
  const bool lines = m_kind != 0;
  m_average->ShowWindow(lines ? SW_SHOW : SW_HIDE);
  m_profit->ShowWindow(lines ? SW_SHOW : SW_HIDE);
  // The profit needs the contracts' multipliers; and the groups the default products come from were sent
  // before the bar was made, so it builds its list now rather than wait for the next change of them.
  CStockKey::AddInfoData(kInfoMultipliers);
  BuildDefaultProdList();
  return 0;
}

// Gives back the pool keys the bar took: those of the default futures and that of the current
// symbol. Clearing m_symbol keeps a second call from releasing the same key twice.
BOOL CQTSideBar4::DestroyWindow() {
  ReleaseDefaults();
  if (!m_symbol.empty()) {
    if (CStockMgr2* pool = StockMgr()) pool->DelPoolStockKey(m_symbol);
    m_symbol.clear();
  }
  return CWnd::DestroyWindow();
}

void CQTSideBar4::OnDestroy() {
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(CWnd::GetSafeHwnd());
  if (m_orders != nullptr && m_orders->GetSafeHwnd() != nullptr) {
    // The records own the cells, so the raw pointers are dropped before the records; otherwise
    // SetOrderText could write to a deleted cell.
    m_orderCells = {};
    m_orders->RemoveAllRecords();
    m_orders->RemoveAllColumns();
  }
  if (m_grid != nullptr && m_grid->GetSafeHwnd() != nullptr) m_grid->Term();
  CWnd::OnDestroy();
}

// ---- the order table ----

void CQTSideBar4::PopulateOrderTable() {
  // Remakes the records from m_orderTexts, which outlives them. Needed after a change of the row
  // flags, since RemoveOrderRow and HideOrderRow merely set them.
  if (m_orders == nullptr || m_orders->GetSafeHwnd() == nullptr) return;
  m_orderCells = {};
  m_orders->RemoveAllRecords();
  static constexpr int kRoles[3] = {CCustomRecordItem4::kRoleCaption, CCustomRecordItem4::kRoleBuy,
                                    CCustomRecordItem4::kRoleSell};
  for (int r = 0; r < kOrderRows; ++r) {
    const auto row = static_cast<size_t>(r);
    // A skipped row keeps null cell pointers, which is how IsOrderRowShown tells. Record numbers
    // then differ from row numbers: with row 4 hidden, row 5 is record 4 of the table.
    if (m_rowRemoved[row] || m_rowHidden[row]) continue;
    auto record = std::make_unique<CReportRecord>();
    // The first and the last row stand out: lighter, larger and in their sides' colours.
    const bool emphasis = r == kRowOrdered || r == kRowOpen;
    for (int c = 0; c < 3; ++c) {
      auto cell = MakeCell(m_orderTexts[row][static_cast<size_t>(c)], kRoles[c], c == kColCaption);
      cell->SetSmallFont(emphasis ? TRUE : FALSE);
      cell->SetColorFlag(emphasis ? TRUE : FALSE);
      cell->SetFont(m_font);
      // Kept as a plain pointer for later text changes; the record takes ownership on the next
      // line.
      m_orderCells[row][static_cast<size_t>(c)] = cell.get();
      record->AddItem(std::move(cell));
    }
    m_orders->AddRecord(std::move(record));
  }
  m_orders->Populate();
}

// Stores the text even for a row that is not shown, so its figures are current if the table is
// rebuilt with it. Row must be 0 to 5 and column 0 to 2, as neither is checked. Redrawing is left
// to the caller, who can change several cells first.
bool CQTSideBar4::SetOrderText(int row, int column, const std::string& text) {
  const auto r = static_cast<size_t>(row);
  const auto c = static_cast<size_t>(column);
  // The cells are made from these texts, so an equal text means the cell already shows it.
  if (m_orderTexts[r][c] == text) return false;
  m_orderTexts[r][c] = text;
  if (m_orderCells[r][c] != nullptr) m_orderCells[r][c]->SetText(text);
  return true;
}

std::string CQTSideBar4::GetOrderText(int row, int column) const {
  // A removed row reads as empty, whereas a hidden one still gives its stored text.
  if (row < 0 || row >= kOrderRows || column < 0 || column > kColSell || m_rowRemoved[static_cast<size_t>(row)])
    return std::string();
  return m_orderTexts[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

bool CQTSideBar4::IsOrderRowShown(int row) const {
  if (row < 0 || row >= kOrderRows) return false;
  return m_orderCells[static_cast<size_t>(row)][kColCaption] != nullptr;
}

void CQTSideBar4::SetLineValue(CQTSideTable4* table, const std::string& text) {
  if (table == nullptr || table->GetRecordCount() == 0) return;
  auto* cell = dynamic_cast<CCustomRecordItem4*>(table->GetRecord(0)->GetItem(1));
  // Every fill notice sets the line again; one that shows the same value is not redrawn.
  if (cell != nullptr && cell->GetCaption() == text) return;
  if (cell != nullptr) cell->SetText(text);
  table->RedrawRows();
}

std::string CQTSideBar4::LineValue(const CQTSideTable4* table) {
  if (table == nullptr || table->GetRecordCount() == 0 || table->GetRecord(0)->GetItem(1) == nullptr)
    return std::string();
  return table->GetRecord(0)->GetItem(1)->GetCaption();
}

std::string CQTSideBar4::GetAverageText() const { return LineValue(m_average.get()); }

std::string CQTSideBar4::GetProfitText() const { return LineValue(m_profit.get()); }

// ---- fonts ----

void CQTSideBar4::ApplyFontToTable(CQTSideTable4& table, const LOGFONT& font) {
  // The font goes to the paint manager and to each cell, because the cells carry a font of their
  // own.
  if (CQTPaintMgr4* paint = table.GetQTPaintMgr()) {
    paint->SetFonts(font);
    paint->GetCaptionFont().CreateFontIndirect(&font);
  }
  for (int r = 0; r < table.GetRecordCount(); ++r) {
    CReportRecord* record = table.GetRecord(r);
    for (int i = 0; i < record->GetItemCount(); ++i)
      if (auto* cell = dynamic_cast<CCustomRecordItem4*>(record->GetItem(i))) cell->SetFont(font);
  }
}

void CQTSideBar4::ApplyFont(const LOGFONT& font) {
  // Remembered before the window check, so a font given early is the one OnCreate builds the
  // tables with.
  m_font = font;
  if (m_orders == nullptr || m_orders->GetSafeHwnd() == nullptr) return;
  // The emphasis rows keep their switches; every cell takes the font.
  PopulateOrderTable();
  for (CQTSideTable4* table : {m_orders.get(), m_average.get(), m_profit.get()}) {
    ApplyFontToTable(*table, font);
    table->SetRowHeightsVary(TRUE);
    table->RedrawControl();
  }
  ApplyFontToExtras(font);
  if (m_grid != nullptr) m_grid->SetGridFont(font);
  // Comes last because the layout measures header and row heights, which depend on the new font.
  Layout();
}

// ---- layout ----

int CQTSideBar4::HeaderHeight() const {
  // This height also serves for the buttons and for one grid row. It falls back to
  // kDefaultButtonHeight when there is no paint manager or it reports no height.
  const CQTPaintMgr4* paint = m_orders != nullptr ? m_orders->GetQTPaintMgr() : nullptr;
  const int height = paint != nullptr ? paint->GetHeaderHeight() : 0;
  return height > 0 ? height : kDefaultButtonHeight;
}

void CQTSideBar4::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // An empty size, as at creation, gives nothing to arrange.
  if (cx > 0 && cy > 0) Layout();
}

void CQTSideBar4::Layout() {
  // OnSize can arrive before OnCreate has made the grid. Places the list buttons, grid, reload
  // button, order table and the two lines from top to bottom.
  if (m_grid == nullptr || m_grid->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int width = client.Width();
  if (width <= 0 || client.Height() <= 0) return;
  const int h = HeaderHeight();
  const int c = width - 3 * kMargin;
  m_tradeLists->MoveWindow(CRect(kMargin, 0, kMargin + c / 2, h));
  // An odd pixel goes to the right button. With a width of 300, c is 291: the left button spans 3
  // to 148 and the right one 151 to 297, leaving the margin of 3 between them and at both sides.
  const int right = width - (c % 2) - c / 2 - kMargin;
  m_systemList->MoveWindow(CRect(right, 0, right + c / 2 + c % 2, h));

  // Five grid rows of height h below the buttons: with h = 20 the area runs from 26 to 126.
  const CRect gridArea(kMargin, h + kSpacing, width - kMargin, h + kSpacing + kGridRows * h);
  const CRect gridPlace = LayoutUtil::StackFields(gridArea, {kGridRows * h}, kSpacing).front();
  m_grid->MoveWindow(gridPlace);
  m_grid->ShowWindow(SW_SHOW);
  // The cells are rebuilt on a change of width, not on each layout. m_gridWidth starts at 0, so
  // the first layout with a real width fills the grid.
  if (gridPlace.Width() != m_gridWidth) {
    m_gridWidth = gridPlace.Width();
    RebuildSymbolGrid();
  }

  // The header counts towards the height only if the table has rows.
  const int ordersHeight = m_orders->GetRowsHeight() + (m_orders->GetRowCount() > 0 ? m_orders->GetHeaderHeight() : 0);
  const int lineHeight = m_average->GetRowsHeight();
  const CRect below(kMargin, gridPlace.bottom + kMargin, width - kMargin, client.bottom);
  const std::vector<CRect> places = LayoutUtil::StackFields(below, {h, ordersHeight, lineHeight, lineHeight}, kSpacing);
  // Both buttons get the same place, as one replaces the other.
  m_reload->MoveWindow(places[0]);
  m_warning->MoveWindow(places[0]);

  // The columns share the width as their captions do.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  int total = 0;
  int textSum = 0;
  int texts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    CReportColumn* column = m_orders->GetColumn(i);
    // The later loops use columns 0 to 2 of the order table without a check, so a missing one ends
    // the layout here.
    if (column == nullptr) return;
    total += column->GetWidth();
    texts[i] = dc.GetTextExtent(column->GetCaption()).cx;
    textSum += texts[i];
  }
  // Avoids a division by zero when no caption has any width.
  if (textSum == 0) textSum = 1;
  // For example, a total of 770 with captions 30, 20 and 20 pixels wide gives columns of 330, 220
  // and 220.
  for (int i = 0; i < 3; ++i) m_orders->GetColumn(i)->SetWidth(total * texts[i] / textSum);
  for (CQTSideTable4* line : {m_average.get(), m_profit.get()}) {
    if (line->GetColumnCount() < 2) continue;
    line->GetColumn(0)->SetWidth(m_orders->GetColumn(0)->GetWidth());
    // The value sits under the buy and sell columns together: with order columns of 330, 220 and
    // 220 it is 440 wide.
    line->GetColumn(1)->SetWidth(m_orders->GetColumn(1)->GetWidth() + m_orders->GetColumn(2)->GetWidth());
  }
  m_orders->MoveWindow(places[1]);
  m_average->MoveWindow(places[2]);
  m_profit->MoveWindow(places[3]);
  LayoutExtras(width);
}

void CQTSideBar4::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  // Paints the whole background, since WindowProc answers WM_ERASEBKGND without erasing.
  // WS_CLIPCHILDREN keeps the fill off the child controls.
  dc.FillSolidRect(client, GetColor(kQTBarBackColor));
}

// ---- products ----

void CQTSideBar4::AddRecentSymbol(const std::string& symbol, int kind) {
  // When the list does not take the symbol, neither the settings nor the grid is touched.
  if (!m_recent.Add(CSymbolType4{symbol, kind})) return;
  SaveRecentSymbols();
  RebuildSymbolGrid();
}

void CQTSideBar4::SaveRecentSymbols() {
  CQTModeData4* settings = m_owner != nullptr ? m_owner->GetSettings() : nullptr;
  // Without an owner or its settings the list lives in memory alone.
  if (settings != nullptr) SaveProducts(*settings, m_recent.Symbols());
}

void CQTSideBar4::RebuildSymbolGrid() {
  if (m_grid == nullptr || m_grid->GetSafeHwnd() == nullptr) return;
  m_grid->m_fontScale = 1.0f;
  m_grid->m_textFormat = DT_CENTER;
  m_grid->SetHeiRatio(kGridHeightRatio);
  // The loop below writes just the cells that have an entry, so after a longer list it is this
  // Term and Init pair that must leave the remaining cells blank.
  m_grid->Term();
  m_grid->Init(kGridFlat, GridCellWidth());
  const std::vector<CSymbolType4>& entries = m_recent.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string text;
    // The button shows the looked-up name; if the lookup fails or yields an empty text, it shows
    // the symbol itself.
    if (g_pStockMgr == nullptr ||
        !g_pStockMgr->LookUpSymbolGetString(kSymbolLookUpDisplay, entries[i].symbol, std::string(), text))
      text = entries[i].symbol;
    if (text.empty()) text = entries[i].symbol;
    // Cell i must stand for entry i of m_recent, because OnGridNotify uses the clicked cell's
    // index to find the symbol. An entry without text leaves its cell unset instead of moving the
    // others up.
    if (!text.empty()) m_grid->SetGridInfo(static_cast<int>(i), text, 0, 0);
  }
}

std::string CQTSideBar4::GetGridText(int index) const {
  return m_grid != nullptr ? m_grid->GetGridText(index) : std::string();
}

void CQTSideBar4::AddToProdList(const std::string& symbol) {
  // The bar's own list may be what is being loaded: a product it holds is not added again.
  for (const std::string& held : m_prodList)
    if (held == symbol) return;
  m_prodList.push_back(symbol);
}

void CQTSideBar4::LoadSymbolList(const std::vector<std::string>& symbols) {
  // Replaces the product buttons and saves the result, so loading a list also overwrites the
  // stored products, even if no symbol in it is accepted.
  m_recent.Clear();
  std::vector<CSymbolType4> entries;
  CStockMgr2* pool = StockMgr();
  for (const std::string& entry : symbols) {
    const std::string symbol = CDealMgr::GetTfxNID(entry);
    int kind = CSymbolType4::kNone;
    if (pool != nullptr) {
      // The key is held just long enough to read the symbol's kind, and given back before the next
      // symbol.
      if (CStockKey* key = pool->AddPoolStockKey(symbol, 0)) {
        kind = GetTradeSymbolType(key->GetAttr().GetSymbolType(), key->GetAttr().GetSubType());
        pool->DelPoolStockKey(symbol);
      }
    }
    if (!AcceptsKind(kind)) continue;
    // This can grow m_prodList, so the list being walked must not be m_prodList itself;
    // LoadUnsavedProducts passes a copy for that reason.
    AddToProdList(symbol);
    entries.push_back(CSymbolType4{symbol, kind});
  }
  m_recent.Replace(entries);
  SaveRecentSymbols();
  RebuildSymbolGrid();
}

void CQTSideBar4::LoadSystemList() {
  std::vector<std::string> ids;
  if (m_owner != nullptr) m_owner->GetSymbolIDList(kQTBarSystemList, &ids);
  std::string joined;
  // KeepBySuffix is given one comma-separated text: ids A and B become "A,B", with no leading
  // comma.
  for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
  LoadSymbolList(CQTRecentList4::KeepBySuffix(joined, ListSuffix()));
  if (m_grid != nullptr) m_grid->SetFocus();
}

void CQTSideBar4::LoadTradeServiceLists() {
  std::string lists;
  if (m_owner != nullptr) m_owner->GetTSSymbolLists(&lists);
  LoadSymbolList(CQTRecentList4::KeepBySuffix(lists, ListSuffix()));
  if (m_grid != nullptr) m_grid->SetFocus();
}

void CQTSideBar4::LoadProdList() {
  CQTModeData4* settings = m_owner != nullptr ? m_owner->GetSettings() : nullptr;
  // Returning here leaves m_prodListPending set, so SetSymbol goes on keeping symbols out of the
  // recent list until a later call finds the settings.
  if (settings == nullptr) return;
  const std::vector<std::string> saved = SavedProducts(*settings);
  if (!saved.empty())
    LoadSymbolList(saved);
  else
    LoadUnsavedProducts();
  m_prodListPending = FALSE;
}

void CQTSideBar4::ReleaseDefaults() {
  CStockMgr2* pool = StockMgr();
  for (const std::string& futures : m_heldDefaults)
    if (pool != nullptr) pool->DelPoolStockKey(futures);
  m_heldDefaults.clear();
}

void CQTSideBar4::BuildDefaultProdList() {
  // Each build holds the futures once: the keys of the list it replaces are given back first.
  ReleaseDefaults();
  QuickTradeProducts products = FindQuickTradeProducts();
  // The references stay held while the list stands: the bar keeps reading these contracts.
  m_heldDefaults = std::move(products.held);
  // Changes the bar's own list but not the buttons; they take these products when LoadProdList
  // finds nothing saved.
  m_prodList = std::move(products.futures);
  if (!products.option.empty()) m_prodList.push_back(CDealMgr::GetTfxNID(products.option));
}

// ---- changing the product ----

BOOL CQTSideBar4::SetSymbol(const std::string& symbol, int tradeKind, int force) {
  // The same symbol is refused even with another kind or with force set. An empty symbol is
  // accepted only with a nonzero force, and then clears the current one.
  if (symbol == m_symbol || (symbol.empty() && force == 0)) return FALSE;
  if (tradeKind != m_kind) {
    const int old = m_kind;
    // Set before ApplyKindLayout, which reads m_kind to decide what to show.
    m_kind = tradeKind;
    if (KindChangeRearranges(old, tradeKind)) ApplyKindLayout();
  }
  CStockMgr2* pool = StockMgr();
  // The old symbol's key is returned before the new one is taken, so the bar holds one reference
  // for m_symbol; DestroyWindow returns the last.
  if (pool != nullptr && !m_symbol.empty()) pool->DelPoolStockKey(m_symbol);
  m_symbol = symbol;
  if (pool != nullptr && !m_symbol.empty()) pool->AddPoolStockKey(m_symbol, 0);
  // While the saved products are still unread, adding a symbol would save a list without them over
  // the stored one.
  if (m_prodListPending || symbol.empty()) return TRUE;
  AddRecentSymbol(symbol, tradeKind);
  // AddRecentSymbol skips the grid when the list does not take the symbol, so the rebuild is asked
  // for here as well.
  if (RebuildsAfterRecent()) RebuildSymbolGrid();
  return TRUE;
}

void CQTSideBar4::ApplyKindLayout() {
  // Sets a flag that takes effect in the PopulateOrderTable call that follows.
  if (m_kind == 1 || m_kind == 2) HideOrderRow(kRowStates);
  PopulateOrderTable();
  const bool lines = m_kind != 0;
  if (m_average != nullptr) m_average->ShowWindow(lines ? SW_SHOW : SW_HIDE);
  if (m_profit != nullptr) m_profit->ShowWindow(lines ? SW_SHOW : SW_HIDE);
  CRect client;
  if (CWnd::GetSafeHwnd() != nullptr) {
    GetClientRect(&client);
    // Before the bar has a size there is nothing to place; OnSize arranges it later.
    if (!client.IsRectEmpty()) Layout();
  }
}

// ---- figures ----

BOOL CQTSideBar4::UpdateOrders(const std::vector<COrder*>* orders) {
  // Null means no figures were delivered and leaves the table as it was.
  if (orders == nullptr) return FALSE;
  // Counts are taken in single units except for kind 0, where the unit depends on the symbol.
  int unit = 1;
  if (m_kind == 0) unit = COrderUtil::GetVolUnit(0, 0, m_symbol);
  const CQTSideBarFigures4::SideCounts counts = CQTSideBarFigures4::CountOrders(*orders, unit);
  bool changed = false;
  for (int r = 0; r < CQTSideBarFigures4::kStatRows; ++r) {
    // SetOrderText stands before the ||, so it runs even when an earlier cell has already changed;
    // the other way round, the remaining cells would keep old counts.
    changed = SetOrderText(r, kColBuy, StrFormat("%d", counts.buy[static_cast<size_t>(r)])) || changed;
    changed = SetOrderText(r, kColSell, StrFormat("%d", counts.sell[static_cast<size_t>(r)])) || changed;
  }
  // Most notices leave the counts as they were; only a changed count is worth the table's redraw.
  if (changed && m_orders != nullptr) m_orders->RedrawRows();
  return TRUE;
}

BOOL CQTSideBar4::UpdatePositions(const std::vector<COrder*>* positions) {
  // Needs the open-position row and the average line; a bar that removed the row gets FALSE and
  // keeps no positions.
  if (positions == nullptr || m_orders == nullptr || !IsOrderRowPresent(kRowOpen) || m_average == nullptr ||
      m_average->GetRecordCount() == 0)
    return FALSE;
  const CQTSideBarFigures4::Position position = CQTSideBarFigures4::SumPositions(*positions);
  // Stored first so that a changed buy figure cannot keep the sell figure from being set in the
  // next condition.
  const bool buyChanged = SetOrderText(kRowOpen, kColBuy, StrFormat("%d", position.openBuy));
  if (SetOrderText(kRowOpen, kColSell, StrFormat("%d", position.openSell)) || buyChanged) m_orders->RedrawRows();
  // Mixed positions have no single average to show, so a text takes its place.
  SetLineValue(m_average.get(), position.Mixed() ? LoadString(IDS_QTBAR_MIXED) : StrFormat("%.2f", position.average));
  // Copies the pointers, not the orders. The orders must stay alive until the next update or
  // ClearPositions, because each matching quote reads them again in UpdateProfit.
  m_positions = *positions;
  if (m_positions.empty() || m_positions.front() == nullptr)
    SetLineValue(m_profit.get(), kQTBarNoValue);
  else
    UpdateProfit(m_positions.front()->symbolId);
  return TRUE;
}

// This bar has no holdings line, so the call is accepted without effect.
BOOL CQTSideBar4::UpdateHoldings(int, int, int) { return TRUE; }

double CQTSideBar4::CurrentPrice(const COrder& record) const {
  CStockMgr2* pool = StockMgr();
  CStockKey* key = pool != nullptr && !record.symbolId.empty() ? pool->GetPoolStockKey(record.symbolId) : nullptr;
  // A price of 0 stands for a record whose symbol is empty, has no key in the pool, or has a key
  // that does not match it.
  if (key == nullptr) return 0;
  key->UpdateQuote();
  return KeyIsFor(*key, record.symbolId) ? pool->GetPriceNow(record.symbolId) : 0;
}

double CQTSideBar4::ContractMultiplier(const COrder& record) const {
  CStockMgr2* pool = StockMgr();
  CStockKey* key = pool != nullptr && !record.symbolId.empty() ? pool->GetPoolStockKey(record.symbolId) : nullptr;
  // Without a key or a contract code the multiplier is 1, which leaves the amounts unscaled.
  if (key == nullptr) return 1.0;
  key->UpdateQuote();
  std::string code;
  key->GetFieldString(kFieldContractCode, code, 0);
  if (code.empty()) return 1.0;
  return CQTSideBarFigures4::ContractMultiplier(key->GetInfoArray(kInfoMultipliers), code);
}

void CQTSideBar4::UpdateProfit(const std::string& symbol) {
  if (symbol.empty() || m_positions.empty() || m_positions.front() == nullptr) return;
  const std::string& first = m_positions.front()->symbolId;
  // The first position's symbol decides: a quote for another symbol is ignored, while a matching
  // one recomputes the profit over the kept positions, each priced and multiplied by its own
  // record.
  if (symbol != first) return;
  CStockMgr2* pool = StockMgr();
  CStockKey* key = pool != nullptr ? pool->GetPoolStockKey(symbol) : nullptr;
  if (key == nullptr) return;
  key->UpdateQuote();
  if (!KeyIsFor(*key, first)) return;
  const CQTSideBarFigures4::Profit profit = CQTSideBarFigures4::ComputeProfit(
      m_positions, [this](const COrder& r) { return CurrentPrice(r); },
      [this](const COrder& r) { return ContractMultiplier(r); });
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "**********UpdateProfit::VolInfo  BuyVol=%d  Buy=%f SelVol=%d Sel=%f",
            profit.buyVolume, profit.buy, profit.sellVolume, profit.sell);
  SetLineValue(m_profit.get(), StrFormat("%.2f", profit.Total()));
}

// ---- the reload warning ----

BOOL CQTSideBar4::ShowReloadWarning() {
  if (m_reload == nullptr || m_warning == nullptr) return FALSE;
  m_reload->ShowWindow(SW_HIDE);
  return m_warning->ShowWindow(SW_SHOW);
}

void CQTSideBar4::OnReload() {
  // Both the reload and the warning button lead here. Without an owner nothing is reloaded, so the
  // warning stays up.
  if (m_owner == nullptr) return;
  m_owner->ReloadAll();
  m_warning->ShowWindow(SW_HIDE);
  m_reload->ShowWindow(SW_SHOW);
  ReturnFocus(1, FALSE);
}

// ---- focus and messages ----

void CQTSideBar4::ReturnFocus(int value, BOOL always) {
  if (m_owner == nullptr) return;
  // Unless always is set, the keyboard goes back only if the settings have the key function
  // enabled.
  if (!always) {
    CQTModeData4* settings = m_owner->GetSettings();
    if (settings == nullptr || settings->GetKeyEnable() == 0) return;
  }
  m_owner->FocusLadder(value);
}

void CQTSideBar4::OnSymbolPicked(const std::string& symbol, int kind) {
  // The change goes through the owner instead of straight to this bar's SetSymbol. A click on an
  // empty cell changes nothing but still returns the focus.
  if (kind != CSymbolType4::kNone && !symbol.empty() && m_owner != nullptr) m_owner->SetSymbol(symbol, kind, 0);
  ReturnFocus(1, FALSE);
}

void CQTSideBar4::OnGridNotify(WORD event, int index) {
  if (event == kGridEventFontChanged) {
    RebuildSymbolGrid();
    return;
  }
  if (event != kGridEventClick && event != 2) return;
  // A pick needs a valid cell with text and an index within the recent list; otherwise the symbol
  // stays empty and OnSymbolPicked just returns the focus.
  const std::string text = m_grid->IsValidGrid(index) ? m_grid->GetGridText(index) : std::string();
  std::string symbol;
  int kind = CSymbolType4::kNone;
  if (!text.empty() && index >= 0 && static_cast<std::size_t>(index) < m_recent.Size()) {
    // Copied out of the list, so a change of m_recent while the pick is handled cannot invalidate
    // it.
    symbol = m_recent.Entries()[static_cast<std::size_t>(index)].symbol;
    kind = m_recent.Entries()[static_cast<std::size_t>(index)].kind;
  }
  OnSymbolPicked(symbol, kind);
}

BOOL CQTSideBar4::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_QTBAR_SYSTEM_LIST:
      LoadSystemList();
      return TRUE;
    case IDC_QTBAR_TRADE_LISTS:
      LoadTradeServiceLists();
      return TRUE;
    case IDC_QTBAR_RELOAD:
    case IDC_QTBAR_WARNING:
      OnReload();
      return TRUE;
    default:
      return CWnd::OnCommand(wParam, lParam);
  }
}

BOOL CQTSideBar4::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->code == NM_CLICK) {
    // The larger structure may be read only for a click, so the code in the common header is
    // tested first. A click outside the columns is passed on as column -1.
    const auto* click = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
    const int column = click->pColumn != nullptr ? click->pColumn->GetItemIndex() : -1;
    if (OnTableClick(static_cast<UINT>(wParam), click->iRow, column)) return TRUE;
  }
  return CWnd::OnNotify(wParam, lParam, result);
}

BOOL CQTSideBar4::PreTranslateMessage(MSG* msg) {
  // Posted rather than called, so the button handles the release before the focus moves away. The
  // message is then passed on as usual.
  if (msg != nullptr && msg->message == WM_LBUTTONUP && RefocusesAfterClickOn(msg->hwnd))
    PostMessage(WM_QTBAR_REFOCUS, 0, 0);
  return CWnd::PreTranslateMessage(msg);
}

LRESULT CQTSideBar4::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Reports the background as erased; OnPaint fills it in one go, which avoids flicker.
      return TRUE;
    case WM_HQ_DATA_NOTIFY: {
      // The default contracts follow from the symbol and group data, so a change in either
      // rebuilds them.
      if (wParam == kHqsSymbolChange || wParam == kHqsGroup) {
        BuildDefaultProdList();
      } else if (wParam >= static_cast<WPARAM>(kHqsQuote) && wParam <= static_cast<WPARAM>(kHqsListQuote) &&
                 lParam != 0) {
        // For quote messages lParam points to the symbol's text, which is copied into a string for
        // the call.
        UpdateProfit(reinterpret_cast<const char*>(lParam));
      }
      return TRUE;
    }
    case WM_TRADE_MSG_NOTIFY: {
      const auto* notice = reinterpret_cast<const CMsgSymbol*>(lParam);
      // A restored connection does not reload by itself; it puts up the warning button and waits
      // for the click.
      if (wParam == HVM_NOTIFY_CONN_STATE && notice != nullptr && notice->GetConnState() == kConnRestored) {
        ShowReloadWarning();
        KVLogLine(KVLOG_MAIN, KVLOG_INFO, "TFX MessageNotify reConnect OK");
      }
      return TRUE;
    }
    case WM_GRIDBUTTON_NOTIFY:
      // The low word carries the event and the high word the cell index.
      OnGridNotify(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_QTBAR_REFOCUS:
      // Unlike ReturnFocus(1, FALSE), this does not ask the settings first.
      if (m_owner != nullptr) m_owner->FocusLadder(1);
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
