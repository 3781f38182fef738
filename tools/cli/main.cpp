// mako68-cli: the headless planner. Same calculations as the windows, for scripts and batches.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"

namespace {
void PrintUsage() {
    std::fputs(
        "usage: mako68-cli panel TASK.json [--json]\n"
        "       mako68-cli bar TASK.json [--json]\n"
        "       mako68-cli print TASK.json --pdf OUT.pdf [--documents cover,plan,parts,pages]\n"
        "TASK.json may be '-' for standard input.\n",
        stderr);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "panel") return RunPanelCommand(args);
    if (command == "bar") return RunBarCommand(args);
    if (command == "print") return RunPrintCommand(args);
    PrintUsage();
    return 2;
}
