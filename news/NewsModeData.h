#pragma once
// The settings of a news pane (pane mode 11): which news display it shows and how fast headlines scroll, the
// title switch, the heights of the headline list and the story view, and the filters by the symbols of a watch
// list, by provider and by category. Every attribute is kept in its Mode element as the kept mode data keeps it,
// so settings this class does not name survive a load and a save; the news settings sheet edits a copy.
// An element must hold the presentation, split and filter attributes: one without them is not a news pane's.

#include <string>
#include <vector>

#include "pages/model/KeptModeData.h"

struct CModeDataClass;

class CNewsModeData : public CKeptModeData {
 public:
  static constexpr const char* kAttrType = "Type";
  static constexpr const char* kAttrSpeed = "Speed";
  static constexpr const char* kAttrShowTitle = "ShowTitle";
  static constexpr const char* kAttrShowDetailWnd = "ShowDetailWnd";
  static constexpr const char* kAttrFilterSymbol = "FilterSymbol";
  static constexpr const char* kAttrFilterProvider = "FilterProvider";
  static constexpr const char* kAttrFilterCat = "FilterCat";
  static constexpr const char* kAttrProviders = "arProvider";
  static constexpr const char* kAttrCategories = "arCat";
  static constexpr const char* kAttrWatchListID = "WatchListID";
  static constexpr const char* kAttrTopSize = "TopSize";
  static constexpr const char* kAttrDownSize = "DownSize";

  static constexpr int kDefaultType = 1;
  static constexpr int kDefaultSpeed = 2;
  static constexpr int kDefaultShowTitle = 1;
  static constexpr int kDefaultSize = 1;
  // A new pane starts without its story view; an element that does not say shows it.
  static constexpr int kDefaultShowDetailWnd = 0;
  static constexpr int kLoadedShowDetailWnd = 1;

  CNewsModeData();
  CNewsModeData(const CNewsModeData& other);
  // Every news setting, the fonts and whatever else the element held; nothing when both are the same object.
  CNewsModeData& operator=(const CNewsModeData& other);

  const char* GetClassName() const override { return "CNewsModeData"; }
  static const CModeDataClass& RuntimeClass();

  int GetType() const { return GetKeptInt(kAttrType, kDefaultType); }
  void SetType(int type) { SetKeptInt(kAttrType, type); }
  int GetSpeed() const { return GetKeptInt(kAttrSpeed, kDefaultSpeed); }
  void SetSpeed(int speed) { SetKeptInt(kAttrSpeed, speed); }
  int GetShowTitle() const { return GetKeptInt(kAttrShowTitle, kDefaultShowTitle); }
  void SetShowTitle(int show) { SetKeptInt(kAttrShowTitle, show); }
  int GetShowDetailWnd() const { return GetKeptInt(kAttrShowDetailWnd, kDefaultShowDetailWnd); }
  void SetShowDetailWnd(int show) { SetKeptInt(kAttrShowDetailWnd, show); }
  int GetFilterSymbol() const { return GetKeptInt(kAttrFilterSymbol, 0); }
  void SetFilterSymbol(int on) { SetKeptInt(kAttrFilterSymbol, on); }
  int GetFilterProvider() const { return GetKeptInt(kAttrFilterProvider, 0); }
  void SetFilterProvider(int on) { SetKeptInt(kAttrFilterProvider, on); }
  int GetFilterCat() const { return GetKeptInt(kAttrFilterCat, 0); }
  void SetFilterCat(int on) { SetKeptInt(kAttrFilterCat, on); }
  int GetTopSize() const { return GetKeptInt(kAttrTopSize, kDefaultSize); }
  void SetTopSize(int size) { SetKeptInt(kAttrTopSize, size); }
  int GetDownSize() const { return GetKeptInt(kAttrDownSize, kDefaultSize); }
  void SetDownSize(int size) { SetKeptInt(kAttrDownSize, size); }
  // The two height shares; shares that add up to nothing mean one to one.
  void GetSplitSizes(int& top, int& down) const;
  void SetSplitSizes(int top, int down);

  // Reads the element; FALSE (the attributes read before the fault kept) when one of the required attributes
  // is missing or not a number.
  BOOL Load(IAttrSet* element, int version) override;
  // Writes the presentation, split and filter attributes always, and the watch list once initialised.
  BOOL Save(IAttrSet* element, int version) override;
  // The system's fonts and the default watch list.
  void SetDefault() override;
  // What follows the page: the fonts unless the pane keeps its own, the watch list unless it keeps its own.
  void ApplyPageSettings() override;
  // The fonts as every mode checks them; the watch list is made known to the stock manager and checked.
  void Validate() override;
  BOOL HasListID() override { return TRUE; }

  // A pane parameter: its text before ";" and "|" either names every provider (text 43696), which switches the
  // three filters off and empties both lists, or is the code of one of the store's providers, which the
  // provider filter then takes alone. Any other text changes nothing.
  void SetParam(const std::string& text, BOOL flag) override;

  // The chosen provider codes and category ids, stored joined with "," (empty pieces are dropped); a setter
  // replaces the whole list by a copy.
  std::vector<std::string> GetProviders() const;
  void SetProviders(const std::vector<std::string>& codes);
  std::vector<std::string> GetCategories() const;
  void SetCategories(const std::vector<std::string>& codes);

 protected:
  // A settings object that was never initialised writes no watch list (its fonts follow the same rule).
  bool IsKeptAttrSaved(const std::string& name) const override;

 private:
  bool HoldsAttr(const std::string& name) const;
};

// The pane parameter text that names every provider.
constexpr UINT IDS_NEWS_ALL_PROVIDERS = 43696;
// The watch list a pane starts from and falls back to: the user's list with no name.
constexpr int kNewsDefaultWatchListType = 1;

// Start-up: the class takes the row of mode 11.
bool RegisterNewsModeDataClass();
