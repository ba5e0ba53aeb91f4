// The yardstick for the desktop program's start-up: an empty Qt window of the calculator's
// size and kind (no frame), with nothing behind it but QApplication.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(459, 289);
    window.setWindowTitle(QStringLiteral("bare window"));
    window.show();
    return QApplication::exec();
}
