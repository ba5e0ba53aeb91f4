// The yardstick for the desktop program's start-up: an empty Qt window of the calculator's
// size and kind (no frame), with nothing behind it but QApplication.
//   bare_window [WIDTH HEIGHT]   (default 459 289, the calculator at 100 %)
#include <QApplication>
#include <QSize>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QSize size(459, 289);
    if (const QStringList arguments = QApplication::arguments(); arguments.size() == 3)
        size = QSize(arguments[1].toInt(), arguments[2].toInt()).expandedTo(QSize(1, 1));
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(size);
    window.setWindowTitle(QStringLiteral("bare window"));
    window.show();
    return QApplication::exec();
}
