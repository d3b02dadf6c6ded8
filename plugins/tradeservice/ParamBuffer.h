#pragma once
// The buffer of one parameter build: the standard account parameters (u0 to u10, t0, t1), the certificate
// parameters (ca0 to ca6) and the positional and list parameters, as "name=value" pairs.

#include <string>

#include "plugins/interface/ITSObj.h"
#include "plugins/tradeservice/MemBuffer.h"

class CParamBuffer : public CMemBuffer {
 public:
  CParamBuffer();

  void SetRequestTag(const std::string& tag) { m_tag = tag; }
  void SetRequestLists(const TSTextList& listA, const TSTextList& listB, const std::string& text);
  void AddAccountParams(const TSAccountList& accounts, bool withPassword);
  void AddMultiAccountParams(const TSAccountList& accounts, bool withPassword);
  void AddCertificateParams(const TSTextList& certificate);
  void AddListParam(const std::string& name, const TSTextList& list);
  void AddPositionalParams(const TSTextList& list);
  void Add(const std::string& name, const std::string& value) { AddFormField(name.c_str(), value.c_str(), true); }

 private:
  void AddCommonParams(const std::string& u0, const TSTextList& last, bool withPassword, bool withU10);

  std::string m_tag;
  TSTextList m_listA;
  TSTextList m_listB;
  std::string m_listText;
};
