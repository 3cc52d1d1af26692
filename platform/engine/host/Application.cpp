/*
 * Keeps a pointer to the application constructed last, and clears it when that one is destroyed.
 */
#include "engine/host/Application.h"

namespace engine {
namespace {

Application* instance = nullptr;

} // namespace

Application* Application::getInstance() {
    return instance;
}

Application::Application() {
    instance = this;
}

Application::~Application() {
    if (instance == this)
        instance = nullptr;
}

} // namespace engine
