/*
 * Gives widgets and actions an object name and, when a hint is given, that hint as tool tip and
 * status tip.
 */
#include "kit/ui/accessible.h"

#include <QAction>
#include <QWidget>

namespace kit::ui {

void name_widget(QWidget* widget, const QString& name, const QString& accessible_name, const QString& hint)
{
    widget->setObjectName(name);
    // Fallback order: the explicit accessible name, then the hint, then the object name.
    widget->setAccessibleName(!accessible_name.isEmpty() ? accessible_name : !hint.isEmpty() ? hint : name);
    if (!hint.isEmpty()) {
        widget->setToolTip(hint);
        widget->setStatusTip(hint);
        widget->setAccessibleDescription(hint);
    }
}

void name_action(QAction* action, const QString& name, const QString& hint)
{
    action->setObjectName(name);
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
}

}  // namespace kit::ui
