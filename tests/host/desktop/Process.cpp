/*
 * Starts a child process with its output sent to a file, and waits for it or asks it to end. The
 * process id doubles as the state: zero means already waited for, and the stored status then
 * answers further calls.
 */
#include "tests/host/desktop/Process.h"

#include "engine/core/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

Process::Process(std::vector<std::string> command, std::filesystem::path outputFile)
    : outputFile(std::move(outputFile)) {
    // The pointers refer into the words of the command, which therefore must stay unchanged until
    // the spawn.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files{};
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, this->outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // This must follow the opening of the file, or errors would go to the parent's output.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), command.front());
    }
}

int Process::Wait() {
    if (id != 0) {
        waitpid(std::exchange(id, 0), &status, 0);
    }
    // A child ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Terminate() {
    // A signal to id zero would reach the caller's own process group.
    if (id != 0) {
        kill(id, SIGTERM);
    }
    return Wait();
}

std::string Process::Output() const {
    return Engine::Files::Read(outputFile).value_or("");
}
