#include "engine/core/Ref.h"

#include "engine/core/Immortal.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

/// The count during destruction: a handle that a destructor makes and drops can't bring it to zero again.
constexpr int kDying = std::numeric_limits<int>::min() / 2;

struct Pool {
    std::vector<RefCounted*> objects;
};

} // namespace

RefCounted::~RefCounted() {
    if (_alive)
        *_alive = false;
}

void RefCounted::release() {
    if (--_references != 0)
        return;
    _references = kDying;
    if (_alive)
        *_alive = false;
    delete this;
}

std::shared_ptr<const bool> RefCounted::lifeSign() const {
    if (!_alive)
        _alive = std::make_shared<bool>(_references > 0);
    return _alive;
}

void FramePool::adopt(RefCounted* object) {
    immortal<Pool>().objects.push_back(object);
}

void FramePool::keep(RefCounted* object) {
    if (object->_references <= 0)
        return;
    object->retain();
    adopt(object);
}

void FramePool::drain() {
    auto& objects = immortal<Pool>().objects;
    while (!objects.empty()) // Destructors may add more.
        for (RefCounted* object : std::exchange(objects, {}))
            object->release();
}

} // namespace engine
