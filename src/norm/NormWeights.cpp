#include "NormWeights.h"

namespace QelCnv::NormWeights {

namespace {

// One constituent: its name, its other element, how many of it and of oxygen.
struct Formula {
    const char *name;
    double element; // atomic weight, g/mol
    int atoms;
    int oxygens;
};

/*
 * The molecular weights of the standard igneous norm as Verma et al. (2003,
 * Schweiz. Mineral. Petrogr. Mitt. 83, 197–216, their table of molecular
 * weights) prescribe them: made of the IUPAC atomic weights of their time, with
 * O = 15.9994 (SiO2 60.0843, TiO2 79.8658, Al2O3 101.961276, Fe2O3 159.6882,
 * FeO 71.8444, CaO 56.0774, Na2O 61.97894, P2O5 141.944522). Minerals weigh
 * the sum of their oxides (NormAllocation).
 */
constexpr std::array<Formula, ConstituentCount> kFormulas{{
    {"SiO2", 28.0855, 1, 2},   {"TiO2", 47.867, 1, 2},    {"Al2O3", 26.981538, 2, 3}, {"Fe2O3", 55.845, 2, 3},
    {"FeO", 55.845, 1, 1},     {"MnO", 54.938049, 1, 1},  {"MgO", 24.3050, 1, 1},     {"CaO", 40.078, 1, 1},
    {"Na2O", 22.989770, 2, 1}, {"K2O", 39.0983, 2, 1},    {"P2O5", 30.973761, 2, 5},  {"CO2", 12.0107, 1, 2},
    {"SO3", Sulfur, 1, 3},     {"ZrO2", 91.224, 1, 2},    {"Cr2O3", 51.9961, 2, 3},   {"V2O3", 50.9415, 2, 3},
    {"NiO", 58.6934, 1, 1},    {"CoO", 58.933200, 1, 1},  {"SrO", 87.62, 1, 1},       {"BaO", 137.327, 1, 1},
    {"Rb2O", 85.4678, 2, 1},   {"Cs2O", 132.90545, 2, 1}, {"Li2O", 6.941, 2, 1},      {"S", Sulfur, 1, 0},
    {"F", Fluorine, 1, 0},     {"Cl", Chlorine, 1, 0},
}};

} // namespace

int constituentNamed(const QString &name)
{
    for (int i = 0; i < ConstituentCount; ++i) {
        if (name == QLatin1String(kFormulas[size_t(i)].name))
            return i;
    }
    return -1;
}

QString nameOf(Constituent constituent) { return QLatin1String(kFormulas[size_t(constituent)].name); }

double molecularWeight(int constituent)
{
    const Formula &f = kFormulas[size_t(constituent)];
    return f.element * f.atoms + Oxygen * f.oxygens;
}

} // namespace QelCnv::NormWeights
