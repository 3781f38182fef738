#pragma once
// Sub-commands of mako68-cli. Each returns the process exit status:
// 0 success, 2 bad input (one line on standard error, nothing on standard output).

#include <string>
#include <vector>

int RunPanelCommand(const std::vector<std::string>& args);
int RunBarCommand(const std::vector<std::string>& args);
int RunPrintCommand(const std::vector<std::string>& args);
