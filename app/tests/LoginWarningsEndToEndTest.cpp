// The warnings of the user's exchange entitlements after a login through the program's own start-up, in both
// editions (the login service's dialog and the broker's trade login): each exchange of the market data's table
// shows the first warning its entitlements carry, an exchange the table does not know is left out, and without
// any warning the list ends by itself with OK.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/Wait.h"
#include "services/WarnningDlg.h"
#include "testsupport/DemoProgram.h"

namespace {

// The demo's first exchange entitlement of every account.
constexpr char kFirstExchangeAuth[] = "<Auth Kind=\"0\" ID=\"1\" ";

// Puts the records before each account's first exchange entitlement in the copy's login-service file.
void PrefixExchangeAuths(const std::filesystem::path& install, const std::string& records) {
  const std::filesystem::path file = install / "System" / "KvsService.xml";
  std::string xml;
  {
    std::ifstream in(file);
    xml.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (size_t at = xml.find(kFirstExchangeAuth); at != std::string::npos;
       at = xml.find(kFirstExchangeAuth, at + records.size() + 1))
    xml.insert(at, records);
  std::ofstream(file, std::ios::trunc) << xml;
}

std::string Auth(const std::string& id, const std::string& warning) {
  return "<Auth Kind=\"0\" ID=\"" + id + "\" StartDate=\"20200101\" EndDate=\"20991231\" Valid=\"1\" Substitute=\"\" "
         "ExchTitle=\"" + warning + "\"/>";
}

// What the warning list showed when the login ran it.
struct ShownWarnings {
  int runs = 0;
  std::vector<CWarnningDlg::Row> rows;
  std::vector<std::string> listed;  // the list control's rows, "exchange|warning"
  bool endedItself = false;
  int result = 0;
};

ModalResponder RecordWarnings(ShownWarnings* shown) {
  return [shown](const ModalRequest& request) -> int {
    auto* dialog = dynamic_cast<CWarnningDlg*>(request.dialog);
    if (dialog == nullptr) return AnswerDemoStart(request);
    ++shown->runs;
    shown->rows = dialog->GetRows();
    for (int row = 0; row < dialog->GetList().GetItemCount(); ++row)
      shown->listed.push_back(dialog->GetList().GetItemText(row, 0) + "|" + dialog->GetList().GetItemText(row, 1));
    shown->endedItself = PumpMessagesUntil([dialog] { return !dialog->IsModalRunning(); }, 2000);
    shown->result = dialog->IsModalRunning() ? IDCANCEL : dialog->GetEndResult();
    return IDOK;
  };
}

std::string ExchangeNameOf(WORD id) {
  HQExchange* table = nullptr;
  int count = 0;
  if (!HQGetExch(&table, &count, 1) || table == nullptr) return std::string();
  std::unique_ptr<HQExchange[]> owned(table);
  for (int i = 0; i < count; ++i)
    if (table[i].id == id) return HQExchangeName(table[i]);
  return std::string();
}

class LoginWarningsEndToEndTest : public ::testing::TestWithParam<DemoEdition> {};

TEST_P(LoginWarningsEndToEndTest, EachKnownExchangeShowsItsFirstWarning) {
  DemoProgram program{"demo-login-warnings", GetParam()};
  PrefixExchangeAuths(program.Install(),
                      Auth("1", "") + Auth("1", "本交易所明日休市") + Auth("1", "第二則不列出") + Auth("999", "無此交易所"));
  ShownWarnings shown;
  ASSERT_NE(program.StartLoggedIn(RecordWarnings(&shown)), nullptr);
  ASSERT_EQ(shown.runs, 1);
  const std::string name = ExchangeNameOf(1);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(shown.rows, (std::vector<CWarnningDlg::Row>{{name, "本交易所明日休市"}}));
  EXPECT_EQ(shown.listed, std::vector<std::string>{name + "|本交易所明日休市"});
  EXPECT_FALSE(shown.endedItself) << "a warning waits for the user";
}

TEST_P(LoginWarningsEndToEndTest, WithoutWarningsTheListEndsItselfWithOK) {
  DemoProgram program{"demo-login-no-warnings", GetParam()};
  ShownWarnings shown;
  ASSERT_NE(program.StartLoggedIn(RecordWarnings(&shown)), nullptr);
  ASSERT_EQ(shown.runs, 1);
  EXPECT_TRUE(shown.rows.empty());
  EXPECT_TRUE(shown.endedItself);
  EXPECT_EQ(shown.result, IDOK);
}

INSTANTIATE_TEST_SUITE_P(Editions, LoginWarningsEndToEndTest, ::testing::Values(DemoEdition::Trade, DemoEdition::Quote),
                         [](const ::testing::TestParamInfo<DemoEdition>& info) {
                           return info.param == DemoEdition::Trade ? std::string("Trade") : std::string("Quote");
                         });

}  // namespace
