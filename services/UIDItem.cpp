#include "services/UIDItem.h"

#include <pugixml.hpp>

#include "config/ProtectedStore.h"
#include "ext/base/KvcUtil.h"
#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"
#include "services/SecretWipe.h"

namespace {

// A password as the account file keeps it: protected for this user. An older file may hold the plain Base64
// form, which is still read.
std::string ReadFilePassword(const char* stored) {
  std::string plain;
  if (stored == nullptr || *stored == '\0') return plain;
  if (CProtectedStore::Unprotect(stored, plain)) return plain;
  if (!CKvcUtil::Base64Dec(stored, plain)) plain.clear();
  return plain;
}

}  // namespace

void CCaItem::Load(const pugi::xml_node& element) {
  if (pugi::xml_attribute a = element.attribute("ID")) id = a.as_string();
  if (pugi::xml_attribute a = element.attribute("KeyPath")) keyPath = a.as_string();
  if (pugi::xml_attribute a = element.attribute("CaPW")) password = ReadFilePassword(a.as_string());
  if (pugi::xml_attribute a = element.attribute("CaMethod")) method = static_cast<short>(a.as_int());
}

BOOL CCaItem::FormatAttributes(std::string& out) const {
  if (keyPath.empty()) return FALSE;
  out = StrFormat("KeyPath='%s' CaPW='%s' CaMethod='%d'", EscapeXmlText(keyPath).c_str(),
                  CProtectedStore::Protect(password).c_str(), method);
  return TRUE;
}

CUIDItem::~CUIDItem() {
  WipeString(password_);
  WipeString(ca_.password);
}

void CUIDItem::SetPassword(const std::string& password) {
  if (password.empty()) return;
  WipeString(password_);
  password_ = password;
}

void CUIDItem::AddAccount(const std::string& id, int use) { accounts_.push_back(AccItem{id, use}); }

void CUIDItem::ClearAccounts() {
  accounts_.clear();
  flags_.clear();
}

const AccItem* CUIDItem::GetAccount(int n) const {
  if (n < 0 || n >= GetAccountCount()) return nullptr;
  return &accounts_[static_cast<size_t>(n)];
}

BOOL CUIDItem::IsAccountUsed(const std::string& id) const {
  if (id.empty()) return FALSE;
  for (const AccItem& row : accounts_) {
    if (row.id == id) return row.use != 0 ? TRUE : FALSE;
  }
  return FALSE;
}

int CUIDItem::GetFlag(const std::string& key) const {
  auto it = flags_.find(key);
  return it != flags_.end() ? it->second : -1;
}

void CUIDItem::SetFlag(const std::string& key, int value) { flags_[key] = value; }

BOOL CUIDItem::Load(const pugi::xml_node& element) {
  ca_.Load(element);
  uid_ = element.attribute("ID").as_string();
  if (uid_.empty()) return FALSE;
  SetPassword(ReadFilePassword(element.attribute("PWD").as_string()));
  pugi::xml_attribute status = element.attribute("STATUS");
  state_ = status ? status.as_int(1) : 1;
  for (pugi::xml_node row = element.first_child(); row; row = row.next_sibling()) {
    if (row.type() != pugi::node_element) continue;
    pugi::xml_attribute id = row.attribute("ID");
    pugi::xml_attribute use = row.attribute("USE");
    if (!id || !use) {
      ClearAccounts();
      return FALSE;
    }
    AddAccount(id.as_string(), static_cast<short>(use.as_int()));
  }
  return TRUE;
}

void CUIDItem::AppendXml(std::string& text) const {
  std::string id = EscapeXmlText(uid_);
  std::string pwd = password_.empty() ? std::string() : CProtectedStore::Protect(password_);
  std::string ca;
  if (ca_.FormatAttributes(ca))
    text += StrFormat("<UID ID='%s' PWD='%s' STATUS='%d' %s >\n", id.c_str(), pwd.c_str(), state_, ca.c_str());
  else
    text += StrFormat("<UID ID='%s' PWD='%s' STATUS='%d'>\n", id.c_str(), pwd.c_str(), state_);
  for (const AccItem& row : accounts_)
    text += StrFormat("<ACC ID='%s' USE='%d'/>\n", EscapeXmlText(row.id).c_str(), row.use);
  text += "</UID>\n";
}
