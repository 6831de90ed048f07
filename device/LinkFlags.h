#pragma once

#include <atomic>

// Process-wide flags of the device link. They are read by transfers on pool threads
// and written on the GUI thread, hence atomics.
struct LinkFlags
{
    // The current device answered the handshake, or demo mode is on.
    static inline std::atomic<bool> verified{false};
    // Running without a device: every transfer fails right after opening.
    static inline std::atomic<bool> demo{false};
    // Command and answer blocks are scrambled with the secrecy code.
    static inline std::atomic<bool> encode{false};
    // Cleared by the language loader when a language file fails its check; every
    // transfer then fails.
    static inline std::atomic<bool> ioEnabled{true};

    static void reset()
    {
        verified = false;
        demo = false;
        encode = false;
        ioEnabled = true;
    }
};
