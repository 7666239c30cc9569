// A key press as the player sees it, inside the real window on the offscreen platform:
// from the key event entering the application to the well's paint area having painted
// the moved piece (key handler, engine, record, back buffer, update request, paint and
// flush of the window's backing store).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "bench/bot_game.h"
#include "bench/generated_history.h"
#include "history/history_store.h"
#include "ui/main_window.h"

namespace falblok {
namespace {

using Clock = std::chrono::steady_clock;

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);  // lives until the process ends, as in main()
    }();
    return *application;
}

// Counts the paint events a widget has handled so far.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A working folder with the two skins, and settings with gravity off (E_Interval 0), so
// that the piece stays where the keys put it.
struct WindowFolder {
    WindowFolder()
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data/Save"));
        for (const char* skin : {"ZR_skin.bmp", "TN_skin.bmp"})
            ok = ok && QFile::copy(QStringLiteral(FALBLOK_SOURCE_DIR "/Data/") + skin,
                                   folder.filePath(QStringLiteral("Data/") + skin));
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Options/E_Interval.IntVal"), QStringLiteral("0"));
    }

    [[nodiscard]] QString SettingsPath() const { return folder.filePath(QStringLiteral("settings.ini")); }

    QTemporaryDir folder;
    bool ok = folder.isValid();
};

// Lets the application work until `counter` has seen a paint after `paintsBefore`, or a
// second has passed since `start`; the seconds from `start`, none without a paint.
std::optional<double> SecondsUntilPainted(const PaintCounter& counter, int paintsBefore, Clock::time_point start)
{
    while (counter.paints == paintsBefore && Clock::now() - start < std::chrono::seconds(1))
        QCoreApplication::processEvents();
    if (counter.paints == paintsBefore)
        return std::nullopt;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double fraction)
{
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

// One iteration's time, kept in `samples` (microseconds); without a paint the run stops
// with `error`. Whether it was kept.
bool KeepIterationTime(benchmark::State& run, std::vector<double>& samples, std::optional<double> elapsed,
                       const char* error)
{
    if (!elapsed) {
        run.SkipWithError(error);
        return false;
    }
    run.SetIterationTime(*elapsed);
    samples.push_back(*elapsed * 1e6);
    return true;
}

void ReportPercentiles(benchmark::State& run, const std::vector<double>& samples)
{
    if (samples.empty())
        return;
    run.counters["median_us"] = Percentile(samples, 0.5);
    run.counters["p90_us"] = Percentile(samples, 0.9);
    run.counters["p99_us"] = Percentile(samples, 0.99);
    run.counters["max_us"] = Percentile(samples, 1.0);
}

void BM_KeyPressToPaintedWell(benchmark::State& run)
{
    Application();
    WindowFolder data;
    if (!data.ok) {
        run.SkipWithError("cannot make the working folder");
        return;
    }
    MainWindow window(DataFolders(data.folder.path(), QString(), QString()), std::make_unique<QSettings>(data.SettingsPath(), QSettings::IniFormat));
    window.show();
    window.activateWindow();
    window.NewGameClicked();
    QCoreApplication::processEvents();

    PaintArea* well = window.GamePage().WellArea(Well::Player);
    PaintCounter counter;
    well->installEventFilter(&counter);
    std::vector<double> samples;
    samples.reserve(1 << 16);
    int step = 0;
    for (auto _ : run) {
        // Left and Right in turn: the piece moves every time and stays near the middle.
        const Qt::Key key = (step++ % 2 == 0) ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus != nullptr && focus->window() == &window ? focus : &window;
        const int paintsBefore = counter.paints;

        const Clock::time_point start = Clock::now();
        QCoreApplication::sendEvent(target, &press);
        const std::optional<double> elapsed = SecondsUntilPainted(counter, paintsBefore, start);
        QCoreApplication::sendEvent(target, &release);
        if (!KeepIterationTime(run, samples, elapsed, "the well was not painted within a second of the key"))
            break;
    }
    well->removeEventFilter(&counter);
    ReportPercentiles(run, samples);
}
BENCHMARK(BM_KeyPressToPaintedWell)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Opening the history tab for the first time with 100,000 games kept over a year: from
// the click on the tab to the grid and the chart painted (the history opened, the order
// of the games and the days of the chart read, the visible rows read and drawn).
void BM_HistoryTabShownWith100000Games(benchmark::State& run)
{
    Application();
    WindowFolder data;
    if (!data.ok || !bench::FillGeneratedHistory(data.folder.filePath(QStringLiteral("Data/history.sqlite")), 100000, 365)) {
        run.SkipWithError("cannot make the working folder");
        return;
    }
    for (auto _ : run) {
        MainWindow window(DataFolders(data.folder.path(), QString(), QString()),
                          std::make_unique<QSettings>(data.SettingsPath(), QSettings::IniFormat));
        window.show();
        QCoreApplication::processEvents();
        HistoryTab& tab = window.HistoryPage();
        PaintCounter gridPaints;
        PaintCounter chartPaints;
        tab.Grid->viewport()->installEventFilter(&gridPaints);
        tab.Progress->installEventFilter(&chartPaints);

        const Clock::time_point start = Clock::now();
        window.PageControl().setCurrentWidget(&tab);
        while ((gridPaints.paints == 0 || chartPaints.paints == 0) && Clock::now() - start < std::chrono::seconds(10))
            QCoreApplication::processEvents();
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        if (gridPaints.paints == 0 || tab.Grid->Model().RowCount() != 100001) {
            run.SkipWithError("the grid did not show the games within 10 s");
            break;
        }
        run.SetIterationTime(elapsed.count());
        run.counters["ms"] = elapsed.count() * 1e3;
    }
}
BENCHMARK(BM_HistoryTabShownWith100000Games)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A seek in an hour-long recording in the viewer, as the player drags the time slider:
// from the slider's new value to the well's paint area having painted the moment (the
// viewer gone back to the checkpoint before it and replayed on, the well redrawn, the
// indicators rewritten), at moments that jump back and forth over the whole game.
void BM_ViewerSeekInHourLongRecordingPainted(benchmark::State& run)
{
    Application();
    WindowFolder data;
    if (!data.ok) {
        run.SkipWithError("cannot make the working folder");
        return;
    }
    MainWindow window(DataFolders(data.folder.path(), QString(), QString()),
                      std::make_unique<QSettings>(data.SettingsPath(), QSettings::IniFormat));
    window.show();
    QCoreApplication::processEvents();
    window.Watch(RecordingToWatch{bench::BotGameRecord(30000, 64), 10, 64, QStringLiteral("hour")});
    QCoreApplication::processEvents();
    QSlider* slider = window.GamePage().Viewer->Timeline;
    PaintArea* well = window.GamePage().WellArea(Well::Player);
    PaintCounter counter;
    well->installEventFilter(&counter);
    std::vector<double> samples;
    int step = 0;
    for (auto _ : run) {
        const int paintsBefore = counter.paints;
        const Clock::time_point start = Clock::now();
        // Tenths of the game in the order 1 8 5 2 9 6 3 10 7 4, a slider step off every other time.
        slider->setValue(slider->maximum() * ((step * 7) % 10 + 1) / 10 - step % 2);
        ++step;
        if (!KeepIterationTime(run, samples, SecondsUntilPainted(counter, paintsBefore, start),
                               "the well was not painted within a second of the seek"))
            break;
    }
    well->removeEventFilter(&counter);
    run.counters["codes"] = static_cast<double>(window.Playback()->Viewer().Length());
    ReportPercentiles(run, samples);
}
BENCHMARK(BM_ViewerSeekInHourLongRecordingPainted)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace falblok
