#pragma once
// The about box: the program's picture with the maker's web, mail and forum addresses laid
// over it as links, and an Ok button.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// The maker's addresses shown in the about box (the web address is the one the exports write).
extern const char* const kMakerEmailAddress;
extern const char* const kMakerForumAddress;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // open receives every address a click asks for ("mailto:" + address for the mail link).
    explicit TfrmAbout(std::function<void(const QString&)> open, QWidget* parent = nullptr);

    // The web and forum labels share this one: it opens the address the clicked label shows.
    void lblUrlClick(const QLabel* label);
    void lblEmailClick();
    void btnOkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TntFormCreate();

    std::function<void(const QString&)> FOpen;
    QLabel* Image1;
    QLabel* lblUrl;
    QLabel* lblEmail;
    QLabel* Label1;
    QPushButton* btnOk;
};
