// What a click's repaint costs a bare Qt window on this display, at a zoom: the floor under
// click_repaint's figures. A plain frameless window of the calculator's size repaints the
// same areas a click on 1 or ← changes (the key and what lies round it, drawn down and up
// again, and the changed segments of five digits) by copying ready pictures, as the
// calculator does, and is timed from the change to the flushed window.
//
//   repaint_floor ZOOM [CLICKS]      prints the median in microseconds
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A patch that shows one of two ready pictures and repaints itself whole when it flips.
class Patch : public QWidget {
public:
    Patch(QWidget* parent, QRect place) : QWidget(parent) {
        setGeometry(place);
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (int i = 0; i < 2; ++i) {
            Pictures[i] = QPixmap(place.size());
            Pictures[i].fill(i == 0 ? QColor(40, 40, 40) : QColor(70, 70, 70));
        }
    }
    void Flip() {
        Shown ^= 1;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, Pictures[Shown]); }

private:
    QPixmap Pictures[2];
    int Shown = 0;
};

QRect Zoomed(int x, int y, int width, int height, int zoom) {
    return {x * zoom / 100, y * zoom / 100, width * zoom / 100, height * zoom / 100};
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int zoom = argc > 1 ? std::atoi(argv[1]) : 100;
    const int clicks = argc > 2 ? std::atoi(argv[2]) : 200;
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(459 * zoom / 100, 289 * zoom / 100);
    // The 40 x 30 key with 3 pixels round it, and five digits' lit segments side by side.
    Patch key(&window, Zoomed(270, 200, 46, 36, zoom));
    Patch digits(&window, Zoomed(40, 20, 105, 33, zoom));
    window.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();

    std::vector<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < clicks; ++i) {
        timer.start();
        key.Flip();
        QApplication::processEvents();
        key.Flip();
        digits.Flip();
        QApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(times.begin(), times.end());
    std::printf("zoom %d %%: a bare window repaints the same areas in median %lld us over %d clicks\n", zoom,
                static_cast<long long>(times[times.size() / 2]), clicks);
    return 0;
}
