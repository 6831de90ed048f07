// The running window: frames per second of the start-up animation, CPU used while
// idle (20 s after the start-up animation has ended) and peak resident memory. Runs
// the built t6config with the virtual mouse (needs a display; bench/run.sh uses Xvfb
// and a sound server of its own with a null output, so that the music really plays),
// twice, each on its own copy of the program's data: with the shipped settings (sound
// on: the background music plays) and with sound switched off.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <unistd.h>

namespace {

// User plus system CPU time of a process, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double peakMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

struct Figures
{
    double fps = 0;
    double idle = 100;
    double peak = 1e9;
};

// The program and its data in a folder of their own, the configuration's sound entry
// set as asked. The skin images are linked, not copied.
QString copyProgram(const QString& program, const QString& folder, bool sound)
{
    // Absolute: the skin images are linked, and a relative link would dangle in the copy.
    const QDir from = QFileInfo(program).absoluteDir();
    const QString copy = folder + QStringLiteral("/t6config");
    QFile::copy(program, copy);
    // Every data folder as the program has it; the images linked, the macros empty.
    const QStringList folders =
        QDir(from.filePath(QStringLiteral("modules"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& sub : folders) {
        if (sub == QLatin1String("img") || sub == QLatin1String("macro"))
            continue;
        QDir().mkpath(folder + QStringLiteral("/modules/") + sub);
        const QDir source(from.filePath(QStringLiteral("modules/") + sub));
        for (const QString& name : source.entryList(QDir::Files))
            QFile::copy(source.filePath(name),
                        folder + QStringLiteral("/modules/") + sub + QLatin1Char('/') + name);
    }
    QDir().mkpath(folder + QStringLiteral("/modules/macro"));
    QFile::link(from.filePath(QStringLiteral("modules/img")), folder + QStringLiteral("/modules/img"));
    QFile config(folder + QStringLiteral("/modules/setting/apConfig.bin"));
    config.open(QIODevice::ReadOnly);
    QByteArray text = config.readAll();
    config.close();
    text.replace("\n2=0\n", sound ? "\n2=0\n" : "\n2=1\n");
    config.open(QIODevice::WriteOnly | QIODevice::Truncate);
    config.write(text);
    return copy;
}

Figures measure(const QString& binary, QTextStream& out);

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2) {
        out << "usage: bench_window <path to t6config>\n";
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    Figures figures[2];
    for (const bool sound : {true, false}) {
        QTemporaryDir folder;
        out << (sound ? "-- shipped settings (sound on, music playing)\n" : "-- sound switched off\n");
        figures[sound ? 0 : 1] = measure(copyProgram(program, folder.path(), sound), out);
    }
    // One line for bench/run.sh's table.
    out << QStringLiteral("figures fps=%1 idle-music=%2 idle-quiet=%3 peak-music=%4 peak-quiet=%5\n")
               .arg(figures[0].fps, 0, 'f', 1)
               .arg(figures[0].idle, 0, 'f', 2)
               .arg(figures[1].idle, 0, 'f', 2)
               .arg(figures[0].peak, 0, 'f', 1)
               .arg(figures[1].peak, 0, 'f', 1);
    const bool met =
        figures[0].fps >= 50 && figures[0].idle < 0.5 && figures[1].idle < 0.1 && figures[0].peak <= 60.6;
    out << (met ? "goal met: >= 50 fps; idle < 0.5 % with the music, < 0.1 % without; <= 60.6 MiB\n"
                : "GOAL MISSED (>= 50 fps; idle < 0.5 % with the music, < 0.1 % without; <= 60.6 MiB)\n");
    return met ? 0 : 1;
}

namespace {

Figures measure(const QString& binary, QTextStream& out)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("T6CONFIG_FRAME_STATS"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(binary, {QStringLiteral("--virtual-mouse")});
    if (!program.waitForStarted(10000))
        return {};

    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    while (!output.contains("startup-frames") && clock.elapsed() < 20000) {
        program.waitForReadyRead(200);
        output += program.readAllStandardOutput();
    }
    const QList<QByteArray> stats =
        output.mid(output.indexOf("startup-frames")).split('\n').first().split(' ');
    const int frames = stats.value(1).toInt();
    const double ms = stats.value(2).toDouble();
    const double fps = ms > 0 ? frames * 1000.0 / ms : 0;
    out << QStringLiteral("start-up animation: %1 frames in %2 ms, %3 frames per second\n")
               .arg(frames)
               .arg(ms, 0, 'f', 0)
               .arg(fps, 0, 'f', 1);

    QThread::msleep(2000); // the menus' elastic drop-in ends too
    const qint64 pid = program.processId();
    // The kernel counts CPU time in 10 ms ticks: 20 s resolve 0.05 %.
    constexpr int kIdleSeconds = 20;
    const double before = cpuSeconds(pid);
    QThread::msleep(kIdleSeconds * 1000);
    const double idle = (cpuSeconds(pid) - before) / kIdleSeconds * 100.0;
    const double peak = peakMegabytes(pid);
    out << QStringLiteral("idle: %1 % of a core over %2 s\n").arg(idle, 0, 'f', 2).arg(kIdleSeconds);
    out << QStringLiteral("peak resident memory: %1 MiB\n").arg(peak, 0, 'f', 1);
    program.kill();
    program.waitForFinished();
    out.flush();
    return {fps, idle, peak};
}

} // namespace
