// The about box's links and button, and the two windows' pictures.
#include "dialogs/about_dialog.h"
#include "dialogs/splash_window.h"
#include "model/product_info.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Checks the about box and the splash window by finding their child widgets by object name and
// simulating clicks. The about box takes the function that opens an address, so a test can record
// the address or ignore it. Each slot builds its own windows, so the slots share no state and can
// run in any order.
class AboutSplashTest : public QObject {
    Q_OBJECT
private slots:
    void linksOpenTheAddressesTheyShow() {
        // Declared before the box because the callback holds a reference to it.
        QStringList opened;
        TfrmAbout about([&](const QString& address) { opened.append(address); });
        auto* url = about.findChild<QLabel*>("lblUrl");
        auto* email = about.findChild<QLabel*>("lblEmail");
        auto* forum = about.findChild<QLabel*>("Label1");
        QVERIFY(url && email && forum);
        QCOMPARE(url->text(), QString::fromLatin1(dw::kMakerWebAddress));
        QCOMPARE(email->text(), QString::fromLatin1(kMakerEmailAddress));
        QCOMPARE(forum->text(), QString::fromLatin1(kMakerForumAddress));
        about.show();
        // The click order matters: the list compared afterwards is ordered.
        for (QLabel* link : {url, email, forum}) {
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseClick(link, Qt::LeftButton);
        }
        // The e-mail label shows the bare address; the mailto: prefix appears only in what is
        // opened.
        QCOMPARE(opened, (QStringList{url->text(), "mailto:" + email->text(), forum->text()}));
    }

    void okClosesTheBox() {
        TfrmAbout about([](const QString&) {});
        auto* ok = about.findChild<QPushButton*>("btnOk");
        QVERIFY(ok);
        QCOMPARE(ok->text(), QString("&Ok"));
        QVERIFY(ok->isDefault());
        // Shown first, so that being invisible at the end proves the click closed it.
        about.show();
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(about.result(), int(QDialog::Accepted));
        QVERIFY(!about.isVisible());
    }

    void windowsAreTheirPictures() {
        TfrmAbout about([](const QString&) {});
        TfrmSplash splash;
        for (QWidget* window : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&splash)}) {
            auto* picture = window->findChild<QLabel*>("Image1");
            QVERIFY(picture);
            QVERIFY(!picture->pixmap().isNull());
            // Equal sizes mean the picture sets the window's extent, with no margin around it.
            QCOMPARE(window->size(), picture->size());
            QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        }
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    }
};

QTEST_MAIN(AboutSplashTest)
#include "about_splash_test.moc"
