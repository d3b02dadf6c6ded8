#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/TempFolder.h"

namespace {

// Loads a small string table, answers every box with a fixed button and keeps what each box asked.
class KvMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = m_temp / "res/strings";
    std::string table =
        "100\tplain text\n"
        "35001\t啟動失敗 %d/%d\n"
        "35002\tno numbers here\n"
        "36990\t無法存取檔案 %s：%s\n"
        "36991\t錯誤碼 %d\n";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/TW.txt") << table;
    ASSERT_TRUE(kvRCFileInitFromFolder(m_temp / "res", "TW"));
    SetModalResponder([this](const ModalRequest& request) {
      m_requests.push_back(request);
      return m_answer;
    });
    kvSetCaption("Veska Terminal");
    _kvClearErr();
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    kvSetCaption("");
    _kvClearErr();
    kvRCFileFini();
    KVLogFini();
  }

  TempFolder m_temp;
  std::vector<ModalRequest> m_requests;
  int m_answer = IDOK;
};

TEST_F(KvMessageTest, AddsTheExclamationIconOnlyWhereNoIconIsGivenForTheCommonButtonSets) {
  struct Row {
    UINT type;
    UINT shown;
  };
  const Row kRows[] = {
      {MB_OK, MB_OK | MB_ICONEXCLAMATION},
      {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
      {MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONEXCLAMATION},
      {MB_YESNO, MB_YESNO | MB_ICONEXCLAMATION},
      {MB_YESNO | MB_DEFBUTTON2, MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION},
      {MB_RETRYCANCEL, MB_RETRYCANCEL},
      {MB_ABORTRETRYIGNORE, MB_ABORTRETRYIGNORE},
      {MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION},
      {MB_YESNO | MB_ICONQUESTION, MB_YESNO | MB_ICONQUESTION},
      {MB_OK | MB_ICONHAND | MB_SYSTEMMODAL, MB_OK | MB_ICONHAND | MB_SYSTEMMODAL},
  };
  for (const auto& row : kRows) {
    m_requests.clear();
    m_answer = IDYES;
    EXPECT_EQ(kvShowMessageStr(nullptr, "question", row.type), IDYES);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].type, row.shown) << std::hex << row.type;
    EXPECT_EQ(m_requests[0].text, "question");
    EXPECT_EQ(m_requests[0].caption, "Veska Terminal");
    EXPECT_EQ(m_requests[0].owner, nullptr);
  }
}

TEST_F(KvMessageTest, ShowsStringsByIdAndLogsEveryBox) {
  ASSERT_TRUE(KVLogInit(m_temp / "Log", KVLOG_OPT_ALL, 255, FALSE, TRUE, 30));
  CKVLog main;
  ASSERT_TRUE(main.storage(m_temp / "Log", KVLOG_MAIN, "Kv", TRUE, FALSE));
  m_answer = IDCANCEL;
  EXPECT_EQ(kvShowMessage(100, MB_OKCANCEL), IDCANCEL);
  ASSERT_EQ(m_requests.size(), 1u);
  EXPECT_EQ(m_requests[0].text, "plain text");
  EXPECT_EQ(m_requests[0].type, MB_OKCANCEL | MB_ICONEXCLAMATION);
  std::string log = ReadWholeFile(main.GetFilePath());
  EXPECT_NE(log.find("N kvShowMessage: plain text"), std::string::npos) << log;
  EXPECT_NE(log.find(std::string("kvShowMessage answer ") + std::to_string(IDCANCEL)), std::string::npos) << log;
}

TEST_F(KvMessageTest, ShowsTheRecordedErrorAsAnErrorBox) {
  struct Row {
    const char* what;
    void (*record)();
    DWORD code;
    std::string text;
  };
  const Row kRows[] = {
      {"numbers formatted", [] { _kvSetErrCode(35001, 7, -2); }, 35001, "啟動失敗 7/-2"},
      {"text without numbers", [] { _kvSetErrCode(35002, 1, 2); }, 35002, "no numbers here"},
      {"code without a text", [] { _kvSetErrCode(424242, 0, 0); }, 424242, "錯誤碼 424242"},
      {"later record replaces", [] {
         _kvSetErrCode(35002, 0, 0);
         _kvSetErrCode(35001, 1, 2);
       }, 35001, "啟動失敗 1/2"},
      {"file failure", [] { _kvSetErrException("/x/page.xml", ENOENT); }, KVERR_FILE_EXCEPTION,
       std::string("無法存取檔案 /x/page.xml：") + std::strerror(ENOENT)},
      {"file exception", [] { _kvSetErrException("/x/a.db", std::runtime_error("disk full")); },
       KVERR_FILE_EXCEPTION, "無法存取檔案 /x/a.db：disk full"},
  };
  for (const auto& row : kRows) {
    m_requests.clear();
    row.record();
    EXPECT_EQ(_kvGetErrCode(), row.code) << row.what;
    EXPECT_EQ(_kvGetErrText(), row.text) << row.what;
    EXPECT_EQ(kvShowErrMessage(nullptr), IDOK) << row.what;
    ASSERT_EQ(m_requests.size(), 1u) << row.what;
    EXPECT_EQ(m_requests[0].text, row.text) << row.what;
    EXPECT_EQ(m_requests[0].type, MB_OK | MB_ICONHAND) << row.what;
    EXPECT_EQ(m_requests[0].caption, "Veska Terminal");
  }
}

TEST_F(KvMessageTest, NothingRecordedShowsNothing) {
  EXPECT_EQ(kvShowErrMessage(nullptr), 0);
  EXPECT_TRUE(m_requests.empty());
  _kvSetErrCode(35001, 0, 0);
  _kvClearErr();
  EXPECT_EQ(kvShowErrMessage(nullptr), 0);
  EXPECT_TRUE(m_requests.empty());
}

TEST_F(KvMessageTest, AnErrorRecordedOnAWorkerIsShownByTheMainThread) {
  std::thread worker([] { _kvSetErrCode(35001, 3, 4); });
  worker.join();
  EXPECT_EQ(kvShowErrMessage(nullptr), IDOK);
  ASSERT_EQ(m_requests.size(), 1u);
  EXPECT_EQ(m_requests[0].text, "啟動失敗 3/4");
}

TEST_F(KvMessageTest, ResourceTextsAreNeverUsedAsFormats) {
  std::string folder = m_temp / "res2/strings";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/TW.txt") << "35001\t%s%s%s%n %x %d\n";
  ASSERT_TRUE(kvRCFileInitFromFolder(m_temp / "res2", "TW"));
  _kvSetErrCode(35001, 5, 6);
  // %s and %d take the two numbers in turn; conversions that could read or write memory stay as text.
  EXPECT_EQ(_kvGetErrText(), "56%n %x ");
}

}  // namespace
