// The spreadsheet stand-in: the CSV it writes (quoting, line ends, ragged tables), where the user's Download
// folder is, safe file names, and a table sent through DDETA read back from the real file.
#include "ext/excel/ExcelAp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "testsupport/TempFolder.h"

namespace {

// Sets an environment variable for one test and puts back what was there.
class EnvScope {
 public:
  EnvScope(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvScope() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvScope(const EnvScope&) = delete;
  EnvScope& operator=(const EnvScope&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// An RFC 4180 reader written for the test: records end with CRLF, quoted fields may hold anything with their
// quotes doubled. Fails the test on a bare LF or a stray quote.
ExcelTable ParseCsv(const std::string& text) {
  ExcelTable table;
  std::vector<std::string> record;
  std::string field;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      ++i;
      for (;;) {
        if (i >= text.size()) {
          ADD_FAILURE() << "unterminated quote";
          return table;
        }
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
    }
    while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
      if (text[i] == '"') ADD_FAILURE() << "stray quote at " << i;
      field += text[i++];
    }
    if (i >= text.size()) {
      ADD_FAILURE() << "the last record has no CRLF";
      break;
    }
    if (text[i] == ',') {
      record.push_back(field);
      field.clear();
      ++i;
      continue;
    }
    if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') {
      ADD_FAILURE() << "a record ends without CRLF at " << i;
      return table;
    }
    record.push_back(field);
    field.clear();
    table.push_back(record);
    record.clear();
    i += 2;
  }
  return table;
}

TEST(ExcelApCsvTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
  struct Case {
    std::string field;
    std::string written;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"=12.50", "=12.50"},
      {"1,234", "\"1,234\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\ronly", "\"cr\ronly\""},
      {"台積電", "台積電"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatCsv({{c.field, "x"}}, 1, 2), c.written + ",x\r\n") << c.field;
    EXPECT_EQ(ParseCsv(FormatCsv({{c.field, "x"}}, 1, 2)), (ExcelTable{{c.field, "x"}})) << c.field;
  }
  // The counts rule: a short row is padded with empty cells, cells beyond the counts are left out.
  const ExcelTable ragged = {{"a", "b", "c", "dropped"}, {"d"}, {"e", "f", "g"}, {"dropped row"}};
  EXPECT_EQ(FormatCsv(ragged, 3, 3), "a,b,c\r\nd,,\r\ne,f,g\r\n");
  EXPECT_EQ(FormatCsv(ragged, 5, 1), "a\r\nd\r\ne\r\ndropped row\r\n\r\n");
}

TEST(ExcelApCsvTest, FileNamePartsAreMadeSafe) {
  struct Case {
    std::string text;
    std::string safe;
  };
  const Case cases[] = {
      {"2330.TW", "2330.TW"},
      {"../../etc/passwd", "_.._etc_passwd"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
      {"tab\there\nnl", "tab_here_nl"},
      {"  .hidden. ", "hidden"},
      {"...", "export"},
      {"", "export"},
      {std::string(79, 'x') + "技", std::string(79, 'x')},  // never half a character
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileNamePart(c.text), c.safe) << c.text;
}

TEST(ExcelApFolderTest, TheDownloadFolderFollowsTheXdgRules) {
  TempFolder home;
  EnvScope homeScope("HOME", home.Path());
  EnvScope configScope("XDG_CONFIG_HOME", std::nullopt);
  {
    EnvScope direct("XDG_DOWNLOAD_DIR", std::nullopt);
    EXPECT_EQ(GetUserDownloadFolder(), home.Path() + "/Downloads") << "no user-dirs file";
    home.Write(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                         "XDG_DOWNLOAD_DIR=\"$HOME/下載\"\n");
    EXPECT_EQ(GetUserDownloadFolder(), home.Path() + "/下載");
    TempFolder config;
    config.Write("user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"/srv/dl\"\n");
    EnvScope otherConfig("XDG_CONFIG_HOME", config.Path());
    EXPECT_EQ(GetUserDownloadFolder(), "/srv/dl");
    config.Write("user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"relative\"\n");
    EXPECT_EQ(GetUserDownloadFolder(), home.Path() + "/Downloads") << "a relative folder is not taken";
  }
  EnvScope direct("XDG_DOWNLOAD_DIR", home / "direct");
  EXPECT_EQ(GetUserDownloadFolder(), home / "direct");
}

class ExcelApExportTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearDDETARequests(); }
  TempFolder home_;
  EnvScope homeScope_{"HOME", home_.Path()};
  EnvScope configScope_{"XDG_CONFIG_HOME", std::nullopt};
  EnvScope downloadScope_{"XDG_DOWNLOAD_DIR", std::nullopt};
};

TEST_F(ExcelApExportTest, ATableSentIsWrittenAsCsvInTheDownloadFolderAndRecorded) {
  const ExcelTable table = {{"日期", "時間", "開盤", "MA5, 10"},
                            {"26/12/17", "09:01:00", "=612.00", "=\"610\""},
                            {"26/12/17", "09:02:00", "=613.50", "=611.2\n"}};
  ASSERT_TRUE(DDETA("技術分析", "2330", table, 3, 4));
  ASSERT_EQ(GetDDETARequests().size(), 1u);
  const DDETARequest request = GetDDETARequests()[0];  // a copy: later exports grow the record list
  EXPECT_EQ(request.title, "技術分析");
  EXPECT_EQ(request.name, "2330");
  EXPECT_EQ(request.rows, 3);
  EXPECT_EQ(request.columns, 4);
  const std::filesystem::path file(request.file);
  EXPECT_EQ(file.parent_path().string(), home_.Path() + "/Downloads") << "made when missing";
  EXPECT_EQ(file.filename().string().rfind("技術分析_2330_", 0), 0u) << file;
  EXPECT_EQ(file.extension().string(), ".csv");
  EXPECT_EQ(ParseCsv(ReadWholeFile(request.file)), table);

  // The same export in the same second gets a name of its own; an unsafe symbol stays inside the folder.
  ASSERT_TRUE(DDETA("技術分析", "2330", table, 3, 4));
  ASSERT_TRUE(DDETA("技術分析", "../up", table, 2, 2));
  ASSERT_EQ(GetDDETARequests().size(), 3u);
  EXPECT_NE(GetDDETARequests()[1].file, request.file);
  EXPECT_EQ(std::filesystem::path(GetDDETARequests()[2].file).parent_path(), file.parent_path());
  EXPECT_EQ(ParseCsv(ReadWholeFile(GetDDETARequests()[2].file)), (ExcelTable{{"日期", "時間"}, {"26/12/17", "09:01:00"}}));
}

TEST_F(ExcelApExportTest, NothingToSendOrNowhereToWriteIsRecordedAsNotWritten) {
  EXPECT_FALSE(DDETA("t", "a", {{"x"}}, 0, 1));
  EXPECT_FALSE(DDETA("t", "b", {{"x"}}, 1, 0));
  // A file stands where the Download folder would be made.
  home_.Write("Downloads", "not a folder");
  EXPECT_FALSE(DDETA("t", "c", {{"x"}}, 1, 1));
  ASSERT_EQ(GetDDETARequests().size(), 3u);
  for (const DDETARequest& request : GetDDETARequests()) EXPECT_TRUE(request.file.empty()) << request.name;
  EXPECT_EQ(GetDDETARequests()[2].name, "c");
}

}  // namespace

namespace {

// The quote table's link: one row per symbol with a link reference per field; nothing to link is recorded only.
TEST_F(ExcelApExportTest, AQuoteLinkWritesTheSymbolsAndFieldsItAsksFor) {
  ASSERT_TRUE(ddeQuoteSeltitle("VeskaDDE", "看盤資料連結", "2330.TW,2317.TW", "1,48", 1));
  ASSERT_EQ(GetDDETARequests().size(), 1u);
  const DDETARequest request = GetDDETARequests()[0];
  EXPECT_EQ(request.name, "DDEQuoteSeltitle");
  EXPECT_EQ(request.title, "看盤資料連結");
  EXPECT_EQ(ParseCsv(ReadWholeFile(request.file)),
            (ExcelTable{{"symbol", "1", "48"},
                        {"2330.TW", "VeskaDDE|看盤資料連結!2330.TW.1", "VeskaDDE|看盤資料連結!2330.TW.48"},
                        {"2317.TW", "VeskaDDE|看盤資料連結!2317.TW.1", "VeskaDDE|看盤資料連結!2317.TW.48"}}));
  EXPECT_FALSE(ddeQuoteSeltitle("VeskaDDE", "t", "", "1,48", 1));
  EXPECT_FALSE(ddeQuoteSeltitle("VeskaDDE", "t", "2330.TW", "", 1));
  ASSERT_EQ(GetDDETARequests().size(), 3u);
  EXPECT_TRUE(GetDDETARequests()[2].file.empty());
}

}  // namespace
