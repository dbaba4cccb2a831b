/*
 * Reads and writes whole files, lists a folder tree and runs other programs, turning failures into
 * exceptions. A write goes to a neighbouring partial file that is then renamed over the target. A
 * program's output lands in a log, which readFile brings back as the error text.
 */
#include "build_content/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ember {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The thread id keeps threads that write the same file apart, and staying in the same folder
    // lets the rename replace the target in one step.
    const fs::path partial = file.string() + ".partial" + std::to_string(gettid());
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so a full disk is noticed before the rename.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fs::rename(partial, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}

void runProgram(std::vector<std::string> command, const fs::path& log) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This must follow the open: stderr joins whatever stdout points to by then.
    posix_spawn_file_actions_adddup2(&redirect, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &redirect, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirect);
    if (error != 0) throw std::runtime_error("cannot run " + command[0] + "; is it installed?");

    int status = 0;
    // A status of zero means a normal exit with code 0, so death by a signal fails too.
    if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error(command[0] + ": " + readFile(log));
}

}  // namespace ember
