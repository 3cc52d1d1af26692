// Puts back, after each test, what every part of a test program shares: the settings, the writable folder and the
// main queue. So a program gives the same verdicts whether its tests share one process or have one each.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test {

class ProcessRestorer : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
    /// After the fixture has gone, so that what its destructor changed is put back too.
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    std::string _writablePath;
};

} // namespace test
