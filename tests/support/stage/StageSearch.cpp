// Finding nodes on the stage.
#include "stage/Stage.h"

#include <cxxabi.h>

namespace test {

using namespace engine;

namespace {

/// Calls `visit` with each shown node and its depth, parents first.
void walk(Node* node, int depth, const std::function<void(Node*, int)>& visit) {
    // A hidden node hides everything below it, so its children are not visited either.
    if (!node->isVisible())
        return;
    visit(node, depth);
    for (Node* child : node->getChildren())
        walk(child, depth + 1, visit);
}

void walkFrom(Node* root, const std::function<void(Node*, int)>& visit) {
    // Without a root, the search covers all the roots of the scenes. walk() never looks at the
    // parents of its start, hence the separate question whether the start is shown.
    for (Node* start : root ? std::vector{root} : scenes().getRoots())
        if (start->isShown())
            walk(start, 0, visit);
}

// findAll() lists nodes back to front, so searching from the end gives the frontmost match: of
// three labels reading A, B, A, a search for A returns the third. The result is null when nothing
// matches.
template <class T, class Predicate>
T* frontmost(Node* root, const Predicate& matches) {
    const std::vector<T*> nodes = Stage::findAll<T>(root);
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? nullptr : *found;
}

std::string typeOf(const Node& node) {
    // The demangled name is allocated with malloc, so it must be released with free. On failure
    // the pointer is null and the plain word below is used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : "node";
}

} // namespace

std::vector<Node*> Stage::shownNodes(Node* root) {
    std::vector<Node*> nodes;
    walkFrom(root, [&](Node* node, int) { nodes.push_back(node); });
    return nodes;
}

Node* Stage::findTag(int tag, Node* root) {
    return frontmost<Node>(root, [&](const Node* node) { return node->getTag() == tag; });
}

Label* Stage::findText(std::string_view text, Node* root) {
    return frontmost<Label>(root, [&](const Label* label) { return label->getString() == text; });
}

Label* Stage::findTextContaining(std::string_view part, Node* root) {
    // An empty part is found in every string, so it returns the frontmost label.
    return frontmost<Label>(root,
                            [&](const Label* label) { return label->getString().find(part) != std::string::npos; });
}

Node* Stage::findPicture(std::string_view name, Node* root) {
    return frontmost<Node>(root, [&](const Node* node) { return node->getPictureName() == name; });
}

std::vector<std::string> Stage::texts(Node* root) {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>(root))
        texts.push_back(label->getString());
    return texts;
}

Vec2 Stage::centerOf(const Node* node) {
    return node->toWorld(node->getCenter());
}

std::string Stage::describe(Node* root) {
    std::string text;
    walkFrom(root, [&](Node* node, int depth) {
        const Rect box = node->getWorldBox();
        // The first field pads an empty string to twice the depth, which indents a node at depth 3
        // by six spaces.
        text += fmt::format("{:{}}{} at {:.0f},{:.0f} {:.0f}x{:.0f} {}", "", 2 * depth, typeOf(*node), box.minX(),
                            box.minY(), box.size.width, box.size.height, node->getPictureName());
        if (const auto* label = dynamic_cast<Label*>(node))
            text += '"' + label->getString() + '"';
        // Both branches end the line, which keeps one node to a line unless a label's own text has
        // a line break.
        text += node->getTag() == kNoTag ? "\n" : fmt::format(" tag {}\n", node->getTag());
    });
    return text;
}

} // namespace test
