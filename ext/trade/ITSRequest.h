#pragma once
// One trade request made by HVPRequest_Login, _Logout, _ChangePwd or _CASignCheck: started once, either
// with a notify parameter (the caller waits for the completion message or event) or without waiting; its
// answer is read with GetResult. Reference counted.

#include <string>

#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"

class ICAPlugin;

// The parameter set of a request: the names of the fields its record carries, for diagnostics; or the values a
// mixed data query or a general-API request sends (HVPCreateTSParam), set by the caller.
class ITSParam {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual int GetCount() = 0;
  // The text at index (a field name, or a value); empty outside the set.
  virtual std::string GetField(int index) = 0;
  // The number of values (0 to kTSParamMostValues; new ones empty), a value's text, a value as a decimal number;
  // FALSE for a count or an index outside the set.
  virtual BOOL SetCount(int count) = 0;
  virtual BOOL SetText(int index, const char* text) = 0;
  virtual BOOL SetInt(int index, int value) = 0;

 protected:
  virtual ~ITSParam() = default;
};

class ITSRequest {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // Starts the request; 0 started, negative failure (HVP_CALL_*; the error text says why).
  virtual int Call(const HVP_NOTIFYPARAM* notify) = 0;
  virtual int CallNoWait() = 0;
  // Cancels a started request: it completes at once without a result; negative when it was not running.
  virtual int Cancel() = 0;
  // A new reference to the answer; FALSE before completion or when it completed without one.
  virtual BOOL GetResult(ITSResult** out) = 0;
  // Sign check only.
  virtual BOOL SetSignString(const char* text) = 0;
  virtual int Sign(ICAPlugin* plugin, const char* signer, const char* signerKey, const char* pluginName,
                   const char* text) = 0;
  virtual std::string GetErrorText() = 0;
  virtual int GetErrorCode() = 0;
  // The account a trade query asks about, set before it starts; FALSE for other kinds of request
  // or once started.
  virtual BOOL SetAccInfo(const HVP_ACCOUNT_INFO* account) = 0;
  // The pair of ids that names the request among all requests of the run: its kind and a serial number.
  virtual void GetIDPair(int* first, int* second) = 0;
  // The accounts the request asks about (0 or 1) and the record of one; FALSE outside the range.
  virtual int GetAccountCount() = 0;
  virtual BOOL GetAccount(int index, HVP_ACCOUNT_INFO* out) = 0;
  // A new reference to the request's parameter set; FALSE for a request whose record has no fields.
  virtual BOOL GetParam(ITSParam** out) = 0;

 protected:
  virtual ~ITSRequest() = default;
};
