// Menus: a layer that takes the touches for the items that are its children.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Callback.h"

namespace engine {

/// Anchored at its centre, of its normal face's size. Only reacts as the child of a Menu.
class MenuItem : public Node {
public:
    /// Faces are any nodes; they become children, with their bottom left corner at the origin. `selected` may be
    /// null or `normal` again.
    static MenuItem* create(Node* normal, Node* selected, Callback callback);
    static MenuItem* create(Node* face, Callback callback);
    /// Of pictures' names. Never null.
    static MenuItem* create(std::string_view normal, std::string_view selected, Callback callback);
    static MenuItem* create(std::string_view picture, Callback callback);
    MenuItem();

    /// The item takes its size.
    void setNormalImage(Node* face);
    Node* getNormalImage() const { return _normal; }
    void setSelectedImage(Node* face);
    Node* getSelectedImage() const { return _selectedFace; }
    void setCallback(Callback callback) { _callback = std::move(callback); }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    /// Shows the face of an item under the finger.
    void setSelected(bool selected);
    /// Runs the callback, if the item is enabled.
    void activate();

private:
    void replaceFace(Weak<Node>& slot, Node* face);

    Weak<Node> _normal;
    Weak<Node> _selectedFace;
    Callback _callback;
    bool _enabled = true;
};

/// At (0, 0), so its items are placed in the space of the menu's parent.
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {});
    Menu();

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    /// Lines the items up, centred on the menu's origin.
    void alignItemsHorizontally(float gap);
    /// The first visible, enabled item there.
    MenuItem* itemAt(Vec2 worldPoint) const;

private:
    void select(MenuItem* item);

    Weak<MenuItem> _selected;
    bool _enabled = true;
};

} // namespace engine
