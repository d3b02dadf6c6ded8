// The trade login dialog's field rules: the masked id, the checks of typed input, how each login method stores
// its id and password, the simulated trade type, and the filter of the latest login's accounts.
#include <gtest/gtest.h>

#include <string>

#include "services/LoginAccountFilter.h"
#include "services/TradeLoginFields.h"

namespace {

// Positions count from zero and each hidden character becomes one star, so the length stays the
// same: ABCDE has only positions 3 and 4 to hide and gives ABC**. Text of three characters or
// fewer is unchanged, and whatever follows position 6, a suffix included, stays readable.
TEST(TradeLoginFieldsTest, MaskLoginIdHidesPositionsThreeToSix) {
  const std::pair<const char*, const char*> cases[] = {
      {"A123456789", "A12****789"}, {"ABCDE", "ABC**"}, {"ABC", "ABC"}, {"", ""},
      {"A123456789-2", "A12****789-2"}, {"ABCDEFG", "ABC****"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(CTradeLoginFields::MaskLoginId(in), out) << in;
}

// Method 1 logs in by personal id, method 2 by account number, and a blank id has a different
// message for each. A space, a comma or a non-ASCII character in the password gives 47483. With
// method 2, three characters are too few and four are enough. Message 0 with focus None means the
// input is accepted.
TEST(TradeLoginFieldsTest, RefusedInputNamesItsMessageAndField) {
  struct Case {
    int method;
    const char* id;
    const char* password;
    int message;
    TradeLoginField focus;
  };
  const Case cases[] = {
      {1, "  ", "abcd", 59387, TradeLoginField::LoginId},
      {2, "", "abcd", 59394, TradeLoginField::LoginId},
      {2, "9A95\xe5\xb8\xb3", "abcd", 59403, TradeLoginField::LoginId},
      {1, "A123456789", "", 59388, TradeLoginField::Password},
      {1, "A123456789", "ab cd", 47483, TradeLoginField::Password},
      {1, "A123456789", "ab,cd", 47483, TradeLoginField::Password},
      {1, "A123456789", "ab\xe5\xaf\x86", 47483, TradeLoginField::Password},
      {2, "9A950012345", "abc", 47488, TradeLoginField::Password},
      {2, "9A950012345", "abcd", 0, TradeLoginField::None},
  };
  for (const Case& c : cases) {
    TradeLoginInput input;
    input.method = c.method;
    input.loginId = c.id;
    input.password = c.password;
    TradeLoginCheck check = CTradeLoginFields::CheckInput(input);
    EXPECT_EQ(check.messageId, c.message) << c.id << " / " << c.password;
    EXPECT_EQ(check.focus, c.focus) << c.id << " / " << c.password;
  }
}

// Method 1 upper-cases the id and splits it at the dash into pid and idSuffix. Method 2 takes the
// first four characters as bid and the rest as ivacno, filled with zeros on the right up to 11
// characters in all: 1234567 gives 1234 and 567, stored as 5670000.
TEST(TradeLoginFieldsTest, EachMethodStoresItsIdAndPassword) {
  struct Case {
    int method;
    const char* id;
    const char* pid;
    const char* suffix;
    const char* bid;
    const char* ivacno;
  };
  const Case cases[] = {
      {2, "1234567", "", "", "1234", "5670000"},
      {2, "9A950012345678", "", "", "9A95", "0012345678"},  // 11 characters or more: not padded
      {1, "a123456789-2", "A123456789", "-2", "", ""},
      {1, "b123456789", "B123456789", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CTradeLoginSettings settings;
    settings.idSuffix = "-9";  // a suffix of an earlier login never sticks to an id without one
    // The two flags are remember the id and keep the password. They differ here so that a swap of
    // the two would show in the checks below. The blanks around the password must be gone once it
    // is stored.
    TradeLoginInput input{c.method, c.id, " pw12 ", TRUE, FALSE};
    EXPECT_EQ(CTradeLoginFields::StoreLoginFields(settings, input).messageId, 0);
    EXPECT_EQ(settings.method, static_cast<DWORD>(c.method));
    EXPECT_EQ(settings.bid, c.bid);
    EXPECT_EQ(settings.ivacno, c.ivacno);
    // Each method has its own password and flag fields, and the other method's password must stay
    // empty. For method 1 the empty bid and ivacno in the table show that the account fields are
    // left alone too.
    if (c.method == 1) {
      EXPECT_EQ(settings.pid, c.pid);
      EXPECT_EQ(settings.idSuffix, c.suffix);
      EXPECT_EQ(settings.pidPwd, "pw12");
      EXPECT_EQ(settings.pwd, "");
      EXPECT_EQ(settings.remPID, 1u);
      EXPECT_EQ(settings.keepPass, 0u);
      // The next opening shows the id with its suffix, masked.
      EXPECT_EQ(CTradeLoginFields::MaskLoginId(CTradeLoginFields::InitLoginId(settings)),
                CTradeLoginFields::MaskLoginId(std::string(c.pid) + c.suffix));
    } else {
      EXPECT_EQ(settings.pwd, "pw12");
      EXPECT_EQ(settings.pidPwd, "");
      EXPECT_EQ(settings.remAcc, 1u);
      EXPECT_EQ(settings.keepAccPass, 0u);
    }
  }
  // The loop masks both sides of its comparison, so this case compares the joined and masked id
  // with literal text.
  CTradeLoginSettings settings;
  settings.pid = "A123456789";
  settings.idSuffix = "-2";
  EXPECT_EQ(CTradeLoginFields::MaskLoginId(CTradeLoginFields::InitLoginId(settings)), "A12****789-2");
}

// The refusal must come before the first write: the KEEP marks survive and method stays 0, so a
// failed login cannot leave half-changed settings. Both a blank account number and a blank
// password give 37069.
TEST(TradeLoginFieldsTest, AnEmptyTrimmedIdOrPasswordStoresNothing) {
  for (int method : {1, 2}) {
    for (auto [id, password] : {std::pair{"1234567", "   "}, std::pair{"  ", "pw12"}}) {
      // Skipping this pair leaves three combinations: a blank password with either method, and a
      // blank id with method 2.
      if (method == 1 && std::string(id) == "  ") continue;  // the personal id is checked before
      CTradeLoginSettings settings;
      settings.pid = "KEEP";
      settings.bid = "KEEP";
      TradeLoginCheck check = CTradeLoginFields::StoreLoginFields(settings, {method, id, password, TRUE, TRUE});
      EXPECT_EQ(check.messageId, 37069);
      EXPECT_EQ(settings.pid, "KEEP");
      EXPECT_EQ(settings.bid, "KEEP");
      EXPECT_EQ(settings.method, 0u);
    }
  }
}

// All ids and passwords are stored, so an empty field in the result comes from its flag alone. The
// flags are set crosswise, id remembered for method 1 and password kept for method 2, so reading
// the other method's flags would fail.
TEST(TradeLoginFieldsTest, LoadLoginFieldsShowsOnlyWhatTheUserAskedToRemember) {
  CTradeLoginSettings settings;
  settings.pid = "A123456789";
  settings.pidPwd = "pidpw";
  settings.bid = "9A95";
  settings.ivacno = "0012345";
  settings.pwd = "accpw";
  settings.remPID = 1;
  settings.keepPass = 0;
  settings.remAcc = 0;
  settings.keepAccPass = 1;
  TradeLoginShown byId = CTradeLoginFields::LoadLoginFields(settings, 1);
  EXPECT_EQ(byId.loginId, "A123456789");
  EXPECT_EQ(byId.password, "");
  TradeLoginShown byAccount = CTradeLoginFields::LoadLoginFields(settings, 2);
  EXPECT_EQ(byAccount.loginId, "");
  EXPECT_EQ(byAccount.password, "accpw");
  EXPECT_TRUE(byAccount.keepPassword);
  EXPECT_FALSE(byAccount.rememberId);
}

// Modes 4 and 8 fix the type at 1 and 2. Only 16 and 32 show the box: ticked, both give 2; clear,
// 16 gives 0 and 32 gives 1. Mode 0 gives 0 even when the box is ticked.
TEST(TradeLoginFieldsTest, SimulationModeGivesTheSimulatedTradeType) {
  struct Case {
    int mode;
    BOOL checked;
    int type;
    BOOL shown;
  };
  const Case cases[] = {
      {4, TRUE, 1, FALSE},  {4, FALSE, 1, FALSE},  {8, FALSE, 2, FALSE},  {16, TRUE, 2, TRUE},
      {16, FALSE, 0, TRUE}, {32, TRUE, 2, TRUE},   {32, FALSE, 1, TRUE},  {0, TRUE, 0, FALSE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CTradeLoginFields::TradeSimType(c.mode, c.checked), c.type) << c.mode << " " << c.checked;
    EXPECT_EQ(CTradeLoginFields::IsSimCheckShown(c.mode), c.shown) << c.mode;
  }
  // The hidden box's state agrees with the fixed type: ticked for mode 8, clear for mode 4.
  EXPECT_TRUE(CTradeLoginFields::IsSimCheckedWhenHidden(8));
  EXPECT_FALSE(CTradeLoginFields::IsSimCheckedWhenHidden(4));
}

// The filter is state shared by the whole process, so the test clears it first and last; left on
// with an empty set, it would refuse every account to whatever runs next.
TEST(LoginAccountFilterTest, OnlyCollectsWhileOnAndPassesEverythingWhenOff) {
  ClearLoginAccountFilter();
  AddLoginAccountFilter("9A95-0012345");  // off: not collected
  EnableLoginAccountFilter();
  EXPECT_FALSE(IsLoginAccountListed("9A95-0012345"));
  AddLoginAccountFilter("F001-7777777");
  EXPECT_TRUE(IsLoginAccountListed("F001-7777777"));
  // Accounts are compared with case.
  EXPECT_FALSE(IsLoginAccountListed("f001-7777777"));
  ClearLoginAccountFilter();
  // This account was refused while the filter was on; clearing also turns the filter off, so it
  // passes now.
  EXPECT_TRUE(IsLoginAccountListed("9A95-0012345"));
  EnableLoginAccountFilter();  // the set stays empty after a clear
  EXPECT_FALSE(IsLoginAccountListed("F001-7777777"));
  ClearLoginAccountFilter();
}

}  // namespace
