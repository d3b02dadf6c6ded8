/*
 * Maps the plug-in's numeric text ids to fixed Traditional Chinese messages through one constant
 * table, built at the first call and kept for later ones.
 */
#include "plugins/certificate/CAStrings.h"

#include <map>

#include "plugins/certificate/CAConstants.h"

std::string LoadCAString(int id) {
  // The entries point at string literals, so the table owns no text. If two entries had the same
  // id, the map would keep the first.
  static const std::map<int, const char*> table = {
      {IDS_CA_NO_SIGN_DATA, "無法取得簽章資料"},
      {IDS_CA_MEMORY, "記憶體錯誤"},
      {IDS_CA_MEMORY_COPY, "記憶體錯誤"},
      {IDS_CA_MODULE_FAIL, "系統內部錯誤: TISC WCrypt2.dll or FSCAPIATL.dll module fail"},
      {IDS_CA_SIGNER_ID_NULL, "系統內部錯誤: SignerID Null"},
      {IDS_CA_NULL_DATA, "系統內部錯誤: Null data to sign"},
      {IDS_CA_SIGNER_KEY_NULL, "系統內部錯誤: SignerKey Null"},
      {IDS_CA_CERT_EXPIRED, "憑證已過期"},
      {IDS_CA_CERT_MAYBE_EXPIRED, "憑證可能過期或無法使用"},
      {IDS_CA_CERT_NOT_FOUND, "無法找到憑證"},
      {IDS_CA_SIGN_ERROR, "憑證簽章錯誤"},
      {IDS_CA_WRONG_PASSWORD, "密碼錯誤"},
      {IDS_CA_NO_COMPONENT, "簽章元件不存在"},
      {IDS_CA_NO_SIGNER_SELECTED, "執行簽章值,尚未選擇簽章憑證"},
      {IDS_CA_SIGN_FAILED, "簽章失敗"},
      {IDS_CA_CERT_EXISTS, "憑證已存在，無需申請"},
      {IDS_CA_NO_RENEW_NEEDED, "憑證不須延展"},
      {IDS_CA_PLEASE_APPLY, "請申請憑證"},
  };
  const auto it = table.find(id);
  return it == table.end() ? std::string() : std::string(it->second);
}
