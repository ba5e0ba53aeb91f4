#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>

#include "ui/version_document.h"

namespace oskel::ui {

// Fetches the small XML document with the version on offer, without waiting: the answer
// comes through a callback, at the latest when the time-out after Start has passed,
// whatever the server sends meanwhile (headers without end, a body without end).
class VersionCheck : public QObject {
public:
    using AnswerFunction = std::function<void(const VersionAnswer&)>;

    // "<base>/Vuze/version.xml"; the base is ours unless OSKEL_VERSION_URL names another.
    static QUrl DocumentUrl();

    explicit VersionCheck(QObject* parent = nullptr);
    ~VersionCheck() override;
    VersionCheck(const VersionCheck&) = delete;
    VersionCheck& operator=(const VersionCheck&) = delete;

    void SetDocument(QUrl document) { Document = std::move(document); }
    void SetTimeout(std::chrono::milliseconds timeout) { Timeout = timeout; }

    // Starts a fetch (stopping any running one); answered is called once, unless Cancel
    // comes first.
    void Start(AnswerFunction answered);
    // Stops a running fetch; its answer never comes.
    void Cancel();
    bool Running() const { return Reply != nullptr; }

private:
    void TakeBody();
    void Finished();
    void Answer(const VersionAnswer& answer);

    QUrl Document;
    std::chrono::milliseconds Timeout{std::chrono::seconds(10)};
    QNetworkAccessManager Network;
    QTimer Deadline;
    QPointer<QNetworkReply> Reply;
    QByteArray Body;
    AnswerFunction Answered;
};

}  // namespace oskel::ui
