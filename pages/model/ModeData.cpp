/*
 * Implements what the settings of all pane modes share: the font, the switches for what follows
 * the page, and the upkeep of symbol list ids. Many virtual methods are neutral defaults that a
 * mode overrides when it has a symbol, a list or attributes of its own. An unset font is held as
 * size 0 and empty faces: ApplyPageSettings puts it in that state and Validate fills it in. List
 * ids are named and corrected through g_pStockMgr, which may be null, and each helper checks for
 * that.
 */
#include "pages/model/ModeData.h"

#include <utility>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/PageModelConstants.h"

namespace {

std::string SystemTextFace() {
  std::string text;
  std::string digit;
  CSysParam::GetDefaultFontFaces(text, digit);
  return text;
}

std::string SystemDigitFace() {
  std::string text;
  std::string digit;
  CSysParam::GetDefaultFontFaces(text, digit);
  return digit;
}

CKVSymbolListMgr* SymbolListMgr() { return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr; }

// The list types whose display name comes from the list or group the id itself names.
bool NamesItsOwnList(int type) {
  return type == kListUser || type == kListGroup || type == kListSpecial || type == kListTrade || type == kListGroup2;
}

}  // namespace

// The copy is made before anything changes, so an exception while copying leaves this object as it
// was. Each member is swapped by name: a new member is copied by the defaulted constructor but has
// to be added here as well.
CModeData& CModeData::operator=(const CModeData& other) {
  if (this == &other) return *this;
  CModeData copy(other);
  std::swap(m_font, copy.m_font);
  std::swap(m_init, copy.m_init);
  std::swap(m_useDefaultFace, copy.m_useDefaultFace);
  std::swap(m_useUserFont, copy.m_useUserFont);
  std::swap(m_useUserList, copy.m_useUserList);
  std::swap(m_useUserSymbol, copy.m_useUserSymbol);
  std::swap(m_modeNo, copy.m_modeNo);
  std::swap(m_syncTradeBar, copy.m_syncTradeBar);
  return *this;
}

// Gives const callers such as SaveFontAttrs the face by reference, without the string copy
// GetTextFontFace makes.
const std::string& CModeData::TextFace() const { return const_cast<CFontSize&>(m_font).GetTextFaceRef(); }
const std::string& CModeData::DigitFace() const { return const_cast<CFontSize&>(m_font).GetDigitFaceRef(); }

void CModeData::Validate() {
  int size = m_font.GetSize();
  if (size == 0) size = CFontMgr2::GetUserDefaultSize();
  // The user default put in for 0 is range-checked too. A size out of range is not clamped to the
  // nearest limit but replaced by the screen's default.
  if (size < CFontMgr2::GetMinFontSize() || size > CFontMgr2::GetMaxFontSize())
    size = CSysParam::GetScreenDefaultFontSize();
  m_font.SetSize(size);
  if (TextFace().empty()) m_font.SetTextFace(SystemTextFace());
  if (DigitFace().empty()) m_font.SetDigitFace(SystemDigitFace());
}

void CModeData::Copy(const CModeData&) {}

void CModeData::SetDefault() {
  m_font.SetSize(CFontMgr2::GetUserDefaultSize());
  std::string text;
  std::string digit;
  CSysParam::GetDefaultFontFaces(text, digit);
  m_font.SetTextFace(text);
  m_font.SetDigitFace(digit);
}

// Splits at the first semicolon and passes on only parts that are not empty: "a|b;c" gives head
// "a|b" and tail "c", ";c" only the tail, and "a;" only the head, as its size 2 is not above 1 +
// 1.
void CModeData::SetParam(const std::string& text, BOOL) {
  if (text.empty()) return;
  size_t semicolon = text.find(';');
  std::string head = text.substr(0, semicolon);
  if (!head.empty()) SetParamHead(head);
  if (semicolon != std::string::npos && text.size() > head.size() + 1) SetParamTail(text.substr(semicolon + 1));
}

// Only the first bar counts: "a|b|c;d" has the head "a|b|c" and gives "b|c". Without a semicolon
// find returns npos and substr takes the whole text.
std::string CModeData::ListTextOfParam(const std::string& param) {
  const std::string head = param.substr(0, param.find(';'));
  const size_t bar = head.find('|');
  return bar == std::string::npos ? head : head.substr(bar + 1);
}

void CModeData::SetUnlessDefault(CAttrSetHelper& helper, const char* name, int value, int def) {
  if (value != def) helper.SetAttr(name, value);
}

CListID CModeData::NormalisedListID(const CListID& id) {
  CListID normal = id;
  normal.SetData(id.GetType(), id.GetText(), 1);
  return normal;
}

void CModeData::SetParamHead(const std::string&) {}
void CModeData::SetParamTail(const std::string&) {}

BOOL CModeData::Save(IAttrSet*, int) { return TRUE; }
BOOL CModeData::Load(IAttrSet*, int) { return TRUE; }

CListID* CModeData::GetListID(int) { return nullptr; }
void CModeData::SetListID(const CListID&) {}
BOOL CModeData::AcceptsListType(int type) { return type != kListTypeRefusedByDefault; }
BOOL CModeData::GetSymbolID(std::string&) { return FALSE; }
// Reports success although nothing is stored, so ApplyPageSettings can call it on a mode without a
// symbol.
BOOL CModeData::SetSymbolID(const std::string&, BOOL, int) { return TRUE; }
BOOL CModeData::HasSymbol(const std::string&) { return FALSE; }
BOOL CModeData::GetTitleListID(std::string&) { return FALSE; }
int CModeData::GetFreqType() { return kDefaultFreqType; }

void CModeData::ApplyPageSettings() {
  // Size 0 and empty faces mean "not set"; the next Validate replaces them with the current
  // defaults.
  if (!m_useUserFont) {
    m_font.SetSize(0);
    m_font.SetTextFace("");
    m_font.SetDigitFace("");
  }
  if (!m_useUserSymbol) SetSymbolID("", TRUE, 0);
}

// Until this flag is set the two font savers write nothing. The old value is returned so that a
// caller can put it back.
int CModeData::SetInit(int init) {
  int previous = m_init;
  m_init = init;
  return previous;
}

CFontRef CModeData::GetFontRef(int kind) { return m_font.GetCurFontRef(kind, m_useDefaultFace); }
CFontRef CModeData::GetLargerFontRef(int kind) { return m_font.GetLargerFontRef(1, kind, m_useDefaultFace); }
CFontRef CModeData::GetSmallerFontRef(int kind) { return m_font.GetSmallerFontRef(1, kind, m_useDefaultFace); }
CFontRef CModeData::GetFont(int kind) const { return m_font.GetFont(kind, m_useDefaultFace); }
CFontRef CModeData::GetLargerFont(int kind) const { return m_font.GetLargerFont(1, kind, m_useDefaultFace); }
CFontRef CModeData::GetSmallerFont(int kind) const { return m_font.GetSmallerFont(1, kind, m_useDefaultFace); }

void CModeData::LoadFontAttrs(const CAttrSetHelper& helper) {
  int size = 0;
  helper.GetOptionalAttr(kAttrFontSize, size, 0);
  m_font.SetSize(size);
  // The system's faces are asked for only when the file has none: a page set loads thousands of settings.
  std::string face;
  if (!helper.GetPresentAttr(kAttrTextFontFace, face)) face = SystemTextFace();
  m_font.SetTextFace(face);
  if (!helper.GetPresentAttr(kAttrDigitFontFace, face)) face = SystemDigitFace();
  m_font.SetDigitFace(face);
}

void CModeData::LoadUserSwitches(const CAttrSetHelper& helper) {
  helper.GetOptionalAttr(kAttrUseUserFont, m_useUserFont, 0);
  helper.GetOptionalAttr(kAttrUseUserList, m_useUserList, 0);
  helper.GetOptionalAttr(kAttrUseUserSymbol, m_useUserSymbol, 0);
}

// What is left out here loads back to a usable value: LoadFontAttrs reads a missing size as 0 and
// a missing face as the system's.
void CModeData::SaveFontAttrs(CAttrSetHelper& helper) const {
  if (!m_init) return;
  if (m_font.GetSize() != 0) helper.SetAttr(kAttrFontSize, m_font.GetSize());
  if (!TextFace().empty()) helper.SetAttr(kAttrTextFontFace, TextFace());
  if (!DigitFace().empty()) helper.SetAttr(kAttrDigitFontFace, DigitFace());
}

void CModeData::SaveAllFontAttrs(CAttrSetHelper& helper) const {
  if (!m_init) return;
  helper.SetAttr(kAttrFontSize, m_font.GetSize());
  helper.SetAttr(kAttrTextFontFace, TextFace());
  helper.SetAttr(kAttrDigitFontFace, DigitFace());
}

void CModeData::SaveUserSwitches(CAttrSetHelper& helper) const {
  if (m_useUserFont) helper.SetAttr(kAttrUseUserFont, m_useUserFont);
  if (m_useUserList) helper.SetAttr(kAttrUseUserList, m_useUserList);
  if (m_useUserSymbol) helper.SetAttr(kAttrUseUserSymbol, m_useUserSymbol);
}

// ---- Symbol lists ----------------------------------------------------------------------------------------------

void CModeData::InitListID(CListID& id, int type, const std::string& name) {
  id.SetData(type, name);
  // The name is cleared first, so when there is no manager or it knows no name, the id ends up
  // with an empty one, which AttachListID can still fill later.
  id.SetName(std::string());
  const CKVSymbolListMgr* mgr = SymbolListMgr();
  if (mgr == nullptr) return;
  const CListID probe = NamesItsOwnList(type) ? id : CListID(kListDefault, std::string());
  std::string resolved;
  if (mgr->GetListName(probe, resolved)) id.SetName(resolved);
}

void CModeData::AttachListID(CListID& id) {
  const CKVSymbolListMgr* mgr = SymbolListMgr();
  // An id that already has a name is left alone, which is why ValidateListID empties the name
  // before it calls this.
  if (mgr == nullptr || !id.GetName().empty()) return;
  id.SetNameAndList(mgr);
}

BOOL CModeData::CheckListID(CListID& id, int flag) {
  // The stock manager corrects what it can; the mode keeps whatever id results.
  if (g_pStockMgr != nullptr) g_pStockMgr->CheckListID(g_pStockMgr->GetSymbolListMgr(), &id, flag);
  return TRUE;
}

BOOL CModeData::AddSymbolList(CListID& id) {
  if (g_pStockMgr == nullptr) return FALSE;
  return g_pStockMgr->AddSymbolList(&id);
}

void CModeData::ValidateListID(int) {
  // The base answer is FALSE, so modes that do not override HasListID are passed over here.
  if (!HasListID()) return;
  CListID* current = GetListID(0);
  if (current == nullptr) {
    CListID fresh;
    // The id is checked before it is named, so that the name belongs to the corrected id, and it
    // reaches the mode only when both steps are done.
    CheckListID(fresh, 0);
    AttachListID(fresh);
    SetListID(fresh);
    return;
  }
  // A name equal to the id's own text is taken as current and nothing is looked up.
  if (current->GetName() == current->GetText()) return;
  // The symbol library names a list by an id of its own, never by its display name: the id is kept and only
  // the name is taken again, so a renamed list stays the pane's list.
  current->SetName(std::string());
  CheckListID(*current, 0);
  AttachListID(*current);
}
