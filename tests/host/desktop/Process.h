#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

/// A program that a test started, which ends no later than this object does.
class Process {
public:
    /// All that it prints goes to `outputFile`.
    Process(std::vector<std::string> command, std::filesystem::path outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Terminate(); }

    /// Gives its exit status, or -1 when a signal ended it.
    int Wait();
    /// Asks it to end, and waits.
    int Terminate();
    std::string Output() const;

private:
    std::filesystem::path outputFile;
    pid_t id = 0; ///< 0 once it has ended.
    int status = 0;
};
