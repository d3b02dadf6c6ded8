// The trade reports' two-level heading on a real report control (offscreen): a tree of descriptors over a
// column table gives each group's caption over the run of its columns, a column standing alone takes both
// heading rows, and a tree that does not fit its table leaves the heading as it was.

#include "ext/ui/TreeReportHeader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/DC.h"

namespace {

constexpr UINT kTreeLeft = DT_LEFT | DT_VCENTER;
constexpr UINT kTreeRight = DT_RIGHT | DT_VCENTER;

VeskaFieldReport Field(int item, UINT title, UINT alignment) {
  return {ReportColumnClass::kReportCol, item, title, 60, -1, 0, alignment, 0, 1, 1};
}

// Seven columns: two alone, a group of three, a group of two; titles of the language table.
const VeskaFieldReport kColumns[] = {Field(0, 36002, kTreeLeft),  Field(1, 36003, kTreeLeft),  Field(2, 36004, kTreeRight),
                                     Field(3, 36005, kTreeRight), Field(4, 36006, kTreeRight), Field(5, 36007, kTreeRight),
                                     Field(6, 36008, kTreeRight)};
const TreeReportHeaderField kTree[] = {
    {Field(0, 0, kTreeLeft), nullptr},
    {Field(1, 36002, kTreeLeft), &kTree[0]},
    {Field(2, 36003, kTreeLeft), &kTree[0]},
    {Field(3, 36009, kTreeLeft), &kTree[0]},    // the first group
    {Field(4, 36008, kTreeRight), &kTree[0]},   // a group whose node comes before its columns' last
    {Field(5, 36004, kTreeRight), &kTree[3]},
    {Field(6, 36005, kTreeRight), &kTree[3]},
    {Field(7, 36006, kTreeRight), &kTree[3]},
    {Field(8, 36007, kTreeRight), &kTree[4]},
    {Field(9, 36008, kTreeRight), &kTree[4]},
};
// A node under one that comes after it.
const TreeReportHeaderField kBackwards[] = {
    {Field(0, 0, kTreeLeft), nullptr},
    {Field(1, 36002, kTreeLeft), &kBackwards[2]},
    {Field(2, 36003, kTreeLeft), &kBackwards[0]},
};
// A first node under another.
const TreeReportHeaderField kNoRoot[] = {
    {Field(0, 0, kTreeLeft), &kTree[0]},
    {Field(1, 36002, kTreeLeft), &kNoRoot[0]},
};

class TreeHost : public CWnd {
 public:
  CKvtReportCtrl report;
  void Build() {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(Create("Frame", "tree heading host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 300), nullptr, 0));
    ASSERT_TRUE(report.Create(WS_BORDER, CRect(0, 0, 580, 280), this, CKvtReportCtrl::kControlId));
  }
  CTreeReportHeader* Install() {
    auto header = std::make_unique<CTreeReportHeader>(&report, 19);
    CTreeReportHeader* made = header.get();
    report.SetReportHeader(std::move(header));
    return made;
  }
};

TEST(TreeReportHeaderTest, EachGroupsCaptionStandsOverTheRunOfItsColumns) {
  TreeHost host;
  host.Build();
  CTreeReportHeader* header = host.Install();
  ASSERT_TRUE(header->InitTreeReportHeader(kTree, 10, kColumns, 7));
  ASSERT_TRUE(header->InitHeader(kColumns, 7));
  ASSERT_EQ(host.report.GetColumnCount(), 7);
  const std::vector<ReportHeaderBand>& bands = host.report.GetHeaderBands();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].caption, LoadString(36009));
  EXPECT_EQ(bands[0].firstColumn, 2);
  EXPECT_EQ(bands[0].lastColumn, 4);
  EXPECT_EQ(bands[0].alignment, kTreeLeft);
  EXPECT_EQ(bands[1].caption, LoadString(36008));
  EXPECT_EQ(bands[1].firstColumn, 5);
  EXPECT_EQ(bands[1].lastColumn, 6);
  for (int c : {0, 1}) EXPECT_EQ(host.report.FindHeaderBand(c), -1) << c;
  CRect alone, grouped, band;
  ASSERT_TRUE(host.report.GetHeaderItemRect(1, &alone));
  ASSERT_TRUE(host.report.GetHeaderItemRect(3, &grouped));
  ASSERT_TRUE(host.report.GetHeaderBandRect(0, &band));
  EXPECT_EQ(alone.top, band.top) << "a column alone takes both rows";
  EXPECT_EQ(alone.bottom, grouped.bottom);
  EXPECT_EQ(grouped.top, band.bottom);
  // Another heading starts with one row.
  host.Install();
  EXPECT_TRUE(host.report.GetHeaderBands().empty());
}

TEST(TreeReportHeaderTest, ATreeThatDoesNotFitItsTableLeavesTheHeading) {
  TreeHost host;
  host.Build();
  CTreeReportHeader* header = host.Install();
  ASSERT_TRUE(header->InitTreeReportHeader(kTree, 10, kColumns, 7));
  const struct {
    const char* why;
    const TreeReportHeaderField* tree;
    int nodes;
    int columns;
  } kCases[] = {
      {"no tree", nullptr, 10, 7},
      {"no node", kTree, 0, 7},
      {"a first node under another", kNoRoot, 2, 1},
      {"a node under a later one", kBackwards, 3, 2},
      {"more columns than leaves", kTree, 10, 8},
      {"fewer columns than leaves", kTree, 10, 6},
      {"a root alone", kTree, 1, 1},
  };
  for (const auto& c : kCases) {
    EXPECT_FALSE(header->InitTreeReportHeader(c.tree, c.nodes, kColumns, c.columns)) << c.why;
    EXPECT_EQ(host.report.GetHeaderBands().size(), 2u) << c.why;
  }
  CTreeReportHeader detached(nullptr, 19);
  EXPECT_FALSE(detached.InitTreeReportHeader(kTree, 10, kColumns, 7));
}

}  // namespace
