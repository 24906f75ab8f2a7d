#pragma once

#include <QelCnv/Finding.h>

#include <pybind11/pybind11.h>

#include <QList>
#include <QString>

namespace QelCnv::Python {

// The findings as (severity, code, position, length, message, field) tuples.
pybind11::list findingTuples(const QList<Finding> &findings);

// A finding of Engine::CheckConversion about the "/"-format of the label
// `labelText` (`field` "inputFormat" or "outputFormat"), with its span moved
// onto the label as written: "Fe2O3/%" position 6 is "Fe2O3 %" position 6,
// the separator the blank before the unit.
Finding onLabel(const Finding &finding, const QString &labelText);

} // namespace QelCnv::Python
