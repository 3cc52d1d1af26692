// Where a host, on a phone or on the desktop, gets the game from.
#pragma once

#include "engine/host/Application.h"

#include <memory>

/// Call it once the Java side stands. The engine launches what it returns.
std::unique_ptr<engine::Application> createApplication();
