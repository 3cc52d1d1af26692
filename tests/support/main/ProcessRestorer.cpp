#include "main/ProcessRestorer.h"

#include "base/Files.h"
#include "base/MainQueue.h"
#include "base/Settings.h"

namespace test {

void ProcessRestorer::OnTestStart(const testing::TestInfo&) {
    _writablePath = base::writablePath();
}

void ProcessRestorer::OnTestEnd(const testing::TestInfo&) {
    base::Settings::resetToDefaults();
    // The preferences follow the folder, so the next test doesn't read those of a profile that is gone.
    base::setWritablePath(_writablePath);
    // What is left would run in the next test, with what it holds long gone.
    base::MainQueue::takeAll();
}

} // namespace test
