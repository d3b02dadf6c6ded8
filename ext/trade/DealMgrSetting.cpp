// The user's trade settings file (TradeSetting.xml of the user's data folder): one element whose attributes are
// the settings, read over the defaults and written whole.

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ext/base/KVLog.h"
#include "ext/base/StringXmlWriter.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr const char* kSettingLog = "Trade";
constexpr const char* kRootName = "TradeSetting";

// One stored value: its attribute name and how it is read from and put into the settings.
struct SettingValue {
  // A string of its own rather than a pointer, since some names are built while the table is
  // filled, such as "BarPriceType2".
  std::string name;
  std::function<int(const CTradePriceSetting&)> get;
  std::function<void(CTradePriceSetting&, int)> set;
};

// For plain int members of CTradePriceSetting. The lambdas hold the member pointer, not a settings
// object, so one entry works on whichever settings are passed in.
SettingValue Member(const char* name, int CTradePriceSetting::*member) {
  return {name, [member](const CTradePriceSetting& s) { return s.*member; },
          [member](CTradePriceSetting& s, int v) { s.*member = v; }};
}

// Every value the file keeps, by attribute name.
const std::vector<SettingValue>& SettingValues() {
  // Built once, on the first call, and shared by LoadSetting and SaveTradeSetting. A value added
  // here is both read and written; renaming an attribute makes files with the old name fall back
  // to that value's default.
  static const std::vector<SettingValue> values = [] {
    std::vector<SettingValue> v = {
        Member("LoginNotice", &CTradePriceSetting::loginNotice),
        Member("TradeBarType", &CTradePriceSetting::tradeBarType),
        Member("SimType", &CTradePriceSetting::simType),
        Member("OpenOrderMode", &CTradePriceSetting::openOrderMode),
        Member("TradeBarPaneType", &CTradePriceSetting::tradeBarPaneType),
        Member("OpenCloseFlags", &CTradePriceSetting::openCloseFlags),
        Member("OpenCloseOption", &CTradePriceSetting::openCloseOption),
        Member("PriceToOrder", &CTradePriceSetting::priceToOrder),
        Member("ViewSyncAccID", &CTradePriceSetting::viewSyncAccID),
    };
    // The position in this array and in kClickNames is the group index into confirm and clickSide.
    // Reordering the names would load one market's words into another's group.
    static const char* const kConfirmNames[CTradePriceSetting::kConfirmGroups] = {"StockConfirm", "FuturesConfirm",
                                                                                 "OptionsConfirm", "HKConfirm"};
    static const char* const kClickNames[CTradePriceSetting::kConfirmGroups] = {"StockClickSide", "FuturesClickSide",
                                                                               "OptionsClickSide", "HKClickSide"};
    // The group is captured by value because the lambdas outlive the loop.
    for (int group = 0; group < CTradePriceSetting::kConfirmGroups; ++group) {
      v.push_back({kConfirmNames[group], [group](const CTradePriceSetting& s) { return s.confirm[group]; },
                   [group](CTradePriceSetting& s, int x) { s.confirm[group] = x; }});
      v.push_back({kClickNames[group], [group](const CTradePriceSetting& s) { return s.clickSide[group]; },
                   [group](CTradePriceSetting& s, int x) { s.clickSide[group] = x; }});
    }
    // These members sit in the nested safe settings, which Member cannot reach, so their accessors
    // go through s.safe.
    const std::pair<const char*, int CTradeSafeSetting::*> safeValues[] = {
        {"SafeStockChecks", &CTradeSafeSetting::stockChecks},
        {"SafeFuturesChecks", &CTradeSafeSetting::futuresChecks},
        {"SafeHKChecks", &CTradeSafeSetting::hkChecks},
        {"SafeStockOrderChecks", &CTradeSafeSetting::stockOrderChecks},
        {"SafeStockLimit1", &CTradeSafeSetting::stockLimit1},
        {"SafeFuturesLimit", &CTradeSafeSetting::futuresLimit},
        {"SafeStockLimit2", &CTradeSafeSetting::stockLimit2},
        {"SafeHKChoice", &CTradeSafeSetting::hkChoice},
        {"SafeStockOrderLimit1", &CTradeSafeSetting::stockOrderLimit1},
        {"SafeStockOrderLimit2", &CTradeSafeSetting::stockOrderLimit2},
        {"SafeStockOptions", &CTradeSafeSetting::stockOptions},
        {"SafeFuturesOptions", &CTradeSafeSetting::futuresOptions},
    };
    // The member pointer is copied out of the pair: a structured binding cannot be captured by every compiler
    // the checked builds use.
    for (const auto& value : safeValues) {
      int CTradeSafeSetting::*const member = value.second;
      v.push_back({value.first, [member](const CTradePriceSetting& s) { return s.safe.*member; },
                   [member](CTradePriceSetting& s, int x) { s.safe.*member = x; }});
    }
    // Three attributes for each deal kind, with the kind as suffix: kind 0 gives "RTBSType0",
    // "BarPriceType0" and "ShowBarRTPrice0". GetTPSettingType must return an object for each kind
    // below kPriceDealKinds, as its result is used without a test.
    for (int kind = 0; kind < CTradePriceSetting::kPriceDealKinds; ++kind) {
      v.push_back({StrFormat("RTBSType%d", kind),
                   [kind](const CTradePriceSetting& s) { return s.GetTPSettingType(kind)->GetRTBSType(); },
                   [kind](CTradePriceSetting& s, int x) { s.GetTPSettingType(kind)->SetRTBSType(x); }});
      v.push_back({StrFormat("BarPriceType%d", kind),
                   [kind](const CTradePriceSetting& s) { return s.GetTPSettingType(kind)->GetBarPriceType(); },
                   [kind](CTradePriceSetting& s, int x) { s.GetTPSettingType(kind)->SetBarPriceType(x); }});
      v.push_back({StrFormat("ShowBarRTPrice%d", kind),
                   [kind](const CTradePriceSetting& s) { return s.GetTPSettingType(kind)->GetShowBarRTPrice(); },
                   [kind](CTradePriceSetting& s, int x) { s.GetTPSettingType(kind)->SetShowBarRTPrice(x); }});
    }
    return v;
  }();
  return values;
}

// The safety lists' elements: one per product code.
constexpr const char* kNoProductElement = "NoProd";
constexpr const char* kUseProductElement = "UseProd";

// Keeps the file's order and any duplicates, and leaves out elements without text.
std::vector<std::string> ProductList(const pugi::xml_node& root, const char* element) {
  std::vector<std::string> products;
  for (const pugi::xml_node& item : root.children(element))
    if (*item.child_value() != '\0') products.emplace_back(item.child_value());
  return products;
}

// An empty list writes no element at all, which ProductList reads back as an empty list.
void WriteProductList(pugi::xml_node& root, const char* element, const std::vector<std::string>& products) {
  for (const std::string& product : products) root.append_child(element).text().set(product.c_str());
}

}  // namespace

// FALSE means that the defaults stand, whether the folder is empty, the file does not exist yet or
// it cannot be used. Settings loaded before are dropped in all these cases, so one user's values
// do not carry over to the next.
BOOL CDealMgr::LoadSetting(const std::string& dataFolder) {
  m_setting = CTradePriceSetting();
  m_hasSetting = FALSE;
  // Kept before the checks below, so that SaveTradeSetting can create the file for a user who has
  // none yet.
  m_settingFolder = dataFolder;
  if (dataFolder.empty()) return FALSE;
  const std::string path = dataFolder + "/" + kSettingFile;
  if (!PathExists(path)) return FALSE;
  // Declared outside the if because root is just a handle into doc and is valid only as long as
  // doc lives.
  pugi::xml_document doc;
  pugi::xml_node root;
  // A file that does not parse and one with another root element both leave root empty and end in
  // the same failure.
  if (doc.load_file(path.c_str())) root = doc.child(kRootName);
  if (!root) {
    KVLogLine(kSettingLog, KVLOG_FAILURE, "LoadSetting: %s is not a trade settings file; the defaults stand",
              path.c_str());
    return FALSE;
  }
  // The fallback is the value m_setting holds now, which is the default set at the top. An
  // attribute missing from the file thus keeps its default instead of becoming 0.
  for (const SettingValue& value : SettingValues())
    value.set(m_setting, root.attribute(value.name.c_str()).as_int(value.get(m_setting)));
  m_setting.safe.SetArNoProd(ProductList(root, kNoProductElement));
  m_setting.safe.SetArUseProd(ProductList(root, kUseProductElement));
  m_hasSetting = TRUE;
  return TRUE;
}

// Needs an earlier LoadSetting with a non-empty folder, even one that returned FALSE. The document
// is built anew from m_setting, so attributes in the old file that SettingValues does not list are
// not carried over.
BOOL CDealMgr::SaveTradeSetting() {
  if (m_settingFolder.empty()) {
    KVLogLine(kSettingLog, KVLOG_FAILURE, "SaveTradeSetting: no user data folder was read");
    return FALSE;
  }
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child(kRootName);
  // Writes the values that equal their defaults too, so a saved file does not change meaning if a
  // default changes later.
  for (const SettingValue& value : SettingValues())
    root.append_attribute(value.name.c_str()).set_value(value.get(m_setting));
  WriteProductList(root, kNoProductElement, m_setting.safe.GetArNoProd());
  WriteProductList(root, kUseProductElement, m_setting.safe.GetArUseProd());
  std::string text;
  // The XML is first built in memory, so the file is replaced in one step by WriteFileAtomic below
  // and not written piece by piece.
  StringXmlWriter out(text);
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string path = m_settingFolder + "/" + kSettingFile;
  if (!WriteFileAtomic(path, text)) {
    KVLogLine(kSettingLog, KVLOG_FAILURE, "SaveTradeSetting: %s not written", path.c_str());
    return FALSE;
  }
  // Set only after the write has succeeded; a failed save leaves the flag as it was, with the
  // changed settings still in m_setting.
  m_hasSetting = TRUE;
  return TRUE;
}
