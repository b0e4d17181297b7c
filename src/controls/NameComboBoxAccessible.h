#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader is told of the name list: what it is ("Choisir l'identité", its
// accessible name) as its name, and the name it shows as its value. Qt on Linux gives an
// editable combo box's text as its name, so a reader would announce "DUPONT JEAN" and never
// what the control is for.
QAccessibleInterface* NameComboBoxAccessibleFactory(const QString& className, QObject* object);
