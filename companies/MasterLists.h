#pragma once

#include "companies/MasterListDescription.h"

#include <QList>

// The five master lists: "File Under" headings, originations and key messages of a company;
// issues and brand segments of an industry.
const QList<MasterListDescription>& masterLists();
// The list whose window has that name; an unknown name is a ProgrammingError.
const MasterListDescription& masterList(const QString& windowName);
