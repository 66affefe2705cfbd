#pragma once
// Names for screen readers and black-box tests. Every window, button, menu
// item and list carries the component name of its window description as
// objectName ("ToolButton2", "ListBox1", "Laden1"), an accessible name, and
// its hint as tool tip and status tip.

#include <QString>

class QAction;
class QWidget;

namespace kit::ui {

// accessible_name empty: the hint, or else the component name, is read out.
void name_widget(QWidget* widget, const QString& name, const QString& accessible_name = {},
                 const QString& hint = {});

// A menu item or tool action; its text is what a screen reader reads.
void name_action(QAction* action, const QString& name, const QString& hint = {});

}  // namespace kit::ui
