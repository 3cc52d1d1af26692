#include "entry/NativeEntry.h"

#include "app/AppCore.h"

std::unique_ptr<engine::Application> createApplication() {
    return std::make_unique<AppCore>();
}
