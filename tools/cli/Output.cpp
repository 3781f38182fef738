/*
 * Ends a sub-command by flushing standard output and turning any write failure into exit status 1.
 */
#include "Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int FinishOutput(const char* command) {
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
    const int error = errno;
    std::fprintf(stderr, "mako68-cli %s: cannot write the result: %s\n", command,
                 error != 0 ? std::strerror(error) : "write error");
    return 1;
}
