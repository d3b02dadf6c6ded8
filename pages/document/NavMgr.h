#pragma once
// The navigation history of one page document: a browser-like list of the addresses the document has shown.
// Back and forward re-open earlier addresses in the same document; a page the user changed before leaving it
// comes back as it was left, because its state went to the temporary page store under the record's name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "util/PageURL.h"

class CkvDoc;
class CWnd;

// What module windows report so that going back to them restores where the user was. Module windows whose
// address alone does not say that implement it; the history finds them by their run-time class.
class INavStateSource {
 public:
  virtual ~INavStateSource() = default;
  // The state text that replaces the extra part of the window's address; FALSE when there is none.
  virtual BOOL GetNavStateText(std::string& /*text*/) { return FALSE; }
  // The parameter text of the window's content (the query its address would carry); FALSE when none.
  virtual BOOL GetNavParamText(std::string& /*text*/) { return FALSE; }
};

class CNavRecord {
 public:
  CNavRecord(const CPageURL& address, const std::string& title) : m_address(address), m_title(title) {}
  CNavRecord(const CNavRecord&) = delete;
  CNavRecord& operator=(const CNavRecord&) = delete;
  // A record with a saved state takes it along: the file of that name and its entry in the temporary page
  // store go (a file that cannot be deleted stays; the record goes all the same).
  virtual ~CNavRecord();

  CPageURL GetURL() const { return m_address; }
  const std::string& GetTitle() const { return m_title; }
  const std::string& GetTempFile() const { return m_tempFile; }
  // The text of the record in the frame's back and forward drop-downs: its title, or its address without one.
  std::string GetMenuText() const { return m_title.empty() ? m_address.GetText() : m_title; }
  int GetModifiedLevel() const { return m_modifiedLevel; }

 private:
  friend class CNavMgr;
  CPageURL m_address;
  std::string m_title;
  int m_modifiedLevel = 0;
  std::string m_tempFile;
};

class CNavMgr {
 public:
  // Finds the content window of a document's view (null when it shows none); handed down at start-up by
  // the layer that owns the views.
  using ContentLocator = std::function<CWnd*(const CkvDoc&)>;
  // The application's URL-macro expansion; without one, texts are compared as they stand.
  using MacroExpander = std::function<std::string(const std::string&)>;
  static void SetContentLocator(ContentLocator locator);
  static void SetMacroExpander(MacroExpander expander);

  CNavMgr(int capacity, int listLength) { Init(nullptr, capacity, listLength); }
  CNavMgr(const CNavMgr&) = delete;
  CNavMgr& operator=(const CNavMgr&) = delete;
  virtual ~CNavMgr();

  // FALSE when capacity <= 0; otherwise an empty history of that many slots.
  BOOL Init(CkvDoc* owner, int capacity, int listLength);
  void Clear();
  int GetCapacity() const { return static_cast<int>(m_slots.size()); }
  int GetMenuLength() const { return m_listLength; }

  // A new newest record after the current one: the forward records go, and a full history drops its oldest.
  CNavRecord* AddRecord(const CPageURL& address, const std::string& title);
  // The document opened or made content on an address: a new record unless it is the one being navigated to.
  BOOL OnDocumentOpened(CkvDoc& document);
  // The document's title or address changed without navigation: the current record follows.
  BOOL UpdateCurrent(CkvDoc& document);
  BOOL UpdateCurrentRecord(CkvDoc& document, const std::string& /*title*/) { return UpdateCurrent(document); }
  // Whether the current record holds the document's address (or this address text).
  BOOL IsCurrent(const CkvDoc& document) const;
  BOOL IsCurrentRecord(const std::string& address) const;
  // The user's files moved from oldFolder to newFolder (the login moves the user to the account's folder): a
  // page record inside oldFolder names the copy in newFolder, so no step back or forward opens a file left behind.
  void FollowFolder(const std::string& oldFolder, const std::string& newFolder);
  // Runs open, which opens the current record's address in the document again, as a step to that record: the
  // document keeps its place in the history instead of adding a record after it. open's result.
  CkvDoc* ReopenCurrent(const std::function<CkvDoc*()>& open);
  // Keeps the state of the shown content in the current record before another address replaces it.
  BOOL SaveCurrentState(CkvDoc& document);

  BOOL CanGo(int delta) const;
  BOOL CanGoBack() const { return CanGo(-1); }
  BOOL CanGoForward() const { return CanGo(1); }
  // Re-opens the record delta slots away; a record that no longer opens is removed (FALSE).
  BOOL Go(int delta);
  BOOL GoBack() { return Go(-1); }
  BOOL GoForward() { return Go(1); }
  // The document's commands: back or forward by steps records.
  BOOL GoBack(CkvDoc& document, int steps);
  BOOL GoForward(CkvDoc& document, int steps);

  // The older records, oldest first: the last is the one just before the current one. At most maxCount (0: the
  // list length).
  int GetBackList(std::vector<CNavRecord*>& records, int maxCount = 0) const;
  // The newer records, nearest first, at most maxCount (0: the list length).
  int GetForwardList(std::vector<CNavRecord*>& records, int maxCount = 0) const;
  CNavRecord* GetCurrent() const;
  // The record being navigated to while back or forward runs, else the current one.
  CNavRecord* GetCurRecord() const;
  int GetCurrentIndex() const { return m_current; }
  int GetRecordCount() const;

  BOOL RemoveAt(int index);

 private:
  BOOL IsNavigatingTo(const CkvDoc& document) const;
  BOOL NavigateTo(CNavRecord& record);
  // The document's address as the history keeps it (with the help marker when in help mode).
  static CPageURL PrepareAddress(const CkvDoc& document);
  BOOL SaveModuleState(CkvDoc& document, CNavRecord& record);

  CkvDoc* m_owner = nullptr;
  std::vector<std::unique_ptr<CNavRecord>> m_slots;
  int m_current = -1;
  int m_listLength = 0;
  int m_navigating = -1;
};
