/*
 * Lets one layer handle the touches for many items. The menu keeps the item under the finger in
 * _selected, picks it anew with itemAt() on each move, and activates it when the touch ends there.
 * An item shows its selected face only while selected, and keeps the normal one if it has no
 * other. The selection and the faces are weak references, so they keep no node alive.
 */
#include "engine/widgets/Menu.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItem* MenuItem::create(Node* normal, Node* selected, Callback callback) {
    auto* item = make<MenuItem>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setCallback(std::move(callback));
    return item;
}

MenuItem* MenuItem::create(Node* face, Callback callback) {
    return create(face, nullptr, std::move(callback));
}

MenuItem* MenuItem::create(std::string_view normal, std::string_view selected, Callback callback) {
    return create(Sprite::create(normal), selected == normal ? nullptr : Sprite::create(selected), std::move(callback));
}

MenuItem* MenuItem::create(std::string_view picture, Callback callback) {
    return create(picture, picture, std::move(callback));
}

MenuItem::MenuItem() {
    setAnchorPoint(anchor::kCenter);
    setCascadeOpacity(true);
}

void MenuItem::setNormalImage(Node* face) {
    replaceFace(_normal, face);
    if (face)
        setContentSize(face->getContentSize());
}

void MenuItem::setSelectedImage(Node* face) {
    replaceFace(_selectedFace, face == _normal ? nullptr : face);
}

void MenuItem::replaceFace(Weak<Node>& slot, Node* face) {
    // Must come before the removal: taking out the same node could free it before it is added
    // again.
    if (slot == face)
        return;
    removeChild(slot);
    slot = face;
    // Under whatever else is added to the item, such as a caption, whenever that came.
    add(face, {.at = {0, 0}, .anchor = anchor::kBottomLeft, .z = -1});
    // Gives the new face its visibility; the item comes out looking unselected.
    setSelected(false);
}

void MenuItem::setSelected(bool selected) {
    if (_selectedFace)
        _selectedFace->setVisible(selected);
    if (_normal)
        _normal->setVisible(!selected || !_selectedFace);
}

void MenuItem::activate() {
    FramePool::keep(this);
    if (_enabled)
        _callback(this);
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    Menu* menu = make<Menu>();
    for (MenuItem* item : items)
        menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setCascadeOpacity(true);
    const auto follow = [this](const Touch& touch) {
        // A menu that is disabled or hidden during a touch loses its selection at the next move.
        select(_enabled && isShown() ? itemAt(touch.location) : nullptr);
        return _selected != nullptr;
    };
    const auto ended = [this, follow](const Touch& touch) {
        follow(touch);
        MenuItem* item = _selected;
        // Cleared before the activation, since the callback may change or remove the menu; nothing
        // of the menu is used after it.
        select(nullptr);
        if (item)
            item->activate();
    };
    addTouchListener({.began = follow,
                      .moved = follow,
                      .ended = ended,
                      .cancelled = [this](const Touch&) { select(nullptr); },
                      .wheel = ignoreWheel});
}

void Menu::alignItemsHorizontally(float gap) {
    // Starts at -gap because the loop adds one gap too many. Items 100 and 60 wide with a gap of
    // 20 take 180, so their centres go to -40 and 60.
    float width = -gap;
    for (const Node* item : getChildren())
        width += item->getBoxWidth() + gap;
    float left = -width / 2;
    for (Node* item : getChildren()) {
        item->setPosition({left + item->getBoxWidth() / 2, 0});
        left += item->getBoxWidth() + gap;
    }
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (_selected)
        _selected->setSelected(false);
    _selected = item;
    if (item)
        item->setSelected(true);
}

} // namespace engine
