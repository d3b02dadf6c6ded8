#pragma once
// CMatchAccountsModeData: what the two fills views' settings (the match-report pane's and the fills bar's) keep
// alike: the accounts shown under the order-report service's broker id (BID) they were saved with, and the display
// types (the service's channels) to subscribe. Each view stores them under its own attribute names.

#include <string>
#include <vector>

#include "pages/model/ModeData.h"

class CMatchAccountsModeData : public CModeData {
 public:
  // TRUE and the accounts when the current BID cannot be read or is the stored one; FALSE and none otherwise.
  BOOL GetAccounts(std::vector<std::string>* out) const;
  // TRUE; an empty list first becomes {1, 2}.
  BOOL GetDisTypes(std::vector<UINT>* out);
  BOOL SetAccounts(const std::vector<std::string>* accounts);
  BOOL SetDisTypes(const std::vector<UINT>* types);
  const std::string& GetBid() const { return m_bid; }
  void SetBid(const std::string& bid) { m_bid = bid; }

 protected:
  using CModeData::CModeData;
  // The fonts, the accounts, the display types and the BID of the other settings (the rest of the base stays).
  void CopyFontsAndAccounts(const CMatchAccountsModeData& other);

  std::vector<std::string> m_accounts;
  std::vector<UINT> m_disTypes;
  std::string m_bid;
};
