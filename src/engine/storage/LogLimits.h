#pragma once

namespace brumvale {

/// When a save's write-ahead log is copied back into the file, in pages of the log.
struct LogLimits {
    /// From this length on the checkpointer is asked for a copy.
    int copyFrom = 64;
    /// The length that the log is kept within: a frame that finds it so long while the checkpointer is still at work
    /// leaves its changes to the next.
    int most = 128;
};

}  // namespace brumvale
