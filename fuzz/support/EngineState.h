#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace QelCnv {
class Engine;
}

/*!
 * What of the engine must survive every call: the separator, the report
 * switch, the element arrays, the unit table and the report text. Only the
 * property writes change the first two; nothing changes the tables; only an
 * analysis while the report is on changes the report.
 */
struct EngineState {
    QString separator;
    bool showOutput = false;
    QList<QString> symbols;
    QList<float> weights;
    QList<double> oxideStates;
    QList<QString> unitNames;
    QList<QVariant> unitFactors;
    QString report;

    static EngineState of(const QelCnv::Engine &engine);
};

// The engine all runs of a target share, so that state left behind by one
// call shows in the next.
QelCnv::Engine &sharedEngine();

// Requires the state kept by the call just made; the report may have changed
// only while it was on.
void requireStateKept(const QelCnv::Engine &engine, const EngineState &before);

// Requires that reference formulas still analyse as on a new engine: a call
// that failed half-way must not leave working state behind. Switches the
// report off and selects the "." locale.
void requireReferencesIntact(QelCnv::Engine &engine);
