#pragma once
// Recorded services for the export dialog tests, and the small fonts of the export tests.

#include "dialogs/export_services.h"
#include "../export/test_fonts.h"

#include <QStringList>

#include <deque>
#include <vector>

using dwtest::BlankFont;
using dwtest::Draw;

// Records what the dialog shows and answers from queues.
struct RecordedServices {
    QStringList Errors;
    QStringList Questions;
    std::deque<bool> Answers;
    std::deque<QString> FileNames;
    std::vector<int> Preselected;
    QStringList Filters;
    QStringList Suggested; // the file names the save chooser proposed

    TExportDialogServices Make() {
        TExportDialogServices s;
        s.UiFontName = "Sans";
        s.ShowError = [this](const QString& e) { Errors << e; };
        s.AskYesNo = [this](const QString& q) {
            Questions << q;
            if (Answers.empty()) return false;
            const bool a = Answers.front();
            Answers.pop_front();
            return a;
        };
        s.ChooseSaveFile = [this](const QString& filter, const QString& suggested, int& index) {
            Suggested << suggested;
            Filters << filter;
            Preselected.push_back(index);
            if (FileNames.empty()) return QString();
            const QString n = FileNames.front();
            FileNames.pop_front();
            return n;
        };
        return s;
    }
};
