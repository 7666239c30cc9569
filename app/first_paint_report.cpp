#include "app/first_paint_report.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace falblok {
namespace {

// Sees the first paint event of any widget. The window paints all its widgets and
// flushes them to the display in one go, so the line is printed from the event loop's
// next turn, after that flush.
class FirstPaintReporter final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
                std::printf("first paint at %lld.%06lld\n", micros / 1000000, micros % 1000000);
                std::fflush(stdout);
                deleteLater();  // the application's filter goes with the object
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void ReportFirstPaintIfAsked(QApplication& application)
{
    if (qEnvironmentVariable("FALBLOK_REPORT_FIRST_PAINT") != QLatin1String("1"))
        return;
    auto* reporter = new FirstPaintReporter;
    reporter->setParent(&application);
    application.installEventFilter(reporter);
}

}  // namespace falblok
