// The server's verdict on a store receipt.
#pragma once

#include <string>

struct PaymentReceiptResult {
    std::string signature;
    std::string purchaseData;
    std::string error;
    std::string errorCode;
};
