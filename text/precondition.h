// A caller's promise to an operation (a line that exists, room that was
// asked for). In the checked build (the sanitizer build) a broken promise
// stops the program and names the place, so that the fault shows; in the
// normal build the operation goes on with its safe behaviour:
//
//     if (!VRK_EXPECTS(n >= 1 && n <= t.LineCount())) return;
#pragma once

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define VRK_CHECKED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define VRK_CHECKED_BUILD 1
#endif
#endif
#ifndef VRK_CHECKED_BUILD
#define VRK_CHECKED_BUILD 0
#endif

namespace vrk {

inline bool Promised(bool kept, const char* promise, const char* file, int line) {
#if VRK_CHECKED_BUILD
    if (!kept) {
        std::fprintf(stderr, "vrk: %s:%d: broken promise: %s\n", file, line, promise);
        std::fflush(stderr);
        std::abort();
    }
#else
    (void)promise;
    (void)file;
    (void)line;
#endif
    return kept;
}

}  // namespace vrk

#define VRK_EXPECTS(cond) ::vrk::Promised(static_cast<bool>(cond), #cond, __FILE__, __LINE__)
