// What the host and the tests need of the thread that runs the downloads. Main thread only.
#pragma once

namespace ulmek {

/// For shutdown: aborts the running transfer, drops those that wait and joins the thread.
void stopHttpThread();

/// Whether no transfer runs or waits. The results may still be in the main queue.
bool areTransfersIdle();

/// Blocks until areTransfersIdle(). Draining the main queue then delivers the results.
void waitUntilTransfersIdle();

} // namespace ulmek
