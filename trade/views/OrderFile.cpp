/*
 * Saves the orders of a multi-order list as an XML file and loads them back. Saving builds the
 * whole text in memory and converts it to Big5 in one step at the write. Loading parses the file
 * and passes each order through AcceptListOrder, which checks it against the list's market and the
 * active service and replaces its account texts with the service's. Orders that do not pass are
 * dropped without failing the load.
 */
#include "trade/views/OrderFile.h"

#include <algorithm>
#include <cstring>

#include <pugixml.hpp>

#include "ext/base/XMLHelper.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TSRecordsView.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/FileDialog.h"
#include "ext/base/KVLog.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/views/MultiOrderConstants.h"

namespace {

constexpr const char* kOrderFileExt = "*.xml";
constexpr const char* kOrderFileFilter = "Orders Data(*.xml)|*.xml||";
constexpr DWORD kOrderFileDialogFlags = 0x89002;


// Whether an order of the deal type belongs in a list of that market, and the account kind it takes.
bool FitsListMarket(int listDealType, int dealType, int* accountKind) {
  // The account kind is written even when the answer is false, so it means something only after
  // true. An unlisted market leaves it untouched.
  switch (listDealType) {
    case kDealTypeStock: *accountKind = 1; return dealType == kDealTypeStock;
    case kDealTypeFutures: *accountKind = 2; return IsFuturesDeal(dealType);
    case kDealTypeHongKong: *accountKind = 3; return dealType == kDealTypeHongKong;
    case kDealTypeEmerging: *accountKind = 1; return dealType == kDealTypeEmerging;
    default: return false;
  }
}

// A futures or options leg named by the broker's trade id takes the quote id of the symbol it names.
void ToQuoteId(std::string* id) {
  if (id->empty()) return;
  // An id with no trade id is itself tried as one. If the lookup finds no quote id, the text stays
  // as it is and the symbol check in AcceptListOrder decides about it.
  const std::string tradeId = HQGetTradeID(*id);
  const std::string quote = HQGetZRID(kZRIDLookupDerivative, tradeId.empty() ? *id : tradeId);
  if (!quote.empty()) *id = quote;
}

}  // namespace

// The declaration already says big5 although this text is still UTF-8, so it must be converted, as
// WriteOrderFile does, before it goes to disk.
std::string FormatOrderFile(const std::vector<const COrder*>& orders) {
  std::string text = "<?xml version='1.0' encoding='big5' ?>\n<PlmOrdersFile>\n<Orders>\n";
  for (const COrder* order : orders) text += order->GetXML() + "\n";
  text += "</Orders>\n</PlmOrdersFile>\n";
  return text;
}

std::string MakeOrderFileFolder(const std::string& folderUnderApp) {
  const std::string folder = ResolveAppPath(folderUnderApp);
  if (!FolderExists(folder) && !CreateFolderTree(folder)) {
    KVLogLine("Trade", KVLOG_FAILURE, "MakeOrderFileFolder: the folder %s cannot be made", folder.c_str());
    return std::string();
  }
  return folder;
}

std::string ChooseOrderFile(CWnd* owner, bool open, const std::string& folderUnderApp) {
  const std::string folder = MakeOrderFileFolder(folderUnderApp);
  if (folder.empty()) return std::string();
  CFileDialog dialog(open ? TRUE : FALSE, kOrderFileExt, std::string(), kOrderFileDialogFlags, kOrderFileFilter, owner);
  dialog.SetInitialFolder(folder);
  if (dialog.DoModal() != IDOK) return std::string();
  return dialog.GetPathName();
}

BOOL WriteOrderFile(const std::string& path, const std::vector<const COrder*>& orders) {
  return WriteFileAtomic(path, FromUtf8(FormatOrderFile(orders), CodePage::Big5, Unmappable::XmlReference));
}

// A refused order may already have had its leg ids converted, so a caller should discard it on
// FALSE rather than go on using it.
BOOL AcceptListOrder(COrder* order, int listDealType, const TradeServiceData* service, const std::string& tsid) {
  int accountKind = 0;
  if (order == nullptr || service == nullptr || !FitsListMarket(listDealType, order->dealType, &accountKind))
    return FALSE;
  if (IsFuturesDeal(order->dealType)) {
    ToQuoteId(&order->symbolId);
    ToQuoteId(&order->symbolId2);
  }
  // This has to follow the conversion above, since a leg still under its trade id would be looked
  // up by the wrong name.
  if (!IsStoredOrderSymbolKnown(*order)) return FALSE;
  // The match is by account name within the right kind, and the first one wins. The account number
  // stored with the order plays no part.
  const auto account = std::find_if(service->accounts.begin(), service->accounts.end(), [&](const AccInfo& a) {
    return a.kind == accountKind && tsrecords::Field(a.name, sizeof a.name) == order->accountName;
  });
  if (account == service->accounts.end()) return FALSE;
  // From here the order belongs to the current service: its service id, account and key are
  // overwritten, whatever it carried before.
  order->tsid = tsid;
  order->account = tsrecords::Field(account->tradeId, sizeof account->tradeId);
  order->accountName = tsrecords::Field(account->name, sizeof account->name);
  order->account2 = tsrecords::Field(account->tradeKey, sizeof account->tradeKey);
  // A two-leg order keeps both legs' sides as stored: its side is leg 1's (the broker gets it so), and taking leg
  // 2's for it would send both legs on one side.
  order->orderKey.clear();
  return TRUE;
}

// Accepted orders are appended, so entries already in the vector stay.
BOOL ReadOrderFile(const std::string& path, int listDealType, std::vector<COrder>* orders) {
  if (orders == nullptr) return FALSE;
  pugi::xml_document doc;
  if (!CXMLHelper::ParseXMLFile(path, doc) || std::string(doc.document_element().name()) != kOrderFileRoot)
    return FALSE;
  CDealMgr* deal = DealMgr();
  // Without a deal manager or an active service the pointer stays null and AcceptListOrder refuses
  // each order; the result is then TRUE with nothing added.
  const std::string tsid = deal != nullptr ? deal->GetActServiceTSID() : std::string();
  const TradeServiceData* service = deal != nullptr ? deal->GetTradeService(tsid) : nullptr;
  // A file without the orders section yields null nodes, so the loop simply does not run.
  for (pugi::xml_node node : doc.document_element().child(kOrdersSection).children(kOrderElement)) {
    COrder order;
    if (ReadOrderElement(node, &order) && AcceptListOrder(&order, listDealType, service, tsid))
      orders->push_back(std::move(order));
  }
  return TRUE;
}
