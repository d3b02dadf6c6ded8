#include "config/TradeLoginSettings.h"

#include "config/SettingsValues.h"

namespace {

struct TextValue {
  const char* name;
  std::string CTradeLoginSettings::*member;
  bool isPassword;
  bool isIdentity;
};

const TextValue kTexts[] = {
    {"TradePID", &CTradeLoginSettings::pid, false, true},
    {"TradeIVACNO", &CTradeLoginSettings::ivacno, false, true},
    {"TradeFOID", &CTradeLoginSettings::foid, false, true},
    {"TradeGenID", &CTradeLoginSettings::genId, false, true},
    {"TradePWD", &CTradeLoginSettings::pwd, true, false},
    {"TradePIDPWD", &CTradeLoginSettings::pidPwd, true, false},
    {"TradeBID", &CTradeLoginSettings::bid, false, false},
    {"TradeFutOptPass", &CTradeLoginSettings::futOptPass, true, true},
};

struct DwordValue {
  const char* name;
  DWORD CTradeLoginSettings::*member;
};

const DwordValue kDwords[] = {
    {"TradeMethod", &CTradeLoginSettings::method},         {"TradeRemPID", &CTradeLoginSettings::remPID},
    {"TradeRemAcc", &CTradeLoginSettings::remAcc},         {"TradeFutOptContinue", &CTradeLoginSettings::futOptContinue},
    {"TradeKeepPass", &CTradeLoginSettings::keepPass},     {"TradeKeepAccPass", &CTradeLoginSettings::keepAccPass},
    {"TradeKeepFutOptPass", &CTradeLoginSettings::keepFutOptPass}, {"BookKeeping", &CTradeLoginSettings::bookKeeping},
};

}  // namespace

void CTradeLoginSettings::Exchange(BOOL load) {
  CSettingsValues values;
  if (load) {
    for (const TextValue& v : kTexts) {
      auto text = v.isPassword ? values.ReadProtected(v.name) : values.ReadEncoded(v.name);
      if (text && !text->empty()) this->*v.member = *text;
    }
    for (const DwordValue& v : kDwords) this->*v.member = values.ReadDword(v.name).value_or(0);
  } else {
    bool remembering = Remembering();
    for (const TextValue& v : kTexts) {
      const std::string& text = this->*v.member;
      if (v.isPassword && !remembering) {
        // Passwords stay only while the user asks to be remembered; turning that off erases them.
        values.Erase(v.name);
        continue;
      }
      if (text.empty()) continue;
      if (!remembering && v.isIdentity)
        values.WriteEncoded(v.name, "");
      else if (v.isPassword)
        values.WriteProtected(v.name, text);
      else
        values.WriteEncoded(v.name, text);
    }
    for (const DwordValue& v : kDwords) values.WriteDword(v.name, this->*v.member);
  }
  if (Remembering()) {
    if (load) {
      if (auto serial = values.ReadPlain("LoginSerial")) loginSerial = *serial;
    } else {
      values.WritePlain("LoginSerial", loginSerial);
    }
  }
}

std::string CTradeLoginSettings::MethodLoginID() const {
  switch (method) {
    case 1: return pid;
    case 2: return ivacno;
    case 4: return foid;
    case 8: return genId;
    default: return std::string();
  }
}

std::string CTradeLoginSettings::MethodPassword() const {
  switch (method) {
    case 1: return pidPwd;
    case 2: return pwd;
    default: return std::string();
  }
}

int CTradeLoginSettings::MethodLoginKind() const {
  switch (method) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 9;
    default: return 0;
  }
}
