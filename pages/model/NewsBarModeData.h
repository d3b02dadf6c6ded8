#pragma once
// CNewsBarModeData: the settings of the news bar along the bottom of the main frame: how many headline rows it is
// tall (3 to 10), whether it shows only the chosen providers and only the chosen categories, the codes chosen,
// and the font of its mode-data base. The frame keeps one in the registry and the settings dialog works on a copy
// that it hands back after OK; an attribute set holds the same settings in the page model's form. Any other
// attribute or child element of its settings element is kept as it stood, as the kept mode data does.

#include <string>
#include <vector>

#include "pages/model/KeptModeData.h"

class CAppRegConfig;

class CNewsBarModeData : public CKeptModeData {
 public:
  static constexpr const char* kAttrRows = "Rows";
  static constexpr const char* kAttrFilterProvider = "FilterProvider";
  static constexpr const char* kAttrFilterCat = "FilterCat";
  static constexpr const char* kAttrProviders = "arProvider";
  static constexpr const char* kAttrCategories = "arCat";
  static constexpr int kMinRows = 3;
  static constexpr int kMaxRows = 10;
  static constexpr int kDefaultRows = 3;

  CNewsBarModeData();
  CNewsBarModeData(const CNewsBarModeData& other);
  CNewsBarModeData& operator=(const CNewsBarModeData& other);

  const char* GetClassName() const override { return "CNewsBarModeData"; }
  // The base's font checks, then rows outside 3..10 become 3.
  void Validate() override;
  // Reads the element as the kept mode data does; the code lists lose their empty pieces.
  BOOL Load(IAttrSet* element, int version) override;
  // Writes every setting, those the element did not hold at their defaults after the others; the font faces
  // only while the Init flag is set. FALSE when the set throws.
  BOOL Save(IAttrSet* element, int version) override;

  // The registry form, the values of `section` below the frame's key: the code lists joined with ",", no digit
  // face. Loading drops empty codes and ends with Validate. FALSE without a configuration.
  BOOL LoadFromRegistry(const CAppRegConfig* config, const std::string& section);
  BOOL SaveToRegistry(CAppRegConfig* config, const std::string& section) const;

  int GetRows() const;
  void SetRows(int rows);
  BOOL GetFilterProvider() const;
  void SetFilterProvider(BOOL on);
  BOOL GetFilterCat() const;
  void SetFilterCat(BOOL on);
  // The chosen codes; a setter replaces the whole list. Stored joined with ",", empty pieces dropped.
  std::vector<std::string> GetProviders() const;
  void SetProviders(const std::vector<std::string>& codes);
  std::vector<std::string> GetCategories() const;
  void SetCategories(const std::vector<std::string>& codes);
  // TRUE without other settings, or when a filter flag or a code list differs (rows and fonts are not compared).
  BOOL IsFilterDifferent(const CNewsBarModeData* other) const;
};
