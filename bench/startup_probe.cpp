// Preloaded into a Qt program by bench/startup_measure.sh: finds the moment the program has
// gone idle after its start and writes what it cost until then.
//   LD_PRELOAD=libstartup_probe.so STARTUP_PROBE_OUT=file STARTUP_PROBE_LAUNCH_NS=<date +%s%N>
// The program counts as idle from the last moment it used CPU before a quiet spell of
// kQuietMs. The file gets one line: "<ms from launch to idle> <ms from load to idle> <CPU ms
// until idle>", where load is the moment the dynamic linker has loaded and linked every library
// (it runs this library's initialisers then, before main); without a launch time the first
// figure is "-". With STARTUP_PROBE_EXIT=1 the program ends right there, so that an
// instruction count taken under valgrind --tool=callgrind covers exactly the start.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kSampleMs = 5;
constexpr double kQuietMs = 300;
/// More CPU than this within one sample is work of the program, not of the probe's timer.
constexpr double kBusyCpuMs = 0.3;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

const double loadMs = Milliseconds(CLOCK_REALTIME);

void Report(double idleAtMs, double cpuMs) {
    const char* path = std::getenv("STARTUP_PROBE_OUT");
    FILE* out = path != nullptr ? std::fopen(path, "w") : stderr;
    if (out == nullptr) {
        return;
    }
    if (const char* launch = std::getenv("STARTUP_PROBE_LAUNCH_NS")) {
        std::fprintf(out, "%.0f ", idleAtMs - std::strtod(launch, nullptr) / 1e6);
    } else {
        std::fprintf(out, "- ");
    }
    std::fprintf(out, "%.0f %.0f\n", idleAtMs - loadMs, cpuMs);
    if (out != stderr) {
        std::fclose(out);
    }
}

void StartProbe() {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(kSampleMs);
    struct Busy {
        double wallMs = Milliseconds(CLOCK_REALTIME);
        double cpuMs = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    };
    QObject::connect(timer, &QTimer::timeout, [timer, last = Busy{}, seen = Busy{}]() mutable {
        const Busy now;
        if (now.cpuMs - seen.cpuMs > kBusyCpuMs) {
            last = now;
        }
        seen = now;
        if (now.wallMs - last.wallMs >= kQuietMs) {
            Report(last.wallMs, last.cpuMs);
            timer->stop();
            if (std::getenv("STARTUP_PROBE_EXIT") != nullptr) {
                std::_Exit(0);
            }
        }
    });
    timer->start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
