#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ember {

/// While it lasts, no file of this process can grow: a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

}  // namespace ember
