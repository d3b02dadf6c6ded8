/*
 * Runs the broker's Hong Kong order list with a clock label at the end of its row of controls.
 * Creation makes the label first, then lets the base build the rest, then starts a repeating
 * timer. Each tick rewrites the label, and OnDestroy stops the timer before the base tears down.
 */
#include "trade/views/ViewZEPHKTradeM.h"

#include <ctime>

#include "controls/ControlCreate.h"
#include "ext/base/KVLog.h"
#include "ext/trade/TradeColors.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/ZEPStockTradeRec.h"

namespace {

constexpr const char* kHKGridLog = "Trade";
// The label sits right of the account box on the buttons' row.
constexpr int kTimeLabelGap = 8;
constexpr int kTimeLabelWidth = 140;

}  // namespace

CViewZEPHKTradeM::CViewZEPHKTradeM() : CVierEvoruMHK(kMultiOrderHKTemplateId) {}

CViewZEPHKTradeM::~CViewZEPHKTradeM() {
  // Destroyed here, while the object is still of this class: from a base destructor, virtual calls
  // would no longer reach OnDestroy below and the label member would already be gone.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CViewZEPHKTradeM::AddOrders(const std::vector<COrder*>& orders) { return AddOrdersOfShownAccount(orders); }

BOOL CViewZEPHKTradeM::IsAccountOfView(const AccInfo& account) {
  // An account of kind 1 or 2, for example, gives FALSE.
  return account.kind == 0 || account.kind == 3 || account.kind == 4 ? TRUE : FALSE;
}

const CMultiOrderLayout& CViewZEPHKTradeM::Layout() const { return CMultiOrderLayout::BrokerHongKong(); }

std::unique_ptr<CMultiOrderRec> CViewZEPHKTradeM::MakeRow(std::unique_ptr<COrder> order) const {
  return std::make_unique<CZEPStockTradeRec>(std::move(order));
}

// The broker's table is laid out as it stands: the Hong Kong list's showing of columns is its own.
BOOL CViewZEPHKTradeM::CreateColumns() { return CVierEvoruM::CreateColumns(); }

int CViewZEPHKTradeM::OnCreate(LPCREATESTRUCT createStruct) {
  // The label is made before the rows' layout places it.
  if (!CreateDlgControl(m_timeLabel, this, kMultiOrderTimeLabelId, std::string(), CRect(0, 0, kTimeLabelWidth, 20),
                        WS_CHILD | WS_VISIBLE)) {
    KVLogLine(kHKGridLog, KVLOG_FAILURE, "CViewZEPHKTradeM the time label cannot be made");
    return -1;
  }
  // In the trade colours' clock colour, over the view's own background.
  const COLORREF clock = GetColor(kTradeColorHKClock);
  m_timeLabel.SetTextColors(clock, clock, clock, clock, TRUE);
  // The timer starts only after the base has succeeded, so a failed creation leaves none running.
  if (CVierEvoruMHK::OnCreate(createStruct) == -1) return -1;
  SetTimer(kMultiOrderTimeTimerId, kMultiOrderTimeTimerMs);
  // Fills the label at once; otherwise it would stay blank until the first tick.
  ShowTime();
  return 0;
}

void CViewZEPHKTradeM::OnDestroy() {
  KillTimer(kMultiOrderTimeTimerId);
  CVierEvoruMHK::OnDestroy();
}

void CViewZEPHKTradeM::OnTimer(UINT_PTR id) {
  if (id == kMultiOrderTimeTimerId) {
    ShowTime();
    return;
  }
  // Other ids are passed on, so timers of the base keep working.
  CVierEvoruMHK::OnTimer(id);
}

int CViewZEPHKTradeM::PlaceRowControls(int left, int top, int height) {
  // The base returns where its own controls end. If that is 300, the label starts at 308 and the
  // method returns 448.
  const int labelLeft = CVierEvoruMHK::PlaceRowControls(left, top, height) + kTimeLabelGap;
  if (m_timeLabel.GetSafeHwnd() == nullptr) return labelLeft;
  m_timeLabel.MoveWindow(labelLeft, top, kTimeLabelWidth, height);
  return labelLeft + kTimeLabelWidth;
}

std::string CViewZEPHKTradeM::FormatTimeLabel(time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32] = {};
  // The text has 18 characters for a four-digit year, so it fits the buffer with its NUL.
  std::strftime(text, sizeof text, "[%Y-%m-%d %H:%M]", &local);
  return text;
}

void CViewZEPHKTradeM::ShowTime() {
  if (m_timeLabel.GetSafeHwnd() == nullptr) return;
  m_timeLabel.SetWindowText(FormatTimeLabel(std::time(nullptr)));
  m_timeLabel.Invalidate();
}
