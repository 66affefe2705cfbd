/*
 * Shows message boxes and file dialogs, or hands each request to the installed DialogAnswers
 * instead. The pipe-form filter goes through parse_filter into description and pattern pairs;
 * qt_name_filters joins the descriptions with ";;", and dialog_name_filters builds the list the
 * file dialog gets.
 */
#include "kit/ui/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <vector>

namespace kit::ui {

namespace {

// Not owned; set by set_dialog_answers and checked first by show_box and show_file_dialog.
DialogAnswers* installed_answers = nullptr;

struct NameFilter {
    QString description;  // ends with its patterns in parentheses, if it has any
    QStringList patterns;
};

std::vector<NameFilter> parse_filter(QStringView filter)
{
    const QList<QStringView> parts = filter.split(u'|');
    std::vector<NameFilter> filters;
    // Parts alternate description and patterns: "A|*.a|B" gives "A (*.a)" and "B" without
    // patterns.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        NameFilter f{parts[i].trimmed().toString(), {}};
        if (i + 1 < parts.size()) {
            // Empty parts are skipped, so "*.a;;*.b" yields two patterns.
            f.patterns = parts[i + 1].trimmed().toString().split(u';', Qt::SkipEmptyParts);
            const QString shown = QStringLiteral("(") + f.patterns.join(u' ') + u')';
            // A description already ending in exactly this text stays as written, as "Felder
            // (*.dat)" does with "*.dat".
            if (!f.description.endsWith(shown)) f.description += u' ' + shown;
        }
        // An entry with an empty description is dropped, its patterns too.
        if (!f.description.isEmpty()) filters.push_back(f);
    }
    return filters;
}

// What the real dialog gets: each description as written, followed by the
// patterns it filters by, which the dialog hides. "*.*" means every file to
// the programs, while Qt would require a dot, so "*" joins it.
QStringList dialog_name_filters(QStringView filter)
{
    QStringList filters;
    for (NameFilter f : parse_filter(filter)) {
        if (f.patterns.isEmpty()) {
            filters << f.description;
            continue;
        }
        if (f.patterns.contains(QStringLiteral("*.*"))) f.patterns << QStringLiteral("*");
        // "Alle Dateien (*.*)" with "*.*" becomes "Alle Dateien (*.*) (*.* *)".
        filters << f.description + QStringLiteral(" (") + f.patterns.join(u' ') + u')';
    }
    return filters;
}

bool show_box(QWidget* parent, const BoxRequest& request)
{
    if (installed_answers != nullptr) {
        const bool ok = installed_answers->answer_box(request);
        // Only a confirmation's answer counts; other boxes report OK whatever the answers return.
        return request.kind == BoxKind::Confirmation ? ok : true;
    }
    const QMessageBox::Icon icon = request.kind == BoxKind::Error          ? QMessageBox::Critical
                                   : request.kind == BoxKind::Confirmation ? QMessageBox::Question
                                                                           : QMessageBox::Information;
    QMessageBox box(icon, request.title, request.text, QMessageBox::NoButton, parent);
    // Buttons are added by hand with fixed German texts and matching object names.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    // Escape means OK unless the cancel button below takes it over.
    box.setEscapeButton(ok);
    if (request.kind == BoxKind::Confirmation) {
        QPushButton* cancel = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        cancel->setObjectName(QStringLiteral("Abbrechen"));
        box.setEscapeButton(cancel);
    }
    box.exec();
    // On a confirmation, Escape clicks Abbrechen, so only the OK button gives true.
    return box.clickedButton() == ok;
}

std::optional<QString> show_file_dialog(QWidget* parent, const FileDialogRequest& request)
{
    if (installed_answers != nullptr) return installed_answers->answer_file_dialog(request);
    QFileDialog dialog(parent, request.title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                      QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(dialog_name_filters(request.filter));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(request.kind == FileDialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog without a selection counts as cancelled; otherwise only the first name is
    // returned.
    if (files.isEmpty()) return std::nullopt;
    return files.first();
}

}  // namespace

DialogAnswers* set_dialog_answers(DialogAnswers* answers)
{
    // The previous answers are returned so a caller can put them back later, as QueuedAnswers
    // does.
    DialogAnswers* before = installed_answers;
    installed_answers = answers;
    return before;
}

void error_box(QWidget* parent, const QString& text)
{
    show_box(parent, {BoxKind::Error, QString::fromUtf16(ErrorTitle), text});
}

bool confirmation_box(QWidget* parent, const QString& text)
{
    return show_box(parent, {BoxKind::Confirmation, QString::fromUtf16(ConfirmationTitle), text});
}

void information_box(QWidget* parent, const QString& title, const QString& text)
{
    show_box(parent, {BoxKind::Information, title, text});
}

std::optional<QString> open_file_dialog(QWidget* parent, const QString& title, const QString& filter)
{
    return show_file_dialog(parent, {FileDialogKind::Open, title, filter});
}

std::optional<QString> save_file_dialog(QWidget* parent, const QString& title, const QString& filter)
{
    return show_file_dialog(parent, {FileDialogKind::Save, title, filter});
}

QString qt_name_filters(QStringView filter)
{
    QStringList filters;
    // Only descriptions, with patterns appended by parse_filter where missing; the extra "*" is
    // added only for the file dialog.
    for (const NameFilter& f : parse_filter(filter)) filters << f.description;
    return filters.join(QStringLiteral(";;"));
}

}  // namespace kit::ui
