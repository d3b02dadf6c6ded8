#include "pages/model/MatchAccountsModeData.h"

#include "pages/model/MatchReportAccounts.h"

BOOL CMatchAccountsModeData::GetAccounts(std::vector<std::string>* out) const {
  if (out == nullptr) return FALSE;
  return GetAccountsForBid(m_bid, m_accounts, *out);
}

BOOL CMatchAccountsModeData::GetDisTypes(std::vector<UINT>* out) {
  FillDefaultDisTypes(m_disTypes);
  if (out != nullptr) *out = m_disTypes;
  return TRUE;
}

BOOL CMatchAccountsModeData::SetAccounts(const std::vector<std::string>* accounts) {
  if (accounts == nullptr) return FALSE;
  m_accounts = *accounts;
  return TRUE;
}

BOOL CMatchAccountsModeData::SetDisTypes(const std::vector<UINT>* types) {
  if (types == nullptr) return FALSE;
  m_disTypes = *types;
  return TRUE;
}

void CMatchAccountsModeData::CopyFontsAndAccounts(const CMatchAccountsModeData& other) {
  SetFontSize(other.GetFontSize());
  SetTextFontFace(other.GetTextFontFace());
  SetDigitFontFace(other.GetDigitFontFace());
  m_accounts = other.m_accounts;
  m_disTypes = other.m_disTypes;
  m_bid = other.m_bid;
}
