/*
 * Tests that name_widget and name_action set the object name, the accessible name and the hint as
 * tips.
 */
#include "kit/ui/accessible.h"
#include "kit/ui/testing/printers.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kit::ui {
namespace {

TEST(Names, WidgetGetsNameAccessibleNameAndHint)
{
    QToolButton button;
    // No accessible name is passed, so the hint is used as the accessible name.
    name_widget(&button, QStringLiteral("ToolButton2"), {}, QStringLiteral("Feld aus Datei laden"));
    EXPECT_EQ(button.objectName(), QStringLiteral("ToolButton2"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Feld aus Datei laden"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Feld aus Datei laden"));
    EXPECT_EQ(button.statusTip(), QStringLiteral("Feld aus Datei laden"));

    QWidget list;
    // No hint: the given accessible name is used and no tool tip is set.
    name_widget(&list, QStringLiteral("ListBox1"), QStringLiteral("Ergebnis"));
    EXPECT_EQ(list.accessibleName(), QStringLiteral("Ergebnis"));
    EXPECT_TRUE(list.toolTip().isEmpty());
}

TEST(Names, ActionGetsNameAndHint)
{
    QAction action(QStringLiteral("&Laden"));
    name_action(&action, QStringLiteral("Laden1"), QStringLiteral("Feld laden"));
    EXPECT_EQ(action.objectName(), QStringLiteral("Laden1"));
    // Only status tip and object name are checked; name_action sets no accessible name.
    EXPECT_EQ(action.statusTip(), QStringLiteral("Feld laden"));
}

}  // namespace
}  // namespace kit::ui
