#include "import/onallcores.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

bool OnAllCores(qsizetype count, const std::function<void(qsizetype)> &work,
                const std::function<bool(qsizetype done)> &goOn)
{
    std::atomic<qsizetype> next = 0;
    std::atomic<qsizetype> done = 0;
    std::atomic<bool> stop = false;
    const auto take = [&](bool asks) {
        for (qsizetype n = next++; n < count && !stop; n = next++) {
            work(n);
            ++done;
            if (asks && !goOn(done))
                stop = true;
        }
    };
    {
        std::vector<std::jthread> helpers;
        const qsizetype cores = std::max(1u, std::thread::hardware_concurrency());
        for (qsizetype i = 1; i < std::min(cores, count); ++i)
            helpers.emplace_back(take, false);
        take(true);
    }
    return !stop;
}
