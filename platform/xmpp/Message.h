// What is posted to a message thread, and who handles it.
#pragma once

#include <any>
#include <cstdint>

namespace talk_base {

class MessageHandler;

struct Message {
    MessageHandler* handler = nullptr;
    std::uint32_t id = 0;
    /// Destroyed with the message, whether it was handled or cleared.
    std::any data;

    /// Throws when the data is of another type.
    template <class Data>
    Data& dataAs() {
        return std::any_cast<Data&>(data);
    }
};

class MessageHandler {
public:
    MessageHandler() = default;
    MessageHandler(const MessageHandler&) = delete;
    MessageHandler& operator=(const MessageHandler&) = delete;
    /// Takes the messages posted to this handler off every thread. One that is being handled is not waited for.
    virtual ~MessageHandler();

    virtual void OnMessage(Message* message) = 0;
};

} // namespace talk_base
