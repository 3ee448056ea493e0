#pragma once
// Limits the size of the files this process writes while it lives: a write
// beyond it writes what fits and then fails (EFBIG), as a disk that fills up
// writes what fits and then fails (ENOSPC). The signal such a write raises is
// ignored meanwhile. Lets a test see what a save does when the disk fills up.

#include <sys/resource.h>

#include <csignal>

namespace torqa::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace torqa::testing
