#include "trade/views/MultiOrderLayout.h"

#include <utility>

#include "ext/trade/DealConstants.h"
#include "platform/ui/DC.h"

namespace {

// The broker grids' cells are centred in their height; the lists' are placed as the control places them.
constexpr UINT kCentre = DT_CENTER | DT_VCENTER;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER;
constexpr UINT kLeft = DT_LEFT | DT_VCENTER;
// The quantity and price headings carry the spin picture.
constexpr int kSpinImage = 10;
constexpr int kCheckImage = 0;

// Captions the broker grids' tables name beside the lists' titles.
constexpr UINT kCapActions = 37522;
constexpr UINT kCapCondition = 37514;
constexpr UINT kCapHKActions = 51124;
constexpr UINT kCapHKAccount = 51125;
constexpr UINT kCapHKSide = 51165;
constexpr UINT kCapHKAnswer = 51212;
constexpr UINT kCapHKProduct = 51166;
constexpr UINT kCapHKLast = 51138;
constexpr UINT kCapHKQuantity = 51387;
constexpr UINT kCapHKPrice = 51128;
constexpr UINT kCapHKMarket = 51154;
constexpr UINT kCapHKChoice = 37521;
constexpr UINT kCapFOActions = 37508;
constexpr UINT kCapFOProduct = 39016;
constexpr UINT kCapFOProductButton = 38124;
constexpr UINT kCapFOLast = 51241;
constexpr UINT kCapFOQuantity = 39014;
constexpr UINT kCapFOPrice = 51186;
constexpr UINT kCapFOOffset = 37513;

std::vector<MultiOrderColumnDef> ListColumns() {
  // The widths are those of a list that shows its rows' usual texts whole in a trade workspace of a laptop's
  // width: the price and symbol columns keep room for their longest texts, the rest for their titles. Only Hong
  // Kong orders show the condition and answer columns, only futures the open/close flag and the product button,
  // only emerging stocks their broker; the price option shows only where the service takes it.
  struct Row {
    bool check;
    int width;
    UINT alignment;
    bool visible;
  };
  constexpr Row kRows[kMultiColCount] = {
      {true, 36, DT_CENTER, true},   {false, 38, DT_CENTER, true},   {false, 150, DT_CENTER, true},
      {false, 60, DT_CENTER, true},  {false, 60, DT_CENTER, true},   {false, 50, DT_CENTER, true},
      {false, 60, DT_CENTER, false}, {false, 130, DT_CENTER, true},  {false, 80, DT_RIGHT, true},
      {false, 70, DT_RIGHT, true},   {false, 90, DT_RIGHT, true},    {false, 64, DT_CENTER, false},
      {true, 80, DT_CENTER, false},  {true, 70, DT_CENTER, false},   {false, 38, DT_CENTER, true},
      {false, 70, DT_CENTER, false}, {false, 150, DT_LEFT, false}};
  std::vector<MultiOrderColumnDef> columns;
  for (int column = 0; column < kMultiColCount; ++column) {
    const Row& row = kRows[column];
    columns.push_back({column, row.check, kMultiColumnTitles[column], row.width, -1, true, row.alignment, true,
                       row.visible, false});
  }
  return columns;
}

}  // namespace

CMultiOrderLayout::CMultiOrderLayout(std::vector<MultiOrderColumnDef> columns) : m_columns(std::move(columns)) {
  for (int& column : m_columnOf) column = -1;
  for (int column = 0; column < Count(); ++column) {
    const int role = m_columns[static_cast<size_t>(column)].role;
    if (role >= 0 && role < kMultiRoleCount && m_columnOf[role] < 0) m_columnOf[role] = column;
  }
  // The broker grids' actions cell deletes and sends.
  if (m_columnOf[kMultiColSend] < 0) m_columnOf[kMultiColSend] = m_columnOf[kMultiColDelete];
}

int CMultiOrderLayout::ColumnOf(int role) const {
  return role >= 0 && role < kMultiRoleCount ? m_columnOf[role] : -1;
}

int CMultiOrderLayout::RoleOf(int column) const {
  return column >= 0 && column < Count() ? m_columns[static_cast<size_t>(column)].role : -1;
}

const CMultiOrderLayout& CMultiOrderLayout::List() {
  static const CMultiOrderLayout layout(ListColumns());
  return layout;
}

const CMultiOrderLayout& CMultiOrderLayout::BrokerStock() {
  // Columns 6 and 12 are Hong Kong texts a stock row leaves empty; 13 is the special-price check the stock
  // market does not take, so the grid hides the three and shows the condition (10) only in real trading.
  static const CMultiOrderLayout layout({
      {kMultiColCheck, true, 37500, 36, kCheckImage, true, kCentre, true, true, false},
      {kMultiColDelete, false, kCapActions, 76, -1, false, kCentre, false, true, false},
      {kMultiColAccount, false, 37502, 170, -1, true, kCentre, false, true, true},
      {kMultiColTradeType, false, 37517, 80, -1, true, kCentre, true, true, false},
      {kMultiColOrderType, false, 37503, 100, -1, true, kCentre, true, true, false},
      {kMultiColSide, false, 37504, 100, -1, true, kCentre, true, true, false},
      {kMultiColMessage, false, 37510, 96, -1, true, kCentre, false, true, true},
      {kMultiColSymbol, false, 37505, 180, -1, true, kCentre, false, true, true},
      {kMultiColCurrentPrice, false, 37519, 64, -1, true, kRight, false, true, true},
      {kMultiColQuantity, false, 37506, 96, kSpinImage, true, kRight, true, true, false},
      {kMultiColCondition, false, kCapCondition, 60, -1, true, kCentre, true, false, false},
      {kMultiColPrice, false, 37520, 204, kSpinImage, true, kRight, true, true, false},
      {kMultiRoleMarket, false, 37511, 64, -1, true, kCentre, false, true, true},
      {kMultiColHKOption, true, 37516, 80, -1, true, kCentre, true, true, true},
  });
  return layout;
}

const CMultiOrderLayout& CMultiOrderLayout::BrokerHongKong() {
  static const CMultiOrderLayout layout({
      {kMultiColCheck, true, 37500, 36, kCheckImage, true, kCentre, true, true, false},
      {kMultiColDelete, false, kCapHKActions, 76, -1, false, kCentre, false, true, false},
      {kMultiColAccount, false, kCapHKAccount, 170, -1, true, kCentre, false, true, true},
      {kMultiColOrderType, false, 37503, 60, -1, true, kLeft, true, false, false},
      {kMultiColSide, false, kCapHKSide, 100, -1, true, kCentre, true, true, false},
      {kMultiColMessage, false, kCapHKAnswer, 60, -1, true, kCentre, false, true, true},
      {kMultiColSymbol, false, kCapHKProduct, 60, -1, true, kCentre, false, true, true},
      {kMultiColCurrentPrice, false, kCapHKLast, 64, -1, true, kRight, false, true, true},
      {kMultiColQuantity, false, kCapHKQuantity, 110, kSpinImage, true, kRight, true, true, false},
      {kMultiColPrice, false, kCapHKPrice, 110, kSpinImage, true, kRight, true, true, false},
      {kMultiRoleMarket, false, kCapHKMarket, 60, -1, true, kLeft, false, true, true},
      {kMultiRoleChoice, false, kCapHKChoice, 80, -1, true, kCentre, true, false, false},
      {kMultiColHKOption, true, 37516, 80, -1, true, kLeft, true, false, true},
  });
  return layout;
}

const CMultiOrderLayout& CMultiOrderLayout::BrokerFutOpt() {
  static const CMultiOrderLayout layout({
      {kMultiColCheck, true, 37500, 36, kCheckImage, true, kCentre, true, true, false},
      {kMultiColDelete, false, kCapFOActions, 76, -1, false, kCentre, false, true, false},
      {kMultiColAccount, false, 37502, 170, -1, true, kCentre, false, true, true},
      {kMultiColSide, false, 37504, 100, -1, true, kCentre, true, true, false},
      {kMultiColSymbol, false, kCapFOProduct, 216, -1, true, kCentre, false, true, true},
      {kMultiColProduct, false, kCapFOProductButton, 70, -1, false, kCentre, false, true, false},
      {kMultiColCurrentPrice, false, kCapFOLast, 64, -1, true, kRight, false, true, true},
      {kMultiColQuantity, false, kCapFOQuantity, 96, kSpinImage, true, kRight, true, true, false},
      {kMultiColPrice, false, kCapFOPrice, 214, kSpinImage, true, kRight, true, true, false},
      {kMultiColOpenClose, false, kCapFOOffset, 70, -1, true, kCentre, true, true, false},
      {kMultiColCondition, false, kCapCondition, 60, -1, true, kCentre, true, true, false},
  });
  return layout;
}

const CMultiOrderLayout& CMultiOrderLayout::BrokerForDeal(int dealType) {
  if (dealType == kDealTypeHongKong) return BrokerHongKong();
  if (IsFuturesDeal(dealType)) return BrokerFutOpt();
  return BrokerStock();
}
