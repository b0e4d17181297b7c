#pragma once

#include "CareerGrid.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The grids of a grid file's JSON text, checked field by field, oldest first.
std::vector<CareerGrid> ReadGridDocument(const QByteArray& json, const QString& origin);
