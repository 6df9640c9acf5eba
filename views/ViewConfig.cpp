/*
 * Builds a channel's view record; its shown text falls back to the name when empty.
 */
#include "ViewConfig.h"

ViewConfig::ViewConfig(const QColor &colour, const QString &name)
    : colour(colour)
    , name(name)
{
}

ViewConfig::~ViewConfig() = default;

QString ViewConfig::displayText() const
{
    return text.isEmpty() ? name : text;
}
