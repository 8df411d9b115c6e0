#pragma once

#include <sys/resource.h>

namespace Sorvane::Bench {

// The CPU time this process has taken so far, user and system, over all its threads, in seconds.
inline double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace Sorvane::Bench
