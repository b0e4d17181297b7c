#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The button of a date field as a screen reader sees it: a push button that drops the
// calendar down, with the calendar as its child while it is down. Qt leaves every popup window
// out of the accessibility tree, so without this a reader could not find the calendar.
QAccessibleInterface* CalendarButtonAccessibleFactory(const QString& className, QObject* object);
