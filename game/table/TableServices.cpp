/*
 * Formats chip amounts through the device helper, and logs move traces at error level under one
 * fixed heading.
 */
#include "table/TableServices.h"

#include "log/Log.h"
#include "sdk/device/DeviceHelper.h"

std::string tableServices::chipsText(long long amount) {
    return ulmek::DeviceHelper::getInstance()->getCurrencyInFormat(amount);
}

void tableServices::logMoveTrace(const std::string& text) {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, "HOUSE ERROR FIND :", text);
}
