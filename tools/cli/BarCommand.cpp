#include <cstdio>

#include "Commands.h"

// Replaced by the command's own implementation when its calculation is built.
int RunBarCommand(const std::vector<std::string>&) {
    std::fputs("mako68-cli: this command is not built yet\n", stderr);
    return 2;
}
