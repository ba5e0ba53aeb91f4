/*
 * Chooses the folder for the state file and the placement file. A folder given on the command line
 * is created and made absolute. Otherwise the executable's folder is used when a state file
 * already sits there. Failing both, the user's state folder is created and used.
 */
#include "ui/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "persistence/state_file.h"

namespace oskel::ui {

QString UserStateDirectory() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is not to be used: fall back to the default under home.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    // cleanPath removes doubled separators, so "/tmp/st/" plus "/oskel" gives "/tmp/st/oskel".
    return QDir::cleanPath(base + QStringLiteral("/oskel"));
}

QString StateDirectory(const QString& commandLineChoice) {
    if (!commandLineChoice.isEmpty()) {
        QDir().mkpath(commandLineChoice);
        return QDir::cleanPath(QDir(commandLineChoice).absolutePath());
    }
    const QString beside = QCoreApplication::applicationDirPath();
    const QString portableState = beside + u'/' + QString::fromStdString(std::string(StateFileName));
    if (!beside.isEmpty() && QFileInfo::exists(portableState)) return beside;
    const QString user = UserStateDirectory();
    QDir().mkpath(user);
    return user;
}

}  // namespace oskel::ui
