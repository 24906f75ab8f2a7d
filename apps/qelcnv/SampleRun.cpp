#include "SampleRun.h"

#include <QelCnv/Qel_Converter.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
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

} // namespace

int runSamples(QelCnv::Qel_Converter &converter, QWidget &window, const QDir &folder)
{
    if (!folder.mkpath(QStringLiteral("."))) {
        out() << "Could not create the folder " << folder.absolutePath() << Qt::endl;
        return 1;
    }
    window.show();
    bool saved = true;

    converter.setMode(1);
    formControl<QLineEdit>(converter, "txtCIn").setText(QStringLiteral("10"));
    formControl<QLineEdit>(converter, "txtCompOut").setText(QStringLiteral("Fe2O3"));
    formControl<QComboBox>(converter, "cmbUnitOut").setCurrentText(QStringLiteral("ppm"));
    const QString converted = solveAndCopy(converter, QStringLiteral("Fe"));
    printPanel(QStringLiteral("View 1, converter: 10 % Fe as ppm Fe2O3"), converted);
    printStatus(converter, "lblStatus1");
    saved &= saveScreenshot(window, folder, QStringLiteral("view1-converter.png"));

    converter.setMode(2);
    printPanel(QStringLiteral("View 2, text analysis of CuSO4*5H2O"),
               solveAndCopy(converter, QStringLiteral("CuSO4*5H2O")));
    printStatus(converter, "lblStatus2");
    saved &= saveScreenshot(window, folder, QStringLiteral("view2-text-analysis.png"));

    converter.setMode(3);
    printPanel(QStringLiteral("View 3, grid analysis of CaCO3"), solveAndCopy(converter, QStringLiteral("CaCO3")));
    printStatus(converter, "lblStatus3");
    saved &= saveScreenshot(window, folder, QStringLiteral("view3-grid-analysis.png"));

    // The same panels when the answer fails or is doubtful: the status line says why.
    converter.setMode(1);
    formControl<QLineEdit>(converter, "txtCompOut").setText(QStringLiteral("SiO2"));
    printPanel(QStringLiteral("View 1, converter: 10 % Fe2O3 as ppm SiO2"),
               solveAndCopy(converter, QStringLiteral("Fe2O3")));
    printStatus(converter, "lblStatus1");
    saved &= saveScreenshot(window, folder, QStringLiteral("view1-converter-why.png"));

    converter.setMode(2);
    printPanel(QStringLiteral("View 2, text analysis of (Mg,Fe)2SiO4"),
               solveAndCopy(converter, QStringLiteral("(Mg,Fe)2SiO4")));
    printStatus(converter, "lblStatus2");
    saved &= saveScreenshot(window, folder, QStringLiteral("view2-text-analysis-why.png"));

    converter.setMode(3);
    printPanel(QStringLiteral("View 3, grid analysis of CuSO4.5H2O"),
               solveAndCopy(converter, QStringLiteral("CuSO4.5H2O")));
    printStatus(converter, "lblStatus3");
    saved &= saveScreenshot(window, folder, QStringLiteral("view3-grid-analysis-why.png"));

    out() << "Screenshots are in " << folder.absolutePath() << Qt::endl;
    return saved ? 0 : 1;
}
