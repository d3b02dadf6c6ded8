// Figures saved by earlier builds in the older record form: their head (type, area, flag, pen, fill, key) read
// into the figure's record, and a pane's list holding both forms read, drawn and saved in the figure text.
#include <gtest/gtest.h>

#include <string>

#include "data/SSSymbolFile.h"
#include "data/ToolData.h"
#include "pages/model/PaneData.h"
#include "pages/model/SeamToolRecord.h"

namespace {

TEST(SeamToolRecordTest, TheOlderRecordsPenReadsIntoTheLineStyle) {
  const struct {
    const char* text;
    bool reads;
    int style;
    int width;
  } kRows[] = {
      {"1;0;0;255;-1;K;p", true, 0, 1},  // a record written before pens were stored
      {"1;0;0;255,2,3;-1;K;p", true, 2, 3},
      {"1;0;0;255,4,10;-1;K;p", true, 4, 10},
      {"1;0;0;255,5,1;-1;K;p", false, 0, 0},   // no such pen style
      {"1;0;0;255,0,0;-1;K;p", false, 0, 0},   // no line is zero wide
      {"1;0;0;255,0,11;-1;K;p", false, 0, 0},  // wider than offered
      {"1;0;0;255,1;-1;K;p", false, 0, 0},     // a pen without its width
      {"1;0;0;255;-1;K:8;p", false, 0, 0},     // keys the figure text could not keep: a field mark,
      {"1;0;0;255;-1;K|8;p", false, 0, 0},     // a record mark
      {"1;0;0;255;-1;[K];p", false, 0, 0},     // and a section head
      {"1;0;0;255;-1;;p", false, 0, 0},        // or no key at all, whose empty field the reader skips
  };
  for (const auto& row : kRows) {
    ToolData record;
    ASSERT_EQ(ReadSeamToolRecord(row.text, record), row.reads) << row.text;
    if (!row.reads) continue;
    EXPECT_EQ(record.nType, 1) << row.text;
    EXPECT_EQ(record.strAreaKey, "K") << row.text;
    EXPECT_EQ(record.line.crLine, 255u) << row.text;
    EXPECT_EQ(record.line.crFill, kToolDefaultColor) << row.text;
    EXPECT_EQ(record.line.nStyle, row.style) << row.text;
    EXPECT_EQ(record.line.nWidth, row.width) << row.text;
  }
}

TEST(SeamToolRecordTest, TheHeadNamesTypeKeyAndFlagOverTheFiguresOwnRecord) {
  ToolData figure;
  figure.nType = 3;
  figure.strAreaKey = "old";
  figure.nFreq = 8;
  figure.points[0] = ToolPoint{20240102, 0, 101.5, 0};
  figure.points[1] = ToolPoint{20240105, 0, 99.25, 0};
  const std::string text = "12;0;1;16711680,2,3;255;2;" + CSSSymbolFile::FormatToolRecord(std::string(), figure);
  ToolData record;
  ASSERT_TRUE(ReadSeamToolRecord(text, record));
  EXPECT_EQ(record.nType, 12);
  EXPECT_EQ(record.strAreaKey, "2");
  EXPECT_TRUE(record.bNormKey);
  EXPECT_EQ(record.nFreq, 8) << "the figure's own frequency";
  EXPECT_EQ(record.points[1].nDate, 20240105);
  EXPECT_DOUBLE_EQ(record.points[0].dPrice, 101.5);
  EXPECT_EQ(record.line.crLine, 0xFF0000u);
  EXPECT_EQ(record.line.crFill, 255u);
  EXPECT_EQ(record.line.nStyle, 2);
  EXPECT_EQ(record.line.nWidth, 3);

  // A record in the figure text is not of the older form.
  EXPECT_FALSE(ReadSeamToolRecord(CSSSymbolFile::FormatToolRecord(std::string(), figure), record));
}

TEST(SeamToolRecordTest, APaneListOfBothFormsReadsAndSavesInTheFigureText) {
  ToolData trend;
  trend.nType = 1;
  trend.strAreaKey = "2";
  trend.nFreq = 8;
  trend.points[0] = ToolPoint{20240102, 0, 50, 0};
  trend.points[1] = ToolPoint{20240110, 0, 60, 0};
  ToolData level = trend;
  level.nType = 3;
  level.points[1] = level.points[0];
  const std::string figureText = CSSSymbolFile::FormatToolRecord(std::string(), trend);
  const std::string seamText = "3;0;0;255;-1;2;" + CSSSymbolFile::FormatToolRecord(std::string(), level);
  CPaneData pane;
  pane.SetToolDataCommand("[2330.TW]" + figureText + "|" + seamText + "[2317.TW]" + figureText);
  pane.SetToolKey("2330.TW");
  ASSERT_EQ(pane.GetToolDataCount(), 2);
  ToolData read;
  ASSERT_TRUE(pane.GetToolRecord(0, read));
  EXPECT_EQ(read, trend);
  ASSERT_TRUE(pane.GetToolRecord(1, read));
  EXPECT_EQ(read.nType, 3);
  EXPECT_EQ(read.line.crLine, 255u) << "the older head's colour";
  for (const std::string& text : pane.GetToolDataList()) EXPECT_FALSE(ReadSeamToolRecord(text, read)) << text;
  pane.SaveToolData();
  EXPECT_EQ(pane.GetToolDataCommand().find(seamText), std::string::npos) << "saved in the figure text";
  EXPECT_NE(pane.GetToolDataCommand().find("[2317.TW]" + figureText), std::string::npos) << "other keys stay";
  EXPECT_EQ(CompareToolData(read, read), 0);
  EXPECT_NE(CompareToolData(read, trend), 0);
}

}  // namespace
