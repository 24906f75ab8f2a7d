#pragma once

#include <QelCnv/Engine.h>
#include "common/NumberText.h"

#include <QStringList>

// The outputs of one SolveCompound call, as lists a test can compare.
struct Analysis {
    QList<QString> elements;
    QList<qint16> slotNumbers;
    QList<float> atoms;
    QList<float> atomicPercent;
    QList<float> weightPercent;
    float molarMass = -1;
    bool error = false;

    static Analysis of(QelCnv::Engine &engine, const QString &formula, qint16 basis = 0)
    {
        Analysis result;
        result.solve(engine, formula, basis);
        return result;
    }

    void solve(QelCnv::Engine &engine, const QString &formula, qint16 basis = 0)
    {
        engine.SolveCompound(formula, elements, slotNumbers, atoms, atomicPercent, weightPercent, basis, molarMass,
                             error);
    }

    // Entries 1 to N of a float list as the control's number texts.
    static QStringList texts(const QList<float> &values)
    {
        QStringList result;
        for (qsizetype k = 1; k < values.size(); ++k)
            result << QelCnv::NumberText::fromSingle(values[k]);
        return result;
    }

    QStringList symbols() const { return elements.mid(1); }
};
