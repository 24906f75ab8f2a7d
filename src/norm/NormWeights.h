#pragma once

#include <QString>

#include <array>

namespace QelCnv::NormWeights {

// The constituents the norm reads, oxides and the three elements it takes as such.
// clang-format off
enum Constituent : int {
    SiO2, TiO2, Al2O3, Fe2O3, FeO, MnO, MgO, CaO, Na2O, K2O, P2O5, CO2, SO3, ZrO2, Cr2O3, V2O3, NiO, CoO, SrO, BaO,
    Rb2O, Cs2O, Li2O, S, F, Cl, ConstituentCount
};
// clang-format on

// The constituent an adjusted analysis names ("SiO2", "F"), or -1.
int constituentNamed(const QString &name);
// Its name as an adjusted analysis writes it ("Al2O3").
QString nameOf(Constituent constituent);
// Its molecular weight, g/mol, from the norm's atomic weights.
double molecularWeight(int constituent);

// The atomic weights, g/mol, the norm's molecular weights are made of.
inline constexpr double Oxygen = 15.9994;
inline constexpr double Fluorine = 18.9984032;
inline constexpr double Sulfur = 32.066;
inline constexpr double Chlorine = 35.4527;

} // namespace QelCnv::NormWeights
