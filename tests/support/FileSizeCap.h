#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

/// While it lives, no file of this process grows past `bytes`: a write that would is cut off there, as on a disk that
/// fills up.
class FileSizeCap {
public:
    explicit FileSizeCap(std::uintmax_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tight{bytes, before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;
    ~FileSizeCap() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};
