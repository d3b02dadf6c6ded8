/*
 * Runs the strategy deal view: a report of option and futures legs under rows of controls,
 * together with analysis panes. The report owns the CStrategyLegRec records and each record holds
 * one COrder; a leg whose pool symbol is set also holds one reference on that contract in the
 * stock pool, which has to be given back when the leg goes or changes its contract. Clicks, keys
 * and buttons arrive in OnNotify and OnCommand, change an order, refresh its record and end in
 * Repopulate, which brings the report and the analysis up to date. SendLegs sends copies of the
 * ticked orders as one batch, writes the results back, records the accepted legs and then removes
 * them unless the keep box is checked. Quote messages go from WindowProc to RefreshSymbol, which
 * does nothing while m_loading is set.
 */
#include "trade/strategy/ViewStrategyDeal.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "controls/ControlCreate.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeRecords.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/StrategyPackVector.h"
#include "ext/trade/OptSymbolList.h"
#include "ext/trade/StrategySymbolDlg.h"
#include "ext/trade/StrikeMonth.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/ui/CountGallery.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/KvtViewInterface.h"
#include "ext/ui/ReportNotify.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/GalleryPopup.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WindowPlacement.h"
#include "frame/TradeWorkspaceIds.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/KvtViewConstants.h"
#include "trade/strategy/StrategyAnalysis.h"
#include "trade/strategy/StrategyDealRules.h"
#include "trade/strategy/StrategyKChart.h"
#include "trade/strategy/StrategyLegRec.h"
#include "trade/strategy/StrategyMgr.h"
#include "trade/strategy/StrategyOrdersFile.h"
#include "trade/strategy/StrategyPane.h"
#include "trade/strategy/StrategySummary.h"
#include "trade/strategy/ViewStrategy.h"
#include "trade/strategy/ViewStrategyDealShared.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/OrderFile.h"
#include "trade/views/ReportCellList.h"

namespace {

using strategy_deal::InfoText;
using strategy_deal::kButtonHeight;
using strategy_deal::kDealLog;
using strategy_deal::kRefButtonWidth;

// The deal view's form.
constexpr UINT kDealTemplateId = 421;
// SendLegs subtracts this from a view location's group id before packing it into the low word of a
// message: group id 503 travels as 3.
constexpr int kTradeGroupBase = 500;
// The accounts a strategy is dealt from: the kinds 0 and 2 of the trade service's accounts.
constexpr int kDealAccountKindAny = 0;
constexpr int kDealAccountKindFutures = 2;
// Layout of the buttons' row above the report.
constexpr int kRowTop = 4;
constexpr int kButtonWidth = 76;
constexpr int kButtonGap = 4;
constexpr int kKeepBoxWidth = 120;
constexpr int kAccountBoxWidth = 180;
constexpr int kAccountBoxHeight = 200;
// A cell list's pop-up commands: the base plus the entry's value.
constexpr UINT kCellMenuBase = 0x7400;
// Texts of the buttons, of the keep box and of the price menu's limit and market entries.
constexpr UINT kStrCheckAll = 37337;
constexpr UINT kStrDelete = 37338;
constexpr UINT kStrSend = 37416;
constexpr UINT kStrPriceMenu = 37417;
constexpr UINT kStrRecord = 37418;
constexpr UINT kStrPositions = 37419;
constexpr UINT kStrKeepLegs = 37420;
constexpr UINT kStrAllLimit = 37421;
constexpr UINT kStrAllMarket = 37422;
constexpr UINT kStrLoadFile = 37398;
constexpr UINT kStrMultiplier = 37400;
constexpr UINT kStrAddOption = 37404;
constexpr UINT kStrAddFutures = 37405;
constexpr UINT kStrStrikesUp = 37401;
constexpr UINT kStrStrikesDown = 37402;
// The quantity multiplier's choices.
// The caption of the multiplier's gallery.
constexpr UINT kStrMultiplierGallery = 37415;
constexpr UINT kStrSaveFile = 37399;
// The orders files' folder under the program folder, and the message of a file that does not read.
constexpr const char* kStrategyFileFolder = "User\\Strategy\\";
constexpr UINT kStrFileUnread = 52688;
// A leg whose contract cannot be changed, and the account type whose default account the view selects.
constexpr UINT kStrDealFixedContract = 64140;
constexpr const char* kDefaultAccountTypeFutOpt = "F";
// The markets whose groups name the option and futures classes.
constexpr int kOptionGroupMarket = 3;
constexpr int kFuturesGroupMarket = 2;

// A push button to make in OnCreate: its command id, which OnCommand switches on, and the string
// resource of its caption.
struct ButtonRow {
  UINT id;
  UINT text;
};
// The order of this table is the order on screen, since OnCreate appends the buttons to m_buttons
// in it and LayOut places them from left to right. A new entry also needs its case in OnCommand.
constexpr ButtonRow kButtons[] = {{kDealAddOptionId, kStrAddOption}, {kDealAddFuturesId, kStrAddFutures},
                                  {kDealStrikesUpId, kStrStrikesUp}, {kDealStrikesDownId, kStrStrikesDown},
                                  {kDealMultiplierId, kStrMultiplier},
                                  {kDealCheckAllId, kStrCheckAll}, {kDealDeleteId, kStrDelete},
                                  {kDealSendId, kStrSend},         {kDealPriceMenuId, kStrPriceMenu},
                                  {kDealRecordId, kStrRecord},     {kDealPositionsId, kStrPositions},
                                  {kDealLoadFileId, kStrLoadFile}, {kDealSaveFileId, kStrSaveFile}};

// Title resource, width and text alignment of a report column. The table below is read by column
// index, so its rows must stay in the order of the kDealCol values.
struct ColumnRow {
  UINT title;
  int width;
  UINT alignment;
};
// The quantity and price cells are wide enough for their picker button beside the number.
constexpr ColumnRow kColumns[kDealColCount] = {
    {38120, 36, DT_LEFT},   {38130, 38, DT_CENTER}, {38122, 100, DT_LEFT}, {38123, 180, DT_LEFT},
    {38124, 64, DT_CENTER}, {38125, 64, DT_RIGHT},  {38126, 110, DT_RIGHT}, {38127, 204, DT_RIGHT},
    {38128, 60, DT_LEFT},   {38129, 60, DT_LEFT}};
// The pickers of the quantity and price cells: the option market's quantities (lots of one) and price grid.
constexpr int kLegVolPickerType = CKvtVolPicker::kTypeOptions;
constexpr int kLegVolPickerLot = 1;
constexpr int kLegPricePickerType = CKvtPricePicker2::kTypeOptions;

// The condition cell's choices (value, caption) for a price type.
std::vector<KvtColumnChoice> ConditionEntries(int priceKind) {
  // An order condition is a char and a choice carries an int value, so the pick is cast back to
  // char before it reaches SetLegCondition.
  std::vector<KvtColumnChoice> entries;
  for (char condition : ConditionChoices(priceKind)) entries.emplace_back(condition, CStrategyLegRec::ConditionText(condition));
  return entries;
}

// A column of the legs' report, of the class its cells' editing needs.
std::unique_ptr<CKvtReportCol> MakeColumn(int column, const std::string& title, int width) {
  switch (column) {
    case kDealColCheck: return std::make_unique<CKvtRepColCheck>(column, title, width, -1, FALSE, TRUE);
    case kDealColSide: return std::make_unique<CKvtRepColBS>(column, title, width, -1, FALSE, TRUE);
    case kDealColCondition: {
      auto condition = std::make_unique<CKvtRepColOT>(column, title, width, -1, FALSE, TRUE);
      // The limit price's conditions are just the starting set. The column is shared by the rows,
      // so FitConditionChoices replaces the set to suit the leg being edited.
      condition->SetChoices(ConditionEntries(kOrderPriceLimit));
      return condition;
    }
    case kDealColQuantity: {
      auto quantity = std::make_unique<CKvtRepColVol>(column, title, width, -1, FALSE, TRUE);
      quantity->SetPicker(std::make_unique<CKvtVolPicker>(kLegVolPickerType, kLegVolPickerLot));
      return quantity;
    }
    case kDealColPrice: {
      auto price = std::make_unique<CKvtRepColPrice>(column, title, width, -1, FALSE, TRUE);
      price->SetPicker(std::make_unique<CKvtPricePicker2>(kLegPricePickerType));
      // The price cell offers both price types beside a number, so a leg can go to market without
      // the price menu.
      price->SetPriceKinds({{kOrderPriceLimit, LoadString(kTextLimitPrice)}, {kOrderPriceMarket, LoadString(kTextMarketPrice)}});
      return price;
    }
    default: return std::make_unique<CKvtReportCol>(column, title, width, -1, FALSE, TRUE);
  }
}

// The local day as one number: tm_year counts from 1900 and tm_mon from 0, so 130, 2 and 7 give
// 2030 * 10000 + 3 * 100 + 7 = 20300307. Numbers of this form sort in the order of the days.
int Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}


// The commodity a contract belongs to: its quote's contract code ("TXO", "FITXN"), else the class of the trading
// model's contract tables; empty when neither knows it.
std::string ClassCodeOf(const std::string& symbol, int symbolType) {
  if (CStockMgr2* stocks = StockMgr()) {
    std::string code;
    // The reference is taken just to read the contract code and is given back below, so asking for
    // a class leaves the pool's count as it was.
    if (CStockKey* key = stocks->AddPoolStockKey(symbol, 0)) {
      key->UpdateQuote();
      key->GetFieldString(kFieldContractCode, code, 0);
      stocks->DelPoolStockKey(symbol);
    }
    if (!code.empty()) return code;
  }
  // Reached when there is no stock manager, no pool key or no code in the quote. The symbol type
  // decides which contract table is searched.
  const CFutOptSymbolArray& table = symbolType == kFutOptTypeOption ? CStockMgr2::arrOption : CStockMgr2::arrFutures;
  const CStrikeMonth* month = table.GetStrikeMonth(symbol);
  if (month == nullptr) return std::string();
  if (!month->m_strClassCode.empty()) return month->m_strClassCode;
  // A futures class is named by its target id ("FITX00.TF").
  const std::string& target = month->m_strTargetID;
  // The name ends before the first digit or dot, so "FITX00.TF" gives "FITX". With neither in the
  // text find_first_of returns npos and substr hands back the whole target id.
  const size_t digits = target.find_first_of("0123456789.");
  return target.substr(0, digits);
}

}  // namespace

CViewStrategyDeal::CViewStrategyDeal() : CViewStrategyTitleReport(kDealTemplateId) { m_poolKeyFlag = 1; }

CViewStrategyDeal::~CViewStrategyDeal() {
  // The wait ends and a window that is still alive is destroyed in the destructor's body, while
  // the members its teardown uses still exist; they are destroyed after the body.
  m_wait.reset();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

// ---- window ----

int CViewStrategyDeal::OnCreate(LPCREATESTRUCT createStruct) {
  // Returning -1 from here makes the creation of the window fail. The controls and the report's
  // columns are required, while the analysis panes are not: their failure is logged and the view
  // opens without them.
  if (CViewStrategyTitleReport::OnCreate(createStruct) == -1) return -1;
  if (!CreateDlgControl(m_accountCombo, this, kAccountComboId, std::string(),
                        CRect(0, 0, kAccountBoxWidth, kAccountBoxHeight), WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST))
    return -1;
  for (const ButtonRow& row : kButtons) {
    auto button = std::make_unique<CButton>();
    if (!CreateDlgControl(*button, this, static_cast<int>(row.id), LoadString(row.text),
                          CRect(0, 0, kButtonWidth, kButtonHeight), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON))
      return -1;
    m_buttons.push_back(std::move(button));
  }
  if (!CreateDlgControl(m_keepBox, this, kDealKeepBoxId, LoadString(kStrKeepLegs),
                        CRect(0, 0, kKeepBoxWidth, kButtonHeight), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX))
    return -1;
  // Sent legs are always recorded: the box stays hidden and checked.
  if (!CreateDlgControl(m_recordBox, this, kDealRecordBoxId, std::string(), CRect(0, 0, 1, 1),
                        WS_CHILD | BS_AUTOCHECKBOX))
    return -1;
  m_recordBox.SetCheck(1);
  // The box starts from m_keepOrder, and OnCommand writes the member again on each click, so the
  // two agree.
  m_keepBox.SetCheck(m_keepOrder != 0 ? 1 : 0);
  if (!CreateColumns()) {
    KVLogLine(kDealLog, KVLOG_FAILURE, "CViewStrategyDeal: the legs' columns cannot be made");
    return -1;
  }
  if (!CreateAnalysisPanes()) KVLogLine(kDealLog, KVLOG_FAILURE, "CViewStrategyDeal: the analysis panes cannot be made");
  // From here on the stock manager can notify this window of quotes. OnDestroy takes the window
  // off the list again.
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  LayOut();
  return 0;
}

// Stops at the first column the report refuses and returns FALSE, on which OnCreate gives up. The
// loop index serves as item index and as position in kColumns, which is how the click handlers
// know a column by its kDealCol value.
BOOL CViewStrategyDeal::CreateColumns() {
  CKvtReportCtrl* report = GetReport();
  for (int column = 0; column < kDealColCount; ++column) {
    const ColumnRow& row = kColumns[column];
    std::unique_ptr<CKvtReportCol> made = MakeColumn(column, LoadString(row.title), row.width);
    made->SetAlignment(row.alignment);
    if (report->AddColumn(std::move(made)) == nullptr) return FALSE;
  }
  return TRUE;
}

// The order matters: an open cell edit is dropped without taking its value, the quote
// notifications stop, and the legs go while the report still has its window. ClearRecords returns
// early without that window, and the legs' pool references would then stay behind. The base class
// comes last for the same reason.
void CViewStrategyDeal::OnDestroy() {
  EndCellEdit(FALSE);
  m_wait.reset();
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  DestroyAnalysisPanes();
  ClearRecords();
  CViewStrategyTitleReport::OnDestroy();
}

// A minimised window reports a size of zero; the layout is then left alone instead of being folded
// into nothing.
void CViewStrategyDeal::OnSize(UINT type, int cx, int cy) {
  CViewStrategyTitleReport::OnSize(type, cx, cy);
  if (cx > 0 && cy > 0) LayOut();
}

void CViewStrategyDeal::LayOut() {
  CKvtReportCtrl* report = GetReport();
  // OnSize can arrive before the report has its window, and there is nothing to place then.
  if (report->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  ExcludeFooter(&client);
  // The controls flow left to right and start a new row where the view ends; the reference buttons start a row
  // of their own.
  int left = kButtonGap;
  int top = kRowTop;
  // Places a control at the running position and moves on, wrapping first if it would pass the
  // right edge. With a client width of 600 the account box leaves left at 188, five buttons of 76
  // go to 188, 268, 348, 428 and 508, and the sixth would end at 664, so it opens the next row.
  // The first test keeps a control at the start of a row from wrapping, since a view narrower than
  // the control would gain an empty row for nothing.
  auto place = [&](CWnd& control, int width) {
    if (left > kButtonGap && left + width > client.Width()) {
      left = kButtonGap;
      top += kButtonHeight + kButtonGap;
    }
    control.MoveWindow(left, top, width, kButtonHeight);
    left += width + kButtonGap;
  };
  if (m_accountCombo.GetSafeHwnd() != nullptr) place(m_accountCombo, kAccountBoxWidth);
  for (const auto& button : m_buttons) {
    // A hidden record button gives up its place, so the buttons after it close the gap.
    // OnInitialUpdate therefore sets its visibility before it calls LayOut.
    if (!button->IsWindowVisible() && button->GetDlgCtrlID() == static_cast<int>(kDealRecordId)) continue;
    place(*button, kButtonWidth);
  }
  place(m_keepBox, kKeepBoxWidth);
  if (!m_refButtons.empty()) {
    // The wrap is done by hand here, because place starts a new row just when the current one is
    // full.
    left = kButtonGap;
    top += kButtonHeight + kButtonGap;
    for (const auto& button : m_refButtons) place(*button, kRefButtonWidth);
  }
  top += kButtonHeight + kButtonGap;
  // The analysis panes take their part of the area below the controls and return what is left for
  // the legs. The max keeps the rectangle from turning upside down when the controls' rows reach
  // past the bottom of a low window.
  const CRect legs = LayOutAnalysis(CRect(0, top, client.Width(), std::max(top, client.bottom)));
  report->MoveWindow(0, top, client.Width(), std::max(0, legs.bottom - top));
}

void CViewStrategyDeal::OnInitialUpdate() {
  CViewStrategyTitleReport::OnInitialUpdate();
  // Recording is part of every send; the record-and-track button shows only with a track view to open.
  m_recordBox.SetCheck(1);
  // Without a view interface there is no track view to open, so the record button is hidden then
  // too.
  CKvtViewInterface* face = GetKvtViewFace();
  const bool tracked = face != nullptr && !face->GetViewLocation(kLocationTrackView).IsNone();
  if (CButton* record = GetButton(kDealRecordId)) record->ShowWindow(tracked ? SW_SHOW : SW_HIDE);
  // The reference buttons have to exist before LayOut runs, as it gives them a row only when the
  // list is not empty.
  MakeRefButtons();
  LayOut();
}

// The title is set after the base class has taken the data, so this view's own text is the one
// that stays.
void CViewStrategyDeal::SetViewData(DWORD data) {
  CViewStrategyTitleReport::SetViewData(data);
  m_titleText = LoadString(kStrDealTitle);
}

BOOL CViewStrategyDeal::AcceptAccount(const AccInfo& account) {
  return account.kind == kDealAccountKindAny || account.kind == kDealAccountKindFutures ? TRUE : FALSE;
}

void CViewStrategyDeal::EnableDeal(const std::string& tsid, int flag) {
  CViewStrategyTitleReport::EnableDeal(tsid, flag);
  // Sending needs both an enabled service and at least one account in the box, since SendLegs
  // stamps the chosen account on each order.
  if (CButton* send = GetButton(kDealSendId))
    send->EnableWindow(flag != 0 && m_accountCombo.GetSafeHwnd() != nullptr && m_accountCombo.GetCount() > 0);
  if (flag == 0) {
    Repopulate();
    return;
  }
  // The account the user made the default of futures and options comes first.
  CDealMgr* deal = DealMgr();
  const IAccountMgr* identities = deal != nullptr ? deal->GetAccMgrIF() : nullptr;
  // An empty text stands for no preferred account, and the selection is then left as it is.
  const std::string preferred = identities != nullptr ? identities->GetDefaultAccount(kDefaultAccountTypeFutOpt) : std::string();
  if (!preferred.empty()) SelectAccountByTradeID(preferred, FALSE);
}

// The button stays owned by m_buttons. Null comes back for an id that was not made, so callers
// test the result.
CButton* CViewStrategyDeal::GetButton(UINT id) {
  for (const auto& button : m_buttons)
    if (button->GetDlgCtrlID() == static_cast<int>(id)) return button.get();
  return nullptr;
}

// ---- legs ----

int CViewStrategyDeal::GetLegCount() const { return GetReport()->GetRecordCount(); }

// Null stands for a row outside the report as well as for a record of another class. Callers can
// therefore pass a focused row or a RowOf result of -1 without checking it first.
CStrategyLegRec* CViewStrategyDeal::GetLeg(int row) const {
  return row >= 0 && row < GetLegCount() ? dynamic_cast<CStrategyLegRec*>(GetReport()->GetRecord(row)) : nullptr;
}

BOOL CViewStrategyDeal::IsLegTicked(int row) const {
  const CStrategyLegRec* leg = GetLeg(row);
  return leg != nullptr && leg->IsTicked() ? TRUE : FALSE;
}

void CViewStrategyDeal::SetLegTicked(int row, BOOL ticked) {
  if (CStrategyLegRec* leg = GetLeg(row)) leg->SetTicked(ticked);
  Repopulate();
}

// Finds the row by the record's address, which stays right when rows have shifted. A record no
// longer in the report gives -1, and GetLeg turns that into null.
int CViewStrategyDeal::RowOf(const CReportRecord* record) const {
  for (int row = 0; row < GetLegCount(); ++row)
    if (GetReport()->GetRecord(row) == record) return row;
  return -1;
}

// The common last step after legs change. AddLeg and RemoveLeg leave it to their callers, so that
// a batch of rows is drawn and analysed once rather than once a row.
void CViewStrategyDeal::Repopulate() {
  if (GetReport()->GetSafeHwnd() != nullptr) GetReport()->Populate();
  SyncAnalysis();
}

// Folds the three states into yes or no: a contract that cannot be judged yet counts as
// unsupported here. Callers that need to tell the two apart use StrategySymbolState.
BOOL CViewStrategyDeal::IsSupportedStrategySymbol(const std::string& symbol, SymbolInfo* info) {
  return StrategySymbolState(symbol, info) == kStrategySymbolSupported ? TRUE : FALSE;
}

// Judges a contract in steps: the symbol's type, then its commodity code, then the market's
// groups. The info argument may be null; a local record takes its place, because the type is
// needed either way.
int CViewStrategyDeal::StrategySymbolState(const std::string& symbol, SymbolInfo* info) {
  SymbolInfo local{};
  SymbolInfo* out = info != nullptr ? info : &local;
  if (symbol.empty() || !HQGetTradeSymbolInfo2(symbol, out)) return kStrategySymbolUnknown;
  const int type = out->value;
  if (type != kFutOptTypeOption && type != kFutOptTypeFutures) return kStrategySymbolUnsupported;
  // A futures or option contract whose commodity neither its quote nor the contract tables tell yet is not
  // judged.
  const std::string code = ClassCodeOf(symbol, type);
  // A known code that is no strategy class does not end the search, as the groups below can still
  // accept the contract.
  if (!code.empty() && IsStrategyClass(type, code)) return kStrategySymbolSupported;
  // The market's groups name the classes too: an option of TXO or TXON in market 3, a futures contract of
  // FIMTX or FITX in market 2.
  const bool grouped = type == kFutOptTypeOption
                           ? CDealMgr::IsInGroup(symbol, kOptionGroupMarket, "V7", "TXO") ||
                                 CDealMgr::IsInGroup(symbol, kOptionGroupMarket, "V7", "TXON")
                           : CDealMgr::IsInGroup(symbol, kFuturesGroupMarket, "V5", "FIMTX") ||
                                 CDealMgr::IsInGroup(symbol, kFuturesGroupMarket, "V5", "FITX");
  if (grouped) return kStrategySymbolSupported;
  // With no code the answer stays open and may differ once a quote or the contract tables arrive.
  // With a code the refusal is final.
  return code.empty() ? kStrategySymbolUnknown : kStrategySymbolUnsupported;
}

// Takes one reference on the contract in the stock pool and returns the pool's count, or 0 when
// none was taken. Callers store the symbol in the leg when the result is above 0, which is their
// note that a reference must be given back, and read a result above 1 as a contract that was in
// the pool before.
int CViewStrategyDeal::SubscribeSymbol(const std::string& symbol) {
  CStockMgr2* stocks = StockMgr();
  if (symbol.empty() || stocks == nullptr) return 0;
  CStockKey* key = stocks->AddPoolStockKey(symbol, 0);
  if (key == nullptr) return 0;
  key->UpdateQuote();
  UpdateReportQuotes(symbol, kDealColCurrent, GetReport());
  return stocks->GetPoolRefCount(symbol);
}

// Makes an order, subscribes its contract, wraps it in a record and hands that to the report. Legs
// with the same group text belong to one strategy. Nothing is redrawn here: the caller runs
// Repopulate when its last leg is in.
BOOL CViewStrategyDeal::AddLeg(const std::string& symbol, const std::string& name, char side, BOOL option,
                               int quantity, const std::string& group) {
  CKvtReportCtrl* report = GetReport();
  if (report->GetSafeHwnd() == nullptr || symbol.empty()) return FALSE;
  auto order = std::make_unique<COrder>();
  CDealMgr* deal = DealMgr();
  InitStrategyLeg(order.get(), symbol, name, side, option != FALSE, quantity,
                  deal != nullptr ? deal->GetTradeSetting() : nullptr);
  // Each leg gets a key of its own, separate from the group. The copies sent by SendLegs carry it,
  // and OnOrderState finds the row of a reported order by it.
  order->orderKey = NewStrategyKey();
  order->strategyGroup = group;
  const int refs = SubscribeSymbol(symbol);
  if (CStockMgr2* stocks = StockMgr()) {
    // Read after the subscription, which has just updated the contract's quote. The leg starts
    // with its order price at the current price.
    order->currentPrice = stocks->GetPriceNow(symbol);
    order->price = order->currentPrice;
  }
  auto record = std::make_unique<CStrategyLegRec>(std::move(order));
  record->SetPoolSymbol(refs > 0 ? symbol : std::string());
  // A contract that was already in the pool, or that has a price other than 0, counts as quoted.
  // Otherwise the flag stays false and RefreshSymbol lets the first quote set the order price:
  // with a count of 1 and a price of 0, a first quote of 85 makes both prices 85.
  record->SetValidCurPrice(refs > 1 || record->GetOrder()->currentPrice != 0.0);
  record->Refresh();
  if (report->AddRecord2(std::move(record), FALSE) == nullptr) {
    // The refused record is gone with its order, but the pool reference is not part of it and has
    // to be given back by hand.
    if (refs > 0 && StockMgr() != nullptr) StockMgr()->DelPoolStockKey(symbol);
    return FALSE;
  }
  return TRUE;
}

// Rows below the removed one move up by one, so a caller removing several has to go from the last
// row to the first. Record pointers fetched before the call are no longer valid after it, as the
// records are made anew.
void CViewStrategyDeal::RemoveLeg(int row) {
  const CStrategyLegRec* gone = GetLeg(row);
  if (gone == nullptr) return;
  // The rows are made again: a cell being edited loses its row.
  EndCellEdit(FALSE);
  // The report removes its records only all at once: the other rows are made again, ticks and prices kept.
  struct Kept {
    std::unique_ptr<COrder> order;
    BOOL ticked;
    bool valid;
    std::string pool;
  };
  // Holds what a record knows beyond its order, since a new record starts without the tick, the
  // quote flag and the pool symbol.
  std::vector<Kept> kept;
  for (int i = 0; i < GetLegCount(); ++i) {
    CStrategyLegRec* leg = GetLeg(i);
    if (leg == nullptr) continue;
    if (i == row) {
      // Just the leg that goes gives its reference back. The others keep theirs, and their pool
      // symbol is carried over without subscribing again, so the counts still match the legs.
      if (!leg->PoolSymbol().empty() && StockMgr() != nullptr) StockMgr()->DelPoolStockKey(leg->PoolSymbol());
      continue;
    }
    // The order is taken out of its record before the report destroys the records; left inside, it
    // would go with them.
    kept.push_back({leg->DetachOrder(), leg->IsTicked(), leg->HasValidCurPrice(), leg->PoolSymbol()});
  }
  GetReport()->RemoveAllRecords();
  for (Kept& k : kept) {
    auto record = std::make_unique<CStrategyLegRec>(std::move(k.order));
    record->SetTicked(k.ticked);
    record->SetValidCurPrice(k.valid);
    record->SetPoolSymbol(k.pool);
    GetReport()->AddRecord2(std::move(record), FALSE);
  }
}

// Gives back each leg's pool reference before the records go, because the pool symbols are stored
// in them. It can be called with no report window and then does nothing.
void CViewStrategyDeal::ClearRecords() {
  CKvtReportCtrl* report = GetReport();
  if (report == nullptr || report->GetSafeHwnd() == nullptr) return;
  EndCellEdit(FALSE);
  for (int i = 0; i < GetLegCount(); ++i) {
    CStrategyLegRec* leg = GetLeg(i);
    if (leg != nullptr && !leg->PoolSymbol().empty() && StockMgr() != nullptr)
      StockMgr()->DelPoolStockKey(leg->PoolSymbol());
  }
  report->RemoveAllRecords();
  report->Populate();
  SyncAnalysis();
}

// Turns each pack into legs under one group key. Clearing wins over unticking: with both set the
// old legs are gone and there is nothing to untick. TRUE means the packs were read, not that a leg
// was added; the number taken goes to the log.
BOOL CViewStrategyDeal::AddStrategyPacks(const CStrategyPackVector* packs, BOOL clear, BOOL untick) {
  if (packs == nullptr) return FALSE;
  // Holds off RefreshSymbol while rows are being added, so quotes arriving in between do not
  // redraw and analyse a half-built strategy. It must be cleared again before returning, or the
  // view would ignore quotes from then on.
  m_loading = true;
  if (clear) ClearRecords();
  else if (untick) CheckAllLegs(FALSE);
  int added = 0;
  for (int p = 0; p < packs->GetCount(); ++p) {
    const CStrategyPack* pack = packs->GetAt(p);
    if (pack == nullptr) continue;
    // A pack is one strategy: a pack without a text of its own gets a new key, so its legs stay together.
    const std::string group = pack->m_strGroup.empty() ? NewStrategyKey() : pack->m_strGroup;
    for (int i = 0; i < pack->GetCount(); ++i) {
      const CSymbolInfoFutOpt* contract = pack->m_arrLegs[i];
      if (contract == nullptr) continue;
      SymbolInfo info{};
      if (!IsSupportedStrategySymbol(contract->m_strSymbolID, &info)) {
        KVLogLine(kDealLog, KVLOG_INFO, "CViewStrategyDeal: %s is no strategy contract; left out",
                  contract->m_strSymbolID.c_str());
        continue;
      }
      // The sides' list may be shorter than the legs' list, and a leg without an entry is a buy:
      // with four legs and two sides, legs 2 and 3, counted from 0, become buys. The quantity
      // starts at one.
      const char side = i < static_cast<int>(pack->m_arrSides.size()) ? static_cast<char>(pack->m_arrSides[i]) : kOrderSideBuy;
      if (AddLeg(contract->m_strSymbolID, contract->m_strName, side, contract->IsOption() ? TRUE : FALSE, 1, group))
        ++added;
    }
  }
  Repopulate();
  m_loading = false;
  KVLogLine(kDealLog, KVLOG_INFO, "CViewStrategyDeal: %d legs taken from %d packs", added, packs->GetCount());
  return TRUE;
}

// Takes the symbol, name, side, type and quantity of the given orders and makes new ones from
// them. Their prices are not carried over, since AddLeg starts from the current price, and the
// orders themselves stay with the caller.
BOOL CViewStrategyDeal::AddStrategyOrders(const std::vector<COrder*>* orders, BOOL clear, BOOL untick) {
  if (orders == nullptr) return FALSE;
  m_loading = true;
  if (clear) ClearRecords();
  else if (untick) CheckAllLegs(FALSE);
  // The orders handed over together are one strategy.
  const std::string group = NewStrategyKey();
  for (const COrder* order : *orders) {
    // Contracts that are unsupported or cannot be judged yet are left out without a message, and
    // the rest still come in.
    if (order == nullptr || !IsSupportedStrategySymbol(order->symbolId, nullptr)) continue;
    AddLeg(order->symbolId, order->symbolName, order->side, order->dealType == kDealTypeOption ? TRUE : FALSE,
           order->quantity, group);
  }
  Repopulate();
  m_loading = false;
  return TRUE;
}

// Redraws just when a tick really changed, so a second call with the same value costs no new
// analysis.
void CViewStrategyDeal::CheckAllLegs(BOOL check) {
  bool changed = false;
  for (int row = 0; row < GetLegCount(); ++row) {
    CStrategyLegRec* leg = GetLeg(row);
    if (leg == nullptr || leg->IsTicked() == check) continue;
    leg->SetTicked(check);
    changed = true;
  }
  if (changed) Repopulate();
}

void CViewStrategyDeal::SetLegPriceKind(int row, int priceKind) {
  CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr) return;
  ApplyLegPriceKind(leg->GetOrder(), priceKind);
  // The price type decides which conditions are allowed, so the shared condition column is fitted
  // along with it.
  FitConditionChoices(priceKind);
  leg->Refresh();
  Repopulate();
}

// The column holds one set of choices for the whole report, not one for each row. It has to be
// fitted to the leg in hand before its choices are offered.
void CViewStrategyDeal::FitConditionChoices(int priceKind) {
  if (auto* choices = dynamic_cast<CKvtRepColOT*>(GetReport()->FindColumn(kDealColCondition)))
    choices->SetChoices(ConditionEntries(priceKind));
}

void CViewStrategyDeal::SetLegSide(int row, char side) {
  CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr) return;
  leg->GetOrder()->side = side;
  leg->Refresh();
  Repopulate();
}

void CViewStrategyDeal::SetLegCondition(int row, char condition) {
  CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr) return;
  // A condition that does not go with the leg's price type is dropped and the order stays as it
  // was.
  const std::vector<char> choices = ConditionChoices(leg->GetOrder()->priceKind);
  if (std::find(choices.begin(), choices.end(), condition) == choices.end()) return;
  leg->GetOrder()->condition = condition;
  leg->Refresh();
  Repopulate();
}

void CViewStrategyDeal::SetLegQuantity(int row, int quantity) {
  CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr) return;
  // The typed number goes through the clamp, so the order does not take an out-of-range quantity
  // as entered.
  leg->GetOrder()->quantity = ClampLegQuantity(quantity);
  leg->Refresh();
  Repopulate();
}

// Applies to the legs whether ticked or not, like the condition and multiplier commands.
void CViewStrategyDeal::SetLegsPriceType(int priceKind) {
  for (int row = 0; row < GetLegCount(); ++row) {
    CStrategyLegRec* leg = GetLeg(row);
    if (leg == nullptr) continue;
    COrder* order = leg->GetOrder();
    if (priceKind == kOrderPriceMarket) {
      ApplyLegPriceKind(order, kOrderPriceMarket);
    } else {
      // At limit every leg rests for the day at the price the trading model suggests for its side: what a
      // buy or a sell would meet now (the current price while its contract has no quote).
      ApplyLegPriceKind(order, kOrderPriceLimit);
      CStockKey* key = leg->PoolSymbol().empty() || StockMgr() == nullptr ? nullptr
                                                                          : StockMgr()->GetPoolStockKey(leg->PoolSymbol());
      const double suggested = COrder::CalcPricePT4HK(key, order->side == kOrderSideBuy ? TRUE : FALSE);
      // With no positive suggestion the price stays as ApplyLegPriceKind left it, so a 0 does not
      // overwrite it.
      if (suggested > 0) order->price = suggested;
    }
    leg->Refresh();
  }
  Repopulate();
}

void CViewStrategyDeal::SetLegsCondition(UINT command) {
  // ROD and IOC are matched by their commands and the remaining case is FOK. ShowPriceMenu passes
  // no other command than these three.
  const char condition = command == kDealAllRODCmd   ? kOrderConditionROD
                         : command == kDealAllIOCCmd ? kOrderConditionIOC
                                                     : kOrderConditionFOK;
  for (int row = 0; row < GetLegCount(); ++row) {
    CStrategyLegRec* leg = GetLeg(row);
    if (leg == nullptr) continue;
    COrder* order = leg->GetOrder();
    // A resting order needs a price: a leg at market returns to limit.
    if (condition == kOrderConditionROD && order->priceKind == kOrderPriceMarket) ApplyLegPriceKind(order, kOrderPriceLimit);
    order->condition = condition;
    leg->Refresh();
  }
  Repopulate();
}

void CViewStrategyDeal::MultiplyQuantities(int multiplier) {
  for (int row = 0; row < GetLegCount(); ++row) {
    CStrategyLegRec* leg = GetLeg(row);
    if (leg == nullptr) continue;
    // The multiplier works on the quantity the leg has now, not on the one it was added with, so a
    // second choice starts from the result of the first.
    leg->GetOrder()->quantity = MultiplyLegQuantity(leg->GetOrder()->quantity, multiplier);
    leg->Refresh();
  }
  Repopulate();
}

// Asks for a contract and adds it as a leg of one lot. A dialog result other than 1 counts as no
// choice.
BOOL CViewStrategyDeal::AddPickedLeg(bool option) {
  std::string symbol, name;
  char side = kOrderSideBuy;
  if (StrategyGetSymbol(option ? kDealTypeOption : kDealTypeFutures, 1, &symbol, &name, &side, this) != 1) return FALSE;
  SymbolInfo info{};
  if (!IsSupportedStrategySymbol(symbol, &info)) {
    KVLogLine(kDealLog, KVLOG_INFO, "CViewStrategyDeal: %s is no strategy contract; not added", symbol.c_str());
    return FALSE;
  }
  CWaitCursor wait;
  // The name from the dialog is preferred; when it is empty the one filled in by the contract
  // check is used. The empty group text means that the picked leg is not tied to other legs.
  const BOOL added = AddLeg(symbol, name.empty() ? InfoText(info.name, sizeof info.name) : name, side,
                            option ? TRUE : FALSE, 1, std::string());
  Repopulate();
  return added;
}

// Gives a leg another contract while its order, key, quantity and tick stay. Until the new symbol
// has passed the check nothing in the leg is touched, so a cancelled dialog or an unsuitable
// contract leaves it whole.
BOOL CViewStrategyDeal::ChangeLegContract(int row) {
  CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr) return FALSE;
  COrder* order = leg->GetOrder();
  if (StockMgr() != nullptr && IsFixedLegContract(StockMgr()->GetPoolStockKey(order->symbolId))) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kStrDealFixedContract), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  std::string symbol, name;
  // The dialog works on a copy of the side, and the copy is not written back: the leg keeps the
  // side it had.
  char side = order->side;
  if (StrategyGetSymbol(order->dealType, 0, &symbol, &name, &side, this) != 1) return FALSE;
  if (!IsSupportedStrategySymbol(symbol, nullptr)) return FALSE;
  CStockMgr2* stocks = StockMgr();
  // The old contract's reference is given back before the symbol is overwritten, while the leg
  // still knows which one it holds. The new pool symbol is stored right after the new subscription
  // to keep the two in step.
  if (!leg->PoolSymbol().empty() && stocks != nullptr) stocks->DelPoolStockKey(leg->PoolSymbol());
  order->symbolId = symbol;
  order->symbolName = name;
  const int refs = SubscribeSymbol(symbol);
  leg->SetPoolSymbol(refs > 0 ? symbol : std::string());
  order->currentPrice = stocks != nullptr ? stocks->GetPriceNow(symbol) : 0;
  // The old price belonged to the old contract, so the leg starts again at the new one's current
  // price, even if the user had typed a price.
  order->price = order->currentPrice;
  leg->SetValidCurPrice(refs > 1 || order->currentPrice != 0.0);
  leg->Refresh();
  Repopulate();
  return TRUE;
}

// Moves the option legs one strike up or down together, leaving futures legs alone. The first pass
// only looks up the targets and the second applies them, so a spread is never left half moved:
// with legs at 100 and 110 and 110 the last strike, an upward shift changes neither.
BOOL CViewStrategyDeal::ShiftStrikes(bool up) {
  struct Move {
    CStrategyLegRec* leg;
    CSymbolInfoFutOpt* to;
  };
  std::vector<Move> moves;
  for (int row = 0; row < GetLegCount(); ++row) {
    CStrategyLegRec* leg = GetLeg(row);
    if (leg == nullptr || leg->GetOrder()->dealType == kDealTypeFutures) continue;
    const std::string& symbol = leg->GetOrder()->symbolId;
    const CStrikeMonth* month = CStockMgr2::arrOption.GetStrikeMonth(symbol);
    const CSymbolInfoFutOpt* contract = month != nullptr ? month->Find(symbol) : nullptr;
    const COptSymbolList* list = nullptr;
    // Looks for the list that holds this very contract, compared by address. NextStrike then steps
    // within that list, so the leg stays among its own kind of strikes.
    for (const COptSymbolList* candidate : month != nullptr ? month->MonthLists() : std::vector<COptSymbolList*>())
      for (const CSymbolInfoFutOpt* item : candidate->Items())
        if (item == contract) list = candidate;
    CSymbolInfoFutOpt* to = list != nullptr ? NextStrike(*list, *contract, up) : nullptr;
    // One leg at the end of its strikes (or outside the tables) keeps every leg where it is.
    if (to == nullptr) return FALSE;
    moves.push_back({leg, to});
  }
  // With no option leg to move there is nothing to redraw, and the caller hears FALSE.
  if (moves.empty()) return FALSE;
  CStockMgr2* stocks = StockMgr();
  for (const Move& move : moves) {
    COrder* order = move.leg->GetOrder();
    if (!move.leg->PoolSymbol().empty() && stocks != nullptr) stocks->DelPoolStockKey(move.leg->PoolSymbol());
    order->symbolId = move.to->m_strSymbolID;
    order->symbolName = move.to->m_strName;
    const int refs = SubscribeSymbol(order->symbolId);
    move.leg->SetPoolSymbol(refs > 0 ? order->symbolId : std::string());
    order->currentPrice = stocks != nullptr ? stocks->GetPriceNow(order->symbolId) : 0;
    // A limit leg follows the new contract's price. A leg at market keeps its price field, as it
    // is not sent at a limit.
    if (order->priceKind != kOrderPriceMarket) order->price = order->currentPrice;
    move.leg->SetValidCurPrice(refs > 1 || order->currentPrice != 0.0);
    move.leg->Refresh();
  }
  Repopulate();
  return TRUE;
}

void CViewStrategyDeal::DeleteTicked() {
  if (GetLegCount() == 0) return;
  if (TickedOrders().empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kStrDealNoneTicked), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (kvShowMessageStr(GetSafeHwnd(), LoadString(kStrDealAskDelete), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // From the last row to the first, since each removal moves up the rows below it: with rows 1 and
  // 3 ticked, 3 goes first and 1 is still row 1.
  for (int row = GetLegCount() - 1; row >= 0; --row)
    if (IsLegTicked(row)) RemoveLeg(row);
  Repopulate();
}

// ---- prices ----

void CViewStrategyDeal::RefreshSymbol(const std::string& symbol) {
  // Runs for each quote message, so it leaves early for a contract that is not in the pool and
  // touches just the legs on that symbol.
  CStockMgr2* stocks = StockMgr();
  if (m_loading || stocks == nullptr || symbol.empty()) return;
  CStockKey* key = stocks->GetPoolStockKey(symbol);
  if (key == nullptr) return;
  key->UpdateQuote();
  bool changed = false;
  for (int row = 0; row < GetLegCount(); ++row) {
    CStrategyLegRec* leg = GetLeg(row);
    if (leg == nullptr || leg->GetOrder()->symbolId != symbol) continue;
    COrder* order = leg->GetOrder();
    const double price = stocks->GetPriceNow(symbol);
    // An unchanged price is skipped, but not before the first quote: a leg that is not yet marked
    // as quoted goes on, so that its flag is set even when the price equals the one it has.
    if (price == order->currentPrice && leg->HasValidCurPrice()) continue;
    order->currentPrice = price;
    // Until its contract's first quote a leg's price follows the current price.
    if (!leg->HasValidCurPrice() && order->priceKind != kOrderPriceMarket) order->price = price;
    leg->SetValidCurPrice(true);
    leg->Refresh();
    changed = true;
  }
  if (changed) {
    // The rows are the same and just their texts changed, so a repaint is enough and the report is
    // not populated again.
    GetReport()->Invalidate(FALSE);
    SyncAnalysis();
  }
}

// ---- sending and recording ----

std::vector<COrder*> CViewStrategyDeal::TickedOrders() const {
  // The pointers still belong to the legs' records. They can be used until a leg is removed and
  // must not be deleted.
  std::vector<COrder*> orders;
  CollectCheckedOrders(GetReport(), &orders, kDealColCheck);
  return orders;
}

CWnd* CViewStrategyDeal::OwnerWnd() { return StrategyViewOwner(this); }

// Checks and stamps the ticked legs, sends them as one batch, takes the results over, records what
// was accepted and finally removes or resets the legs. A result of 0 is returned when a check
// stops the send.
int CViewStrategyDeal::SendLegs() {
  if (GetLegCount() == 0) return 0;
  // The row numbers are collected once and used to the end, so no step before the final loop may
  // remove a leg, and that loop runs backwards.
  std::vector<int> rows;
  for (int row = 0; row < GetLegCount(); ++row)
    if (IsLegTicked(row)) rows.push_back(row);
  if (rows.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kStrDealNoneTicked), MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  const AccInfo* account = GetSelectedAccount();
  CDealMgr* deal = DealMgr();
  if (account == nullptr || deal == nullptr) {
    KVLogLine(kDealLog, KVLOG_INFO, "CViewStrategyDeal: no account chosen; nothing sent");
    return 0;
  }
  CKvtViewInterface* face = GetKvtViewFace();
  // The frame's active service is asked for first. An empty answer falls back below to the deal
  // manager's active service.
  const std::string tsid = face != nullptr ? face->GetActiveTSID(this) : deal->GetActServiceTSID();
  // The checks cover the whole batch before anything goes out: one stopped leg or one without a
  // side ends the send, so a strategy does not go to market with a leg missing. Legs checked
  // before it keep the account and service written here, which the next send writes again.
  for (int row : rows) {
    COrder* order = GetLeg(row)->GetOrder();
    deal->GetOrderTDate(order);
    if ((order->flag & kOrderFlagStopped) != 0) {
      kvShowMessageStr(GetSafeHwnd(), LoadString(kStrDealStopped), MB_OK | MB_ICONEXCLAMATION);
      return 0;
    }
    if (order->side == kOrderSideNone) {
      kvShowMessageStr(GetSafeHwnd(), LoadString(kStrDealNoSide), MB_OK | MB_ICONEXCLAMATION);
      GetReport()->SetFocus();
      // Brings the leg without a side into focus, so the user sees which row the message is about.
      GetReport()->HandleFocusRow(row);
      return 0;
    }
    order->tsid = tsid.empty() ? deal->GetActServiceTSID() : tsid;
    order->account = InfoText(account->tradeId, sizeof account->tradeId);
    order->accountName = InfoText(account->name, sizeof account->name);
    order->account2 = InfoText(account->tradeKey, sizeof account->tradeKey);
  }
  // The batch is made of copies, owned here until the function returns, so the orders handed to
  // SendOrder are not the ones inside the report. Entry i of the copies, the batch and the deal
  // types belongs to rows[i].
  std::vector<std::unique_ptr<COrder>> copies;
  std::vector<COrder*> batch;
  std::vector<int> dealTypes;
  for (int row : rows) {
    copies.push_back(std::make_unique<COrder>(*GetLeg(row)->GetOrder()));
    batch.push_back(copies.back().get());
    dealTypes.push_back(batch.back()->dealType);
  }
  // The batch goes unconfirmed only when the market of every leg skips confirmation.
  const CTradePriceSetting* setting = deal->GetTradeSetting();
  // Without a price setting the confirmation is kept. One leg whose type asks for it is enough to
  // have the whole batch confirmed.
  const BOOL noConfirm = setting != nullptr && setting->SkipsConfirmationOfAll(dealTypes) ? TRUE : FALSE;
  BOOL showOrders = FALSE;
  const int result = deal->SendOrder(batch, kOrderActionNew, &showOrders, GetSafeHwnd(), GetSafeHwnd(), noConfirm, 0);
  for (size_t i = 0; i < rows.size(); ++i) *GetLeg(rows[i])->GetOrder() = *batch[i];
  if (GetLegCount() == 0) return result;
  if (result != 0 && showOrders != FALSE && face != nullptr) {
    const TradeViewLocation query = face->GetViewLocation(kLocationQueryView);
    CWnd* frame = face->GetOwnerMainFrame(this);
    if (!query.IsNone() && frame != nullptr) {
      // The message is handled later, when the batch is gone, so it carries a copy of its own; the
      // function passed along with the message deletes it. A location with group id 503 and view
      // index 2 is packed as the words 3 and 2.
      auto* first = new COrder(*batch.front());
      ::PostMessage(frame->GetSafeHwnd(), WM_TRADE_OPEN_ORDER,
                    MAKELONG(static_cast<WORD>(query.groupId - kTradeGroupBase), static_cast<WORD>(query.viewIndex)),
                    reinterpret_cast<LPARAM>(first), [first] { delete first; });
    }
  }
  // Recording has to come before the loop below, which removes accepted legs and resets the
  // others. The accepted flag it looks for was brought back from the batch.
  if (m_recordBox.GetCheck() != 0) {
    // Only the legs the broker booked are kept: a refused or declined batch is not held.
    std::vector<const COrder*> sent;
    for (int row : rows)
      if ((GetLeg(row)->GetOrder()->flag & kOrderFlagAccepted) != 0) sent.push_back(GetLeg(row)->GetOrder());
    const std::vector<std::string> kept = RecordLegsToStore(sent, Today(), StrategyStore());
    // An empty list means nothing was stored, so the store is not saved and the owner is not told
    // of a change.
    if (!kept.empty()) {
      if (CStrategyMgr* store = StrategyStore()) store->Save(std::string());
      if (CWnd* owner = OwnerWnd()) ::PostMessage(owner->GetSafeHwnd(), WM_STRATEGY_CHANGED, static_cast<WPARAM>(-1), 0);
    }
  }
  const bool keep = m_keepBox.GetCheck() != 0;
  for (int r = static_cast<int>(rows.size()) - 1; r >= 0; --r) {
    COrder* order = GetLeg(rows[r])->GetOrder();
    if (!keep && (order->flag & kOrderFlagAccepted) != 0) {
      RemoveLeg(rows[r]);
      continue;
    }
    // A leg that stays, because it was not accepted or because the box says keep, loses the
    // results of this send so that it can be sent again. The strategy flag is set after the reset,
    // so it holds whatever the reset does to the flags.
    order->ResetNewOrderResData();
    order->flag |= kOrderFlagStrategyLeg;
    GetLeg(rows[r])->Refresh();
  }
  Repopulate();
  return result;
}

// Stores the ticked legs without sending them. FALSE means that none was ticked or that the store
// kept none, and the caller then opens nothing.
BOOL CViewStrategyDeal::RecordToHistory() {
  std::vector<COrder*> ticked = TickedOrders();
  if (ticked.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kStrDealNoneTicked), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  const std::vector<const COrder*> legs(ticked.begin(), ticked.end());
  const std::vector<std::string> kept = RecordLegsToStore(legs, Today(), StrategyStore());
  if (kept.empty()) return FALSE;
  if (CStrategyMgr* store = StrategyStore()) store->Save(std::string());
  return TRUE;
}

void CViewStrategyDeal::RecordAndTrack() {
  if (!RecordToHistory()) return;
  CKvtViewInterface* face = GetKvtViewFace();
  const TradeViewLocation track = face != nullptr ? face->GetViewLocation(kLocationTrackView) : TradeViewLocation();
  // The owner gets the news by a posted message, so it reloads after this handler has returned.
  // With a track view the message carries that view's index; without one it is the plain change
  // message SendLegs posts too.
  CWnd* owner = OwnerWnd();
  if (owner == nullptr) return;
  if (track.IsNone())
    ::PostMessage(owner->GetSafeHwnd(), WM_STRATEGY_CHANGED, static_cast<WPARAM>(-1), 0);
  else
    ::PostMessage(owner->GetSafeHwnd(), WM_STRATEGY_TRACK_RELOAD, static_cast<WPARAM>(track.viewIndex), 0);
}

// Removes the legs whose orders a list notification reports, matched by order key. Nothing is
// removed while the keep box is checked or for a state outside the list range, and orders with the
// warning flag or without a key are passed over.
LRESULT CViewStrategyDeal::OnOrderState(WPARAM state, LPARAM lParam) {
  const auto* orders = reinterpret_cast<const std::vector<COrder*>*>(lParam);
  if (m_keepBox.GetCheck() != 0 || orders == nullptr || state < kOrderStateListFirst || state > kOrderStateListLast)
    return 0;
  bool any = false;
  for (const COrder* order : *orders) {
    if (order == nullptr || (order->flag & kOrderFlagWarn) != 0 || order->orderKey.empty()) continue;
    // Backwards, because RemoveLeg shortens the report during the walk.
    for (int row = GetLegCount() - 1; row >= 0; --row) {
      if (GetLeg(row)->GetOrder()->orderKey != order->orderKey) continue;
      RemoveLeg(row);
      any = true;
    }
  }
  if (any) Repopulate();
  return 0;
}

// ---- commands and notifications ----

void CViewStrategyDeal::ShowPriceMenu() {
  CButton* anchor = GetButton(kDealPriceMenuId);
  if (anchor == nullptr) return;
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kDealAllLimitCmd, LoadString(kStrAllLimit));
  menu.AppendMenu(MF_STRING, kDealAllMarketCmd, LoadString(kStrAllMarket));
  menu.AppendMenu(MF_SEPARATOR, 0, std::string());
  menu.AppendMenu(MF_STRING, kDealAllRODCmd, LoadString(37279));
  menu.AppendMenu(MF_STRING, kDealAllIOCCmd, LoadString(37283));
  menu.AppendMenu(MF_STRING, kDealAllFOKCmd, LoadString(37282));
  CRect button;
  anchor->GetWindowRect(&button);
  // With TPM_RETURNCMD the choice comes back as the result instead of as a command message. A
  // dismissed menu gives 0, which matches no branch. The three conditions are tested as a range,
  // so their command ids have to stay in a row with ROD first and FOK last.
  const UINT picked = menu.TrackPopupMenu(TPM_RETURNCMD, button.left, button.bottom, this);
  if (picked == kDealAllLimitCmd) SetLegsPriceType(kOrderPriceLimit);
  else if (picked == kDealAllMarketCmd) SetLegsPriceType(kOrderPriceMarket);
  else if (picked >= kDealAllRODCmd && picked <= kDealAllFOKCmd) SetLegsCondition(picked);
}

void CViewStrategyDeal::ShowMultiplierMenu() {
  CButton* anchor = GetButton(kDealMultiplierId);
  if (anchor == nullptr) return;
  // The command bars' count gallery: "還原為 1", then 2 to 10; a choice multiplies every leg's quantity.
  if (m_multiplierGallery != nullptr && m_multiplierGallery->GetSafeHwnd() != nullptr) m_multiplierGallery->DestroyWindow();
  // The gallery is a member, so it is not destroyed when this function returns. One that is still
  // open is closed above before its replacement is made.
  m_multiplierGallery =
      BuildCountGallery(LoadString(kStrMultiplierGallery), LoadString(IDS_COUNT_GALLERY_ONE), GetMenuLook().font);
  CRect button;
  anchor->GetWindowRect(&button);
  // Right-aligned under the button's bottom-right corner.
  const CPoint at(button.right - m_multiplierGallery->GetSize().cx, button.bottom);
  if (!m_multiplierGallery->Popup(at, this, [this](UINT count) { MultiplyQuantities(static_cast<int>(count)); }))
    KVLogLine(kDealLog, KVLOG_FAILURE, "CViewStrategyDeal: the multiplier's gallery does not show");
}

int CViewStrategyDeal::PickFromList(int row, int column, const std::vector<std::pair<int, std::string>>& entries,
                                    int current) {
  // Each entry's command is the base plus its value, so value 1 becomes 0x7401 and the value can
  // be told from the command alone.
  return PickFromReportCell(this, *GetReport(), row, column, entries, current, kCellMenuBase);
}

// Handles the cells that work by a click alone; OnNotify sends quantity and price cells to their
// own handlers. A click whose record is no longer in the report arrives as row -1 and ends at the
// null test.
void CViewStrategyDeal::OnCellClick(int row, int column) {
  CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr) return;
  COrder* order = leg->GetOrder();
  switch (column) {
    case kDealColCheck:
      leg->SetTicked(leg->IsTicked() ? FALSE : TRUE);
      Repopulate();
      break;
    case kDealColDelete:
      if (kvShowMessageStr(GetSafeHwnd(), LoadString(kStrDealAskDelete), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        RemoveLeg(row);
        Repopulate();
      }
      break;
    case kDealColSide: {
      const int picked = PickFromList(row, column,
                                      {{kOrderSideBuy, CStrategyLegRec::SideText(kOrderSideBuy)},
                                       {kOrderSideSell, CStrategyLegRec::SideText(kOrderSideSell)}},
                                      order->side);
      if (picked > 0) SetLegSide(row, static_cast<char>(picked));
      break;
    }
    case kDealColOpenClose: {
      std::vector<std::pair<int, std::string>> entries;
      for (int value : {0, 1}) entries.emplace_back(value, CTradeFormatUtil::GetOffserString(value));
      const int picked = PickFromList(row, column, entries, order->openClose);
      // Here 0 is a real choice, so just a negative result means nothing was picked. The side and
      // condition cells test for more than 0, as their values are characters.
      if (picked >= 0) {
        order->openClose = picked;
        leg->Refresh();
        Repopulate();
      }
      break;
    }
    case kDealColCondition: {
      auto* choices = dynamic_cast<CKvtRepColOT*>(GetReport()->FindColumn(kDealColCondition));
      if (choices == nullptr) break;
      // The last fit may have been for a leg with another price type, so the choices are set for
      // this leg before they are shown.
      FitConditionChoices(order->priceKind);
      const int picked = PickFromList(row, column, choices->GetChoices(), order->condition);
      if (picked > 0) SetLegCondition(row, static_cast<char>(picked));
      break;
    }
    case kDealColChange: ChangeLegContract(row); break;
    default:
      break;
  }
}

BOOL CViewStrategyDeal::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kDealCheckAllId:
      // The button and the header of the check column flip the same member, so either undoes the
      // other. The new value comes from the last flip, not from the legs: ticking rows by hand
      // does not change it.
      m_checkAll = m_checkAll ? FALSE : TRUE;
      CheckAllLegs(m_checkAll);
      return TRUE;
    case kDealDeleteId: DeleteTicked(); return TRUE;
    case kDealAddOptionId: AddPickedLeg(true); return TRUE;
    case kDealAddFuturesId: AddPickedLeg(false); return TRUE;
    case kDealStrikesUpId: ShiftStrikes(true); return TRUE;
    case kDealStrikesDownId: ShiftStrikes(false); return TRUE;
    case kDealMultiplierId: ShowMultiplierMenu(); return TRUE;
    case kDealSendId: SendLegs(); return TRUE;
    case kDealPriceMenuId: ShowPriceMenu(); return TRUE;
    case kDealRecordId: RecordAndTrack(); return TRUE;
    case kDealPositionsId: QueryPositions(); return TRUE;
    // Ten consecutive ids belong to the reference buttons, and the distance from the first is the
    // button's index: the first id plus 3 opens menu 3. More than ten buttons would need more
    // cases here.
    case kDealFirstRefButtonId + 0: case kDealFirstRefButtonId + 1: case kDealFirstRefButtonId + 2:
    case kDealFirstRefButtonId + 3: case kDealFirstRefButtonId + 4: case kDealFirstRefButtonId + 5:
    case kDealFirstRefButtonId + 6: case kDealFirstRefButtonId + 7: case kDealFirstRefButtonId + 8:
    case kDealFirstRefButtonId + 9:
      ShowRefMenu(static_cast<int>(LOWORD(wParam) - kDealFirstRefButtonId));
      return TRUE;
    case kDealSaveFileId: {
      const std::string path = ChooseOrderFile(this, false, kStrategyFileFolder);
      // An empty path means that no file was chosen.
      if (!path.empty()) SaveLegs(path);
      return TRUE;
    }
    case kDealLoadFileId: {
      const std::string path = ChooseOrderFile(this, true, kStrategyFileFolder);
      // Just a negative result counts as a file that does not read, so a file that yields no legs
      // brings no message.
      if (!path.empty() && LoadLegs(path) < 0)
        kvShowMessageStr(GetSafeHwnd(), LoadString(kStrFileUnread), MB_OK | MB_ICONWARNING);
      return TRUE;
    }
    // An automatic check box has already changed its state when the command arrives, so the new
    // state can be read directly.
    case kDealKeepBoxId: m_keepOrder = m_keepBox.GetCheck() != 0 ? 1 : 0; return TRUE;
    default: return CViewStrategyTitleReport::OnCommand(wParam, lParam);
  }
}

// Sorts the report's notifications into keys, cell metrics and clicks. What is not from the report
// or not one of these goes to the base class.
BOOL CViewStrategyDeal::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == CKvtReportCtrl::kControlId && header->code == NM_KEYDOWN) {
    const UINT key = reinterpret_cast<const NMKEY*>(lParam)->nVKey;
    // The keys act on the focused row, and GetLeg filters out a focus that is on no leg. The
    // delete key removes the leg directly, without the question asked by a click in the delete
    // cell.
    const int row = GetReport()->GetFocusedRow();
    if (key == VK_SPACE && GetLeg(row) != nullptr) SetLegTicked(row, IsLegTicked(row) ? FALSE : TRUE);
    if (key == VK_DELETE && GetLeg(row) != nullptr) {
      RemoveLeg(row);
      Repopulate();
    }
    *result = 1;
    return TRUE;
  }
  if (header != nullptr && header->idFrom == CKvtReportCtrl::kControlId && header->code == XTP_NM_REPORT_ITEMMETRICS) {
    auto* metrics = reinterpret_cast<KvtReportMetricsNotify*>(lParam);
    const int column = metrics->pColumn != nullptr ? metrics->pColumn->GetItemIndex() : -1;
    // Adds the picker button to the metrics and then still lets the base class have its turn,
    // since this handler does not replace the normal drawing.
    if (column == kDealColQuantity || column == kDealColPrice) CReportCellEditor::AddPickerButton(metrics);
    return CViewStrategyTitleReport::OnNotify(wParam, lParam, result);
  }
  // The wider structure is safe to name but not yet to read: only its header is looked at until
  // the click code has been confirmed, as other codes come with other structures.
  const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
  if (nm == nullptr || nm->hdr.idFrom != CKvtReportCtrl::kControlId || nm->hdr.code != NM_CLICK)
    return CViewStrategyTitleReport::OnNotify(wParam, lParam, result);
  // A negative row is a click on the header. In the check column it ticks or unticks the legs
  // together, and elsewhere it is swallowed.
  if (nm->iRow < 0) {
    if (nm->pColumn != nullptr && nm->pColumn->GetItemIndex() == kDealColCheck) {
      m_checkAll = m_checkAll ? FALSE : TRUE;
      CheckAllLegs(m_checkAll);
    }
    return TRUE;
  }
  if (nm->pColumn == nullptr) return TRUE;
  const int column = nm->pColumn->GetItemIndex();
  // The two number cells have a picker button beside the number, and their handlers act
  // differently on the two parts. The row is then looked up from the record instead of being taken
  // from the notification.
  const bool onPicker = CReportCellEditor::IsOnPickerButton(*GetReport(), *nm);
  if (column == kDealColQuantity) OnQuantityClick(RowOf(nm->pRecord), onPicker);
  else if (column == kDealColPrice) OnPriceClick(RowOf(nm->pRecord), onPicker);
  else OnCellClick(RowOf(nm->pRecord), column);
  return TRUE;
}

LRESULT CViewStrategyDeal::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INPLACE_EDIT_END) {
    // A wParam other than 0 ends the edit with its value taken over, and 0 drops it.
    EndCellEdit(wParam != 0 ? TRUE : FALSE);
    return 0;
  }
  // WPARAM is unsigned, so the direction has to be read through a signed type: a sent -1 would
  // otherwise look like a large positive number. Negative steps back and the rest step forward;
  // the answer tells whether a step was made.
  if (message == WM_INPLACE_EDIT_STEP) return StepCellEdit(static_cast<INT_PTR>(wParam) < 0 ? -1 : 1) ? 1 : 0;
  if (message == WM_ORDER_STATE_NOTIFY) return OnOrderState(wParam, lParam);
  if (message == XTPWM_DOCKINGPANE_NOTIFY)
    return m_dock.OnDockingPaneNotify(wParam, lParam, [this](int id) { return PartOfPane(id); });
  if (message == WM_HQ_DATA_NOTIFY) {
    // The three quote kinds carry the symbol as a C string in lParam. Other data kinds end here
    // without effect and do not reach the base class.
    if ((wParam == kHqsQuote || wParam == kHqsQuoteOrTick || wParam == kHqsTick) && lParam != 0)
      RefreshSymbol(reinterpret_cast<const char*>(lParam));
    return 0;
  }
  return CViewStrategyTitleReport::WindowProc(message, wParam, lParam);
}

void RegisterStrategyDealView() { REGISTER_RUNTIME_CLASS(CViewStrategyDeal); }
