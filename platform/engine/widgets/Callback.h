// What a control calls when it is used.
#pragma once

#include <concepts>
#include <functional>

namespace engine {

class Node;

/// A function of the sender, a function of nothing, or none.
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <std::invocable<Node*> Function>
    Callback(Function function) : _function(std::move(function)) {}
    template <std::invocable<> Function>
    requires(!std::invocable<Function, Node*>) Callback(Function function) {
        if (std::function<void()> plain = std::move(function))
            _function = [plain](Node*) { plain(); };
    }

    /// Calls a copy, since the function may replace itself.
    void operator()(Node* sender) const {
        if (const auto function = _function)
            function(sender);
    }

private:
    std::function<void(Node*)> _function;
};

} // namespace engine
