/*
 * Builds a page by looking its number up in a static list of layouts and filling each cell with a
 * number hashed from the symbol's id and the cell's place. The hash is reduced into the column's
 * range and then formatted by the column's kind, so nothing is stored between calls and a repeated
 * request gives the same text. Two page numbers bypass the list and share the table of basic
 * attributes.
 */
#include "sim/market/SimTickSubPages.h"

#include <cstdint>
#include <vector>

#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"
#include "sim/market/SimBasicAttr.h"
#include "sim/market/SimUniverse.h"

namespace {

// How a column's figure is drawn and written.
enum class Figure {
  Count,    // a whole number in [lo, hi]
  // The column's lo is not read for this kind; hi alone sets both ends.
  Signed,   // a whole number in [-hi, hi]
  Percent,  // tenths of a percent in [lo, hi], written "12.3%"
  Decimal,  // tenths in [lo, hi], written "12.3"
  Money,    // the reference price times [lo, hi] hundredths, with two decimals
  Date,     // a month and day of the year, spread over the rows
};

struct Column {
  const char* name;
  Figure figure;
  int lo;
  int hi;
};

// A null rowFormat selects rowLabels, and then rows is ignored. A format must take exactly one
// int, since it is passed to StrFormat with the row's number.
struct PageTable {
  int page;
  const char* title;
  // The rows' labels: a format with the row's number (1 first), or a fixed list.
  const char* rowFormat;
  std::vector<const char*> rowLabels;
  // The rows of a format; a list has a row per label.
  int rows;
  std::vector<Column> columns;
};

constexpr int kBasicDataPage = 3;
constexpr int kBasicInfoPage = 11;

// Built once, on the first call, and shared by later ones. The order matters only if a page number
// occurs twice, as the lookup stops at the first match.
const std::vector<PageTable>& Tables() {
  static const std::vector<PageTable> tables = {
      {4, "財務資料", "前%d季", {}, 4,
       {{"營業收入(百萬)", Figure::Count, 800, 90000}, {"毛利率", Figure::Percent, 80, 620},
        {"營業利益率", Figure::Percent, 20, 450}, {"每股盈餘", Figure::Money, 1, 12}}},
      {41, "營收", "前%d月", {}, 12,
       {{"營收(千元)", Figure::Count, 90000, 9000000}, {"月增率", Figure::Percent, -250, 300},
        {"年增率", Figure::Percent, -300, 450}}},
      {5, "股利", "前%d年", {}, 5,
       {{"現金股利", Figure::Money, 1, 8}, {"股票股利", Figure::Money, 0, 2}, {"殖利率", Figure::Percent, 5, 75}}},
      {7, "股東會", "前%d年", {}, 3,
       {{"開會日期", Figure::Date, 0, 0}, {"停止過戶起", Figure::Date, 0, 0}, {"出席率", Figure::Percent, 520, 920}}},
      {8, "法人進出", "前%d日", {}, 10,
       {{"外資(張)", Figure::Signed, 0, 9000}, {"投信(張)", Figure::Signed, 0, 2500},
        {"自營商(張)", Figure::Signed, 0, 1500}}},
      {10, "公司公告", nullptr,
       {"董事會決議股利分派", "公告本公司月營收", "受邀參加法人說明會", "代子公司公告取得設備", "更正財務報告"}, 5,
       {{"公告日期", Figure::Date, 0, 0}}},
      {12, "融資融券", "前%d日", {}, 10,
       {{"融資餘額(張)", Figure::Count, 500, 60000}, {"融券餘額(張)", Figure::Count, 20, 8000},
        {"券資比", Figure::Percent, 5, 400}}},
      {13, "主力進出", nullptr, {"凱基", "元大", "富邦", "永豐金", "群益金鼎", "國泰", "統一", "兆豐"}, 8,
       {{"買進(張)", Figure::Count, 50, 6000}, {"賣出(張)", Figure::Count, 50, 6000},
        {"買賣超(張)", Figure::Signed, 0, 3000}}},
      {14, "券商分點", nullptr, {"台北分公司", "信義分公司", "台中分公司", "高雄分公司", "新竹分公司", "板橋分公司"},
       6, {{"買進(張)", Figure::Count, 10, 2500}, {"賣出(張)", Figure::Count, 10, 2500}, {"均價", Figure::Money, 95, 105}}},
      {39, "網頁資訊", nullptr, {"本益比", "股價淨值比", "週轉率", "當日振幅"}, 4,
       {{"數值", Figure::Decimal, 10, 900}, {"同業平均", Figure::Decimal, 10, 900}}},
      {19, "資訊一", nullptr, {"近一週漲跌", "近一月漲跌", "近一季漲跌", "近一年漲跌"}, 4,
       {{"漲跌幅", Figure::Percent, -400, 600}}},
      {20, "資訊二", nullptr, {"近一週均量(張)", "近一月均量(張)", "近一季均量(張)"}, 3,
       {{"數量", Figure::Count, 100, 90000}}},
      {18, "資訊三", nullptr, {"近一週最高", "近一週最低", "近一月最高", "近一月最低"}, 4,
       {{"價格", Figure::Money, 85, 115}}},
      {21, "資訊四", nullptr, {"外資持股比率", "董監持股比率", "質押比率"}, 3, {{"比率", Figure::Percent, 5, 800}}},
      {40, "資訊五", nullptr, {"近四季每股盈餘", "每股淨值", "近四季營收成長"}, 3, {{"數值", Figure::Decimal, 10, 700}}},
      {45, "資訊六", "前%d日", {}, 5, {{"當沖成交(張)", Figure::Count, 50, 20000}, {"當沖比率", Figure::Percent, 10, 450}}},
      {46, "大戶籌碼", nullptr, {"1-999 股", "1-5 張", "5-50 張", "50-400 張", "400-1000 張", "1000 張以上"}, 6,
       {{"人數", Figure::Count, 30, 400000}, {"持股比例", Figure::Percent, 5, 600}}},
      {55, "資訊七", nullptr, {"借券賣出(張)", "借券餘額(張)", "還券(張)"}, 3, {{"數量", Figure::Count, 0, 12000}}},
  };
  return tables;
}

// A fixed figure of the symbol for one cell: the same symbol, page, row and column give the same number.
std::uint64_t CellDraw(const std::string& symbol, int page, int row, int column) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t byte) {
    h ^= byte;
    h *= 1099511628211ull;
  };
  // Read as unsigned char so that a byte above 127 is not sign-extended, which would make the
  // result depend on the platform's char.
  for (unsigned char c : symbol) mix(c);
  // Only the low byte of each number counts: pages, rows or columns that differ by 256 would draw
  // alike.
  for (int v : {page, row, column}) mix(static_cast<std::uint64_t>(v) & 0xffu);
  // Brings high bits down into the low ones, on which the remainder in InRange leans.
  h ^= h >> 29;
  return h;
}

// Both ends are included: a draw of 10 in [5, 7] gives 5 + 10 % 3 = 6. An empty or reversed range
// gives lo, which also keeps the divisor above zero.
std::int64_t InRange(std::uint64_t draw, std::int64_t lo, std::int64_t hi) {
  if (hi <= lo) return lo;
  return lo + static_cast<std::int64_t>(draw % static_cast<std::uint64_t>(hi - lo + 1));
}

std::string Cell(const SimSymbol& s, const Column& column, std::uint64_t draw, int row) {
  switch (column.figure) {
    case Figure::Count:
      return std::to_string(InRange(draw, column.lo, column.hi));
    case Figure::Signed:
      return std::to_string(InRange(draw, -column.hi, column.hi));
    case Figure::Percent:
    case Figure::Decimal: {
      const std::int64_t tenths = InRange(draw, column.lo, column.hi);
      // The sign is taken off first and written by hand, because -5 tenths divided by 10 is 0 and
      // would lose its minus; this way it reads "-0.5".
      const long long size = static_cast<long long>(tenths < 0 ? -tenths : tenths);
      return StrFormat("%s%lld.%lld", tenths < 0 ? "-" : "", size / 10, size % 10) +
             (column.figure == Figure::Percent ? "%" : "");
    }
    case Figure::Money: {
      const double price = SimPriceToDouble(s.basePrice);
      // Drawing in hundredths of a percent gives finer steps than the whole percents of lo and hi:
      // 95 to 105 draws 9500 to 10500, a factor of 0.95 to 1.05.
      const double scale = static_cast<double>(InRange(draw, column.lo * 100, column.hi * 100)) / 10000.0;
      return StrFormat("%.2f", price * scale);
    }
    case Figure::Date: {
      // Later rows lie further back in the year.
      const int month = 12 - (row % 12);
      // Row 0 is December and row 4 August, with row 12 starting at December again. Days stop at
      // 28 so that the date exists in every month.
      return StrFormat("%02d/%02d", month, static_cast<int>(InRange(draw, 1, 28)));
    }
  }
  return std::string();
}

}  // namespace

bool SimTickSubPage(const CSimUniverse& universe, const SimSymbol& symbol, int page, std::string* title,
                    std::string* table) {
  // Answered before the list is searched, so an entry there with either number would never be
  // reached.
  if (page == kBasicDataPage || page == kBasicInfoPage) {
    *title = "基本資料";
    *table = SimBasicAttrTable(universe, symbol);
    return true;
  }
  for (const PageTable& t : Tables()) {
    if (t.page != page) continue;
    *title = t.title;
    std::string html = "<table class=\"sub\"><tr><th class=\"t\"></th>";
    for (const Column& column : t.columns) html += "<th>" + EscapeXmlText(column.name) + "</th>";
    html += "</tr>";
    // A list's length comes from its labels, so adding a label adds a row without touching the
    // count in the table.
    const int rows = t.rowFormat != nullptr ? t.rows : static_cast<int>(t.rowLabels.size());
    for (int row = 0; row < rows; ++row) {
      const std::string label =
          t.rowFormat != nullptr ? StrFormat(t.rowFormat, row + 1) : std::string(t.rowLabels[static_cast<size_t>(row)]);
      html += "<tr><td class=\"t\">" + EscapeXmlText(label) + "</td>";
      // Restarts in each row, so a column keeps its number down the page. Reordering columns, or
      // inserting one before others, changes the figures drawn for those that move.
      int index = 0;
      for (const Column& column : t.columns)
        html += "<td>" + EscapeXmlText(Cell(symbol, column, CellDraw(symbol.id, page, row, index++), row)) + "</td>";
      html += "</tr>";
    }
    *table = html + "</table>";
    return true;
  }
  // Reached only when no entry matched, with title and table still as the caller passed them.
  return false;
}
