#include <QelCnv/Recalculation.h>

#include <QLocale>

namespace QelCnv {

namespace {

std::optional<double> ratioOf(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !(value >= 0 && value <= 1))
        return std::nullopt;
    return value;
}

QString ratioText(double ratio) { return QString::number(ratio, 'g', QLocale::FloatingPointShortest); }

} // namespace

std::optional<IronSplit> IronSplit::named(const QString &text)
{
    const QString name = text.trimmed().toLower();
    if (name == QLatin1String("lemaitre-volcanic"))
        return IronSplit{Rule::LeMaitreVolcanic, 0};
    if (name == QLatin1String("lemaitre-plutonic"))
        return IronSplit{Rule::LeMaitrePlutonic, 0};
    if (name == QLatin1String("as-analysed"))
        return IronSplit{Rule::AsAnalysed, 0};
    const bool ferric = name.startsWith(QLatin1String("fe3="));
    if (const std::optional<double> ratio = ratioOf(ferric ? name.mid(4) : name))
        return IronSplit{ferric ? Rule::Ferric : Rule::MassRatio, *ratio};
    return std::nullopt;
}

QString IronSplit::name() const
{
    switch (rule) {
    case Rule::MassRatio: return ratioText(ratio);
    case Rule::Ferric: return QStringLiteral("fe3=") + ratioText(ratio);
    case Rule::LeMaitreVolcanic: return QStringLiteral("lemaitre-volcanic");
    case Rule::LeMaitrePlutonic: return QStringLiteral("lemaitre-plutonic");
    case Rule::AsAnalysed: return QStringLiteral("as-analysed");
    }
    return {};
}

QString IronSplit::description() const
{
    switch (rule) {
    case Rule::MassRatio: return QStringLiteral("FeO/(FeO+Fe2O3) = %1 by mass").arg(ratioText(ratio));
    case Rule::Ferric: return QStringLiteral("Fe3+/(Fe2+ + Fe3+) = %1, molar").arg(ratioText(ratio));
    case Rule::LeMaitreVolcanic:
        return QStringLiteral("Le Maitre (1976), volcanic rocks: FeO/(FeO+Fe2O3) = 0.93 - 0.0042 SiO2 - 0.022 "
                              "(Na2O+K2O), from the analysis as given, within [0, 1]");
    case Rule::LeMaitrePlutonic:
        return QStringLiteral("Le Maitre (1976), plutonic rocks: FeO/(FeO+Fe2O3) = 0.88 - 0.0016 SiO2 - 0.027 "
                              "(Na2O+K2O), from the analysis as given, within [0, 1]");
    case Rule::AsAnalysed: return QStringLiteral("FeO and Fe2O3 as analysed");
    }
    return {};
}

} // namespace QelCnv
