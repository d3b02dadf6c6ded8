#pragma once
// CQTModeData4: the settings of one of the five quick-trade slots (slot n belongs to quick-trade window n + 1):
// the order-quantity presets, how clicks on the price ladder place and cancel orders, the confirmation switch,
// spread and market-if-touched orders, keyboard trading, the ladder's colours and font size, the last product
// and order entered, the side bar's product lists and the window's place. The frame manager keeps the five for
// the whole run and stores them together in the user's QTBarSetting.xml, one QTModeData element per slot; the
// reader here and the writer (GetXml) agree on that format.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

namespace pugi {
class xml_node;
}

class CQTModeData4 {
 public:
  // What a product list selector of GetProdText / SetProdText names.
  enum ProdListKind { kFiveProd = 0, kProdList = 1 };
  // The colour items of the ladder and what GetItemColor asks of one.
  static constexpr int kColorItems = 14;
  static constexpr int kColorBackground = 0;
  static constexpr int kColorText = 1;
  // LastDeal when no product was traded yet.
  static constexpr int kNoDeal = 99;

  explicit CQTModeData4(int index = 0);
  virtual ~CQTModeData4() = default;
  CQTModeData4(const CQTModeData4&) = default;
  CQTModeData4& operator=(const CQTModeData4&) = default;

  // Whether the trade login grants market-if-touched orders; answered by the trade-server bridge, handed down
  // at start-up (none: not granted).
  static void SetMITGrantSource(std::function<bool()> source);

  // Sets Index to the slot and applies the slot's elements of the user's settings file. A file that is missing
  // or does not parse leaves every value as it was (logged).
  void Load(int slot);
  // The same from the file at path. FALSE when the file cannot be read or parsed.
  BOOL LoadFile(int slot, const std::string& path);
  // The slot's element, as the settings file holds it (UTF-8; the file's writer converts it).
  std::string GetXml() const;
  // The settings file at path: the Big5 declaration, one Result element with the slots' elements in the order
  // given. Written whole or not at all; FALSE (the old file kept) when it cannot be written.
  static BOOL SaveSlots(const std::string& path, const std::vector<const CQTModeData4*>& slots);

  void Copy(const CQTModeData4& other) { *this = other; }
  // The settings every slot shares: the clicks, the confirmation, spread orders and keyboard trading.
  void CopyGeneral(const CQTModeData4& other);

  int GetIndex() const { return m_index; }
  void SetIndex(int index) { m_index = index; }

  // ---- ladder clicks and sending ----
  int GetDblClk() const { return m_dblClk; }
  void SetDblClk(int value) { m_dblClk = value; }
  int GetRBtnDel() const { return m_rBtnDel; }
  void SetRBtnDel(int value) { m_rBtnDel = value; }
  // Handed over as the no-confirmation flag of every order the window sends.
  int GetShowCom() const { return m_showCom; }
  void SetShowCom(int value) { m_showCom = value; }
  int GetAllMatchKeep() const { return m_allMatchKeep; }
  void SetAllMatchKeep(int value) { m_allMatchKeep = value; }
  int GetLockMatchPrice() const { return m_lockMatchPrice; }
  void SetLockMatchPrice(int value) { m_lockMatchPrice = value; }
  // Spread orders are off while keyboard trading is on.
  int GetSpreadOrder() const { return m_keyEnable != 0 ? 0 : m_spreadOrder; }
  void SetSpreadOrder(int value) { m_spreadOrder = value; }
  int GetSpreadPt() const { return m_spreadPt; }
  void SetSpreadPt(int value) { m_spreadPt = value; }
  int GetSpreadNum() const { return m_spreadNum; }
  void SetSpreadNum(int value) { m_spreadNum = value; }
  int GetSideBar() const { return m_sideBar; }
  void SetSideBar(int value) { m_sideBar = value; }
  int GetFiveCenter() const { return m_fiveCenter; }
  void SetFiveCenter(int value) { m_fiveCenter = value; }
  int GetTopMost() const { return m_topMost; }
  void SetTopMost(int value) { m_topMost = value; }
  int GetFontSize() const { return m_fontSize; }
  void SetFontSize(int value) { m_fontSize = value; }

  // ---- market-if-touched ----
  void SetMITEnable(int value) { m_mitEnable = value; }
  int GetMITEnable() const { return m_mitEnable; }
  // MIT orders are on and the trade login grants them.
  bool IsMITEnabled() const;
  // Whether the trade login grants MIT orders at all.
  static bool IsMITGranted();
  // buy 1: BuyPrice, 0: SellPrice. The setter keeps only -2 to 10.
  int GetMITPrice(int buy) const { return buy != 0 ? m_mitBuyPrice : m_mitSellPrice; }
  void SetMITPrice(int buy, int value);

  // ---- keyboard trading ----
  int GetKeyEnable() const { return m_keyEnable; }
  void SetKeyEnable(int value) { m_keyEnable = value; }
  const std::vector<unsigned>& GetKeyList() const { return m_keyCheck; }
  void SetKeyList(const std::vector<unsigned>& keys) { m_keyCheck = keys; }

  // ---- quantities ----
  const std::vector<unsigned>& GetVolList() const { return m_vol; }
  // Keeps the non-zero values, in order.
  void SetVolList(const std::vector<unsigned>& values);

  // ---- colours: a flat list of triples (background, text, item number) held as its text form ----
  const std::string& GetColorSetText() const { return m_colorSet; }
  void SetColorSetText(const std::string& text) { m_colorSet = text; }
  // TRUE with the colour of the first triple of the item. A list that ends first gives white (background) or
  // black (text) and FALSE; 14 triples without the item give FALSE and leave *color alone.
  BOOL GetItemColor(int item, int which, COLORREF* color) const;
  // Replaces the background or text of the item's first triple; nothing when the list has no such triple.
  void SetItemColor(COLORREF color, int item, int which);
  // The colour an item starts with: its trade colour as the background, black as the text.
  static COLORREF GetDefaultItemColor(int item, int which);
  // The 14 items with their starting colours.
  void ResetColorSet();

  // ---- products ----
  const std::vector<std::string>& GetFiveProd() const { return m_fiveProd; }
  void SetFiveProd(const std::vector<std::string>& list) { m_fiveProd = list; }
  const std::vector<std::string>& GetProdList() const { return m_prodList; }
  void SetProdList(const std::vector<std::string>& list) { m_prodList = list; }
  // A product list as the file holds it: the ids joined by ","; the setter drops empty pieces.
  std::string GetProdText(int kind) const;
  void SetProdText(int kind, const std::string& text);
  void GetLastStock(std::string* productId, int* dealKind) const;
  void SetLastStock(const std::string& productId, int dealKind);
  void GetLastOrder(int* vol, int* offset, int* cond, int* tradeType, int* orderType) const;
  void SetLastOrder(int vol, int offset, int cond, int tradeType, int orderType);

  // ---- the window's place ----
  void GetDlgPos(int* x, int* y) const;
  void SetDlgPos(int x, int y);
  void GetDlgSize(int* cx, int* cy) const;
  void SetDlgSize(int cx, int cy);
  int GetDlgShow() const { return m_dlgShow; }
  void SetDlgShow(int value) { m_dlgShow = value; }

  // The integer-list text form used for Vol, Check and the colour set ("1,2,3"), and its reader (pieces that
  // are no number are dropped).
  static std::string ListToText(const std::vector<unsigned>& values);
  static std::vector<unsigned> TextToList(const std::string& text);

 private:
  void ApplyElement(const pugi::xml_node& element);
  void ReadNormal(const pugi::xml_node& node);
  void ReadLastStock(const pugi::xml_node& node);
  void ReadColorSet(const pugi::xml_node& node);

  int m_index = 0;
  std::vector<unsigned> m_vol;
  int m_lockMatchPrice = 1;
  int m_dblClk = 1;
  int m_rBtnDel = 0;
  int m_showCom = 0;
  int m_allMatchKeep = 0;
  int m_spreadOrder = 0;
  int m_mitEnable = 0;
  int m_mitBuyPrice = -1;
  int m_mitSellPrice = -1;
  int m_spreadPt = 1;
  int m_spreadNum = 1;
  int m_sideBar = 1;
  int m_fiveCenter = 1;
  int m_lastDeal = kNoDeal;
  std::string m_lastProdId;
  int m_lastVol = 0;
  int m_lastOffset = 4;
  int m_lastCond = 32;
  int m_lastTT = 0;
  int m_lastOT = 0;
  int m_keyEnable = 0;
  std::vector<unsigned> m_keyCheck;
  int m_fontSize = 1;
  std::string m_colorSet;
  std::vector<std::string> m_fiveProd;
  std::vector<std::string> m_prodList;
  int m_topMost = 1;
  int m_xpt = 0;
  int m_ypt = 0;
  int m_cx = 0;
  int m_cy = 0;
  int m_dlgShow = 0;
};
