#pragma once

#include <QDialog>
#include <functional>
#include <utility>
#include <vector>

#include "ui/version_check.h"

class QLabel;
class QPushButton;
class QTextBrowser;

namespace oskel::ui {

// "About": a note on the program, its version, and on request the version on offer.
// Created once; the fetched version stays shown between openings. The controls carry
// their names as object names (RichEdit1, lblVersion, BitBtn1, Label3, BitBtn2, ...).
class TfrmAboutR : public QDialog {
public:
    // A modal message of a failed check, with an OK button (the default one; tests put their own).
    using MessageFunction = std::function<void(QWidget* parent, const QString& text)>;

    explicit TfrmAboutR(QWidget* parent = nullptr);

    // "Check": fetches the version document and shows its version when it comes; the box
    // keeps answering meanwhile, and closing it stops the fetch.
    void BitBtn1Click();

    VersionCheck& Checker() { return Check; }
    // Shows the box, its text and controls at the calculator's zoom percent.
    void SetZoom(int percent);
    void SetMessageFunction(MessageFunction message) { Message = std::move(message); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* AddLabel(const char* name, const QString& text, int top);
    // Puts a control where it goes at 100 %, and where the zoom takes it.
    void Place(QWidget* control, const QRect& place);
    // Centred over the calculator (over the screen without one), within the screen.
    void PlaceOverCalculator();
    void CheckEnded();
    void ShowAnswer(const VersionAnswer& answer);

    VersionCheck Check;
    MessageFunction Message;
    QTextBrowser* RichEdit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QLabel* Label3 = nullptr;
    std::vector<std::pair<QWidget*, QRect>> Places;  // the controls' places at 100 %
    int Zoom = 0;
};

}  // namespace oskel::ui
