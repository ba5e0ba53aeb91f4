// The About box: its controls, Enter closing it, and the version check against a small
// HTTP server of the test's own on 127.0.0.1.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QtTest>

#include "ui/frm_about.h"

namespace oskel::ui {

namespace {

const QString Unreachable = QStringLiteral("Connection to site impossible at this moment.");

QByteArray HttpResponse(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Answers every request with one canned response; with an empty one it accepts and stays
// silent.
// While a request waits it notes how the About box looks meanwhile.
class CannedServer : public QObject {
public:
    explicit CannedServer(QByteArray response) : Response(std::move(response)) {
        QVERIFY(Server.listen(QHostAddress::LocalHost));
        connect(&Server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = Server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(*socket); });
        });
    }

    QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(Server.serverPort()); }

    QByteArray Request;
    bool WaitCursorShown = false;
    bool CheckDisabled = false;
    QPushButton* CheckButton = nullptr;

private:
    void Answer(QTcpSocket& socket) {
        Request += socket.readAll();
        if (!Request.contains("\r\n\r\n")) return;
        const QCursor* cursor = QApplication::overrideCursor();
        WaitCursorShown = cursor && cursor->shape() == Qt::WaitCursor;
        CheckDisabled = CheckButton && !CheckButton->isEnabled();
        if (Response.isEmpty()) return;
        socket.write(Response);
        socket.disconnectFromHost();
    }

    QTcpServer Server;
    QByteArray Response;
};

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Box = std::make_unique<TfrmAboutR>();
        Box->SetMessageFunction([this](QWidget*, const QString& text) { Messages << text; });
        Messages.clear();
    }

    void cleanup() { Box.reset(); }

    void ControlsSitInTheirPlaces() {
        QCOMPARE(Box->windowTitle(), "About");
        QCOMPARE(Box->size(), QSize(311, 298));
        const struct {
            const char* Name;
            QRect Place;
            QString Text;
        } controls[] = {
            {"Label1", {172, 188, 125, 13}, "Program version"},
            {"lblVersion", {172, 204, 125, 13}, "1.2.7"},
            {"Label2", {172, 260, 125, 13}, "Current version available"},
            {"Label3", {172, 276, 125, 13}, "Not checked"},
        };
        for (const auto& control : controls) {
            const auto* label = Box->findChild<QLabel*>(control.Name);
            QVERIFY2(label, control.Name);
            QCOMPARE(label->geometry(), control.Place);
            QCOMPARE(label->text(), control.Text);
            QCOMPARE(label->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        }
        QCOMPARE(Button("BitBtn1").geometry(), QRect(192, 228, 75, 25));
        QCOMPARE(Button("BitBtn1").text(), "Check");
        QCOMPARE(Button("BitBtn2").geometry(), QRect(24, 264, 105, 25));
        QCOMPARE(Button("BitBtn2").text(), "OK");
        QVERIFY(Button("BitBtn2").isDefault());

        Box->show();
        const auto* note = Box->findChild<QTextBrowser*>("RichEdit1");
        QCOMPARE(note->geometry(), QRect(16, 8, 281, 173));
        QVERIFY(note->isReadOnly());
        QCOMPARE(note->frameShape(), QFrame::NoFrame);
        QVERIFY(note->toPlainText().startsWith("Oskel\n"));
        QVERIFY(note->toHtml().contains("font-weight:700"));
    }

    void EnterClosesTheBox() {
        Box->show();
        QVERIFY(QTest::qWaitForWindowActive(Box.get()));
        QCOMPARE(QApplication::focusWidget(), &Button("BitBtn2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!Box->isVisible());
        QCOMPARE(Box->result(), int(QDialog::Accepted));
    }

    void VersionCheck_data() {
        QTest::addColumn<QByteArray>("response");  // empty: the server never answers
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::newRow("version") << HttpResponse("200 OK",
                                                 "<?xml version=\"1.0\"?>\n<version>1.3.0</version>\n")
                                 << "1.3.0"
                                 << "";
        QTest::newRow("not found") << HttpResponse("404 Not Found", "<html>gone</html>") << "" << Unreachable;
        QTest::newRow("no version element")
            << HttpResponse("200 OK", "<?xml version=\"1.0\"?><release>1.3.0</release>") << ""
            << "";
        QTest::newRow("version below the top") << HttpResponse("200 OK", "<a><version>2</version></a>") << ""
                                               << "";
        // The reader's complaint, with its place; the label keeps what it showed.
        QTest::newRow("malformed") << HttpResponse("200 OK", "<version>1.3.0</versio>") << "Not checked"
                                   << "line 1, column";
        QTest::newRow("never answers") << QByteArray() << "" << Unreachable;
    }

    void VersionCheck() {
        QFETCH(QByteArray, response);
        QFETCH(QString, label);
        QFETCH(QString, message);
        CannedServer server(response);
        server.CheckButton = &Button("BitBtn1");
        Check(server.BaseUrl(), response.isEmpty() ? std::chrono::seconds(1) : std::chrono::seconds(10));

        QVERIFY(server.Request.startsWith("GET /Vuze/version.xml HTTP/1.1\r\n"));
        QVERIFY(server.WaitCursorShown);
        QVERIFY(server.CheckDisabled);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(Button("BitBtn1").isEnabled());
        QCOMPARE(Label3(), label);
        if (message.isEmpty())
            QCOMPARE(Messages, QStringList());
        else
            QVERIFY2(Messages.size() == 1 && Messages[0].contains(message), qPrintable(Messages.join('|')));
    }

    void RefusedConnectionIsReported() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        Check(base);
        QCOMPARE(Messages, QStringList{Unreachable});
        QCOMPARE(Label3(), "");
    }

    // A fetched version stays when the box is closed and opened again.
    void TheFetchedVersionStays() {
        CannedServer server(HttpResponse("200 OK", "<version>1.3.0</version>"));
        Check(server.BaseUrl());
        Box->show();
        Box->accept();
        Box->show();
        QCOMPARE(Label3(), "1.3.0");
    }

private:
    QPushButton& Button(const char* name) const { return *Box->findChild<QPushButton*>(name); }
    QString Label3() const { return Box->findChild<QLabel*>("Label3")->text(); }

    // Presses "Check" with the version document under base, giving up after the timeout
    // (short only where the server is not to answer: a busy machine may be slow to).
    void Check(const QString& base, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        qputenv("OSKEL_VERSION_URL", base.toUtf8());
        Box->Checker() = oskel::ui::VersionCheck();
        Box->Checker().SetTimeout(timeout);
        QTest::mouseClick(&Button("BitBtn1"), Qt::LeftButton);
    }

    std::unique_ptr<TfrmAboutR> Box;
    QStringList Messages;
};

}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::AboutBoxTest)
#include "about_box_test.moc"
