// Start-up time: from starting the process to the first rendered frame of the window,
// with the virtual mouse, for each Qt Quick backend. Runs the built t6config several
// times per backend and reports the median.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Names a Qt Quick backend and the one environment variable and value that select it for the child
// process.
struct Backend
{
    const char* name;
    const char* variable;
    const char* value;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: bench_startup <path to t6config> [runs]\n";
        return 2;
    }
    const QString program = args[1];
    // A non-numeric or zero count becomes 1 run, so the median below always has at least one time.
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 7;
    const std::vector<Backend> backends{
        {"software", "QT_QUICK_BACKEND", "software"},
        {"opengl", "QSG_RHI_BACKEND", "opengl"},
    };

    QTextStream out(stdout);
    for (const Backend& backend : backends) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Both selectors are cleared first so that one inherited from the shell cannot
            // override the backend under test.
            env.remove(QStringLiteral("QT_QUICK_BACKEND"));
            env.remove(QStringLiteral("QSG_RHI_BACKEND"));
            env.insert(QString::fromLatin1(backend.variable), QString::fromLatin1(backend.value));
            env.insert(QStringLiteral("T6CONFIG_FIRST_FRAME_PROBE"), QStringLiteral("1"));
            QProcess process;
            process.setProcessEnvironment(env);
            // Read before start(), so process creation is counted; the child's reported time is
            // subtracted from this steady-clock value, so both must use the same clock.
            const auto started = std::chrono::steady_clock::now().time_since_epoch();
            process.start(program, {QStringLiteral("--virtual-mouse")});
            // A child that has not exited within 30 s is killed and ends the whole bench with
            // status 1.
            if (!process.waitForFinished(30000)) {
                process.kill();
                out << backend.name << ": no first frame within 30 s\n";
                return 1;
            }
            const QByteArray output = process.readAllStandardOutput();
            const qsizetype at = output.indexOf("first-frame ");
            if (at < 0) {
                out << backend.name << ": no first frame (" << process.readAllStandardError() << ")\n";
                return 1;
            }
            // 12 is the length of "first-frame "; from "first-frame 5300000000\nx" this yields
            // 5300000000.
            const long long frameNs = output.mid(at + 12).trimmed().split('\n').first().toLongLong();
            const long long startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(started).count();
            // Nanoseconds to ms: a frame at 5300000000 against a start of 5000000000 gives 300.0.
            times.push_back((frameNs - startNs) / 1e6);
        }
        // After sorting, index size/2 is the middle for odd counts (3 of 7) and the upper middle
        // for even counts.
        std::sort(times.begin(), times.end());
        out << QStringLiteral("%1 median %2 ms (min %3, max %4, %5 runs)\n")
                   .arg(QString::fromLatin1(backend.name), -9)
                   .arg(times[times.size() / 2], 0, 'f', 1)
                   .arg(times.front(), 0, 'f', 1)
                   .arg(times.back(), 0, 'f', 1)
                   .arg(runs);
        out.flush();
    }
    return 0;
}
