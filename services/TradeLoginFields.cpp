#include "services/TradeLoginFields.h"

#include <algorithm>
#include <cctype>

#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"

namespace {

// Messages of refused input.
constexpr int kMsgNoPersonalId = 59387;
constexpr int kMsgAccountNotAscii = 59403;
constexpr int kMsgNoAccountId = 59394;
constexpr int kMsgNoPassword = 59388;
constexpr int kMsgPasswordCharacters = 47483;
constexpr int kMsgPasswordTooShort = 47488;
constexpr int kMsgNoIdOrPassword = 37069;

// The masked positions of a login id.
constexpr size_t kMaskFirst = 3;
constexpr size_t kMaskCount = 4;

// Simulation modes of a trade service and the simulated trade types they give.
constexpr int kSimModeAlways1 = 4;
constexpr int kSimModeAlways2 = 8;
constexpr int kSimModeChoiceOr0 = 16;
constexpr int kSimModeChoiceOr1 = 32;

bool HasHighByte(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

// A double-byte character, a punctuation mark or white space is not accepted in a trade password.
bool HasRefusedPasswordCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return (u & 0x80) != 0 || std::ispunct(u) || std::isspace(u);
  });
}

}  // namespace

std::string CTradeLoginFields::MaskLoginId(const std::string& text) {
  std::string masked = text;
  for (size_t i = kMaskFirst; i < kMaskFirst + kMaskCount && i < masked.size(); ++i) masked[i] = '*';
  return masked;
}

TradeLoginCheck CTradeLoginFields::CheckInput(const TradeLoginInput& input) {
  const std::string id = TrimWhitespace(input.loginId);
  if (input.method == kTradeMethodPID && id.empty()) return {kMsgNoPersonalId, TradeLoginField::LoginId};
  if (input.method == kTradeMethodAccount) {
    if (HasHighByte(id)) return {kMsgAccountNotAscii, TradeLoginField::LoginId};
    if (id.empty()) return {kMsgNoAccountId, TradeLoginField::LoginId};
  }
  if (input.password.empty()) return {kMsgNoPassword, TradeLoginField::Password};
  if (HasRefusedPasswordCharacter(input.password)) return {kMsgPasswordCharacters, TradeLoginField::Password};
  if (input.password.size() < static_cast<size_t>(kMinPasswordLength))
    return {kMsgPasswordTooShort, TradeLoginField::Password};
  return {};
}

TradeLoginCheck CTradeLoginFields::StoreLoginFields(CTradeLoginSettings& settings, const TradeLoginInput& input) {
  std::string id = TrimWhitespace(input.loginId);
  const std::string password = TrimWhitespace(input.password);
  if (input.method == kTradeMethodAccount && id.empty()) return {kMsgNoIdOrPassword, TradeLoginField::LoginId};
  if (password.empty()) return {kMsgNoIdOrPassword, TradeLoginField::Password};
  if (input.method == kTradeMethodAccount) {
    if (id.size() < kAccountIdLength) id.append(kAccountIdLength - id.size(), '0');
    settings.bid = id.substr(0, kBranchIdLength);
    settings.ivacno = id.substr(kBranchIdLength);
    settings.method = kTradeMethodAccount;
    settings.pwd = password;
    settings.remAcc = input.rememberId ? 1 : 0;
    settings.keepAccPass = input.keepPassword ? 1 : 0;
    return {};
  }
  settings.method = kTradeMethodPID;
  id = Upper(id);
  size_t dash = id.find('-');
  settings.idSuffix = dash == std::string::npos ? std::string() : id.substr(dash);
  settings.pid = id.substr(0, dash);
  settings.pidPwd = password;
  settings.remPID = input.rememberId ? 1 : 0;
  settings.keepPass = input.keepPassword ? 1 : 0;
  return {};
}

TradeLoginShown CTradeLoginFields::LoadLoginFields(const CTradeLoginSettings& settings, int method) {
  TradeLoginShown shown;
  if (method == kTradeMethodAccount) {
    shown.rememberId = settings.remAcc != 0 ? TRUE : FALSE;
    shown.keepPassword = settings.keepAccPass != 0 ? TRUE : FALSE;
    if (shown.rememberId) shown.loginId = settings.bid + settings.ivacno;
    if (shown.keepPassword) shown.password = settings.pwd;
  } else {
    shown.rememberId = settings.remPID != 0 ? TRUE : FALSE;
    shown.keepPassword = settings.keepPass != 0 ? TRUE : FALSE;
    if (shown.rememberId) shown.loginId = settings.pid;
    if (shown.keepPassword) shown.password = settings.pidPwd;
  }
  return shown;
}

std::string CTradeLoginFields::InitLoginId(const CTradeLoginSettings& settings) {
  return settings.pid.empty() ? std::string() : settings.pid + settings.idSuffix;
}

int CTradeLoginFields::TradeSimType(int simMode, BOOL simChecked) {
  switch (simMode) {
    case kSimModeAlways1: return 1;
    case kSimModeAlways2: return 2;
    case kSimModeChoiceOr0: return simChecked ? 2 : 0;
    case kSimModeChoiceOr1: return simChecked ? 2 : 1;
    default: return 0;
  }
}

BOOL CTradeLoginFields::IsSimCheckShown(int simMode) {
  return simMode == kSimModeChoiceOr0 || simMode == kSimModeChoiceOr1 ? TRUE : FALSE;
}

BOOL CTradeLoginFields::IsSimCheckedWhenHidden(int simMode) { return simMode == kSimModeAlways2 ? TRUE : FALSE; }
