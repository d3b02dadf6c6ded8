#pragma once
// The recent-file list of a main frame, as page documents feed it: a document that opened an address adds
// itself. This form keeps nothing; the main frame's list replaces it.

#include "platform/core/WinTypes.h"

class CkvDoc;

class CRecentFileMgr {
 public:
  virtual ~CRecentFileMgr() = default;
  // Adds the document's address; TRUE when the list took it.
  virtual BOOL AddDocument(CkvDoc& /*document*/) { return FALSE; }
};
