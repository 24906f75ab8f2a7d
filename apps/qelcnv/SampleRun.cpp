#include "SampleRun.h"

#include <QelCnv/Qel_Converter.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>
#include <QTextStream>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A control of the converter's form, found by its name as any host finds it.
template <typename Widget>
Widget &formControl(QelCnv::Qel_Converter &converter, const char *name)
{
    auto *widget = converter.findChild<Widget *>(QLatin1String(name));
    Q_ASSERT(widget);
    return *widget;
}

// Puts a formula in the current panel, solves it and copies the panel's result.
QString solveAndCopy(QelCnv::Qel_Converter &converter, const QString &formula)
{
    converter.SetData(formula);
    converter.Calculate();
    converter.Copy();
    return QGuiApplication::clipboard()->text();
}

void printPanel(const QString &heading, QString shown)
{
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out() << "== " << heading << " ==\n" << shown << (shown.endsWith(QLatin1Char('\n')) ? "" : "\n") << Qt::endl;
}

// What a panel's status line says, whole (its tool tip), as a user reads it.
void printStatus(QelCnv::Qel_Converter &converter, const char *statusLine)
{
    const QString said = formControl<QLabel>(converter, statusLine).toolTip();
    out() << "Status: " << (said.isEmpty() ? QStringLiteral("(nothing to say)") : said) << '\n' << Qt::endl;
}

bool saveScreenshot(QWidget &window, const QDir &folder, const QString &name)
{
    QApplication::processEvents();
    const QString path = folder.absoluteFilePath(name);
    if (!window.grab().save(path)) {
        out() << "Could not write " << path << Qt::endl;
        return false;
    }
    out() << "Wrote " << path << '\n' << Qt::endl;
    return true;
}

// One panel worked on one input: what it shows and its status line are printed, a PNG saved.
struct Sample {
    qint16 mode;
    const char *heading;
    const char *formula;
    const char *converterOutput; // the converter's output formula, mode 1 only
    const char *png;
};

// Each panel once on an input it answers soundly, and once on one it explains.
constexpr Sample kSamples[] = {
    {1, "View 1, converter: 10 % Fe as ppm Fe2O3", "Fe", "Fe2O3", "view1-converter.png"},
    {2, "View 2, text analysis of CuSO4*5H2O", "CuSO4*5H2O", nullptr, "view2-text-analysis.png"},
    {3, "View 3, grid analysis of CaCO3", "CaCO3", nullptr, "view3-grid-analysis.png"},
    {1, "View 1, converter: 10 % Fe2O3 as ppm SiO2", "Fe2O3", "SiO2", "view1-converter-why.png"},
    {2, "View 2, text analysis of (Mg,Fe)2SiO4", "(Mg,Fe)2SiO4", nullptr, "view2-text-analysis-why.png"},
    {3, "View 3, grid analysis of CuSO4.5H2O", "CuSO4.5H2O", nullptr, "view3-grid-analysis-why.png"},
};

bool runSample(QelCnv::Qel_Converter &converter, QWidget &window, const QDir &folder, const Sample &sample)
{
    static const char *const statusLines[] = {"lblStatus1", "lblStatus2", "lblStatus3"};
    converter.setMode(sample.mode);
    if (sample.converterOutput)
        formControl<QLineEdit>(converter, "txtCompOut").setText(QLatin1String(sample.converterOutput));
    printPanel(QLatin1String(sample.heading), solveAndCopy(converter, QLatin1String(sample.formula)));
    printStatus(converter, statusLines[sample.mode - 1]);
    return saveScreenshot(window, folder, QLatin1String(sample.png));
}

// The "Tables…" dialog as a person uses it: 2021 weights and sulfur as SO3; then
// the grid panel on blue vitriol, whose oxides now sum to 100 %.
bool runTablesSample(QelCnv::Qel_Converter &converter, QWidget &window, const QDir &folder)
{
    formControl<QAction>(converter, "mnuTables").trigger();
    auto &dialog = formControl<QDialog>(converter, "dlgTables");
    auto &weights = formControl<QComboBox>(converter, "cboWeights");
    weights.setCurrentIndex(weights.findData(QStringLiteral("2021")));
    auto &oxides = formControl<QTableWidget>(converter, "tblOxides");
    const QList<QTableWidgetItem *> sulfur = oxides.findItems(QStringLiteral("S"), Qt::MatchExactly);
    oxides.item(sulfur.first()->row(), 1)->setText(QStringLiteral("SO3"));
    oxides.scrollToItem(sulfur.first());
    bool saved = saveScreenshot(dialog, folder, QStringLiteral("tables-dialog.png"));
    dialog.accept();
    converter.setMode(3);
    printPanel(QStringLiteral("View 3, grid analysis of CuSO4*5H2O, 2021 weights, sulfur as SO3"),
               solveAndCopy(converter, QStringLiteral("CuSO4*5H2O")));
    printStatus(converter, "lblStatus3");
    saved &= saveScreenshot(window, folder, QStringLiteral("view3-grid-analysis-tables.png"));
    converter.setAtomicWeightTable(QStringLiteral("built-in"));
    converter.ResetOxides();
    return saved;
}

} // namespace

int runSamples(QelCnv::Qel_Converter &converter, QWidget &window, const QDir &folder)
{
    if (!folder.mkpath(QStringLiteral("."))) {
        out() << "Could not create the folder " << folder.absolutePath() << Qt::endl;
        return 1;
    }
    window.show();
    // The converter's other inputs, which SetData leaves to the host.
    converter.setMode(1);
    formControl<QLineEdit>(converter, "txtCIn").setText(QStringLiteral("10"));
    formControl<QComboBox>(converter, "cmbUnitOut").setCurrentText(QStringLiteral("ppm"));
    bool saved = true;
    for (const Sample &sample : kSamples)
        saved &= runSample(converter, window, folder, sample);
    saved &= runTablesSample(converter, window, folder);
    out() << "Screenshots are in " << folder.absolutePath() << Qt::endl;
    return saved ? 0 : 1;
}
