#include "config/SysParam.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <sstream>

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/FontMgr2.h"
#include "config/XmlText.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/core/TextTrim.h"
#include "platform/core/XmlEscape.h"

namespace {

CSysParam g_sysParam;

struct Sources {
  std::mutex mutex;
  std::function<const CKVTitleMgr*()> titleMgr;
  std::function<int()> screenSize;
};

Sources& GetSources() {
  static Sources sources;
  return sources;
}

const CKVTitleMgr* CurrentTitleMgr() {
  std::function<const CKVTitleMgr*()> source;
  {
    std::lock_guard lock(GetSources().mutex);
    source = GetSources().titleMgr;
  }
  return source ? source() : nullptr;
}

// Colours of a symbol category for schemes the file does not give: white on scheme 0, the light yellow of
// scheme 3, black elsewhere.
constexpr int kSymbolDefaults[kSysColorSchemes] = {16777215, 0, 0, 6288639, 0, 0};

// The file stores numbers as 16-bit values; a Boolean is 1 exactly when that number is above 0.
int Read16(const pugi::xml_attribute& attr) { return static_cast<int16_t>(attr.as_int()); }
BOOL ReadBool(const pugi::xml_attribute& attr) { return Read16(attr) > 0 ? 1 : 0; }

bool InSizeTable(int size) { return size >= CFontMgr2::GetMinFontSize() && size <= CFontMgr2::GetMaxFontSize(); }


std::string JoinNumbers(const std::vector<UINT>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + StrFormat("%u", list[i]);
  return out;
}

void ReadNumberList(const pugi::xml_attribute& attr, std::vector<UINT>& list) {
  list.clear();
  for (const std::string& part : SplitAllOrNone(attr.value(), ','))
    if (!part.empty()) list.push_back(static_cast<UINT>(std::strtoul(part.c_str(), nullptr, 10)));
}

// Drops the leading count of a colour text; the values that follow.
std::vector<std::string> ColorValues(const std::string& text) {
  std::vector<std::string> values = SplitAllOrNone(text, ',');
  if (!values.empty()) values.erase(values.begin());
  return values;
}

}  // namespace

CSysParam* g_pSysParam = &g_sysParam;

CSysParam::CSysParam() {
  m_defaultFont = 0;
  m_newsFont = 0;
}

BOOL CSysParam::Load(const std::string& folder) {
  g_pSysParam->SetFolder(folder);
  return g_pSysParam->LoadFile(g_pSysParam->GetSysParamPath());
}

void CSysParam::GetDefaultFontFaces(std::string& textFace, std::string& digitFace) {
  g_pSysParam->GetDefaultFontFacesOf(textFace, digitFace);
}

void CSysParam::SetTitleMgrSource(std::function<const CKVTitleMgr*()> source) {
  std::lock_guard lock(GetSources().mutex);
  GetSources().titleMgr = std::move(source);
}

void CSysParam::SetScreenDefaultSizeSource(std::function<int()> source) {
  std::lock_guard lock(GetSources().mutex);
  GetSources().screenSize = std::move(source);
}

const CKVTitleMgr* CSysParam::GetTitleMgr() { return CurrentTitleMgr(); }

int CSysParam::GetScreenDefaultFontSize() {
  std::function<int()> source;
  {
    std::lock_guard lock(GetSources().mutex);
    source = GetSources().screenSize;
  }
  return source ? source() : CFontMgr2::GetDefaultFontSize();
}

std::string CSysParam::GetSysParamPath() const { return ResolveWinPath(m_folder, "SysParam.xml"); }
std::string CSysParam::GetSysColorPath() const { return ResolveWinPath(m_folder, "SysColor.xml"); }

void CSysParam::SetDefaults() {
  const std::vector<UINT> exch = m_userDefExch;
  const std::vector<UINT> order = m_userDefExchOrder;
  const BYTE simQuote = m_showSimQuote;
  const std::string folder = m_folder;
  *this = CSysParam();
  m_folder = folder;
  m_userDefExch = exch;
  m_userDefExchOrder = order;
  m_showSimQuote = simQuote;
  m_defaultFont = GetScreenDefaultFontSize();
  m_newsFont = m_defaultFont;
  m_textFont = LoadString(IDS_DEFAULT_TEXT_FACE);
  m_digitFont = LoadString(IDS_DEFAULT_DIGIT_FACE);
}

BOOL CSysParam::LoadFile(const std::string& path) {
  const BOOL byAccount = m_saveSettingByAcc;
  SetDefaults();
  pugi::xml_document doc;
  pugi::xml_node root;
  if (LoadXmlFile(doc, path)) root = doc.child("SysParam");
  // The six values every file has are read without asking: lacking one, the file counts as unreadable.
  static const char* const kRequired[] = {"InvalidIDType", "Custom0",     "Custom1",
                                          "CustomPage0",   "CustomPage1", "DefaultFont"};
  bool complete = static_cast<bool>(root);
  for (const char* name : kRequired) complete = complete && root.attribute(name);
  if (!complete) {
    m_saveSettingByAcc = byAccount;
    // A user who never saved the parameters has no file yet: that is the defaults' case, not a fault.
    if (!PathExists(path))
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CSysParam::LoadFile %s is not saved yet: the defaults apply", path.c_str());
    else
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam::LoadFile %s is not a parameter file", path.c_str());
    return FALSE;
  }
  m_invalidIdType = Read16(root.attribute("InvalidIDType"));
  m_custom0 = ReadBool(root.attribute("Custom0"));
  m_custom1 = ReadBool(root.attribute("Custom1"));
  m_customPage0 = root.attribute("CustomPage0").value();
  m_customPage1 = root.attribute("CustomPage1").value();
  m_defaultFont = Read16(root.attribute("DefaultFont"));
  if (!InSizeTable(m_defaultFont)) m_defaultFont = GetScreenDefaultFontSize();

  if (root.attribute("TextFont")) m_textFont = root.attribute("TextFont").value();
  if (root.attribute("DigitFont")) m_digitFont = root.attribute("DigitFont").value();
  if (m_textFont.empty()) m_textFont = LoadString(IDS_DEFAULT_TEXT_FACE);
  if (m_digitFont.empty()) m_digitFont = LoadString(IDS_DEFAULT_DIGIT_FACE);

  if (LoadColors() == kSysColorNoFile) {
    if (root.attribute("SymbolColor")) m_symbolColor = root.attribute("SymbolColor").value();
    if (root.attribute("FieldColor")) m_fieldColor = root.attribute("FieldColor").value();
    WriteSysColor(TRUE);
  }

  auto readBool = [&root](const char* name, BOOL& member) {
    if (root.attribute(name)) member = ReadBool(root.attribute(name));
  };
  auto readByte = [&root](const char* name, BYTE& member) {
    if (root.attribute(name)) member = static_cast<BYTE>(ReadBool(root.attribute(name)));
  };
  auto readInt = [&root](const char* name, int& member) {
    if (root.attribute(name)) member = Read16(root.attribute(name));
  };
  readBool("AutoSavePage", m_autoSavePage);
  readBool("KeyBoardType", m_keyBoardType);
  readBool("RemRecentSymbol", m_remRecentSymbol);
  readInt("DefExchMode", m_defExchMode);
  if (root.attribute("UserDefExch")) ReadNumberList(root.attribute("UserDefExch"), m_userDefExch);
  if (root.attribute("UserDefExchOrder")) ReadNumberList(root.attribute("UserDefExchOrder"), m_userDefExchOrder);
  if (root.attribute("HomePageType")) {
    std::vector<std::string> parts = SplitAllOrNone(root.attribute("HomePageType").value(), ',');
    for (size_t i = 0; i < parts.size() && i < 2; ++i)
      m_homePageType[i] = static_cast<UINT>(std::strtoul(parts[i].c_str(), nullptr, 10));
  }
  if (root.attribute("HomePageUrl")) {
    std::vector<std::string> parts = SplitAllOrNone(root.attribute("HomePageUrl").value(), '$');
    for (size_t i = 0; i < parts.size() && i < 2; ++i) m_homePageUrl[i] = parts[i];
  }
  readBool("LastPage", m_lastPage);
  readBool("SingleTab", m_singleTab);
  // The big-tab switch is read for old files' sake but never kept on: the frames no longer offer it.
  readBool("SingleBigTab", m_singleBigTab);
  m_singleBigTab = 0;
  readBool("SingleFrameDockingInspect", m_singleFrameDockingInspect);
  readBool("LastTVMode", m_lastTVMode);
  if (root.attribute("UseLastPage"))
    m_useLastPage = ReadBool(root.attribute("UseLastPage"));
  else
    m_useLastPage = m_lastPage;
  readBool("SaveSettingByAcc", m_saveSettingByAcc);
  readBool("AutoRegulateTime", m_autoRegulateTime);
  readInt("GridLineType", m_gridLineType);
  readInt("ShowDataUpdateBkClr", m_showDataUpdateBkClr);
  readInt("NewsFont", m_newsFont);
  if (!InSizeTable(m_newsFont)) m_newsFont = GetScreenDefaultFontSize();
  readByte("FieldAutoSort", m_fieldAutoSort);
  readInt("FieldAutoSortSecs", m_fieldAutoSortSecs);
  readByte("ShowTSEKData", m_showTSEKData);
  readByte("FixCursorCommodity", m_fixCursorCommodity);
  readBool("AlertHistDlgShow", m_alertHistDlgShow);
  readByte("ShowSimQuote", m_showSimQuote);
  return TRUE;
}

BOOL CSysParam::Reload() { return LoadFile(GetSysParamPath()); }

std::string CSysParam::BuildText() const {
  auto flag = [](int v) { return v > 0 ? 1 : 0; };
  std::string text = CConfig::GetXmlDeclaration() + "\n<SysParam ";
  text += StrFormat("InvalidIDType='%d' Custom0='%d' Custom1='%d' ", m_invalidIdType, flag(m_custom0), flag(m_custom1));
  text += "CustomPage0='" + EscapeXmlText(m_customPage0) + "' CustomPage1='" + EscapeXmlText(m_customPage1) + "' ";
  text += StrFormat("DefaultFont='%d' ", m_defaultFont);
  text += "TextFont='" + EscapeXmlText(m_textFont) + "' DigitFont='" + EscapeXmlText(m_digitFont) + "' ";
  text += StrFormat("AutoSavePage='%d' KeyBoardType='%d' RemRecentSymbol='%d' DefExchMode='%d' ", flag(m_autoSavePage),
                    flag(m_keyBoardType), flag(m_remRecentSymbol), m_defExchMode);
  text += "UserDefExch='" + JoinNumbers(m_userDefExch) + "' UserDefExchOrder='" + JoinNumbers(m_userDefExchOrder) + "' ";
  text += StrFormat("HomePageType='%u,%u' ", m_homePageType[0], m_homePageType[1]);
  text += "HomePageUrl='" + EscapeXmlText(m_homePageUrl[0] + "$" + m_homePageUrl[1]) + "' ";
  text += StrFormat(
      "LastPage='%d' SingleTab='%d' SingleBigTab='%d' SingleFrameDockingInspect='%d' LastTVMode='%d' "
      "UseLastPage='%d' SaveSettingByAcc='%d' GridLineType='%d' ShowDataUpdateBkClr='%d' AutoRegulateTime='%d' "
      "NewsFont='%d' FieldAutoSort='%d' FieldAutoSortSecs='%d' ShowTSEKData='%d' FixCursorCommodity='%d' "
      "AlertHistDlgShow='%d' ShowSimQuote='%d'",
      flag(m_lastPage), flag(m_singleTab), flag(m_singleBigTab), flag(m_singleFrameDockingInspect), flag(m_lastTVMode),
      flag(m_useLastPage), flag(m_saveSettingByAcc), m_gridLineType, m_showDataUpdateBkClr, flag(m_autoRegulateTime),
      m_newsFont, flag(m_fieldAutoSort), m_fieldAutoSortSecs, flag(m_showTSEKData), flag(m_fixCursorCommodity),
      flag(m_alertHistDlgShow), flag(m_showSimQuote));
  text += " />\n";
  return text;
}

BOOL CSysParam::Save(const std::string& path) {
  // Written beside the old file and renamed over it, so a failed write never leaves an empty parameter file.
  if (!WriteFileAtomic(path, BuildText())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam::Save cannot write %s", path.c_str());
    return FALSE;
  }
  WriteSysColor(FALSE);
  return TRUE;
}

BOOL CSysParam::SaveFile() {
  if (!Save(GetSysParamPath())) return FALSE;
  KVSCall("", -1, kKvsCallSysParamSaved, "");
  return TRUE;
}

void CSysParam::ReplaceInFile(const std::string& oldText, const std::string& newFolder) {
  if (oldText.empty() || newFolder.empty()) return;
  const std::string path = ResolveWinPath(newFolder, "Data\\SysParam.xml");
  std::string content;
  if (!ReadFileContent(path, &content)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam::ReplaceInFile %s is missing", path.c_str());
    MessageBoxA(nullptr, path + " is not exist!", "File not exist!", MB_OK);
    return;
  }
  std::string out;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) {
    line = TrimWhitespace(line);
    for (size_t at = line.find(oldText); at != std::string::npos; at = line.find(oldText, at + newFolder.size())) {
      line.replace(at, oldText.size(), newFolder);
    }
    out += line + "\n";
  }
  // The rename replaces a read-only file as well, and a failed write keeps the old file whole.
  if (!WriteFileAtomic(path, out)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam::ReplaceInFile cannot write %s", path.c_str());
    MessageBoxA(nullptr, "Can not write to " + path, "Can not write file!", MB_OK);
  }
}

void CSysParam::GetDefaultFontFacesOf(std::string& textFace, std::string& digitFace) const {
  textFace = m_textFont;
  digitFace = m_digitFont;
}

void CSysParam::SetDefaultFontFaces(const std::string& textFace, const std::string& digitFace) {
  m_textFont = textFace;
  m_digitFont = digitFace;
}

UINT CSysParam::GetHomePageType(int slot) const { return slot >= 0 && slot < 2 ? m_homePageType[slot] : 0; }

void CSysParam::SetHomePageType(int slot, UINT type) {
  if (slot >= 0 && slot < 2) m_homePageType[slot] = type;
}

std::string CSysParam::GetHomePageUrl(int slot) const {
  return slot >= 0 && slot < 2 ? m_homePageUrl[slot] : std::string();
}

void CSysParam::SetHomePageUrl(int slot, const std::string& text) {
  if (slot >= 0 && slot < 2) m_homePageUrl[slot] = text;
}

DWORD CSysParam::GetUseMultiMarket() {
  DWORD value = 0;
  if (!GetUserRegDword("Settings", "UseMultiMarket", &value)) return 0;
  return value;
}

void CSysParam::SetUseMultiMarket(DWORD value) { SetUserRegDword("Settings", "UseMultiMarket", value); }

// ---- Colours ----------------------------------------------------------------------------------------------

int CSysParam::ReadColorSection(bool fields) {
  std::string& target = fields ? m_fieldColor : m_symbolColor;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, GetSysColorPath())) return kSysColorNoFile;
  pugi::xml_node root = doc.child("SysColor");
  const int ccs = root.attribute("CCS").as_int();
  pugi::xml_node section = root.child(fields ? "FieldColor" : "SymbolColor");
  const char* itemName = fields ? "FieldItem" : "SymbolItem";

  std::vector<int> ids;
  if (fields) {
    const CKVTitleMgr* titles = CurrentTitleMgr();
    if (titles == nullptr) {
      target.clear();
      return kSysColorMismatch;
    }
    for (int k = 0; k < titles->GetFieldCount(); ++k) ids.push_back(titles->GetFieldID(k));
  } else {
    const CInfoArray categories = CStockKey().GetInfoArray(kInfoSymbolCategories);
    if (categories.empty()) {
      target.clear();
      return kSysColorMismatch;
    }
    for (const CInfoEntry& entry : categories) ids.push_back(entry.empty() ? 0 : std::atoi(entry[0].c_str()));
  }
  if (!section.child(itemName)) {
    target.clear();
    return kSysColorLoaded;
  }
  // CCS counts the schemes each item's value gives; the rest are padded up to the six of the current form.
  if (ccs < 0 || ccs > kSysColorSchemes) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam: CCS %d of SysColor.xml is outside 0 to %d", ccs,
              kSysColorSchemes);
    return kSysColorMismatch;
  }
  std::map<int, std::string> values;
  for (pugi::xml_node item : section.children(itemName))
    values[item.attribute("ID").as_int()] = item.attribute("Value").value();

  std::string list;
  for (int id : ids) {
    int scheme = 0;
    auto it = values.find(id);
    if (it != values.end()) {
      list += it->second + ",";
      scheme = ccs;
    }
    for (; scheme < kSysColorSchemes; ++scheme)
      list += fields ? std::string("-1,") : StrFormat("%d,", kSymbolDefaults[scheme]);
  }
  if (!list.empty()) list.pop_back();
  const size_t count = list.empty() ? 0 : static_cast<size_t>(std::count(list.begin(), list.end(), ',')) + 1;
  if (count != ids.size() * kSysColorSchemes) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam: %s colours of SysColor.xml do not fit the %s",
              fields ? "field" : "symbol", fields ? "field table" : "category list");
    return kSysColorMismatch;
  }
  target = StrFormat("%d,", static_cast<int>(count)) + list;
  return kSysColorLoaded;
}

int CSysParam::ReadFieldColors() { return ReadColorSection(true); }
int CSysParam::ReadSymbolColors() { return ReadColorSection(false); }

int CSysParam::LoadColors() {
  const int symbols = ReadSymbolColors();
  const int fields = ReadFieldColors();
  if (symbols == kSysColorLoaded && fields == kSysColorLoaded) return kSysColorLoaded;
  if (symbols == kSysColorNoFile && fields == kSysColorNoFile) return kSysColorNoFile;
  return kSysColorMismatch;
}

BOOL CSysParam::WriteSysColor(BOOL oldForm) {
  const size_t per = oldForm ? kSysColorOldSchemes : kSysColorSchemes;
  auto takeValues = [per](const std::vector<std::string>& values, size_t& next, std::string& out) {
    if (next + per > values.size()) return false;
    out.clear();
    for (size_t i = 0; i < per; ++i) out += (i ? "," : "") + values[next + i];
    next += per;
    return true;
  };

  const CInfoArray categories = CStockKey().GetInfoArray(kInfoSymbolCategories);
  if (categories.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam::WriteSysColor without the symbol categories");
    return FALSE;
  }
  std::string symbols = "<SymbolColor>\n";
  if (!m_symbolColor.empty()) {
    const std::vector<std::string> values = ColorValues(m_symbolColor);
    size_t next = 0;
    for (const CInfoEntry& entry : categories) {
      const int id = entry.empty() ? 0 : std::atoi(entry[0].c_str());
      if (oldForm && id == kSysColorOldSkippedCategory) continue;
      std::string value;
      if (!takeValues(values, next, value)) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam::WriteSysColor the symbol colour text is too short");
        return FALSE;
      }
      symbols += StrFormat("<SymbolItem ID='%d' Value ='%s' />\n", id, EscapeXmlText(value).c_str());
    }
  }
  symbols += "</SymbolColor>\n";

  const CKVTitleMgr* titles = CurrentTitleMgr();
  if (titles == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam::WriteSysColor without the title manager");
    return FALSE;
  }
  std::string fields = "<FieldColor>\n";
  if (!m_fieldColor.empty()) {
    int items = titles->GetFieldCount();
    if (oldForm) {
      if (m_fieldColor.find(',') == std::string::npos) return FALSE;
      items = std::min(std::atoi(m_fieldColor.c_str()) / kSysColorOldSchemes, titles->GetFieldCount());
    }
    const std::vector<std::string> values = ColorValues(m_fieldColor);
    size_t next = 0;
    for (int k = 0; k < items; ++k) {
      std::string value;
      if (!takeValues(values, next, value)) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam::WriteSysColor the field colour text is too short");
        return FALSE;
      }
      fields += StrFormat("<FieldItem ID='%d' Value ='%s' />\n", titles->GetFieldID(k), EscapeXmlText(value).c_str());
    }
  }
  fields += "</FieldColor>\n";

  const std::string text = CConfig::GetXmlDeclaration() + "\n" +
                           StrFormat("<SysColor version='%s' CCS='%d'>\n", "1.0", static_cast<int>(per)) + symbols +
                           fields + "</SysColor>";
  if (!WriteFileAtomic(GetSysColorPath(), text)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSysParam::WriteSysColor cannot write %s", GetSysColorPath().c_str());
    return FALSE;
  }
  if (oldForm) LoadColors();
  return TRUE;
}

void CSysParam::ReadOldColorAttributes(const std::string& sysParamPath) {
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, sysParamPath)) return;
  pugi::xml_node root = doc.child("SysParam");
  if (root.attribute("SymbolColor")) m_symbolColor = root.attribute("SymbolColor").value();
  if (root.attribute("FieldColor")) m_fieldColor = root.attribute("FieldColor").value();
}

BOOL CSysParam::LoadColorsOnly() {
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, GetSysParamPath())) return FALSE;
  const int result = LoadColors();
  if (result == kSysColorLoaded) return TRUE;
  if (result == kSysColorMismatch) return FALSE;
  ReadOldColorAttributes(GetSysParamPath());
  return WriteSysColor(TRUE);
}
