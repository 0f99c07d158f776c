#pragma once
// The picture shown while the main window is being built.

#include <QWidget>

class QLabel;

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

private:
    void FormCreate();

    QLabel* Image1;
};
