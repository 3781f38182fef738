#pragma once
// The end of every sub-command's output: a result that did not reach its reader in full (a full
// disk, a closed pipe) is a failure, not a success.

// Flushes standard output; returns 0, or 1 after one line on standard error when the output
// could not be written.
int FinishOutput(const char* command);
