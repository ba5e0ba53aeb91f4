// The About box: its controls, Enter closing it, where it opens, and the version check against a small
// HTTP server of the test's own on 127.0.0.1, also one that never ends its headers or its body.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "seen_box.h"
#include "ui/frm_about.h"

namespace oskel::ui {

namespace {

const QString Unreachable = QStringLiteral("Connection to site impossible at this moment.");

QString Unreadable(const QString& detail) {
    return "The version information from the server could not be read (" + detail + ").";
}

QByteArray HttpResponse(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// How the test's server answers a request.
enum class Serve {
    Canned,          // the response given, then the connection closes
    Silent,          // accepts and never answers
    EndlessHeaders,  // a status line, then header lines without end
    EndlessBody,     // a chunked body without end, as fast as it goes
    Trickle,         // a chunked body without end, a byte now and then
};

// A small HTTP server on 127.0.0.1. When a request has come it notes how the About box
// looked meanwhile.
class TestServer : public QObject {
public:
    explicit TestServer(Serve how, QByteArray response = {}) : How(how), Response(std::move(response)) {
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
    QWidget* Box = nullptr;

private:
    void Answer(QTcpSocket& socket) {
        if (Request.contains("\r\n\r\n")) return;  // one request is enough
        Request += socket.readAll();
        if (!Request.contains("\r\n\r\n")) return;
        if (Box) {
            WaitCursorShown = Box->testAttribute(Qt::WA_SetCursor) && Box->cursor().shape() == Qt::WaitCursor;
            const auto* check = Box->findChild<QPushButton*>("BitBtn1");
            CheckDisabled = check && !check->isEnabled();
        }
        const QByteArray chunked =
            "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n";
        switch (How) {
            case Serve::Canned:
                socket.write(Response);
                socket.disconnectFromHost();
                break;
            case Serve::Silent:
                break;
            case Serve::EndlessHeaders:
                socket.write("HTTP/1.1 200 OK\r\n");
                Feed(socket, "X-Padding: " + QByteArray(100, 'x') + "\r\n", 5);
                break;
            case Serve::EndlessBody:
                socket.write(chunked + "9\r\n<version>\r\n");
                Feed(socket, "1000\r\n" + QByteArray(0x1000, ' ') + "\r\n", 1);
                break;
            case Serve::Trickle:
                socket.write(chunked + "9\r\n<version>\r\n");
                Feed(socket, "1\r\n \r\n", 50);
                break;
        }
    }

    // Writes the piece every interval, as long as the other side keeps reading.
    static void Feed(QTcpSocket& socket, const QByteArray& piece, int interval) {
        auto* timer = new QTimer(&socket);
        connect(timer, &QTimer::timeout, &socket, [&socket, piece] {
            if (socket.bytesToWrite() < (1 << 20)) socket.write(piece);
        });
        timer->start(interval);
    }

    QTcpServer Server;
    Serve How;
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
        for (const QLabel* label : Box->findChildren<QLabel*>()) QCOMPARE(label->textFormat(), Qt::PlainText);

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
        QTest::addColumn<int>("serve");
        QTest::addColumn<QByteArray>("response");  // for a canned answer
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        const auto canned = [](const char* name, const QByteArray& response, const QString& label,
                               const QString& message) {
            QTest::newRow(name) << int(Serve::Canned) << response << label << message;
        };
        const auto ok = [](const QByteArray& body) { return HttpResponse("200 OK", body); };
        canned("version", ok("<?xml version=\"1.0\"?>\n<version>1.3.0</version>\n"), "1.3.0", "");
        canned("not found", HttpResponse("404 Not Found", "<html>gone</html>"), "", Unreachable);
        canned("no version element", ok("<?xml version=\"1.0\"?><release>1.3.0</release>"), "", "");
        canned("version below the top", ok("<a><version>2</version></a>"), "", "");
        canned("text of elements inside", ok("<version>1.<b>3</b>.0</version>"), "1.3.0", "");
        // In our words, with the reader's complaint and its place; the label keeps what it showed.
        canned("malformed", ok("<version>1.3.0</versio>"), "Not checked",
               Unreadable("Opening and ending tag mismatch, line 1, column 23"));
        canned("cut short", ok("<?xml version=\"1.0\"?>\n<version>1"), "Not checked",
               Unreadable("Premature end of document, line 2, column 10"));
        // Markup in the version is the version's text, never a heading or an image.
        canned("markup", ok("<version>&lt;img src=\"x.png\"&gt;&lt;h1&gt;1.3</version>"),
               "<img src=\"x.png\"><h1>1.3", "");
        canned("too long for a version", ok("<version>" + QByteArray(60000, '1') + "</version>"),
               "Not checked", "(A version longer than 40 characters, line 1, column ");
        canned("nested deeply",
               ok("<version>" + QByteArray("<a>").repeated(1000) + QByteArray("</a>").repeated(1000) +
                  "</version>"),
               "Not checked", "(Nested too deeply, line 1, column ");
        canned("a hundred thousand levels",
               ok("<version>" + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) +
                  "</version>"),
               "Not checked", Unreadable("Larger than 64 KB"));
        QTest::newRow("a body without end")
            << int(Serve::EndlessBody) << QByteArray() << "Not checked" << Unreadable("Larger than 64 KB");
        // These give up at the time-out, whatever comes meanwhile.
        QTest::newRow("never answers") << int(Serve::Silent) << QByteArray() << "" << Unreachable;
        QTest::newRow("headers without end")
            << int(Serve::EndlessHeaders) << QByteArray() << "" << Unreachable;
        QTest::newRow("a trickle") << int(Serve::Trickle) << QByteArray() << "" << Unreachable;
    }

    void VersionCheck() {
        QFETCH(int, serve);
        QFETCH(QByteArray, response);
        QFETCH(QString, label);
        QFETCH(QString, message);
        TestServer server(Serve(serve), response);
        server.Box = Box.get();
        const bool givesUp = serve != int(Serve::Canned) && serve != int(Serve::EndlessBody);
        Check(server.BaseUrl(), givesUp ? std::chrono::seconds(1) : std::chrono::seconds(10));

        QVERIFY(server.Request.startsWith("GET /Vuze/version.xml HTTP/1.1\r\n"));
        QVERIFY(server.WaitCursorShown);
        QVERIFY(server.CheckDisabled);
        QCOMPARE(Box->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(Label3(), label);
        QCOMPARE(Box->findChild<QLabel*>("Label3")->textFormat(), Qt::PlainText);
        if (message.isEmpty())
            QCOMPARE(Messages, QStringList());
        else
            QVERIFY2(Messages.size() == 1 && Messages[0].contains(message), qPrintable(Messages.join('|')));
    }

    // However deep a document, the reader neither recurses nor reads on past the limit.
    void DeepDocumentsAreRefused() {
        const QByteArray levels = QByteArray("<a>").repeated(1000000);
        const VersionAnswer answer = ReadVersionDocument("<version>" + levels + "1");
        QCOMPARE(answer.Result, VersionAnswer::Kind::Malformed);
        QVERIFY2(answer.Text.startsWith(Unreadable("Nested too deeply, line 1, column ").chopped(2)),
                 qPrintable(answer.Text));
        const QByteArray deepest = QByteArray("<a>").repeated(MostVersionDocumentDepth - 1);
        const QByteArray closing = QByteArray("</a>").repeated(MostVersionDocumentDepth - 1);
        QCOMPARE(ReadVersionDocument("<version>" + deepest + "2.0" + closing + "</version>").Text, "2.0");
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

    // A failed check is told in a box with a warning's icon.
    void AFailedCheckWarns() {
        Box = std::make_unique<TfrmAboutR>();  // with its own message boxes
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        const testing::SeenBox seen = testing::SeeBox([&] { Check(base); });
        QCOMPARE(seen.Text, Unreachable);
        QCOMPARE(seen.Icon, QMessageBox::Warning);
    }

    // The box opens centred over the calculator, at the same place each time.
    void OpensCentredOverTheCalculator() {
        QWidget calculator;
        calculator.setGeometry(100, 120, 400, 500);
        calculator.show();
        TfrmAboutR box(&calculator);
        QList<QRect> places;
        for (int opening = 0; opening < 3; ++opening) {
            QTimer::singleShot(0, &box, [&] {
                places << box.geometry();
                box.accept();
            });
            box.exec();
        }
        QCOMPARE(places.size(), 3);
        QCOMPARE(places[0].center(), calculator.geometry().center());
        QCOMPARE(places[1], places[0]);
        QCOMPARE(places[2], places[0]);
    }

    // A fetched version stays when the box is closed and opened again.
    void TheFetchedVersionStays() {
        TestServer server(Serve::Canned, HttpResponse("200 OK", "<version>1.3.0</version>"));
        Check(server.BaseUrl());
        Box->accept();
        Box->show();
        QCOMPARE(Label3(), "1.3.0");
    }

    // Closed while the check waits: the check stops, its answer never shows, and the box
    // opens again at once.
    void ClosingTheBoxStopsTheCheck() {
        TestServer server(Serve::Silent);
        QTimer::singleShot(0, Box.get(), [&] {
            StartCheck(server.BaseUrl(), std::chrono::seconds(1));
            QTRY_VERIFY(!server.Request.isEmpty());
            Box->reject();
        });
        QCOMPARE(Box->exec(), int(QDialog::Rejected));
        QVERIFY(Button("BitBtn1").isEnabled());
        QCOMPARE(Box->cursor().shape(), Qt::ArrowCursor);
        QTest::qWait(1500);  // past the check's time-out
        QCOMPARE(Messages, QStringList());
        QCOMPARE(Label3(), "Not checked");

        QTimer::singleShot(0, Box.get(), [&] { Box->accept(); });
        QCOMPARE(Box->exec(), int(QDialog::Accepted));
    }

private:
    QPushButton& Button(const char* name) const { return *Box->findChild<QPushButton*>(name); }
    QString Label3() const { return Box->findChild<QLabel*>("Label3")->text(); }

    // Shows the box and presses "Check" with the version document under base, to give up
    // after the timeout (short only where the server is not to answer: a busy machine may be
    // slow to).
    void StartCheck(const QString& base, std::chrono::milliseconds timeout) {
        qputenv("OSKEL_VERSION_URL", base.toUtf8());
        Box->Checker().SetDocument(oskel::ui::VersionCheck::DocumentUrl());
        Box->Checker().SetTimeout(timeout);
        Box->show();
        QTest::mouseClick(&Button("BitBtn1"), Qt::LeftButton);
    }

    // As StartCheck, and waits for the answer.
    void Check(const QString& base, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        StartCheck(base, timeout);
        QTRY_VERIFY_WITH_TIMEOUT(Button("BitBtn1").isEnabled(), static_cast<int>(timeout.count()) + 20000);
    }

    std::unique_ptr<TfrmAboutR> Box;
    QStringList Messages;
};

}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::AboutBoxTest)
#include "about_box_test.moc"
