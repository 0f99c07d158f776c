/*
 * Puts the program's questions, messages, choosers and dialogs on screen through Qt's own modal
 * boxes. Each method blocks until the user answers, then turns Qt's result into the form the
 * interface promises. The message boxes take their title from the command being run and their text
 * with line breaks converted. The file choosers start from StartFolder, which the caller sets
 * beforehand.
 */
#include "app/qt_prompter.h"

#include "app/global_settings.h"
#include "dialogs/dialog_support.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace {

// The texts carry Windows line breaks; a lone CR would show as a box character.
QString Shown(const QString& text) {
    QString t = text;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString ProgramTitle() { return QString::fromLatin1(GlobalSettings.Title.c_str()); }

// A proposed name without a folder of its own is placed in the start folder.
QString InFolder(const QString& folder, const QString& name) {
    // Folder "/home/a" and name "x.lcd" give "/home/a/x.lcd"; a name that already has a full path
    // wins over the folder.
    if (folder.isEmpty() || QFileInfo(name).isAbsolute()) return name;
    return QDir(folder).filePath(name);
}

} // namespace

QString QtPrompter::Caption() const {
    return Action.isEmpty() ? ProgramTitle() : Action + QStringLiteral(" - ") + ProgramTitle();
}

TModalResult QtPrompter::Ask(const QString& text, TButtons buttons) {
    QMessageBox::StandardButtons b;
    switch (buttons) {
    case TButtons::Ok: b = QMessageBox::Ok; break;
    case TButtons::OkCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case TButtons::YesNo: b = QMessageBox::Yes | QMessageBox::No; break;
    case TButtons::YesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    // Whatever is not Ok, Yes or No comes back as mrCancel, so a caller that goes on only for
    // mrYes stops there.
    switch (QMessageBox::question(FParent, Caption(), Shown(text), b)) {
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    default: return mrCancel;
    }
}

void QtPrompter::Error(const QString& text) { QMessageBox::critical(FParent, Caption(), Shown(text)); }

void QtPrompter::Warning(const QString& text) { QMessageBox::warning(FParent, Caption(), Shown(text)); }

void QtPrompter::Information(const QString& text) {
    QMessageBox::information(FParent, Caption(), Shown(text));
}

QString QtPrompter::OpenFileName(const QString& filter) {
    return QFileDialog::getOpenFileName(FParent, QString(), StartFolder, filter);
}

QString QtPrompter::SaveFileName(const QString& filter, const QString& suggestedName) {
    return QFileDialog::getSaveFileName(FParent, QString(), InFolder(StartFolder, suggestedName), filter);
}

QString QtPrompter::SaveFileNameFiltered(const QString& filter, const QString& suggestedName, int& filterIndex) {
    const QStringList filters = filter.split(QStringLiteral(";;"));
    // value() gives an empty string for an index outside the list, and then no filter is
    // preselected.
    QString selected = filters.value(filterIndex);
    const QString name =
        QFileDialog::getSaveFileName(FParent, QString(), InFolder(StartFolder, suggestedName), filter, &selected);
    // After a cancel the caller's index stays as it came in. The entry is found by its text, so of
    // two equal entries the first would be reported.
    if (!name.isEmpty()) filterIndex = int(filters.indexOf(selected));
    return name;
}

std::optional<QString> QtPrompter::AskText(const QString& label, const QString& initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(FParent, Caption(), Shown(label), QLineEdit::Normal, initial, &ok);
    // An empty line confirmed with OK is an answer of its own, so only ok tells it from a cancel.
    if (!ok) return std::nullopt;
    return text;
}

bool QtPrompter::ChooseFont(QFont& font) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, FParent);
    if (ok) font = chosen;
    return ok;
}

int QtPrompter::RunDialog(QDialog& dialog) {
    FitDialogToScreen(dialog);
    return dialog.exec();
}
