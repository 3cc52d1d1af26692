// How a record travels from its reader to a callback.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace buzz {

/// What the callback of a message without a record gets.
using NoRecord = std::nullptr_t;

template <class Record>
using RecordOwner = std::conditional_t<std::is_void_v<Record>, NoRecord, std::unique_ptr<Record>>;

} // namespace buzz
