// t6ctl's figures: `t6ctl --virtual-mouse status` from process start to exit and its
// peak memory (fork, exec, wait4), and `apply` in process against the time the
// protocol's own pauses take (every pause of the link is counted through its pause
// hook, then slept as usual).
//   bench_ctl <path to t6ctl> <build folder> [runs]

#include "common/Paths.h"
#include "ctl/MouseSession.h"
#include "ctl/ProfileApply.h"
#include "device/virtual/VirtualHid.h"
#include "settings/ProfileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// One run of t6ctl status: wall time in ms, peak resident memory as wait4 reports it (KiB on
// Linux), and the exit code, or -1 when the child did not exit normally.
struct ProcessRun
{
    double ms = 0;
    long peakKiB = 0;
    int status = -1;
};

ProcessRun runOnce(const QByteArray& program)
{
    // The clock starts before fork, so the figure covers fork, exec, start-up and exit.
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child's stdout and stderr go to /dev/null; if execl fails it exits with 127, which
        // main reports as a failed run.
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(program.constData(), "t6ctl", "--virtual-mouse", "status", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 both reaps the child and fills in its resource usage, the source of peakKiB.
    wait4(pid, &status, 0, &usage);
    return {clock.nsecsElapsed() / 1e6, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Sorts a copy and takes the element at size/2; for an even count that is the upper middle, so
// with 10 runs it is the sixth smallest. runs is at least 1, so the vector is never empty here.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QTextStream out(stdout);
    if (argc < 3) {
        QTextStream(stderr) << "usage: bench_ctl <path to t6ctl> <build folder> [runs]\n";
        return 2;
    }
    const QByteArray program = argv[1];
    const QString build = QString::fromLocal8Bit(argv[2]);
    // The default is 10 runs; a count that atoi reads as 0 or less becomes 1.
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 10;

    std::vector<double> times;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        const ProcessRun run = runOnce(program);
        if (run.status != 0) {
            out << "t6ctl status failed with " << run.status << "\n";
            return 1;
        }
        times.push_back(run.ms);
        // The memory figure is the largest peak over all runs, not a median.
        peak = std::max(peak, run.peakKiB);
    }
    out << QStringLiteral("t6ctl status: median %1 ms, min %2 ms over %3 runs; peak memory %4 MiB\n")
               .arg(median(times), 0, 'f', 1)
               .arg(*std::min_element(times.begin(), times.end()), 0, 'f', 1)
               .arg(runs)
               .arg(peak / 1024.0, 0, 'f', 1);

    // apply, in process, on a copy of the build's profiles.
    QTemporaryDir root;
    // Builds the modules/setting and modules/macro folders in the temporary copy; only the build's
    // setting files are copied, so the macro folder starts empty.
    QDir().mkpath(root.filePath(QStringLiteral("modules/setting")));
    QDir().mkpath(root.filePath(QStringLiteral("modules/macro")));
    for (const QString& file : QDir(build + QStringLiteral("/modules/setting")).entryList(QDir::Files))
        QFile::copy(build + QStringLiteral("/modules/setting/") + file,
                    root.filePath(QStringLiteral("modules/setting/")) + file);
    // Relative paths now resolve inside the copy, not in the build folder.
    QDir::setCurrent(root.path());
    std::vector<double> applyMs, pauseMs;
    for (int i = 0; i < runs; ++i) {
        // Each run gets a new session on a new virtual mouse. The pause hook adds up every pause
        // the link asks for and then sleeps it, so the pauses are still part of the measured time.
        MouseSession session(std::make_shared<VirtualHid>());
        std::atomic<int> paused{0};
        session.link().setPause([&paused](int ms) {
            paused += ms;
            QThread::msleep(ms);
        });
        if (!session.open()) {
            out << "apply: no mouse\n";
            return 1;
        }
        ProfileStore profiles;
        QElapsedTimer clock;
        clock.start();
        // The clock covers only the apply steps, not opening the session; the step callback is
        // ignored.
        const bool ok = ProfileApply(session, profiles).run([](const ProfileApply::Step&) {});
        applyMs.push_back(clock.nsecsElapsed() / 1e6);
        pauseMs.push_back(paused.load());
        if (!ok) {
            out << "apply failed\n";
            return 1;
        }
    }
    // The ratio shows the time spent beyond the protocol's pauses: for example, 520 ms of apply
    // against 500 ms of pauses prints x 1.040.
    const double a = median(applyMs), p = median(pauseMs);
    out << QStringLiteral("t6ctl apply: median %1 ms, the protocol's pauses %2 ms (x %3)\n")
               .arg(a, 0, 'f', 1)
               .arg(p, 0, 'f', 0)
               .arg(a / p, 0, 'f', 3);
    return 0;
}
