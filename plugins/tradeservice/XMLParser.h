#pragma once
// The base of every request class of the broker's web-service pages: names the page, builds the form
// parameters, drives the answer parsing (load, server error, server time, error mapping) and offers the value
// conversions the request classes compute their result fields with. A request class overrides only what its
// page needs.

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "plugins/interface/ITSObj.h"
#include "plugins/tradeservice/ParserEngine.h"

class CParamBuffer;
class CTarvFmt;
struct CReqItem;

class CXMLParser : public IParserCallback, public ISortCallback {
 public:
  CXMLParser() = default;
  virtual ~CXMLParser() = default;

  // Parser hooks.
  int OnRowBegin(pugi::xml_node, int, int, IParserContext*) override { return 1; }
  int OnRowMissing(pugi::xml_node, const char*, int, int, IParserContext*) override { return 0; }
  int OnRowEnd(pugi::xml_node, int, int, IParserContext*) override { return 1; }
  int OnDetailBegin(pugi::xml_node, int, int, int, IParserContext*) override { return 1; }
  int OnDetailMissing(pugi::xml_node, const char*, int, int, int, IParserContext*) override { return 0; }
  int OnDetailEnd(pugi::xml_node, int, int, int, IParserContext*) override { return 1; }
  int Compare(const int*, pugi::xml_node, pugi::xml_node) override { return 0; }

  virtual void BuildRequest(int level, const std::string& baseUrl, const TSAccountList* accounts,
                            const TSTextList* certificate, const TSParamSets* sets, CTarvFmt* fmt);
  virtual void BuildBatchRequest(int level, const std::string& baseUrl, const TSAccountList* accounts,
                                 const TSParamSets* sets, const TSGroupMap* groups, CTarvFmt* fmt,
                                 const TSTextList* certificate);
  virtual void BuildBatchRequestDefault(int level, const std::string& baseUrl, const TSAccountList* accounts,
                                        const TSParamSets* sets, const TSGroupMap* groups, CTarvFmt* fmt);
  virtual int LoadAnswer(const std::string& answer);
  virtual int ParseAnswer(CTarvFmt* fmt);
  virtual std::string GetPageName() const { return std::string(); }
  virtual std::string GetApiName() const { return std::string(); }
  virtual std::string BuildParameters(int level, const TSAccountList* accounts, const TSTextList* certificate,
                                      const TSParamSets* sets, CTarvFmt* fmt);
  virtual int CheckPasswordLevel(int level) const { return level == 1; }
  virtual int SupportsMultiAccount() const { return 0; }
  virtual int HasParameterSets() const { return 0; }
  virtual int UsesCertificate() const { return 0; }
  virtual int CanEncrypt() const { return 1; }
  // A parameter of this request that its log line shows as "***" besides the password cipher, the signature and
  // the certificate fields every request masks.
  virtual bool IsSecretParameter(const std::string&) const { return false; }
  virtual void AfterSend(CReqItem&) {}
  virtual int IsOrderRequest() const { return 0; }
  virtual int IsListQuery() const { return 0; }
  // Converts the values of one parameter set (a copy; the caller's records stay as they are). infoOrAccounts is
  // the account list, or for the mixed-market batch the group's block-info list.
  virtual TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* infoOrAccounts,
                                          CTarvFmt* fmt);
  virtual void ResetAnswer();
  virtual int UsesStandardParser() const { return 0; }
  int ParseResponse(const std::string& answer, CTarvFmt* fmt);
  virtual int ParseData(pugi::xml_node result, CTarvFmt* fmt);

  // Used by the trade-service object.
  int ProcessAnswer(CReqItem* item, CTarvFmt* fmt);
  int SetOrderList(const TSOrderList* list);
  int MatchesLogBits(int bits) const;
  void SetRequestLists(const TSTextList& listA, const TSTextList& listB, const std::string& text);
  void SetRequestTag(const std::string& tag) { m_tag = tag; }
  void SetCallerText(const std::string& text) { m_callerText = text; }
  const std::string& GetUrl() const { return m_url; }
  const std::string& GetParams() const { return m_params; }
  const std::string& GetErrorCode() const { return m_errCode; }
  const std::string& GetErrorMessage() const { return m_errMsg; }
  const std::string& GetServerTimeText() const { return m_serverTime; }

  // Value conversions (numbers read as the C library's atoi/atof read them). The texts are views, so an answer's
  // value is read where it lies.
  static std::string FlagsToMask(std::string_view a, std::string_view b, std::string_view c, std::string_view d);
  static std::string FlagsToMask(std::string_view a, std::string_view b, std::string_view c);
  static void AddText(std::string& out, const std::string& a, const std::string& b);
  static std::string SubtractText(std::string_view a, std::string_view b);
  static std::string MultiplyText(std::string_view a, std::string_view b);
  static std::string RemainByStatus(std::string_view q, std::string_view a, std::string_view b,
                                    std::string_view status);
  static std::string RemainByStatus(std::string_view q, std::string_view a, std::string_view status);
  static std::string NetQty(std::string_view a, std::string_view b, std::string_view c, std::string_view d);
  static std::string NetQtyMin(std::string_view a, std::string_view b, std::string_view c, std::string_view d);
  static std::string NetQty(std::string_view a, std::string_view b, std::string_view c);
  static int CheckOrderStatus(std::string& s);
  static int CheckMatchStatus(std::string& s);
  static std::string IsOpenState(std::string_view s);
  static std::string IsOpenStateSA(std::string_view s);
  static std::string IsErrorState(std::string_view s);
  static std::string SideToText(std::string_view s);
  static std::string SideToCode(std::string_view s);
  static std::string CondToText(std::string_view s);
  static std::string CondToCode(std::string_view s);
  static std::string KindToText(std::string_view s);
  static std::string FlagToCode(std::string_view s);
  static int SplitDateTime(std::string_view text, std::string& date, std::string& time);
  static int SplitDateTimeMs(std::string_view text, std::string& date, std::string& time);
  static int ReadRowError(pugi::xml_node element, std::string& code, std::string& msg);
  static int GetLotSize(const std::string& symbol, void* context);
  static std::string GetBrokerCode();

  const TSTextList* GetOrderRecord(int index) const;
  void SetErrorById(CTarvFmt* fmt, int code, int id);
  void SetErrorText(CTarvFmt* fmt, int code, const std::string& text);
  void SetServerError(CTarvFmt* fmt, int code);
  int ReadServerError(const pugi::xml_document& doc);
  void ReadServerTime(pugi::xml_node result);

  // Parameter building.
  static std::string EncryptField(const std::string& text, const std::string& prefix);
  static std::string MakeTimeStamp();
  static std::string SignRequest(const std::string& idText, const std::string& timeStamp);

 protected:
  // The head every form starts with: the request tag and lists, then the account fields.
  void AddRequestHead(CParamBuffer& buffer, int level, const TSAccountList* accounts);
  // Standard data parsing: one engine over /Result/Data with the table, records XML into fmt.
  int ParseTable(pugi::xml_node result, CTarvFmt* fmt, const ParseField* rows, int sortDirection = 0);
  void SetOrderIndex(int index) { m_orderIndex = index; }

  std::string m_errCode;
  std::string m_errMsg;
  std::string m_serverTime;
  std::string m_url;
  std::string m_params;
  std::string m_tag;
  std::string m_callerText;
  const TSOrderList* m_orderList = nullptr;
  int m_orderIndex = -1;
  TSTextList m_listA;
  TSTextList m_listB;
  std::string m_listText;
};
