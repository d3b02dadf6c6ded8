/*
 * Holds the settings of one quick-trade slot and moves them between memory and a shared XML file
 * that has one element per slot. LoadFile picks the elements whose Index matches the slot and
 * ApplyElement overlays them on the current values, so whatever the file lacks or garbles stays as
 * it was. GetXml writes one slot back in the same layout, and SaveSlots joins several into a whole
 * file. Lists and colours travel as comma-separated text through ListToText and TextToList. The
 * market-if-touched permission is not stored here: it is asked of one process-wide source.
 */
#include "trade/quicktrade/QTModeData4.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <utility>

#include <pugixml.hpp>

#include "config/Config.h"
#include "ext/base/KVLog.h"
#include "ext/base/XMLHelper.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeColors.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/core/XmlEscape.h"
#include "trade/quicktrade/QuickTradeConstants.h"

namespace {

constexpr unsigned kDefaultVol[] = {1, 2, 3, 5, 10, 15, 20, 50};
constexpr unsigned kDefaultKeys[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// The trade colour each colour item starts with as its background.
constexpr int kDefaultColorIndex[CQTModeData4::kColorItems] = {55, 55, 57, 59, 59, 63, 64, 65, 66, 50, 51, 51, 54, 51};
// Both limits are inclusive: SetMITPrice accepts -2 and 10 and ignores -3 and 11.
constexpr int kMITPriceLowest = -2;
constexpr int kMITPriceHighest = 10;
constexpr COLORREF kNotFoundBackground = 0xFFFFFF;
constexpr COLORREF kNotFoundText = 0;
// The colour text holds three numbers for an item, in this order: background, text colour, item
// index. Readers find an item by the third number, not by its place in the text.
constexpr int kTripleSize = 3;

// A function-local static is built on first use, so the source can be set during start-up without
// depending on the initialisation order of other files. It is returned by reference because the
// setter assigns through it.
std::function<bool()>& MITGrantSource() {
  static std::function<bool()> source;
  return source;
}

std::string DefaultColorSet() {
  std::vector<unsigned> values;
  for (int item = 0; item < CQTModeData4::kColorItems; ++item) {
    values.push_back(GetColor(kDefaultColorIndex[item]));
    values.push_back(0);
    values.push_back(static_cast<unsigned>(item));
  }
  return CQTModeData4::ListToText(values);
}

// A whole decimal number of the range, or nothing: the file's integers are 16-bit values and its colours
// 32-bit ones; text that is no such number leaves its field as it was.
bool ParseWhole(const char* text, long long lowest, long long highest, long long* out) {
  // Empty text must be turned away before the conversion: strtoll would return 0 for it with the
  // end pointer on the terminator, and a blank attribute would pass as a real 0.
  const std::string trimmed = TrimWhitespace(text != nullptr ? text : "");
  if (trimmed.empty()) return false;
  // strtoll sets errno on overflow but never clears it, so an old error would make a good number
  // fail the test below.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(trimmed.c_str(), &end, 10);
  // The end pointer must have reached the terminator, so "12abc" is refused whole instead of being
  // read as 12.
  if (errno != 0 || end == nullptr || *end != '\0' || value < lowest || value > highest) return false;
  *out = value;
  return true;
}

void ReadShort(const pugi::xml_node& node, const char* name, int* field) {
  const pugi::xml_attribute attribute = node.attribute(name);
  // An absent attribute is normal and passes without a log line; only one that is present but
  // unusable is logged. For example '40000' exceeds 32767, so the field keeps its value and the
  // log names the attribute.
  if (!attribute) return;
  long long value = 0;
  if (ParseWhole(attribute.value(), std::numeric_limits<short>::min(), std::numeric_limits<short>::max(), &value)) {
    *field = static_cast<int>(value);
    return;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQTModeData4::Load() %s='%s' is no 16-bit number: kept", name, attribute.value());
}

// A colour of any 32-bit value: the writer gives it signed, a hand-made file may give it unsigned.
bool ReadColor(const pugi::xml_node& node, const char* name, unsigned* field) {
  // Accepts -2147483648 to 4294967295, so '-1' and '4294967295' both end as 0xFFFFFFFF after the
  // cast. A missing attribute reads as empty text, which fails the parse and leaves the field
  // untouched.
  long long value = 0;
  if (!ParseWhole(node.attribute(name).value(), std::numeric_limits<int>::min(),
                  std::numeric_limits<unsigned>::max(), &value))
    return false;
  *field = static_cast<unsigned>(value);
  return true;
}

// Empty pieces are dropped, so "A,,B," gives A and B, and empty text gives an empty list rather
// than one blank id.
std::vector<std::string> SplitProducts(const std::string& text) {
  std::vector<std::string> list;
  for (std::string& piece : SplitAll(text, ','))
    if (!piece.empty()) list.push_back(std::move(piece));
  return list;
}

// Undoes SplitProducts as long as no id is empty or holds a comma itself, since commas are not
// escaped here.
std::string JoinProducts(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& id : list) {
    if (!text.empty()) text += ',';
    text += id;
  }
  return text;
}

// Attribute values are escaped: a product id holding a quote or "<" would end the attribute or break the file.
std::string Esc(const std::string& text) { return EscapeXmlText(text); }

}  // namespace

// A slot starts with usable defaults because loading only overlays them: with no file, or no
// element for this slot, these values remain in force.
CQTModeData4::CQTModeData4(int index)
    : m_index(index),
      m_vol(std::begin(kDefaultVol), std::end(kDefaultVol)),
      m_keyCheck(std::begin(kDefaultKeys), std::end(kDefaultKeys)),
      m_colorSet(DefaultColorSet()) {}

void CQTModeData4::SetMITGrantSource(std::function<bool()> source) { MITGrantSource() = std::move(source); }

// The user's setting and the grant are separate: without the grant this is false, yet the stored
// setting is kept and still saved, so it takes effect again once the grant is there.
bool CQTModeData4::IsMITEnabled() const { return m_mitEnable != 0 && IsMITGranted(); }

// The source is asked on each call and the answer is not cached, so a changed grant shows at once.
// Until a source is set the answer is false; calling an empty std::function would throw.
bool CQTModeData4::IsMITGranted() {
  const std::function<bool()>& granted = MITGrantSource();
  return granted && granted();
}

// Copies just the order-entry and key settings. The slot's own index, last product and order,
// window position and size, colours, volume and product lists, and market-if-touched values are
// left alone, so the target keeps its identity.
void CQTModeData4::CopyGeneral(const CQTModeData4& other) {
  m_rBtnDel = other.m_rBtnDel;
  m_dblClk = other.m_dblClk;
  m_showCom = other.m_showCom;
  m_spreadOrder = other.GetSpreadOrder();
  m_allMatchKeep = other.m_allMatchKeep;
  m_spreadPt = other.m_spreadPt;
  m_spreadNum = other.m_spreadNum;
  m_keyEnable = other.m_keyEnable;
  m_keyCheck = other.m_keyCheck;
}

void CQTModeData4::SetMITPrice(int buy, int value) {
  if (value < kMITPriceLowest || value > kMITPriceHighest) return;
  (buy != 0 ? m_mitBuyPrice : m_mitSellPrice) = value;
}

// Zeros are dropped and the rest keep their order: {0, 5, 0, 10} becomes {5, 10}. A list of zeros
// leaves no volumes at all.
void CQTModeData4::SetVolList(const std::vector<unsigned>& values) {
  m_vol.clear();
  for (unsigned value : values)
    if (value != 0) m_vol.push_back(value);
}

// Parses the colour text on each call and takes the first triple whose third number is the item.
// If the text runs out first, the caller gets white for a background or black for text, together
// with FALSE, so the colour is usable even when the result is ignored.
BOOL CQTModeData4::GetItemColor(int item, int which, COLORREF* color) const {
  const std::vector<unsigned> values = TextToList(m_colorSet);
  for (int triple = 0; triple < kColorItems; ++triple) {
    const std::size_t at = static_cast<std::size_t>(triple) * kTripleSize;
    if (at + 2 >= values.size()) {
      if (color != nullptr) *color = which == kColorBackground ? kNotFoundBackground : kNotFoundText;
      return FALSE;
    }
    if (values[at + 2] != static_cast<unsigned>(item)) continue;
    if (color != nullptr) *color = which == kColorBackground ? values[at] : values[at + 1];
    return TRUE;
  }
  return FALSE;
}

// Changes only a triple that already exists: an item the text does not hold is not added, and the
// call then does nothing. The whole text is parsed and rebuilt, so pieces TextToList drops also
// vanish from it.
void CQTModeData4::SetItemColor(COLORREF color, int item, int which) {
  std::vector<unsigned> values = TextToList(m_colorSet);
  for (int triple = 0; triple < kColorItems; ++triple) {
    const std::size_t at = static_cast<std::size_t>(triple) * kTripleSize;
    if (at + 2 >= values.size()) return;
    if (values[at + 2] != static_cast<unsigned>(item)) continue;
    values[which == kColorBackground ? at : at + 1] = color;
    m_colorSet = ListToText(values);
    return;
  }
}

// Ignores the slot's current colours. The text default is 0 for any item, matching the zeros
// DefaultColorSet puts in; an item outside the table gets a white background.
COLORREF CQTModeData4::GetDefaultItemColor(int item, int which) {
  if (which != kColorBackground) return 0;
  return item >= 0 && item < kColorItems ? GetColor(kDefaultColorIndex[item]) : kNotFoundBackground;
}

void CQTModeData4::ResetColorSet() { m_colorSet = DefaultColorSet(); }

// A kind other than kFiveProd means the general product list, here and in SetProdText, so an
// unknown kind is not refused.
std::string CQTModeData4::GetProdText(int kind) const {
  return JoinProducts(kind == kFiveProd ? m_fiveProd : m_prodList);
}

void CQTModeData4::SetProdText(int kind, const std::string& text) {
  (kind == kFiveProd ? m_fiveProd : m_prodList) = SplitProducts(text);
}

// Each out pointer may be null when the caller does not need that value; the order, position and
// size getters below work the same way.
void CQTModeData4::GetLastStock(std::string* productId, int* dealKind) const {
  if (productId != nullptr) *productId = m_lastProdId;
  if (dealKind != nullptr) *dealKind = m_lastDeal;
}

void CQTModeData4::SetLastStock(const std::string& productId, int dealKind) {
  m_lastProdId = productId;
  m_lastDeal = dealKind;
}

void CQTModeData4::GetLastOrder(int* vol, int* offset, int* cond, int* tradeType, int* orderType) const {
  if (vol != nullptr) *vol = m_lastVol;
  if (offset != nullptr) *offset = m_lastOffset;
  if (cond != nullptr) *cond = m_lastCond;
  if (tradeType != nullptr) *tradeType = m_lastTT;
  if (orderType != nullptr) *orderType = m_lastOT;
}

void CQTModeData4::SetLastOrder(int vol, int offset, int cond, int tradeType, int orderType) {
  m_lastVol = vol;
  m_lastOffset = offset;
  m_lastCond = cond;
  m_lastTT = tradeType;
  m_lastOT = orderType;
}

void CQTModeData4::GetDlgPos(int* x, int* y) const {
  if (x != nullptr) *x = m_xpt;
  if (y != nullptr) *y = m_ypt;
}

void CQTModeData4::SetDlgPos(int x, int y) {
  m_xpt = x;
  m_ypt = y;
}

void CQTModeData4::GetDlgSize(int* cx, int* cy) const {
  if (cx != nullptr) *cx = m_cx;
  if (cy != nullptr) *cy = m_cy;
}

void CQTModeData4::SetDlgSize(int cx, int cy) {
  m_cx = cx;
  m_cy = cy;
}

std::string CQTModeData4::ListToText(const std::vector<unsigned>& values) {
  std::string text;
  for (unsigned value : values) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

// Pieces that are no unsigned 32-bit number are dropped and later ones move up: "1,x,-2,5" gives
// {1, 5}. Empty text gives an empty list, so the result of ListToText reads back unchanged.
std::vector<unsigned> CQTModeData4::TextToList(const std::string& text) {
  std::vector<unsigned> values;
  for (const std::string& piece : SplitAll(text, ',')) {
    long long value = 0;
    if (ParseWhole(piece.c_str(), 0, std::numeric_limits<unsigned>::max(), &value))
      values.push_back(static_cast<unsigned>(value));
  }
  return values;
}

// The element and attribute names must match those ApplyElement and its readers look for, since an
// unknown name is skipped without a word on loading. Text values go through Esc; the numbers need
// no escaping.
std::string CQTModeData4::GetXml() const {
  std::string xml = StrFormat("<QTModeData Index='%d' >\n", m_index);
  xml += StrFormat(
      "\t<Normal DblClk='%d' ShowCom='%d' RBtnDel='%d' LockMatchPrice='%d' SpreadOrder='%d' SpreadPt='%d' "
      "SpreadNum='%d' SideBar='%d' TopMost='%d' Vol='%s' FiveCenter='%d' AllMatchKeep='%d' />\n",
      m_dblClk, m_showCom, m_rBtnDel, m_lockMatchPrice, m_spreadOrder, m_spreadPt, m_spreadNum, m_sideBar, m_topMost,
      Esc(ListToText(m_vol)).c_str(), m_fiveCenter, m_allMatchKeep);
  xml += StrFormat(
      "\t<LastStock LastDeal='%d' LastProdID='%s' LastVol='%d' LastOffset='%d' LastCond='%d' LastTT='%d' "
      "LastOT='%d' />\n",
      m_lastDeal, Esc(m_lastProdId).c_str(), m_lastVol, m_lastOffset, m_lastCond, m_lastTT, m_lastOT);
  xml += StrFormat("\t<Key Enable='%d' Check='%s' />\n", m_keyEnable, Esc(ListToText(m_keyCheck)).c_str());
  xml += StrFormat("\t<DLG Show='%d' XPT='%d' YPT='%d' CX='%d' CY='%d' />\n", m_dlgShow, m_xpt, m_ypt, m_cx, m_cy);
  xml += StrFormat("\t<ColorSet FontSize='%d' >\n", m_fontSize);
  const std::vector<unsigned> colors = TextToList(m_colorSet);
  // An incomplete triple at the end is left out: with five numbers, 0 + 2 < 5 writes the first
  // item and 3 + 2 < 5 fails. Colours go out as signed numbers, so 0xFFFFFFFF is written as -1,
  // which ReadColor turns back into the same value.
  for (std::size_t at = 0, items = 0; at + 2 < colors.size() && items < kColorItems; at += kTripleSize, ++items)
    xml += StrFormat("\t\t<Item Index='%d' BKColor='%d' FnColor='%d' />\n", static_cast<int>(colors[at + 2]),
                     static_cast<int>(colors[at]), static_cast<int>(colors[at + 1]));
  xml += "\t</ColorSet>\n";
  xml += StrFormat("\t<FiveProd ProdID='%s' />\n", Esc(JoinProducts(m_fiveProd)).c_str());
  xml += StrFormat("\t<ProdList ProdID='%s' />\n", Esc(JoinProducts(m_prodList)).c_str());
  xml += StrFormat("\t<MIT Enable='%d' BuyPrice='%d' SellPrice='%d' />\n", m_mitEnable, m_mitBuyPrice, m_mitSellPrice);
  xml += "</QTModeData>\n";
  return xml;
}

void CQTModeData4::Load(int slot) { LoadFile(slot, ResolveWinPath(CConfig::GetUserDataPath(), kQuickTradeSettingsFile)); }

BOOL CQTModeData4::LoadFile(int slot, const std::string& path) {
  // The slot number is taken before the file is read, so it changes even when the load fails and a
  // later GetXml writes the new index.
  m_index = slot;
  pugi::xml_document doc;
  if (!CXMLHelper::ParseXMLFile(path, doc)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQTModeData4::Load(%d) %s is missing or does not parse: settings kept", slot,
              path.c_str());
    return FALSE;
  }
  // Several elements of one index apply in turn: a later one overrides what an earlier one set.
  for (const pugi::xpath_node& selected : doc.select_nodes("/Result/QTModeData")) {
    const pugi::xml_node element = selected.node();
    // Starts at -1 so that an element without a readable Index is not mistaken for slot 0.
    int index = -1;
    ReadShort(element, "Index", &index);
    if (index == slot) ApplyElement(element);
  }
  // TRUE means that the file was parsed, not that it held an element for this slot.
  return TRUE;
}

// A missing child element or attribute leaves its settings as they are, so partial elements are
// fine. For the lists, absent and empty differ: ProdID='' clears the product list, which is how a
// saved empty list comes back empty, while no ProdID keeps the old one.
void CQTModeData4::ApplyElement(const pugi::xml_node& element) {
  if (const pugi::xml_node node = element.child("Normal")) ReadNormal(node);
  if (const pugi::xml_node node = element.child("LastStock")) ReadLastStock(node);
  if (const pugi::xml_node node = element.child("Key")) {
    ReadShort(node, "Enable", &m_keyEnable);
    if (const pugi::xml_attribute check = node.attribute("Check")) m_keyCheck = TextToList(check.value());
  }
  if (const pugi::xml_node node = element.child("DLG")) {
    ReadShort(node, "Show", &m_dlgShow);
    ReadShort(node, "XPT", &m_xpt);
    ReadShort(node, "YPT", &m_ypt);
    ReadShort(node, "CX", &m_cx);
    ReadShort(node, "CY", &m_cy);
  }
  if (const pugi::xml_node node = element.child("ColorSet")) ReadColorSet(node);
  if (const pugi::xml_node node = element.child("FiveProd"))
    if (const pugi::xml_attribute ids = node.attribute("ProdID")) m_fiveProd = SplitProducts(ids.value());
  if (const pugi::xml_node node = element.child("ProdList"))
    if (const pugi::xml_attribute ids = node.attribute("ProdID")) m_prodList = SplitProducts(ids.value());
  if (const pugi::xml_node node = element.child("MIT")) {
    ReadShort(node, "Enable", &m_mitEnable);
    ReadShort(node, "BuyPrice", &m_mitBuyPrice);
    ReadShort(node, "SellPrice", &m_mitSellPrice);
  }
}

void CQTModeData4::ReadNormal(const pugi::xml_node& node) {
  ReadShort(node, "DblClk", &m_dblClk);
  ReadShort(node, "ShowCom", &m_showCom);
  ReadShort(node, "RBtnDel", &m_rBtnDel);
  ReadShort(node, "LockMatchPrice", &m_lockMatchPrice);
  ReadShort(node, "SpreadOrder", &m_spreadOrder);
  ReadShort(node, "SpreadPt", &m_spreadPt);
  ReadShort(node, "SpreadNum", &m_spreadNum);
  ReadShort(node, "SideBar", &m_sideBar);
  ReadShort(node, "TopMost", &m_topMost);
  ReadShort(node, "FiveCenter", &m_fiveCenter);
  ReadShort(node, "AllMatchKeep", &m_allMatchKeep);
  if (const pugi::xml_attribute vol = node.attribute("Vol")) m_vol = TextToList(vol.value());
}

void CQTModeData4::ReadLastStock(const pugi::xml_node& node) {
  ReadShort(node, "LastDeal", &m_lastDeal);
  if (const pugi::xml_attribute id = node.attribute("LastProdID")) m_lastProdId = id.value();
  ReadShort(node, "LastVol", &m_lastVol);
  ReadShort(node, "LastOffset", &m_lastOffset);
  ReadShort(node, "LastCond", &m_lastCond);
  ReadShort(node, "LastTT", &m_lastTT);
  ReadShort(node, "LastOT", &m_lastOT);
  // Must come after both LastDeal and LastProdID are read, because the deal kind decides whether
  // the id is converted. If the file has no LastDeal, the kind the slot already had decides.
  if (IsFuturesDeal(m_lastDeal)) m_lastProdId = CDealMgr::GetTfxNID(m_lastProdId);
}

void CQTModeData4::ReadColorSet(const pugi::xml_node& node) {
  ReadShort(node, "FontSize", &m_fontSize);
  std::vector<unsigned> triples;
  for (const pugi::xml_node item : node.children()) {
    // Comments and stray text between the items are child nodes too; without this test each would
    // add a triple of zeros.
    if (item.type() != pugi::node_element) continue;
    // An item without one of its values takes 0 for it: the writer always writes all three.
    int index = 0;
    ReadShort(item, "Index", &index);
    unsigned background = 0;
    unsigned text = 0;
    ReadColor(item, "BKColor", &background);
    ReadColor(item, "FnColor", &text);
    triples.push_back(background);
    triples.push_back(text);
    triples.push_back(static_cast<unsigned>(index));
  }
  // The items replace the whole set instead of merging into it, so an item the file omits is no
  // longer found afterwards. An element without items, perhaps giving only the font size, keeps
  // the current colours.
  if (!triples.empty()) m_colorSet = ListToText(triples);
}

// Writes the file from the given slots alone and does not merge with what is on disk, so the
// caller must pass each slot that is to survive. Null entries are skipped.
BOOL CQTModeData4::SaveSlots(const std::string& path, const std::vector<const CQTModeData4*>& slots) {
  // The root must stay Result, as LoadFile selects /Result/QTModeData. The text is put together in
  // UTF-8 and converted to the declared encoding only when it is written.
  std::string text = "<?xml version='1.0' encoding='big5' ?>\n<Result>\n";
  for (const CQTModeData4* slot : slots)
    if (slot != nullptr) text += slot->GetXml();
  text += "</Result>";
  // The declaration names Big5 in every language: a character Big5 lacks goes as a numeric reference, and the
  // file is written whole or not at all, so a failed write keeps every slot the old file held.
  if (!WriteFileAtomic(path, FromUtf8(text, CodePage::Big5, Unmappable::XmlReference))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQTModeData4::SaveSlots() %s is not written", path.c_str());
    return FALSE;
  }
  return TRUE;
}
