// The numbered list box and the list dialog of the K chart's keyboard on the offscreen platform: typed numbers
// against a clock the test drives, the frequency and chart-type parameter objects, and the dialog by its control
// ids, answered through the modal responder.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartFreqParamData.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamDlg.h"
#include "ta/kchart/KChartTypeParamData.h"
#include "ta/kchart/ListBox2.h"
#include "util/FreqIterator.h"

namespace {

using namespace kchart;

constexpr int kIndicatorItems = 137;

class NumberedListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.CreateEx(0, "NumberedListHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 400), nullptr, 0));
    ASSERT_TRUE(list_.CreateListBox(&parent_, IDC_KPARAM_LIST, CRect(0, 0, 200, 300)));
    for (int i = 1; i <= kIndicatorItems; ++i) list_.AddString(std::to_string(i));
    list_.SetClock([this] { return now_; });
  }
  void TearDown() override {
    list_.DestroyWindow();
    parent_.DestroyWindow();
  }
  CRecordingWnd parent_{WM_INDEX_LIST_SELECT};
  CListBox2 list_;
  int64_t now_ = 1000;
};

TEST_F(NumberedListTest, DigitsWithinTwoSecondsOfTheFirstMakeOneNumber) {
  const struct {
    int64_t at;
    UINT ch;
    int selected;  // position afterwards, -1: none
    size_t notices;
  } steps[] = {
      {1000, '1', 0, 1},   {1001, '2', 11, 2},  {1002, '5', 124, 3},  // 125
      {1010, '1', 0, 4},   {1010, '5', 14, 5},  {1011, '0', 49, 6},   // 150 is too many: 50
      {1020, '3', 2, 7},   {1023, '4', 3, 8},                         // three seconds on: a new number
      {1030, '0', -1, 9},                                             // 0 clears and still tells
      {1031, 'a', -1, 9},  {1031, ' ', -1, 9},  {1031, '7', 6, 10},  {1031, '/', 6, 10},
  };
  for (const auto& step : steps) {
    now_ = step.at;
    list_.SendMessage(WM_CHAR, step.ch, 1);
    EXPECT_EQ(list_.GetCurSel(), step.selected) << step.at << " " << static_cast<char>(step.ch);
    ASSERT_TRUE(SpinUntil([&] { return parent_.received.size() >= step.notices; }, 2000));
    PumpMessagesUntil([] { return false; }, 20);
    EXPECT_EQ(parent_.received.size(), step.notices) << step.at << " " << static_cast<char>(step.ch);
  }
}

TEST_F(NumberedListTest, KeysTypedOnTheListGoToTheNumberAndArrowsKeepTheListsOwnHandling) {
  now_ = 2000;
  ASSERT_TRUE(SendKeyToWindow(&list_, '4'));
  ASSERT_TRUE(SendKeyToWindow(&list_, '2'));
  EXPECT_EQ(list_.GetCurSel(), 41);
  ASSERT_TRUE(SpinUntil([&] { return parent_.received.size() >= 2; }, 2000));
  // A letter neither searches the list by its initial nor tells the parent.
  ASSERT_TRUE(SendKeyToWindow(&list_, 'B'));
  EXPECT_EQ(list_.GetCurSel(), 41);
  ASSERT_TRUE(SendKeyToWindow(&list_, VK_DOWN));
  EXPECT_EQ(list_.GetCurSel(), 42);
  ASSERT_TRUE(SendKeyToWindow(&list_, VK_UP));
  ASSERT_TRUE(SendKeyToWindow(&list_, VK_UP));
  EXPECT_EQ(list_.GetCurSel(), 40);
  PumpMessagesUntil([] { return false; }, 20);
  EXPECT_EQ(parent_.received.size(), 2u);
}

TEST(KChartParamDataTest, TheTypeListShowsNoMainChartLastAndTheFrequencyListEveryFrequencyInMenuOrder) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const struct {
    int type;
    int index;
  } types[] = {{0, 0}, {1, 1}, {4, 4}, {6, 5}, {5, 6}, {7, 1}, {-1, 1}};
  for (const auto& row : types) {
    CKChartModeData data;
    data.SetMainChartTypeAll(row.type);
    CKChartTypeParamData param;
    param.Prepare(data);
    EXPECT_EQ(param.GetSelIndex(), row.index) << row.type;
  }
  CKChartTypeParamData type;
  CKChartModeData data;
  type.Prepare(data);
  std::vector<std::string> items;
  type.GetItems(&items);
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(type.GetCaption(), LoadString(IDS_KCHART_TYPE_CAPTION));
  EXPECT_EQ(items[5], "6    " + LoadString(47375));
  EXPECT_EQ(items[6], "7    " + LoadString(47376));
  for (const auto& [index, value] : {std::pair{6, 5}, std::pair{5, 6}, std::pair{7, 6}, std::pair{-1, 6}}) {
    type.SetSelIndex(index);
    EXPECT_EQ(type.GetValue(), value) << index;
  }
  type.ApplyTo(data);
  for (int freq : {1, 8, 16}) EXPECT_EQ(data.GetMainChartType(freq), 6) << freq;

  CKChartFreqParamData freq;
  data.SetFreq(9);
  freq.Prepare(data);
  freq.GetItems(&items);
  ASSERT_EQ(items.size(), static_cast<size_t>(CFrequencyUtility::size()));
  EXPECT_EQ(freq.GetCaption(), LoadString(IDS_KCHART_FREQ_CAPTION));
  EXPECT_EQ(freq.GetSelIndex(), FreqIterator(9).GetIndex());
  EXPECT_EQ(items[static_cast<size_t>(freq.GetSelIndex())].substr(0, 3), std::to_string(freq.GetSelIndex() + 1) + (freq.GetSelIndex() + 1 < 10 ? "  " : " "));
  EXPECT_NE(items[static_cast<size_t>(freq.GetSelIndex())].find(CFrequencyUtility::GetDlgString(9)), std::string::npos);
  freq.SetSelIndex(0);
  EXPECT_EQ(freq.GetValue(), CFrequencyUtility::GetAt(0));
  freq.SetSelIndex(CFrequencyUtility::size());
  EXPECT_EQ(freq.GetValue(), CFrequencyUtility::GetAt(0));
  freq.ApplyTo(data);
  EXPECT_EQ(data.GetFreqType(), CFrequencyUtility::GetAt(0));
  // A value that is no frequency selects nothing.
  data.SetFreq(40);
  freq.Prepare(data);
  EXPECT_EQ(freq.GetSelIndex(), CFrequencyUtility::size());
  // Items are numbered only within their count.
  std::string text = "x";
  CKChartParamData::FormatItem(7, 7, text);
  EXPECT_EQ(text, "x");
  CKChartParamData::FormatItem(-1, 7, text);
  EXPECT_EQ(text, "x");
  CKChartParamData::FormatItem(11, 22, text);
  EXPECT_EQ(text, "12   x");
  kvRCFileFini();
}

class KChartParamDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  void TearDown() override { kvRCFileFini(); }
  static CRect Rect(CDialog* dialog, int id) {
    CRect rect;
    dialog->GetDlgItem(id)->GetWindowRect(&rect);
    ScreenToClient(dialog->GetSafeHwnd(), &rect);
    return rect;
  }
};

TEST_F(KChartParamDlgTest, TheDialogShowsTheSelectionAndFitsItselfToFewItems) {
  struct Seen {
    std::string caption;
    int count = 0;
    int selected = -2;
    CRect list, frame, ok;
    int dialogHeight = 0;
  };
  auto open = [](CKChartParamData& param, int answer, const std::function<void(CDialog*)>& act) {
    Seen seen;
    CKChartParamDlg dialog;
    dialog.SetParamData(&param);
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = static_cast<CDialog*>(request.dialog);
      auto* list = dynamic_cast<CListBox*>(dlg->GetDlgItem(IDC_KPARAM_LIST));
      if (list == nullptr) return IDCANCEL;
      seen.caption = dlg->GetWindowText();
      seen.count = list->GetCount();
      seen.selected = list->GetCurSel();
      seen.list = Rect(dlg, IDC_KPARAM_LIST);
      seen.frame = Rect(dlg, IDC_KPARAM_FRAME);
      seen.ok = Rect(dlg, IDOK);
      CRect window;
      dlg->GetWindowRect(&window);
      seen.dialogHeight = window.Height();
      if (act) act(dlg);
      return answer;
    });
    EXPECT_EQ(dialog.DoModal(), answer);
    return seen;
  };
  CKChartModeData data;
  data.SetMainChartTypeAll(5);
  CKChartTypeParamData type;
  type.Prepare(data);
  const Seen types = open(type, IDOK, nullptr);
  EXPECT_EQ(types.caption, LoadString(IDS_KCHART_TYPE_CAPTION));
  EXPECT_EQ(types.count, 7);
  EXPECT_EQ(types.selected, 6);
  // Seven items leave the list far too high: list, frame, buttons and dialog shrink together.
  EXPECT_LT(types.list.Height(), kParamDlgListBottom - kParamDlgListTop);
  EXPECT_EQ(types.frame.Height(), types.list.Height() + 2 * (types.list.top - types.frame.top));
  const int removed = (kParamDlgListBottom - kParamDlgListTop) - types.list.Height();
  EXPECT_EQ(types.ok.top, kParamDlgButtonTop - removed);

  data.SetMainChartTypeAll(6);
  type.Prepare(data);
  const Seen six = open(type, IDOK, nullptr);
  EXPECT_EQ(six.selected, 5);

  // The frequencies fill the list: only the frame is fitted around it.
  data.SetFreq(8);
  CKChartFreqParamData freq;
  freq.Prepare(data);
  const Seen freqs = open(freq, IDCANCEL, nullptr);
  EXPECT_EQ(freqs.count, CFrequencyUtility::size());
  EXPECT_EQ(freqs.selected, FreqIterator(8).GetIndex());
  EXPECT_GE(freqs.list.Height(), types.list.Height());
  EXPECT_EQ(freqs.frame.Height(), freqs.list.Height() + 2 * (freqs.list.top - freqs.frame.top));
  if (freqs.list.Height() == kParamDlgListBottom - kParamDlgListTop) {
    EXPECT_EQ(freqs.ok.top, kParamDlgButtonTop);
    EXPECT_GT(freqs.dialogHeight, types.dialogHeight);
  }
  // A value outside the frequency table selects nothing.
  data.SetFreq(0);
  freq.Prepare(data);
  EXPECT_EQ(open(freq, IDCANCEL, nullptr).selected, -1);

  // A click hands the selection to the object at once; a typed number only at OK.
  data.SetFreq(8);
  freq.Prepare(data);
  open(freq, IDCANCEL, [](CDialog* dlg) { dynamic_cast<CListBox*>(dlg->GetDlgItem(IDC_KPARAM_LIST))->SelectAsUser(0); });
  EXPECT_EQ(freq.GetValue(), CFrequencyUtility::GetAt(0));
  freq.Prepare(data);
  open(freq, IDCANCEL, [](CDialog* dlg) { dlg->GetDlgItem(IDC_KPARAM_LIST)->SendMessage(WM_CHAR, '3', 1); });
  EXPECT_EQ(freq.GetValue(), 8);
  open(freq, IDOK, [](CDialog* dlg) {
    dlg->GetDlgItem(IDC_KPARAM_LIST)->SendMessage(WM_CHAR, '3', 1);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(freq.GetValue(), CFrequencyUtility::GetAt(2));
}

}  // namespace
