// A program that analyses and converts with the engine alone, without any
// widget. Exits non-zero when an answer is not the expected one, or when Qt
// Widgets or Qt Gui was loaded.
#include <QelCnv/Engine.h>

#include <QFile>
#include <QTextStream>

namespace {

bool loaded(const QByteArray &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

int main()
{
    QTextStream out(stdout);
    QelCnv::Engine engine;

    const QelCnv::Composition water = engine.Analyse(QStringLiteral("CuSO4*5H2O"), QelCnv::Basis::Oxide);
    out << water.formula << ": M = " << water.molarMass << ", " << water.elements.size() << " elements\n";

    QString ppm;
    qint16 digits = 0;
    engine.Convert2(QStringLiteral("Fe/%"), QStringLiteral("10"), QStringLiteral("Fe2O3/ppm"), ppm, digits);
    out << "10 % Fe = " << ppm << " ppm Fe2O3\n";

    const QList<QelCnv::Finding> findings = engine.CheckFormula(QStringLiteral("Xx2O"));
    out << "Xx2O: " << (findings.isEmpty() ? QString() : findings.first().message) << '\n';

    bool caught = false;
    try {
        engine.IsCompound(QString(40000, QLatin1Char('H')));
    } catch (const QelCnv::Error &error) {
        caught = error.code() == QelCnv::Error::Code::Overflow;
        out << "a text too long: " << error.what() << '\n';
    }

    const bool widgetsLoaded = loaded("libQt6Widgets") || loaded("libQt6Gui");
    out << "Qt Widgets or Qt Gui loaded: " << (widgetsLoaded ? "yes" : "no") << '\n';
    const bool expected = water.elements.size() == 4 && ppm == QLatin1String("142974") && !findings.isEmpty()
        && findings.first().code == QLatin1String("unknown-symbol") && caught;
    return expected && !widgetsLoaded ? 0 : 1;
}
