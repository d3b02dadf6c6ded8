#pragma once
// The order files of the multi-order lists: an XML document with the root "PlmOrdersFile" whose "Orders"
// element holds one "Order" element per order, in Big5. Reading keeps the orders a list of one market may take.

#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "platform/core/WinTypes.h"

// The file's whole text (declaration, root, every order's own element).
std::string FormatOrderFile(const std::vector<const COrder*>& orders);
// Writes the orders' file in Big5 (characters Big5 lacks as XML references), whole or not at all; FALSE when
// it cannot be written.
BOOL WriteOrderFile(const std::string& path, const std::vector<const COrder*>& orders);
struct TradeServiceData;
class CWnd;

// The path of an orders file the user chooses in the file dialog (to open one that exists, or to save), which
// starts in the folder under the program folder (made when missing); empty when cancelled or when the folder
// cannot be made.
std::string ChooseOrderFile(CWnd* owner, bool open, const std::string& folderUnderApp);
// The folder under the program folder, made when missing; empty when it cannot be made.
std::string MakeOrderFileFolder(const std::string& folderUnderApp);

// Whether an order read from a file or the list's settings may become a row of a list of the deal type's market:
// it fits the market, its legs (turned into quote ids) name symbols the market data knows and its account name is
// that of an account of the service (from which its service id and account texts are taken).
BOOL AcceptListOrder(COrder* order, int listDealType, const TradeServiceData* service, const std::string& tsid);

// The file's orders that fit a list of the deal type's market, name symbols the market data knows and belong to
// an account of the active trade service (whose texts they take); FALSE when the file is missing, does not
// parse or has another root.
BOOL ReadOrderFile(const std::string& path, int listDealType, std::vector<COrder>* orders);
