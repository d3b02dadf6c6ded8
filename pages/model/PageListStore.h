#pragma once
// Where the page model meets the user's symbol lists and column-title lists: a page set imports the lists its
// file carries, and a user save embeds the lists its panes use. The stock manager hands its store down at
// start-up; without one nothing is imported or embedded.

#include <string>

class CListID;

class IPageListStore {
 public:
  virtual ~IPageListStore() = default;

  // Symbol lists. The id and name that a list text (a ListID attribute) names; false for a text that is not a
  // list.
  virtual bool ParseListID(const std::string& text, std::string& id, std::string& name) = 0;
  // True when the user's lists already hold a list with this id and name.
  virtual bool HasSymbolList(const std::string& id, const std::string& name) = 0;
  // Adds the list of the text (with its symbols) to the user's lists.
  virtual void AddSymbolList(const std::string& text) = 0;
  // The id and the text form (with its symbols) of a pane's list id; false when it has none.
  virtual bool DescribeListID(CListID& listId, std::string& id, std::string& text) = 0;

  // Column-title lists. A user (not system) title of that id: its name, refresh cycle and field list.
  virtual bool GetUserTitle(const std::string& id, std::string& name, int& cycleTime, std::string& value) = 0;
  virtual void AddNewTitle(const std::string& id, const std::string& name, int cycleTime,
                           const std::string& value) = 0;
};

void SetPageListStore(IPageListStore* store);
IPageListStore* GetPageListStore();
