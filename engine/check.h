#pragma once

namespace falblok {

// Ends the program with a report of the broken promise. Out of line: the checks stay
// small at every call site.
[[noreturn]] void CheckFailed(const char* condition, const char* file, int line);

}  // namespace falblok

// Guards a promise whose breach would read or write outside a grid or a buffer. Unlike
// assert it stays on in every build type: a breach must stop the program, never go on
// with memory that is not its own.
#define FALBLOK_CHECK(condition)                                               \
    (__builtin_expect(static_cast<bool>(condition), 1)                         \
         ? void(0)                                                             \
         : ::falblok::CheckFailed(#condition, __FILE__, __LINE__))
