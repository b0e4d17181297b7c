/*
 * Measures dialog units from a font and places dialogs on their screen; every scaled value goes
 * through one rounding multiply-divide.
 */
#include "DialogUnits.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Adding half the denominator rounds to the nearest for non-negative values: mulDiv(10, 7, 4) is
// (70 + 2) / 4 = 18, where 17.5 would truncate to 17.
int mulDiv(int number, int numerator, int denominator)
{
    return (number * numerator + denominator / 2) / denominator;
}

} // namespace

// x is the width of the 52 letters divided by 52 and rounded, so it averages upper and lower case;
// y is the plain font height.
DialogUnits::DialogUnits(const QFontMetrics& metrics)
    : x(mulDiv(metrics.horizontalAdvance(
                   QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
        1, 52))
    , y(metrics.height())
{
}

int DialogUnits::horizontal(int quarters) const { return mulDiv(quarters, x, 4); }

int DialogUnits::vertical(int eighths) const { return mulDiv(eighths, y, 8); }

QRect ScreenOf(const QWidget& dialog)
{
    const QWidget* parent = dialog.parentWidget();
    return (parent ? parent->screen() : QGuiApplication::primaryScreen())->geometry();
}

void CentreOnScreen(QWidget& dialog)
{
    const QRect screen = ScreenOf(dialog);
    // Integer halves, so an odd width leaves the extra pixel to the right.
    dialog.move(screen.x() + screen.width() / 2 - dialog.width() / 2,
        screen.y() + screen.height() / 2 - dialog.height() / 2);
}
