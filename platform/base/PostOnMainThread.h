// The way back to the main thread for results made on any other.
#pragma once

#include "base/MainQueue.h"

#include <functional>
#include <memory>
#include <utility>

namespace buzz {

/// Nothing is ever called inside a post, not even on the main thread. An empty function posts nothing.
class PostOnMainThread {
public:
    static void PostToMain(std::function<void()> function) {
        if (function)
            base::MainQueue::post(std::move(function));
    }

    /// A request's answer. `record` is whatever the callback takes: a value, or a unique_ptr that it then owns.
    template <class Parameter, class Record>
    static void PostToMain(std::function<void(bool, Parameter)> callback, bool ok, Record record) {
        if (callback)
            PostToMain([callback = std::move(callback), ok, held = hold(std::move(record))] {
                callback(ok, std::move(*held));
            });
    }

    /// A pushed record.
    template <class Parameter, class Record>
    static void PostToMain(std::function<void(Parameter)> callback, Record record) {
        if (callback)
            PostToMain(
                [callback = std::move(callback), held = hold(std::move(record))] { callback(std::move(*held)); });
    }

private:
    /// A queued function must be copyable, and a record need not be.
    template <class Record>
    static std::shared_ptr<Record> hold(Record record) {
        return std::make_shared<Record>(std::move(record));
    }
};

} // namespace buzz
