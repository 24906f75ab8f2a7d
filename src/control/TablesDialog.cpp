#include "TablesDialog.h"

#include <QelCnv/Constants.h>
#include <QelCnv/Engine.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace QelCnv {

namespace {

constexpr int kSymbolColumn = 0;
constexpr int kOxideColumn = 1;

QComboBox *weightChoice(const QString &current, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cboWeights"));
    box->addItem(QStringLiteral("Built-in (element table)"), QLatin1String(BuiltInAtomicWeights));
    box->addItem(QStringLiteral("2021 standard atomic weights"), QLatin1String(StandardAtomicWeights2021));
    box->setCurrentIndex(qMax(0, box->findData(current)));
    return box;
}

// One row per element but oxygen, in order of atomic number (the model's first row
// holds the headers); the symbol is read-only.
QTableWidget *oxideTable(const QAbstractItemModel &elements, QWidget *parent)
{
    auto *table = new QTableWidget(0, 2, parent);
    table->setObjectName(QStringLiteral("tblOxides"));
    table->setHorizontalHeaderLabels({QStringLiteral("Element"), QStringLiteral("Oxide")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 1; row < elements.rowCount(); ++row) {
        const QString symbol = elements.index(row, 1).data().toString();
        if (symbol.isEmpty() || symbol == QLatin1String("O"))
            continue;
        const int at = table->rowCount();
        table->insertRow(at);
        auto *symbolItem = new QTableWidgetItem(symbol);
        symbolItem->setFlags(symbolItem->flags() & ~Qt::ItemIsEditable);
        table->setItem(at, kSymbolColumn, symbolItem);
        table->setItem(at, kOxideColumn, new QTableWidgetItem);
    }
    return table;
}

// The element table's oxides, as a new engine starts with them.
QVariantMap standardOxides() { return Engine().Oxides(); }

} // namespace

TablesDialog::TablesDialog(Engine &engine, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_weights(weightChoice(engine.AtomicWeightTable(), this)),
      m_oxides(oxideTable(*engine.elementTable(), this)), m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("dlgTables"));
    setWindowTitle(QStringLiteral("Tables"));
    m_status->setObjectName(QStringLiteral("lblTablesStatus"));
    m_status->setWordWrap(true);
    showOxides(engine.Oxides());

    auto *reset = new QPushButton(QStringLiteral("Reset oxides"), this);
    reset->setObjectName(QStringLiteral("cmdResetOxides"));
    connect(reset, &QPushButton::clicked, this, &TablesDialog::resetOxides);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TablesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TablesDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Atomic weights:"), m_weights);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_oxides);
    layout->addWidget(reset, 0, Qt::AlignLeft);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    resize(360, 480);
}

void TablesDialog::showOxides(const QVariantMap &oxides)
{
    for (int row = 0; row < m_oxides->rowCount(); ++row) {
        const QString symbol = m_oxides->item(row, kSymbolColumn)->text();
        m_oxides->item(row, kOxideColumn)->setText(oxides.value(symbol).toString());
    }
}

void TablesDialog::resetOxides()
{
    m_reset = true;
    showOxides(standardOxides());
}

QVariantMap TablesDialog::changedOxides(const QVariantMap &base) const
{
    QVariantMap changed;
    for (int row = 0; row < m_oxides->rowCount(); ++row) {
        const QString symbol = m_oxides->item(row, kSymbolColumn)->text();
        const QString oxide = m_oxides->item(row, kOxideColumn)->text().trimmed();
        if (oxide != base.value(symbol).toString())
            changed.insert(symbol, oxide);
    }
    return changed;
}

// Every changed oxide is checked on a scratch engine before the panel's engine changes.
void TablesDialog::accept()
{
    const QVariantMap base = m_reset ? standardOxides() : m_engine.Oxides();
    const QVariantMap changed = changedOxides(base);
    try {
        Engine scratch;
        scratch.setOxides(changed);
    } catch (const Error &refusal) {
        m_status->setText(refusal.message());
        return;
    }
    if (m_reset)
        m_engine.ResetOxides();
    m_engine.setOxides(changed);
    m_engine.setAtomicWeightTable(m_weights->currentData().toString());
    QDialog::accept();
}

} // namespace QelCnv
