#pragma once
// CMatchReportBarData: the settings of a main frame's fills report bar: the accounts it shows (kept under the
// order-report service's broker id), the display types (the service's channels) to subscribe, its rows (3 to
// 10) and its fonts. The frame keeps it in its accounts file and its registry section "Setting".

#include <string>
#include <vector>

#include "pages/model/MatchAccountsModeData.h"

class CAppRegConfig;

class CMatchReportBarData : public CMatchAccountsModeData {
 public:
  static constexpr int kMinRows = 3;
  static constexpr int kMaxRows = 10;
  static constexpr const char* kSection = "Setting";

  CMatchReportBarData() = default;
  CMatchReportBarData(const CMatchReportBarData& other);
  CMatchReportBarData& operator=(const CMatchReportBarData& other);

  const char* GetClassName() const override { return "CMatchReportBarData"; }
  // The base's font checks, then rows outside 3..10 become 3.
  void Validate() override;
  void Copy(const CModeData& source) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;


  // The frame's registry section "Setting"; FALSE for no configuration.
  BOOL LoadFromRegistry(const CAppRegConfig* config);
  BOOL SaveToRegistry(CAppRegConfig* config);
  // The frame's accounts file: its "/Info" element's "Accounts". A file that does not load or lacks the element
  // leaves the list empty (logged) and the file as it is.
  BOOL LoadAccountsFile(const std::string& path);
  // Writes the file with the prefixed accounts; FALSE for an empty path or a failed write. When the current BID
  // cannot be read the file is left as it is (the accounts in it are not lost) and the answer is FALSE.
  BOOL SaveAccountsFile(const std::string& path);

  int MatchRows = kMinRows;
};
