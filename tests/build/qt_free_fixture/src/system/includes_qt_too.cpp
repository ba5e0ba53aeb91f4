#include <QLocalServer>
