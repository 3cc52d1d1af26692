// The main() of every test program.
#include "main/ProcessRestorer.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new test::ProcessRestorer);
    return RUN_ALL_TESTS();
}
