#include "trade/quicktrade/QTModeData4.h"

#include <pugixml.hpp>

#include "ext/base/KVLog.h"
#include "ext/base/XMLHelper.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/FileSystem.h"
#include "platform/core/XmlEscape.h"
#include "trade/quicktrade/QuickTradeConstants.h"

CQTModeData4::CQTModeData4(int slotNo) : m_slotNo(slotNo) {}

void CQTModeData4::CopyFrom(const CQTModeData4& other) { *this = other; }

void CQTModeData4::CopySharedFrom(const CQTModeData4& other) {
  riskWarnOption = other.riskWarnOption;
  defaultQty = other.defaultQty;
  confirmSend = other.confirmSend;
}

void CQTModeData4::WriteXML(std::string* out) const {
  if (out == nullptr) return;
  *out += StrFormat(
      "<QTMode No=\"%d\" RiskWarn=\"%d\" X=\"%d\" Y=\"%d\" Width=\"%d\" Height=\"%d\" Open=\"%d\" Qty=\"%d\" "
      "Confirm=\"%d\" Symbol=\"%s\" />\n",
      m_slotNo, riskWarnOption, x, y, width, height, open, defaultQty, confirmSend, EscapeXmlText(symbol).c_str());
}

void CQTModeData4::ReadXML(const pugi::xml_node& node) {
  riskWarnOption = node.attribute("RiskWarn").as_int(riskWarnOption);
  x = node.attribute("X").as_int(x);
  y = node.attribute("Y").as_int(y);
  width = node.attribute("Width").as_int(width);
  height = node.attribute("Height").as_int(height);
  open = node.attribute("Open").as_int(open);
  defaultQty = node.attribute("Qty").as_int(defaultQty);
  confirmSend = node.attribute("Confirm").as_int(confirmSend);
  symbol = node.attribute("Symbol").as_string(symbol.c_str());
}

BOOL CQTModeData4::Reload(int slotNo, const std::string& userDataFolder) {
  *this = CQTModeData4(slotNo);
  const std::string path = ResolveWinPath(userDataFolder, kQuickTradeSettingsFile);
  pugi::xml_document doc;
  if (!CXMLHelper::ParseXMLFile(path, doc)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQTModeData4::Reload(%d) no readable settings file %s", slotNo, path.c_str());
    return FALSE;
  }
  for (pugi::xml_node node : doc.child("Result").children("QTMode")) {
    if (node.attribute("No").as_int(-1) != slotNo) continue;
    ReadXML(node);
    break;
  }
  return TRUE;
}

BOOL CQTModeData4::SaveSlots(const std::string& path, const std::vector<const CQTModeData4*>& slots) {
  std::string text = "<?xml version='1.0' encoding='big5' ?>\n<Result>\n";
  for (const CQTModeData4* slot : slots)
    if (slot != nullptr) slot->WriteXML(&text);
  text += "</Result>";
  // Written whole or not at all: a failed write keeps every slot the old file held.
  if (!WriteFileAtomic(path, FromUtf8(text, CodePage::Big5, Unmappable::XmlReference))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQTModeData4::SaveSlots() %s is not written", path.c_str());
    return FALSE;
  }
  return TRUE;
}
