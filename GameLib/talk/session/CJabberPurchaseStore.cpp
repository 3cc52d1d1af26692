// The local record of every purchase that the store reported. Nothing reads it back.
#include "talk/CJabber.h"

#include "sdk/storage/SqliteHelper.h"

namespace {

constexpr const char* kDatabase = "PurchaseDb";

} // namespace

void CJabber::initDataStore() {
    ulmek::SqliteHelper::getInstance()->createTable(kDatabase, "Purchases",
                                                    {{"productId", "TEXT"}, {"receipt", "TEXT"}});
}

void CJabber::insertPurchaseDataInDataStore(const std::string& productId, const std::string& receipt) {
    ulmek::SqliteHelper::getInstance()->insert(kDatabase, "INSERT INTO Purchases (productId, receipt) VALUES (?, ?)",
                                               {productId, receipt});
}
