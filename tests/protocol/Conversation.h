// The protocol tests' fixture: one push or one reply through a fake session, and the record that comes out.
#pragma once

#include "base/Clock.h"
#include "protocol/XmppListenerTask.h"
#include "protocol/XmppNotifierTask.h"
#include "session/FakeSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace test {

inline const std::string kTable = "t1@game.vexlo.test";
inline const std::string kService = "game.vexlo.test";

/// The values with "|" between them, so that one comparison shows a whole record.
template <class... Values>
std::string row(const Values&... values) {
    const std::vector<std::string> texts{fmt::format("{}", values)...};
    return fmt::to_string(fmt::join(texts, "|"));
}

/// Each item as `show` has it, in brackets.
template <class Items, class Show = std::identity>
std::string each(const Items& items, Show show = {}) {
    std::string text;
    for (const auto& item : items)
        text += fmt::format("[{}]", std::invoke(show, item));
    return text;
}

inline std::string query(std::string_view ns, std::string_view fields = {}) {
    return fmt::format("<query xmlns='{}'>{}</query>", ns, fields);
}

inline std::string iq(std::string_view type, std::string_view children, std::string_view from = kTable) {
    return fmt::format("<iq type='{}' id='p1' from='{}'>{}</iq>", type, from, children);
}

class Conversation : public testing::Test {
protected:
    /// Pushes the query from the table, and checks the acknowledgement. Null when no record was delivered.
    template <class Listener>
    auto push(std::string_view ns, std::string_view fields = {}) {
        const auto listener = std::make_shared<Listener>();
        decltype(listener->ExtractFromPacket(nullptr)) record = nullptr;
        listener->callback = [&](auto pushed) { record = std::move(pushed); };
        talk_base::Task::Start(listener);
        pushAcknowledged(ns, fields);
        listener->Abort();
        return record;
    }

    void pushAcknowledged(std::string_view ns, std::string_view fields = {}) {
        EXPECT_TRUE(session.receive(iq("set", query(ns, fields))));
        session.expectSent("<iq type='result' to='t1@game.vexlo.test' id='p1'/>");
    }

    /// Sends the request and answers it with `reply`, whatever that one's id. Null when no record was delivered.
    template <class Task, class... Rest>
    auto answer(const buzz::Request<Task, Rest...>& request, std::string_view reply) {
        decltype(Task().ExtractFromPacket(true, nullptr)) record = nullptr;
        request.Start([&](bool, auto read) { record = std::move(read); });
        session.takeSent();
        EXPECT_TRUE(session.reply(reply));
        return record;
    }

    template <class Request>
    auto accept(const Request& request, std::string_view ns, std::string_view fields = {}) {
        return answer(request, iq("result", query(ns, fields)));
    }

    /// Starts a task that reports through signals.
    template <class Task>
    std::shared_ptr<Task> start() {
        auto task = std::make_shared<Task>(&session);
        talk_base::Task::Start(task);
        return task;
    }

    template <class Task, class... Parameters, class... Arguments>
    std::shared_ptr<Task> start(buzz::XmppReturnStatus (Task::*build)(Parameters...), const Arguments&... arguments) {
        auto task = std::make_shared<Task>(&session);
        EXPECT_EQ(((*task).*build)(arguments...), buzz::XmppReturnStatus::Ok);
        talk_base::Task::Start(task);
        return task;
    }

    /// A slot that adds its name and its arguments to what was heard.
    auto hear(std::string name) {
        return [this, name](const auto&... values) { _heard += "[" + row(name, values...) + "]"; };
    }
    std::string takeHeard() { return std::exchange(_heard, {}); }

    void wait(int seconds) {
        session.run();
        clock.advance(std::chrono::seconds(seconds));
        session.run();
    }

    base::ManualClock clock{std::chrono::milliseconds(1'000'400)};
    FakeSession session;

private:
    std::string _heard;
};

} // namespace test

template <>
struct fmt::formatter<buzz::Jid> : fmt::formatter<std::string> {
    auto format(const buzz::Jid& jid, format_context& context) const {
        return formatter<std::string>::format(jid.Str(), context);
    }
};
