#pragma once

#include <QList>
#include <QString>

class DoubleToolButton;
class QToolButton;

// The older tool-bar pages finish their forms alike: the style sheet finds
// their buttons by shared object names, given after the form is connected.

// Gives the upper half its 32-pixel picture and the lower half its text.
void finishDoubleToolButton(DoubleToolButton *control, const QString &picture, const QString &text);
// Names the control and its halves for the style sheet.
void renameDoubleToolButton(DoubleToolButton *control);
void renameButtons(const QList<QToolButton *> &buttons, const QString &name);
