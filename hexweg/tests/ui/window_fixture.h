#pragma once
// The path finder's main window as its user meets it: started in a program
// directory of the test's choosing, driven through its menu items, tool
// buttons and result list, its dialogs answered through the kit's seam, and
// read back from the list, the status line, the files written and the
// explorer's picture.
//
// Suite names begin with "hexweg" so that `ctest -R hexweg` selects them.

#include "Main.h"
#include "explorer_geometry.h"
#include "qelvo_a2.h"
#include "result_lines.h"

#include "kit/ui/testing/queued_answers.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace hexweg::ui_testing {

inline QString Q(std::string_view Utf8)
{
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

// A board file's 62 bytes with every number set to Number.
inline std::string Board(uint8_t Number)
{
    return std::string(BufferSize, static_cast<char>(Number));
}

inline void WriteBytes(const QString& Path, const std::string& Bytes)
{
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + Path.toStdString());
    file.write(Bytes.data(), static_cast<qint64>(Bytes.size()));
}

// The file's bytes, or "<none>" when there is no such file.
inline std::string ReadBytes(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) return "<none>";
    return file.readAll().toStdString();
}

// The list a search of a board with every number n shows: a route around
// the centre's ring for 1 and 2, a jump of length 0 for 0, nothing for 3.
inline QStringList UniformBoardLines(int n)
{
    if (n >= 3) return {QStringLiteral("Es konnte kein Weg gefunden werden !")};
    if (n == 0)
        return {QStringLiteral("Weg gefunden:"), QStringLiteral("Sprung: 0 Feld nach NO"),
                QStringLiteral("Ausgangspunkt erreicht !")};
    QStringList lines{QStringLiteral("Weg gefunden:")};
    for (const char* d : {"NO", "NW", "W", "SW", "SO", "O"})
        lines << QStringLiteral("Sprung: %1 %2 nach %3").arg(n).arg(n < 2 ? "Feld" : "Felder").arg(QLatin1String(d));
    lines << QStringLiteral("Ausgangspunkt erreicht !");
    return lines;
}

class HexwegWindow : public ::testing::Test {
protected:
    // Starts the program with a contest board file holding Contest in its
    // directory, or without one.
    void Start(const std::optional<std::string>& Contest)
    {
        form.reset();
        if (Contest) WriteBytes(ProgramDir().filePath(Q(ContestBoardFile)), *Contest);
        form = std::make_unique<TMainForm>(ProgramDir().path());
        form->show();
    }

    // Starts the program as installed: the contest board beside the program.
    void StartInstalled()
    {
        form.reset();
        form = std::make_unique<TMainForm>();
        form->show();
    }

    QDir ProgramDir() const
    {
        QDir(dir.path()).mkpath(QStringLiteral("programm"));
        return QDir(dir.filePath(QStringLiteral("programm")));
    }
    QString Path(const QString& Name) const { return dir.filePath(Name); }
    QString Make(const QString& Name, const std::string& Bytes) const
    {
        WriteBytes(Path(Name), Bytes);
        return Path(Name);
    }

    template <class T>
    T* Find(const char* Name) const
    {
        T* found = form->findChild<T*>(QString::fromLatin1(Name));
        if (found == nullptr) throw std::runtime_error(std::string("no component ") + Name);
        return found;
    }
    QAction* Item(const char* Name) const { return Find<QAction>(Name); }

    // The user chooses a menu item or clicks a tool button.
    void Choose(const char* MenuItem) const { Item(MenuItem)->trigger(); }
    void Click(const char* ToolButton) const { QTest::mouseClick(Find<QToolButton>(ToolButton), Qt::LeftButton); }

    // Loads a board file of Bytes through "&Laden".
    void Load(const std::string& Bytes)
    {
        answers.choose_file(Make(QStringLiteral("feld.dat"), Bytes));
        Choose("Laden1");
    }
    // Saves the board through "&Speichern" into a new file and returns its bytes.
    std::string SavedBoard()
    {
        const QString file = Path(QStringLiteral("gespeichert%1.dat").arg(++saves));
        answers.choose_file(file);
        Choose("Speichern1");
        return ReadBytes(file);
    }

    QStringList Lines() const
    {
        QStringList lines;
        const auto* list = Find<QListWidget>("ListBox1");
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    QString Status() const { return Find<QLabel>("statPanel0")->text(); }

    // Clicks a line of the result list.
    void ClickLine(int Row) const
    {
        auto* list = Find<QListWidget>("ListBox1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(Row)).center());
    }

    // The explorer's picture as it is shown.
    QImage Picture() const { return Find<QWidget>("Image")->grab().toImage(); }
    QColor Background() const { return Find<QWidget>("Image")->palette().color(QPalette::Window); }

    QTemporaryDir dir;
    kit::ui::testing::QueuedAnswers answers;
    std::unique_ptr<TMainForm> form;
    int saves = 0;
};

}  // namespace hexweg::ui_testing
