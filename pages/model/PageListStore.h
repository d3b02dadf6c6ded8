#pragma once
// Where the page model meets the user's column-title lists: a page set imports the titles its file carries,
// and a user save embeds the user titles its panes use. The title store is handed down at start-up; without
// one no title is imported or embedded. (Symbol lists go through the stock manager's symbol-list manager.)

#include <string>

class IPageListStore {
 public:
  virtual ~IPageListStore() = default;

  // A user (not system) title of that id: its name, refresh cycle and field list.
  virtual bool GetUserTitle(const std::string& id, std::string& name, int& cycleTime, std::string& value) = 0;
  virtual void AddNewTitle(const std::string& id, const std::string& name, int cycleTime,
                           const std::string& value) = 0;
};

void SetPageListStore(IPageListStore* store);
IPageListStore* GetPageListStore();
