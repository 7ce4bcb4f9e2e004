/*
 * Runs morvanta-paper as a child process whose standard streams are files in a temporary folder.
 * The constructor spawns it, signal and waitForExit act on its pid, and the output files can be
 * read back while it runs or after. waitForExit stores the status once the child is reaped, and
 * the destructor relies on that to kill just a child still unreaped. runPaper does start, wait and
 * collect in one call.
 */
#include "PaperCommand.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace morvanta::test {

PaperCommand::PaperCommand(const std::vector<std::string>& arguments, const std::string& input) {
    writeFile(dir_.file("stdin"), input);
    std::vector<std::string> words = {MORVANTA_PAPER};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        // argv points into words, so words must not change before the spawn.
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, dir_.file("stdin").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, dir_.file("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, dir_.file("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int error = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns its error instead of setting errno. Throwing here skips the destructor,
    // so no signal goes to an unset pid_.
    if (error != 0) {
        throw std::runtime_error(std::string("cannot start morvanta-paper: ") + std::strerror(error));
    }
}

PaperCommand::~PaperCommand() {
    if (!status_) {
        ::kill(pid_, SIGKILL);
        waitForExit(std::chrono::seconds(5));
    }
}

void PaperCommand::signal(int number) const { ::kill(pid_, number); }

std::optional<int> PaperCommand::waitForExit(std::chrono::milliseconds timeout) {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // Death by a signal becomes 128 plus its number, as shells do: SIGKILL gives 137. The
            // result is kept, since waitpid hands it out once.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (std::chrono::steady_clock::now() >= giveUp) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return status_;
}

Finished runPaper(const std::vector<std::string>& arguments, const std::string& input) {
    PaperCommand command(arguments, input);
    Finished finished;
    finished.status = command.waitForExit();
    finished.output = command.output();
    finished.reports = command.reports();
    return finished;
}

}  // namespace morvanta::test
