// Prints, through the control's members, the analysis of a few formulas and a
// few conversions.
#include <QelCnv/Qel_Converter.h>

#include <QApplication>
#include <QTextStream>

namespace {

QTextStream out(stdout);

void analyse(QelCnv::Qel_Converter &converter, const QString &formula, qint16 basis)
{
    QList<QString> elements;
    QList<qint16> slotNumbers;
    QList<float> atoms, atomicPercent, weightPercent;
    float molarMass = 0;
    bool error = false;
    converter.SolveCompound(formula, elements, slotNumbers, atoms, atomicPercent, weightPercent, basis, molarMass, error);
    out << formula << (basis == 1 ? " on the oxide basis" : "") << ": ";
    if (error) {
        out << "can not be solved\n";
        return;
    }
    out << "molar mass " << molarMass << " g/mol\n";
    for (qsizetype k = 1; k < elements.size(); ++k) {
        if (elements[k].isEmpty())
            continue;
        out << "  " << elements[k] << "  atoms " << atoms[k];
        if (basis != 1)
            out << "  at.% " << atomicPercent[k];
        out << "  wt.% " << weightPercent[k] << '\n';
    }
}

void convert(QelCnv::Qel_Converter &converter, const QString &from, const QString &value, const QString &to, qint16 digits)
{
    QString result;
    converter.Convert2(from, value, to, result, digits);
    out << value << ' ' << from << " = " << result << ' ' << to << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QelCnv::Qel_Converter converter;

    analyse(converter, QStringLiteral("CuSO4*5H2O"), 0);
    analyse(converter, QStringLiteral("K3[Fe(CN)6]"), 0);
    analyse(converter, QStringLiteral("CaCO3"), 1);

    qint16 count = 0;
    qint16 number = 2;
    QString simple;
    converter.SolveComplex(QStringLiteral("(Mg,Fe)2SiO4"), count, number, simple);
    out << "(Mg,Fe)2SiO4 stands for " << count << " compounds; number 2 is " << simple << '\n';
    analyse(converter, simple, 0);

    convert(converter, QStringLiteral("Fe/%"), QStringLiteral("10"), QStringLiteral("Fe2O3/ppm"), 0);
    convert(converter, QStringLiteral("Fe2O3/%"), QStringLiteral("100"), QStringLiteral("O/%"), 2);
    convert(converter, QStringLiteral("CaO/%"), QStringLiteral("56.0"), QStringLiteral("CaCO3/%"), -999);
    return 0;
}
