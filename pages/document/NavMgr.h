#pragma once
// The navigation history of one page document, as far as the document drives it: a document records itself
// when it opens an address, its current record takes the title, it leaves the record before another address
// replaces it, and back and forward move through it. This form keeps no record: every call succeeds and
// nothing is remembered, so back and forward have nowhere to go.

#include <string>

#include "platform/core/WinTypes.h"

class CkvDoc;

class CNavMgr {
 public:
  CNavMgr(int capacity, int menuLength) : m_capacity(capacity), m_menuLength(menuLength) {}
  virtual ~CNavMgr() = default;

  int GetCapacity() const { return m_capacity; }
  int GetMenuLength() const { return m_menuLength; }

  // Records the document's address as the newest entry.
  virtual BOOL OnDocumentOpened(CkvDoc& /*document*/) { return TRUE; }
  // The current record takes the document's address and title.
  virtual BOOL UpdateCurrentRecord(CkvDoc& /*document*/, const std::string& /*title*/) { return TRUE; }
  // Whether the current record holds this address.
  virtual BOOL IsCurrentRecord(const std::string& /*address*/) const { return FALSE; }
  // Keeps the state of the page shown before another address replaces it.
  virtual BOOL SaveCurrentState(CkvDoc& /*document*/) { return TRUE; }
  virtual void Clear() {}
  // Back and forward by `steps` entries; FALSE when there is no such entry.
  virtual BOOL GoBack(CkvDoc& /*document*/, int /*steps*/) { return FALSE; }
  virtual BOOL GoForward(CkvDoc& /*document*/, int /*steps*/) { return FALSE; }
  virtual BOOL CanGoBack() const { return FALSE; }
  virtual BOOL CanGoForward() const { return FALSE; }

 private:
  int m_capacity;
  int m_menuLength;
};
