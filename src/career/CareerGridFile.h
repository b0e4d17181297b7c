#pragma once

#include "CareerGrid.h"

#include <QByteArray>
#include <QString>

// Grids read from the JSON text of a grid file; `origin` names the file in the messages.
// CareerDataError, in French and naming the faulty field, for anything that is not a sound grid.
CareerGrids ReadCareerGrids(const QByteArray& json, const QString& origin);

// The same from a file on disk; CareerDataError when it cannot be read.
CareerGrids ReadCareerGridsFile(const QString& path);

// The grids shipped inside the program (grids.json, a resource), read once.
const CareerGrids& ShippedCareerGrids();
