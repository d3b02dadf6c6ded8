// The chart window's export: a minute chart's table goes to the spreadsheet stand-in as a CSV file whose rows,
// read back, are the chart object's table; without a loaded chart nothing is sent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ext/excel/ExcelAp.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "testsupport/TempFolder.h"

namespace {

// RFC 4180 records: fields split at commas outside quotes, doubled quotes inside quotes, CRLF between records.
std::vector<std::vector<std::string>> ReadCsv(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream buffer;
  buffer << file.rdbuf();
  const std::string text = buffer.str();
  std::vector<std::vector<std::string>> records(1);
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      records.back().push_back(field);
      field.clear();
      records.emplace_back();
      ++i;
    } else {
      field += c;
    }
  }
  if (records.back().empty()) records.pop_back();
  return records;
}

class TAChartExportTest : public ChartWndFixture {
 protected:
  void SetUp() override {
    ChartWndFixture::SetUp();
    const char* old = std::getenv("XDG_DOWNLOAD_DIR");
    hadDownload = old != nullptr;
    if (hadDownload) savedDownload = old;
    setenv("XDG_DOWNLOAD_DIR", folder.string().c_str(), 1);
    ClearDDETARequests();
  }
  void TearDown() override {
    if (hadDownload)
      setenv("XDG_DOWNLOAD_DIR", savedDownload.c_str(), 1);
    else
      unsetenv("XDG_DOWNLOAD_DIR");
    ChartWndFixture::TearDown();
  }
  TempFolder temp_{"k-chart-export"};  // removed with what the test left in it
  const std::filesystem::path folder = temp_.Path();
  bool hadDownload = false;
  std::string savedDownload;
};

TEST_F(TAChartExportTest, AMinuteChartsTableIsWrittenAsCsvAndReadsBackRowForRow) {
  Open(kChartWndMinute);
  ASSERT_TRUE(chart->ExportToSpreadsheet());
  ASSERT_EQ(GetDDETARequests().size(), 1U);
  const DDETARequest& request = GetDDETARequests().front();
  EXPECT_EQ(request.name, kTAObjStock);
  ASSERT_FALSE(request.file.empty());
  EXPECT_EQ(std::filesystem::path(request.file).parent_path(), folder);

  // The chart object's own table of the same bars, asked independently.
  KExportTable table;
  int rows = 0, columns = 0;
  ASSERT_TRUE(chart->GetTAObj()->ExportToSafeArray(table, rows, columns, &key.GetAttr()));
  EXPECT_EQ(request.rows, rows);
  EXPECT_EQ(request.columns, columns);
  const std::shared_ptr<CHistData> main = chart->GetTAObj()->GetMainDataSet();
  ASSERT_TRUE(main);
  ASSERT_EQ(rows, main->GetCount() + 1) << "a title row and one row per bar of the chart's window";

  const auto records = ReadCsv(request.file);
  ASSERT_EQ(static_cast<int>(records.size()), rows);
  for (int r = 0; r < rows; ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(static_cast<int>(records[r].size()), columns);
    for (int c = 0; c < columns; ++c) {
      const std::string expected = c < static_cast<int>(table[r].size()) ? table[r][c] : std::string();
      EXPECT_EQ(records[r][c], expected) << "column " << c;
    }
  }
  // A minute bar carries its time beside its date.
  ASSERT_GE(columns, 6);
  EXPECT_NE(records[1][1], records[2][1]) << "consecutive minute bars differ in time";
}

TEST_F(TAChartExportTest, AChartWithoutAPaneExportsNothing) {
  CTAChartWnd lone;
  std::string symbol;
  KExportTable table;
  int rows = -1, columns = -1;
  EXPECT_FALSE(lone.ExportChartData(symbol, table, rows, columns));
  EXPECT_TRUE(table.empty());
}

}  // namespace
