// Key-to-repaint time of the desktop calculator at a zoom: a mouse press and release on a key
// (the key drawn down and up again, the digits changed), until the window has painted and
// flushed what changed. Keys 1 and ← in turn, so that each press changes the display.
//
//   click_repaint ZOOM [PRESSES]      prints the median and the 90th percentile in microseconds
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/keyboard.h"
#include "ui/main_window.h"
#include "ui/t_frame2.h"

namespace {

void Send(QWidget* target, QEvent::Type type, QPoint position) {
    QMouseEvent event(type, position, target->mapToGlobal(position), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int zoom = argc > 1 ? std::atoi(argv[1]) : 100;
    const int presses = argc > 2 ? std::atoi(argv[2]) : 200;
    QTemporaryDir folder;
    oskel::ui::MainWindowSettings settings;
    settings.StateDirectory = folder.path();
    settings.TrayAvailable = false;
    oskel::ui::TfrmMain window(settings);
    window.Start();
    window.SetZoom(zoom);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();

    std::vector<qint64> times;
    std::vector<qint64> pressTimes;
    QElapsedTimer timer;
    for (int i = 0; i < presses; ++i) {
        const int keycode = i % 2 == 0 ? 1 : oskel::Keycode::Backspace;
        const QPoint centre = window.Frame21->KeyRect(keycode).center();
        timer.start();
        Send(window.Frame21, QEvent::MouseButtonPress, centre);
        QApplication::processEvents();
        pressTimes.push_back(timer.nsecsElapsed() / 1000);
        Send(window.Frame21, QEvent::MouseButtonRelease, centre);
        QApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(times.begin(), times.end());
    std::sort(pressTimes.begin(), pressTimes.end());
    std::printf(
        "zoom %d %%: key to repaint median %lld us, 90th percentile %lld us (the key drawn down: median "
        "%lld us) over %d presses\n",
        zoom, static_cast<long long>(times[times.size() / 2]),
        static_cast<long long>(times[times.size() * 9 / 10]),
        static_cast<long long>(pressTimes[pressTimes.size() / 2]), presses);
    return 0;
}
