#include "common/core/clock.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "common/core/dates.h"

namespace kw {
namespace {

double SystemClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0) / 86400.0;
}

std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}

}  // namespace

double ClockNow() { return Source() ? Source()() : SystemClock(); }

void SetClockSource(std::function<double()> source) { Source() = std::move(source); }

}  // namespace kw
