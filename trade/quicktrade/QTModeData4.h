#pragma once
// CQTModeData4: one of the five quick-trade settings slots. Each slot belongs to the quick-trade window of its
// number: its place on the desktop, whether it is open and the symbol it trades are its own; the trading
// settings (the quantity an order starts with, whether a send asks first, whether the risk warning is asked) are
// shared by every slot, so a change in one window reaches the others. The slots are kept together in the user's
// QTBarSetting.xml, each as one element.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

namespace pugi {
class xml_node;
}

class CQTModeData4 {
 public:
  explicit CQTModeData4(int slotNo = 0);

  int GetSlotNo() const { return m_slotNo; }
  // The risk-warning option: 0 asks before a window opens, 1 no longer asks.
  int riskWarnOption = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int open = 0;
  std::string symbol;
  int defaultQty = 1;
  int confirmSend = 1;

  // Everything, the slot number too.
  void CopyFrom(const CQTModeData4& other);
  // Only what every slot shares.
  void CopySharedFrom(const CQTModeData4& other);
  // Appends the slot's element ("QTMode") in UTF-8; the caller converts the document to its code page.
  void WriteXML(std::string* out) const;
  // Takes the element's values; a missing value keeps the default.
  void ReadXML(const pugi::xml_node& node);
  // Back to the defaults of slot `slotNo`, then the element of that number in the user's settings file, when the
  // file and the element exist. FALSE when the file cannot be read (the defaults stay).
  BOOL Reload(int slotNo, const std::string& userDataFolder);
  // The settings file at path: one "Result" element with the slots' elements in the order given, in Big5,
  // written whole or not at all. FALSE (the old file kept) when it cannot be written.
  static BOOL SaveSlots(const std::string& path, const std::vector<const CQTModeData4*>& slots);

 private:
  int m_slotNo = 0;
};
