// A virtual trade report on a real report control (offscreen): one record answers every row's cells, the
// parent sets the record's check box, buttons and link up for each row before a cell is drawn or clicked,
// clicks on buttons, icon, check box and link reach the parent with the point inside the cell, the button cell
// draws its buttons where those clicks find them, the parent colours cells, and a heading sort leaves the rows
// to the model behind them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ext/ui/ActionArgs.h"
#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "ext/ui/RecordItemVirtualCheck.h"
#include "ext/ui/RecordItemVirtualText.h"
#include "ext/ui/VirtualIconRecordButton.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/testing/Spin.h"

namespace {

enum Item { kName, kCheck, kButtons, kState, kIcon, kItems };
constexpr UINT kCancel = 6901, kChangeQty = 6902, kChangePrice = 6903, kDetail = 6914;
constexpr COLORREF kWhite = RGB(255, 255, 255), kNavy = RGB(10, 36, 106), kRed = RGB(255, 0, 0);

// An order of the model behind the report.
struct Row {
  std::string name;
  bool cancellable;
  bool accepted;
  bool checked = false;
};

// The report's one record, as the order reports make it: a name, a check box, three buttons, a state that
// is a link for a rejected order and an icon; the names come from the model the parent keeps.
class OrderRecord : public CStockTradeRec {
 public:
  explicit OrderRecord(const std::vector<Row>* rows, HWND host) : m_rows(rows) {
    AddItem(std::make_unique<CReportRecordItemText>());
    AddItem(std::make_unique<CRecordItemVirtualCheck>(FALSE, ""));
    auto actions = std::make_unique<CActionArgs>();
    actions->Add(kCancel, 4, 1);
    actions->Add(kChangeQty, 5, 1);
    actions->Add(kChangePrice, 10, 1);
    auto buttons = std::make_unique<CRecordItemVirtualButton>(std::move(actions), 19, 0);
    buttons->SetFaceText(4, "刪");
    buttons->SetFaceText(5, "減");
    buttons->SetFaceText(10, "改");
    AddItem(std::move(buttons));
    AddItem(std::make_unique<CRecordItemVirtualText>("", host));
    auto detail = std::make_unique<CActionArgs>();
    detail->Add(kDetail, 12, 1);
    AddItem(std::make_unique<CVirtualIconRecordButton>(std::move(detail), 74, CSize(32, 16), 38));
  }
  std::string GetItemString(CWnd*, int row, int itemIndex) const override {
    if (row < 0 || row >= static_cast<int>(m_rows->size())) return std::string();
    const Row& r = (*m_rows)[static_cast<size_t>(row)];
    if (itemIndex == kName) return r.name;
    if (itemIndex == kState) return r.accepted ? "ok" : "rejected";
    return GetItem(itemIndex) != nullptr ? GetItem(itemIndex)->GetCaption() : std::string();
  }
  void GetItemMetrics(const KvtReportDrawArgs& args, ReportItemMetrics* metrics) override {
    if (args.column != nullptr && args.column->GetItemIndex() == kState && args.row >= 0 &&
        args.row < static_cast<int>(m_rows->size()))
      GetItem(kState)->SetTextColor((*m_rows)[static_cast<size_t>(args.row)].accepted ? 0 : kRed);
    CStockTradeRec::GetItemMetrics(args, metrics);
  }

 private:
  const std::vector<Row>* m_rows;
};

// The window holding the report: the model of the rows and what it heard.
class ModelHost : public CWnd {
 public:
  CKvtReportCtrl report;
  std::vector<Row> rows;
  std::vector<std::string> heard;
  int prepared = 0;
  int markedRow = -1;

  void Build() {
    ASSERT_TRUE(Create("Frame", "model host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 300), nullptr, 0));
    ASSERT_TRUE(report.Create(WS_BORDER, CRect(0, 0, 580, 280), this, CKvtReportCtrl::kControlId));
    report.SetReportHeader(std::make_unique<CCustomReportHeader>(&report, 19));
    static const VeskaFieldReport columns[] = {
        {ReportColumnClass::kReportCol, kName, 0, 100, -1, 1, DT_LEFT, 0, 1, 1},
        {ReportColumnClass::kCheckCol, kCheck, 0, 30, 8, 0, DT_CENTER, 1, 1, 0},
        {ReportColumnClass::kReportCol, kButtons, 0, 57, -1, 0, DT_CENTER, 0, 1, 0},
        {ReportColumnClass::kReportCol, kState, 0, 80, -1, 1, DT_LEFT, 0, 1, 1},
        {ReportColumnClass::kReportCol, kIcon, 0, 38, -1, 0, DT_LEFT, 0, 1, 0},
    };
    ASSERT_TRUE(report.GetReportHeader()->InitHeader(columns, kItems));
    rows = {{"2330 buy", true, true}, {"2317 sell", false, true}, {"1101 buy", true, false}};
    report.SetVirtualMode(std::make_unique<OrderRecord>(&rows, GetSafeHwnd()), static_cast<int>(rows.size()));
  }

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
    if (code == XTP_NM_REPORT_ITEMMETRICS) {
      auto* nm = reinterpret_cast<KvtReportMetricsNotify*>(lParam);
      if (nm->iRow == markedRow) {
        nm->pMetrics->foreground = kWhite;
        nm->pMetrics->background = kNavy;
      }
      return TRUE;
    }
    auto* nm = reinterpret_cast<NMREPORTRECORDITEM*>(lParam);
    if (code == NM_CLICK) heard.push_back("click row " + std::to_string(nm->iRow));
    if (nm->iRow < 0 || nm->iRow >= static_cast<int>(rows.size())) return TRUE;
    Row& row = rows[static_cast<size_t>(nm->iRow)];
    if (code == KVT_NM_REPORT_PREPAREITEM) {
      ++prepared;
      // The record's items are set up for this row only.
      if (auto* check = dynamic_cast<CRecordItemVirtualCheck*>(nm->pItem)) {
        check->SetEditable(row.cancellable);
        check->SetChecked(row.cancellable && row.checked);
      } else if (auto* buttons = dynamic_cast<CRecordItemVirtualButton*>(nm->pItem)) {
        // Only a cancellable order may be cancelled or changed; the detail always opens.
        for (int i = 0; i < buttons->GetActions()->GetCount(); ++i) {
          CArgs* button = buttons->GetActions()->GetAt(i);
          button->SetEnabled(button->GetCommandId() == kDetail || row.cancellable);
        }
      } else if (auto* state = dynamic_cast<CRecordItemVirtualText*>(nm->pItem)) {
        state->SetLink(!row.accepted);
      }
    } else if (code == KVT_NM_REPORT_ITEMBUTTONCLICK) {
      if (auto* check = dynamic_cast<CRecordItemVirtualCheck*>(nm->pItem)) {
        if (check->IsEditable()) row.checked = !row.checked;
        heard.push_back("check row " + std::to_string(nm->iRow));
      } else if (auto* buttons = dynamic_cast<CRecordItemVirtualButton*>(nm->pItem)) {
        const CArgs* hit = buttons->HitTest(nm->pt.x);
        heard.push_back("button row " + std::to_string(nm->iRow) + " " +
                        (hit == nullptr ? std::string("none")
                                        : std::to_string(hit->GetCommandId()) + (hit->IsEnabled() ? " on" : " off")));
      }
    } else if (code == XTP_NM_REPORT_HYPERLINK) {
      heard.push_back("link row " + std::to_string(nm->iRow) + " " + nm->pItem->GetCaption());
    }
    return TRUE;
  }
};

// A point inside a cell, x pixels from its left edge.
CPoint InCell(const CKvtReportCtrl& report, int row, int column, int x) {
  CRect cell;
  EXPECT_TRUE(report.GetCellRect(row, column, &cell));
  return CPoint(cell.left + x, cell.CenterPoint().y);
}

TEST(VirtualReportTest, TheParentSetsTheRecordsItemsUpForEachRowBeforeItsCellIsDrawn) {
  ModelHost host;
  host.Build();
  host.rows[0].checked = true;
  host.rows[1].checked = true;  // not cancellable: its box shows clear whatever the model holds
  const std::string ticked = CKvtRecordItemCheck(TRUE).GetCaption();
  const std::string clear = CKvtRecordItemCheck(FALSE).GetCaption();
  const struct { int row; const char* name; std::string box; const char* state; COLORREF stateColor; } cases[] = {
      {0, "2330 buy", ticked, "ok", 0},
      {1, "2317 sell", clear, "ok", 0},
      {2, "1101 buy", clear, "rejected", kRed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host.report.GetItemText(c.row, kName), c.name);
    const int before = host.prepared;
    EXPECT_EQ(host.report.GetItemText(c.row, kCheck), c.box) << c.row;
    EXPECT_EQ(host.prepared, before + 1) << "the check cell is set up before it answers";
    ReportItemMetrics state;
    host.report.GetItemMetrics(c.row, host.report.GetColumn(kState), &state);
    EXPECT_EQ(state.text, c.state);
    EXPECT_EQ(state.foreground, c.stateColor) << c.row;
  }
  // A plain text cell is not set up.
  const int before = host.prepared;
  host.report.GetItemText(0, kName);
  EXPECT_EQ(host.prepared, before);

  // The parent's colours come last: a marked row is white on navy in every cell.
  host.markedRow = 2;
  ReportItemMetrics marked;
  host.report.GetItemMetrics(2, host.report.GetColumn(kState), &marked);
  EXPECT_EQ(marked.foreground, kWhite);
  EXPECT_EQ(marked.background, kNavy);
}

TEST(VirtualReportTest, ClicksOnButtonsIconCheckBoxAndLinkReachTheParentWithThePointInTheCell) {
  ModelHost host;
  host.Build();
  CRect cell;
  ASSERT_TRUE(SpinUntil([&] { return host.report.GetCellRect(2, kButtons, &cell) && cell.Height() > 0; }));
  // Buttons 19 pixels wide side by side: cancel, change quantity, change price; the icon 32 pixels.
  const struct { int row; int column; int x; const char* heard; } cases[] = {
      {0, kButtons, 3, "button row 0 6901 on"},
      {0, kButtons, 25, "button row 0 6902 on"},
      {0, kButtons, 40, "button row 0 6903 on"},
      {1, kButtons, 3, "button row 1 6901 off"},
      {1, kIcon, 10, "button row 1 6914 on"},
      {1, kIcon, 35, "button row 1 none"},
      {2, kState, 5, "link row 2 "},
      {0, kCheck, 5, "check row 0"},
  };
  for (const auto& c : cases) {
    host.heard.clear();
    ASSERT_TRUE(host.report.ClickRowAsUser(c.row, host.report.GetColumn(c.column), InCell(host.report, c.row, c.column, c.x)));
    EXPECT_EQ(host.heard, (std::vector<std::string>{c.heard, "click row " + std::to_string(c.row)})) << c.heard;
  }
  // The tick the parent made shows in the row's box; an accepted order's state is no link.
  EXPECT_TRUE(host.rows[0].checked);
  EXPECT_EQ(host.report.GetItemText(0, kCheck), CKvtRecordItemCheck(TRUE).GetCaption());
  host.heard.clear();
  ASSERT_TRUE(host.report.ClickRowAsUser(0, host.report.GetColumn(kState), InCell(host.report, 0, kState, 5)));
  EXPECT_EQ(host.heard, (std::vector<std::string>{"click row 0"}));
  // A box that may not change stays clear.
  ASSERT_TRUE(host.report.ClickRowAsUser(1, host.report.GetColumn(kCheck), InCell(host.report, 1, kCheck, 5)));
  EXPECT_FALSE(host.rows[1].checked);
}

// The lightness of a colour, 0 black to 765 white.
int Lightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

TEST(VirtualReportTest, AButtonCellDrawsItsButtonsWhereAClickFindsThem) {
  ModelHost host;
  host.Build();
  CRect buttons2, buttons1, icon;
  // Row 0 holds the focus, whose frame tints it: rows 2 (its order may be cancelled and changed) and 1 (not)
  // show the buttons as they are.
  ASSERT_TRUE(SpinUntil([&] { return host.report.GetCellRect(1, kButtons, &buttons1) && buttons1.Height() > 0; }));
  ASSERT_TRUE(host.report.GetCellRect(2, kButtons, &buttons2));
  ASSERT_TRUE(host.report.GetCellRect(1, kIcon, &icon));
  CBitmap bitmap;
  ASSERT_TRUE(RenderWindowToBitmap(&host.report, &bitmap));
  CDC picture;
  ASSERT_TRUE(picture.CreateCompatibleDC(nullptr));
  picture.SelectObject(&bitmap);
  const COLORREF face = GetSysColor(COLOR_BTNFACE), edge = GetSysColor(COLOR_3DDKSHADOW);

  // A cell without buttons (the icon's, which has no face texts) shows no button face and no button edge.
  for (int x = icon.left; x < icon.right; ++x)
    for (int y = icon.top; y < icon.bottom; ++y) {
      const COLORREF c = picture.GetPixel(x, y);
      ASSERT_TRUE(c != face && c != edge) << x << "," << y;
    }

  // The same three faces on both rows, row 1's greyed.
  int darkest[2] = {765, 765};
  const CRect* cells[2] = {&buttons2, &buttons1};
  const int rows[2] = {2, 1};
  for (int r = 0; r < 2; ++r) {
    const CRect& cell = *cells[r];
    std::vector<int> rightEdges;
    for (int x = cell.left; x < cell.right; ++x)
      if (picture.GetPixel(x, cell.top + 1) == edge) rightEdges.push_back(x - cell.left);
    EXPECT_EQ(rightEdges, (std::vector<int>{18, 37, 56})) << "row " << rows[r] << ": buttons of 19 pixels side by side";
    for (int b = 0; b < 3; ++b) {
      const int left = cell.left + 19 * b;
      int filled = 0, inked = 0;
      for (int x = left + 2; x < left + 17; ++x)
        for (int y = cell.top + 3; y < cell.bottom - 3; ++y) {
          const COLORREF c = picture.GetPixel(x, y);
          if (c == face) {
            ++filled;
            continue;
          }
          ++inked;
          darkest[r] = std::min(darkest[r], Lightness(c));
        }
      EXPECT_GT(filled, 10) << "row " << rows[r] << " button " << b << " has a face";
      EXPECT_GT(inked, 0) << "row " << rows[r] << " button " << b << " shows its text";
    }
  }
  EXPECT_LT(darkest[0], darkest[1]) << "the buttons that may not be pressed are greyed";

  // A click in the middle of each drawn button is a click on that button.
  const UINT commands[] = {kCancel, kChangeQty, kChangePrice};
  for (int b = 0; b < 3; ++b) {
    host.heard.clear();
    const CPoint middle(buttons2.left + 19 * b + 9, (buttons2.top + buttons2.bottom) / 2);
    ASSERT_TRUE(host.report.ClickRowAsUser(2, host.report.GetColumn(kButtons), middle));
    EXPECT_EQ(host.heard, (std::vector<std::string>{"button row 2 " + std::to_string(commands[b]) + " on",
                                                    "click row 2"}));
  }
}

TEST(VirtualReportTest, AHeadingSortLeavesVirtualRowsInTheModelsOrder) {
  ModelHost host;
  host.Build();
  ASSERT_TRUE(host.report.ClickHeaderAsUser(host.report.GetColumn(kName)));
  ASSERT_TRUE(host.report.ClickHeaderAsUser(host.report.GetColumn(kName)));
  EXPECT_EQ(host.report.GetReportHeader()->GetSortStatus(), -1);
  std::vector<std::string> names;
  for (int r = 0; r < host.report.GetRowCount(); ++r) names.push_back(host.report.GetItemText(r, kName));
  EXPECT_EQ(names, (std::vector<std::string>{"2330 buy", "2317 sell", "1101 buy"}));
}

TEST(VirtualReportTest, ButtonsLieSideBySideAndAClickHitsTheLastButtonUnderIt) {
  auto actions = std::make_unique<CActionArgs>();
  actions->Add(kCancel, 4, 1);
  actions->Add(kChangeQty, 5, 1);
  actions->Add(kChangePrice, 10, 1);
  const CRecordItemVirtualButton spaced(std::move(actions), 19, 2);
  const struct { int x; UINT hit; } cases[] = {{-1, 0}, {0, kCancel}, {18, kCancel}, {19, 0}, {20, 0},
                                               {21, kChangeQty}, {39, kChangeQty}, {42, kChangePrice},
                                               {60, kChangePrice}, {61, 0}};
  for (const auto& c : cases) {
    const CArgs* hit = spaced.HitTest(c.x);
    EXPECT_EQ(hit != nullptr ? hit->GetCommandId() : 0u, c.hit) << c.x;
  }
  // Buttons laid over each other: the one added last is hit.
  CActionArgs overlaid;
  overlaid.Add(kCancel, 4, 1)->SetExtent(0, 20);
  overlaid.Add(kDetail, 12, 1)->SetExtent(10, 30);
  EXPECT_EQ(overlaid.HitTest(5)->GetCommandId(), kCancel);
  EXPECT_EQ(overlaid.HitTest(15)->GetCommandId(), kDetail);
  EXPECT_EQ(overlaid.HitTest(30), nullptr);
  EXPECT_EQ(overlaid.GetAt(2), nullptr);
}

}  // namespace

