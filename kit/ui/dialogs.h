#pragma once
// Message boxes and file dialogs in the programs' terms, and the one seam
// through which a test answers all of them.
//
// Boxes: an error box is titled "Fehler" with an error icon and the single
// button "OK"; a confirmation box is titled "Bestätigung" with a question
// icon and the buttons "OK" and "Abbrechen". File dialogs take the filter in
// the programs' pipe form ("Felder (*.dat)|*.dat|Alle Dateien (*.*)|*.*").
// All are modal and use Qt's own (non-native) dialogs, so they speak German
// with the translations of install_german_translations().

#include <QString>
#include <QStringView>

#include <optional>

class QWidget;

namespace kit::ui {

enum class BoxKind { Error, Confirmation, Information };

struct BoxRequest {
    BoxKind kind = BoxKind::Error;
    QString title;
    QString text;
    friend bool operator==(const BoxRequest&, const BoxRequest&) = default;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString filter;  // the pipe form, as the program gave it
    friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

// Answers dialogs instead of the user. While one is installed, no box and no
// file dialog appears on screen.
class DialogAnswers {
public:
    virtual ~DialogAnswers() = default;
    // true for "OK", false for "Abbrechen". Error and information boxes
    // have only "OK"; their answer is ignored.
    virtual bool answer_box(const BoxRequest& box) = 0;
    // The chosen file name, or nothing when the dialog is cancelled.
    virtual std::optional<QString> answer_file_dialog(const FileDialogRequest& dialog) = 0;
};

// Installs answers (not owned; nullptr shows the real dialogs again) and
// returns the one installed before.
DialogAnswers* set_dialog_answers(DialogAnswers* answers);

inline constexpr char16_t ErrorTitle[] = u"Fehler";
inline constexpr char16_t ConfirmationTitle[] = u"Bestätigung";

void error_box(QWidget* parent, const QString& text);
// true when the user chose "OK".
bool confirmation_box(QWidget* parent, const QString& text);
void information_box(QWidget* parent, const QString& title, const QString& text);

// The chosen file's full name, or nothing when the user cancels. The open
// dialog accepts names of files that do not exist, so the program can say
// so in its own words; the save dialog adds no extension and does not ask
// before replacing a file, the program asks itself.
std::optional<QString> open_file_dialog(QWidget* parent, const QString& title, const QString& filter);
std::optional<QString> save_file_dialog(QWidget* parent, const QString& title, const QString& filter);

// "Felder (*.dat)|*.dat|Alle Dateien (*.*)|*.*" becomes
// "Felder (*.dat);;Alle Dateien (*.*)". Qt reads the patterns from the
// parentheses at the end of each description, so a description that does not
// end with its own patterns gets them appended, with ";" between patterns
// turned into blanks: "Bilder|*.bmp;*.jpg" becomes "Bilder (*.bmp *.jpg)".
QString qt_name_filters(QStringView filter);

}  // namespace kit::ui
