// mako68-cli: the headless planner. Same calculations as the windows, for scripts and batches.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "core/Version.h"

namespace {
// The full usage, one line per command form, printed by --help only.
constexpr const char* kUsage =
    "usage: mako68-cli panel TASK.json [--json|--csv] [--improve [EFFORT]] [--cuts]\n"
    "       mako68-cli panel PARTS.csv --sheet LENGTHxWIDTH --kerf K [options of panel]\n"
    "       mako68-cli bar TASK.json [--json] [--improve [EFFORT]] [--pdf OUT.pdf]\n"
    "       mako68-cli print TASK.json --pdf OUT.pdf [--documents cover,plan,parts,pages] "
    "[--cuts] [--improve [EFFORT]]\n"
    "       mako68-cli --help | --version\n"
    "TASK.json may be '-' for standard input.\n";

// A usage error is one line on standard error; --help shows the whole usage.
void PrintUsage() {
    std::fputs("usage: mako68-cli panel|bar TASK.json [--json] | --help | --version "
               "(TASK.json may be - for standard input)\n",
               stderr);
}

// Returns the exit status for --help.
int PrintHelp() {
    std::fputs("mako68-cli: cutting plans without a window, with the calculations of mako68.\n\n",
               stdout);
    std::fputs(kUsage, stdout);
    std::fputs(
        "\n  panel      sheet cutting plan of a panel task\n"
        "  bar        bar cutting plan of a bar task\n"
        "  print      the printed documents of a panel task as one PDF\n"
        "  --json     the plan as JSON instead of a table\n"
        "  --csv      the plan list as CSV, as the program exports it\n"
        "  --cuts     the cut sequence of every page after the table (or in the JSON)\n"
        "  --sheet, --kerf  the sheet and saw kerf in mm for a parts list in CSV/TSV\n"
        "  --improve  then the improvement stage (EFFORT 1..100, default 10); it keeps the\n"
        "             calculated plan unless it finds one with fewer sheets or bars\n"
        "  --pdf      the PDF file of print; with bar, the printed list as well\n\n"
        "Exit status: 0 success, 2 bad input. See mako68-cli(1).\n",
        stdout);
    // Returns 1 when the flush fails or stdout's error flag is set, such as on a closed pipe or
    // full disk, so a lost help text is not reported as success.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    // No command at all is bad input: the short usage goes to standard error with status 2.
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    const std::string command = argv[1];
    // -h is taken the same as --help.
    if (command == "--help" || command == "-h") return PrintHelp();
    if (command == "--version") {
        std::printf("mako68-cli %s\n", mako68::kVersionText);
        // The same check as PrintHelp, so a failed write of the version gives 1.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    // The sub-command's arguments exclude the program name and the command itself; each Run
    // function returns the exit status.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "panel") return RunPanelCommand(args);
    if (command == "bar") return RunBarCommand(args);
    if (command == "print") return RunPrintCommand(args);
    // Any other first argument is an unknown command and exits 2.
    PrintUsage();
    return 2;
}
