#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;

namespace QelCnv {

class Engine;

/*!
 * The "Tables" dialog of the result grid's menu: a person picks the atomic
 * weights and edits the oxide each element is reported as. OK applies the
 * choice to the engine after checking every oxide (a refusal is shown in the
 * dialog, which stays open); Cancel changes nothing. "Reset oxides" shows the
 * element table's oxides, applied with OK.
 */
class TablesDialog final : public QDialog {
    Q_OBJECT
public:
    TablesDialog(Engine &engine, QWidget *parent);

    void accept() override;

private:
    void showOxides(const QVariantMap &oxides);
    void resetOxides();
    // The oxides as the table shows them, against `base`: the entries that differ.
    QVariantMap changedOxides(const QVariantMap &base) const;

    Engine &m_engine;
    QComboBox *m_weights;
    QTableWidget *m_oxides;
    QLabel *m_status;
    bool m_reset = false;
};

} // namespace QelCnv
