#pragma once

#include "lookups/VocabularyDescription.h"

#include <QList>

// The eight vocabularies, in the order of the Data Master menu.
const QList<VocabularyDescription>& vocabularies();

// The vocabulary kept by the window of that name; throws std::out_of_range for any other name.
const VocabularyDescription& vocabulary(const QString& windowName);
