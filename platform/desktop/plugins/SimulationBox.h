// The modal box in which a stand-in shows what the phone's own dialog would. It lies over every scene.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

namespace desktop {

class SimulationBox : public engine::Layer {
public:
    /// A tap closes the box, then calls `chosen`.
    struct Choice {
        std::string text{};
        std::function<void()> chosen{};
    };

    /// From top to bottom. What is empty takes no room.
    struct Content {
        std::string title;
        std::string text{};
        /// Small print: what the simulation does and doesn't do.
        std::string note{};
        std::vector<Choice> list{};
        /// Also what the back key does.
        Choice dismiss;
        Choice confirm{};
    };

    static SimulationBox* show(Content content);
    explicit SimulationBox(Content content);

    /// The new text must need no more lines than the first one.
    void setText(const std::string& text);
    /// Only the first call counts.
    void close(const std::function<void()>& then);

private:
    engine::Node* makeButton(const Choice& choice, engine::Size size, engine::Color face, engine::Color ink);
    engine::Node* makeButtonRow(const Content& content);

    engine::Label* _text = nullptr;
    bool _closed = false;
};

} // namespace desktop
