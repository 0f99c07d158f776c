/*
 * Implements the prompter interface with real Qt windows, all opened over one parent widget that
 * can be given at construction or later.
 */
#pragma once
// The real boxes and choosers, parented to the main window.

#include "app/prompter.h"

#include <QPointer>
#include <QWidget>

class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : FParent(parent) {}
    void SetParent(QWidget* parent) { FParent = parent; }

    TModalResult Ask(const QString& text, TButtons buttons) override;
    void Error(const QString& text) override;
    void Warning(const QString& text) override;
    void Information(const QString& text) override;
    QString OpenFileName(const QString& filter) override;
    QString SaveFileName(const QString& filter, const QString& suggestedName) override;
    QString SaveFileNameFiltered(const QString& filter, const QString& suggestedName, int& filterIndex) override;
    std::optional<QString> AskText(const QString& label, const QString& initial) override;
    bool ChooseFont(QFont& font) override;
    int RunDialog(QDialog& dialog) override;

private:
    // The boxes' title: the command's name, then the program's.
    QString Caption() const;
    // Not owned. The pointer turns null when the widget is destroyed, and later boxes then open
    // without a parent instead of using a dead one.
    QPointer<QWidget> FParent;
};
