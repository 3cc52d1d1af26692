/*
 * Answers static calls from a map of C++ functions and, on request, records the calls.
 */
#include "java/MethodTable.h"

#include <fmt/format.h>

namespace java {
namespace {

// Class "a/B", name "run" and signature "(Z)V" give "a/B.run(Z)V", so overloads get separate
// entries.
std::string keyOf(const Method& method) {
    return fmt::format("{}.{}{}", method.className, method.name, method.signature);
}

} // namespace

void MethodTable::define(const Method& method, Body body) {
    const std::lock_guard lock(_mutex);
    // The earlier body leaves in the parameter and is destroyed after the lock is released.
    _bodies[keyOf(method)].swap(body);
}

void MethodTable::defineVoid(const Method& method, std::function<void(const Arguments&)> body) {
    define(method, [body = std::move(body)](const Arguments& arguments) {
        if (body)
            body(arguments);
        // An empty Value still counts as an answer, while a missing method gives nullopt.
        return Value();
    });
}

void MethodTable::defineConstant(const Method& method, Value result) {
    define(method, [result = std::move(result)](const Arguments&) { return result; });
}

void MethodTable::startRecording() {
    const std::lock_guard lock(_mutex);
    _recording = true;
}

std::vector<MethodTable::Call> MethodTable::calls() const {
    const std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<Arguments> MethodTable::callsOf(std::string_view name) const {
    std::vector<Arguments> found;
    // calls() returns a copy, so moving the arguments out leaves the record whole.
    for (Call& call : calls())
        if (call.name == name)
            found.push_back(std::move(call.arguments));
    return found;
}

std::optional<Value> MethodTable::callStatic(const Method& method, const Arguments& arguments) {
    // Copied under the lock but run without it, so that a body may itself use the table.
    Body body;
    {
        const std::lock_guard lock(_mutex);
        if (const auto found = _bodies.find(keyOf(method)); found != _bodies.end())
            body = found->second;
        // Recorded before the body runs, and also when there is none.
        if (_recording)
            _calls.push_back({std::string(method.className), std::string(method.name), arguments, !body});
    }
    if (!body)
        return std::nullopt;
    return body(arguments);
}

} // namespace java
