/*
 * These tests cover the dialog helpers in two modes. qt_name_filters turns pipe-separated filter
 * strings into Qt's ";;" form. With QueuedAnswers installed, box and file-dialog calls are
 * recorded and answered from a queue, and no widget is shown. The RealDialogs fixture removes any
 * installed answers so the real QMessageBox and QFileDialog appear. In that mode a zero-delay
 * timer, queued before the blocking call, inspects and closes the active modal widget from inside
 * its own modal loop.
 */
#include "kit/ui/dialogs.h"
#include "kit/ui/testing/queued_answers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace kit::ui {
namespace {

using testing::QueuedAnswers;

TEST(QtNameFilters, PipeFormBecomesQtForm)
{
    // Pairs are joined with ";;". A description gets its patterns appended in parentheses unless
    // it already ends with them. Semicolons between patterns become blanks, so
    // "Bilder|*.bmp;*.jpg" gives "Bilder (*.bmp *.jpg)", and an empty string stays empty.
    const struct {
        const char16_t* pipe;
        const char16_t* qt;
    } cases[] = {
        {u"Felder (*.dat)|*.dat|Alle Dateien (*.*)|*.*", u"Felder (*.dat);;Alle Dateien (*.*)"},
        {u"Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*", u"Textdateien (*.txt);;Alle Dateien (*.*)"},
        {u"zorbel Recording|*.zbr", u"zorbel Recording (*.zbr)"},
        {u"Bilder|*.bmp;*.jpg", u"Bilder (*.bmp *.jpg)"},
        {u"Bilder (alle)|*.bmp", u"Bilder (alle) (*.bmp)"},
        {u"", u""},
    };
    // The streamed pipe form names the case that failed.
    for (const auto& c : cases)
        EXPECT_EQ(qt_name_filters(QString::fromUtf16(c.pipe)), QString::fromUtf16(c.qt)) << QString::fromUtf16(c.pipe).toStdString();
}

TEST(DialogSeam, RecordsBoxesAndAnswersInOrder)
{
    QueuedAnswers answers;
    // Only calls that return a choice take an answer. The error and information boxes take none,
    // ok and cancel answer the two confirmations, the file answers the open dialog and the last
    // cancel answers the save dialog.
    answers.ok().cancel().choose_file(QStringLiteral("a.dat")).cancel();

    error_box(nullptr, QStringLiteral("Kaputt !"));
    EXPECT_TRUE(confirmation_box(nullptr, QStringLiteral("Erste Frage ?")));
    EXPECT_FALSE(confirmation_box(nullptr, QStringLiteral("Zweite Frage ?")));
    information_box(nullptr, QStringLiteral("Info"), QStringLiteral("Hallo"));
    EXPECT_EQ(open_file_dialog(nullptr, QStringLiteral("Feld laden ..."), QStringLiteral("F|*.dat")),
              std::optional<QString>(QStringLiteral("a.dat")));
    EXPECT_EQ(save_file_dialog(nullptr, QStringLiteral("Feld speichern ..."), QStringLiteral("F|*.dat")), std::nullopt);

    // Error and confirmation boxes get the fixed titles "Fehler" and "Bestätigung", while the
    // information box keeps the title it was given.
    const std::vector<BoxRequest> boxes{
        {BoxKind::Error, QStringLiteral("Fehler"), QStringLiteral("Kaputt !")},
        {BoxKind::Confirmation, QStringLiteral("Bestätigung"), QStringLiteral("Erste Frage ?")},
        {BoxKind::Confirmation, QStringLiteral("Bestätigung"), QStringLiteral("Zweite Frage ?")},
        {BoxKind::Information, QStringLiteral("Info"), QStringLiteral("Hallo")},
    };
    EXPECT_EQ(answers.boxes(), boxes);
    // File dialogs are recorded with the filter still in pipe form.
    const std::vector<FileDialogRequest> dialogs{
        {FileDialogKind::Open, QStringLiteral("Feld laden ..."), QStringLiteral("F|*.dat")},
        {FileDialogKind::Save, QStringLiteral("Feld speichern ..."), QStringLiteral("F|*.dat")},
    };
    EXPECT_EQ(answers.file_dialogs(), dialogs);
}

// The real widgets, answered from inside their own modal loop.
class RealDialogs : public ::testing::Test {
protected:
    // set_dialog_answers returns the previous answers. They are kept so that TearDown can
    // reinstall them for later tests.
    void SetUp() override { before = set_dialog_answers(nullptr); }
    void TearDown() override { set_dialog_answers(before); }
    DialogAnswers* before = nullptr;
};

// Holds what the box showed, since the widget is gone once the call returns.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Reads the box that is about to appear, then presses the button named press.
void answer_next_box(SeenBox& seen, const QString& press)
{
    // seen is captured by reference and press by value: this function returns before the timer
    // fires, which happens only once the box's modal loop runs.
    QTimer::singleShot(0, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        // The button is found by object name, so press must equal that name.
        box->findChild<QPushButton*>(press)->click();
    });
}

TEST_F(RealDialogs, MessageBoxesHaveTheProgramsTitlesButtonsAndIcons)
{
    SeenBox seen;
    answer_next_box(seen, QStringLiteral("Abbrechen"));
    EXPECT_FALSE(confirmation_box(nullptr, QStringLiteral("Überschreiben ?")));
    EXPECT_EQ(seen.title, QStringLiteral("Bestätigung"));
    EXPECT_EQ(seen.text, QStringLiteral("Überschreiben ?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    // The confirmation shows OK before Abbrechen.
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Abbrechen")}));

    answer_next_box(seen, QStringLiteral("OK"));
    EXPECT_TRUE(confirmation_box(nullptr, QStringLiteral("Wirklich ?")));

    answer_next_box(seen, QStringLiteral("OK"));
    error_box(nullptr, QStringLiteral("Kaputt"));
    EXPECT_EQ(seen.title, QStringLiteral("Fehler"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    // An error box offers a single OK.
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

// The filter shows as written; "Alle Dateien (*.*)" lists files without a
// dot in their names too.
TEST_F(RealDialogs, FileDialogIsGermanAndTakesThePipeFilter)
{
    QString title;
    QStringList filters, buttons, all_files_patterns;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        // Selecting the last filter, "Alle Dateien (*.*)", sets the patterns the model is then
        // read for.
        dialog->selectNameFilter(dialog->nameFilters().last());
        all_files_patterns = dialog->findChild<QFileSystemModel*>()->nameFilters();
        const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        for (int i = 0; i < types->count(); ++i) filters << types->itemText(i);
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) buttons << button->text();
        // Rejecting the dialog makes open_file_dialog return no path.
        dialog->reject();
    });
    EXPECT_EQ(open_file_dialog(nullptr, QStringLiteral("Feld laden ..."),
                               QStringLiteral("Felder (*.dat)|*.dat|Alle Dateien (*.*)|*.*")),
              std::nullopt);
    EXPECT_EQ(title, QStringLiteral("Feld laden ..."));
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Felder (*.dat)"), QStringLiteral("Alle Dateien (*.*)")}));
    // The added "*" is what lists files with no dot in their names.
    EXPECT_EQ(all_files_patterns, (QStringList{QStringLiteral("*.*"), QStringLiteral("*")}));
    EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join(u',').toStdString();
    // The ampersand marks the mnemonic and is part of the raw button text.
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Öffnen"))) << buttons.join(u',').toStdString();
}

}  // namespace
}  // namespace kit::ui
