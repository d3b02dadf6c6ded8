#pragma once
// The owner of one selected column-title list together with the title manager it came from: quote tables and
// quick-trade windows read their columns only through it.

#include <string>

#include "platform/core/WinTypes.h"

class CKVTitle;
class CKVTitleMgr;

class CTitleList {
 public:
  CTitleList(void* owner, CKVTitleMgr* manager) : m_owner(owner), m_manager(manager) {}
  virtual ~CTitleList() { Release(); }
  CTitleList(const CTitleList&) = delete;
  CTitleList& operator=(const CTitleList&) = delete;

  // Selects the list with that ID, else the manager's default; TRUE when a list is selected.
  BOOL SelectByID(const std::string& id, int flag);
  BOOL SelectByIndex(int index);
  void Release();

  CKVTitleMgr* GetTitleMgr() const { return m_manager; }
  void* GetOwner() const { return m_owner; }
  std::string GetID() const;
  int GetCount() const;
  int GetCycleTime() const;
  // The field shown in that row of the column, falling back to the rows above; 0 when none.
  int GetFieldID(int row, int column) const;
  // The column text of that field; its length, 0 when there is none.
  int GetFieldText(int row, int column, std::string& out) const;
  // Rows used by the columns (0 to 3).
  int GetFieldRowCount() const;
  // Whether a whole item of the list's field text is that id (12 is not found inside 112); FALSE below 1.
  BOOL HasField(int fieldId) const;
  // Finds the selected list in the manager: TRUE when it is there unchanged; the flags tell what differs.
  BOOL FindInTitleMgr(BOOL* cycleChanged, BOOL* fieldsChanged) const;

 private:
  BOOL TakeDefault();

  void* m_owner = nullptr;
  CKVTitle* m_title = nullptr;
  CKVTitleMgr* m_manager = nullptr;
};
