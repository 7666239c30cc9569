/*
 * Prints the failed condition with its file and line to standard error, then aborts the process.
 */
#include "engine/check.h"

#include <cstdio>
#include <cstdlib>

namespace falblok {

void CheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace falblok
