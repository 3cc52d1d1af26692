// A Java side written in C++: static methods answered by functions, for the desktop and for tests.
#pragma once

#include "java/Java.h"

#include <functional>
#include <mutex>

namespace java {

/// Install it with setBackend. A method that wasn't defined with the very signature of the call is missing.
class MethodTable : public Backend {
public:
    using Body = std::function<Value(const Arguments&)>;

    struct Call {
        std::string className;
        std::string name;
        Arguments arguments;
        bool missing = false;
    };

    /// Replaces an earlier definition. An empty body makes the method missing.
    void define(const Method& method, Body body);
    /// A method without a result.
    void defineVoid(const Method& method, std::function<void(const Arguments&)> body = {});
    void defineConstant(const Method& method, Value result);

    /// Keeps every call from now on.
    void startRecording();
    std::vector<Call> calls() const;
    /// The arguments of each recorded call of the methods with this name.
    std::vector<Arguments> callsOf(std::string_view name) const;

    std::optional<Value> callStatic(const Method& method, const Arguments& arguments) override;

private:
    mutable std::mutex _mutex;
    std::map<std::string, Body> _bodies;
    bool _recording = false;
    std::vector<Call> _calls;
};

} // namespace java
