#pragma once
// Runs the built mako68-cli as a shell would and collects what it printed and its exit status.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace mako68::testing {

struct CliRun {
    int status = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs `commandLine` with standard error sent to `errFile` (a file of the caller's own folder:
// tests run side by side).
inline CliRun RunCli(const std::string& commandLine, const std::filesystem::path& errFile) {
    CliRun run;
    const std::string command = commandLine + " 2>" + errFile.string();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile, std::ios::binary);
    std::getline(in, run.err, '\0');
    return run;
}

}  // namespace mako68::testing
