#pragma once

// What a window tells about its inputs while the focus stays where the user is typing: seen on
// the screen and heard through a screen reader alike.

#include <QString>

class QLabel;
class QWidget;

// A text that changes: its label is hidden when it is empty, and its new text told to screen
// readers, whose name for the label is the text itself. A message the user must act on is also
// raised as an alert.
enum class Urgency { Quiet, Alert };
void Say(QLabel* label, const QString& text, Urgency urgency = Urgency::Quiet);

// A field whose input is refused (`problem` not empty): tinted towards red in the desktop's own
// colours, light or dark, and carrying the message for a screen reader. The message beside it
// says it in words. An empty problem gives the field back its own look.
void MarkField(QWidget* field, const QString& problem);
