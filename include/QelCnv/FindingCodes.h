#pragma once

// The codes of every finding the engine answers, each named once; the
// README's tables of codes list them all.
namespace QelCnv::FindingCode {

// Formula analysis (CheckFormula, Analyse).
// ",", "-", "+" or "−" in a formula: charges and signed numbers.
inline constexpr char RefusedCharacter[] = "refused-character";
// A group of alternatives such as "(Mg,Fe)": the formula stands for several compounds.
inline constexpr char Alternatives[] = "alternatives";
// Groups of alternatives standing for more compounds than SolveComplex counts.
inline constexpr char TooManyAlternatives[] = "too-many-alternatives";
// A bracket without its partner.
inline constexpr char UnbalancedBracket[] = "unbalanced-bracket";
// A number run that is no number ("2.5.3").
inline constexpr char InvalidNumber[] = "invalid-number";
// A formula without any element.
inline constexpr char NoElements[] = "no-elements";
// A formula, or its hydrate water written out, longer than MaxTextLength.
inline constexpr char TooLong[] = "too-long";
// A count, product or molar mass beyond single precision.
inline constexpr char CountOverflow[] = "count-overflow";
// Letters that are no element symbol; left out.
inline constexpr char UnknownSymbol[] = "unknown-symbol";
// Text that is neither an element nor a count; ignored.
inline constexpr char IgnoredText[] = "ignored-text";
// A number before the first element ("2H2O"); ignored.
inline constexpr char LeadingNumber[] = "leading-number";
// A "." read as a decimal point where "*" for hydrate water may be meant ("CuSO4.5H2O").
inline constexpr char DecimalPointHydrate[] = "decimal-point-hydrate";
// A count or multiplier of 0; its elements are left out.
inline constexpr char ZeroCount[] = "zero-count";
// An analysis that failed in a way no other finding explains.
inline constexpr char NotSolved[] = "not-solved";

// Conversion (CheckConversion).
// No formula before the separator.
inline constexpr char EmptyFormula[] = "empty-formula";
// Two formulas without a common element.
inline constexpr char NoCommonElement[] = "no-common-element";
// Oxygen converted into an oxide, which converts only the other way.
inline constexpr char OxygenDirection[] = "oxygen-direction";
// An input formula whose molar mass is 0.
inline constexpr char ZeroMolarMass[] = "zero-molar-mass";
// A unit that is not in the unit table: percent is used.
inline constexpr char UnknownUnit[] = "unknown-unit";
// An amount below 0, converted as it stands.
inline constexpr char NegativeAmount[] = "negative-amount";
// An amount of more than the whole, converted as it stands.
inline constexpr char AboveHundredPercent[] = "above-hundred-percent";
// A conversion that failed in a way no other finding explains.
inline constexpr char NotConverted[] = "not-converted";

// Conversion and table rules.
// A cell or value that is no number (nor a limit, a range or a mark of a missing value).
inline constexpr char NotANumber[] = "not-a-number";
// A converted value beyond single precision, or one it cannot round to the digits asked for.
inline constexpr char OutOfRange[] = "out-of-range";
// An iron sum of a limit below and a range above, which is neither.
inline constexpr char MixedLimits[] = "mixed-limits";
// A target or source text that is no label (a formula and a unit).
inline constexpr char NotALabel[] = "not-a-label";
// A source naming no column of the header, or a target no column converts to.
inline constexpr char NoSource[] = "no-source";

// Whole-rock recalculation (Recalculation.h).
// A header with no oxide column, or none of iron, for a rock analysis.
inline constexpr char NoOxides[] = "no-oxides";
// A cell the recalculation needs an amount from holds a limit, a range, "not detected" or no number.
inline constexpr char NeedsAmount[] = "needs-amount";
// A row without any iron amount (FeO, Fe2O3, FeOT or Fe2O3T).
inline constexpr char NoIron[] = "no-iron";
// A row without SiO2 split by Le Maitre's ratio, or normed: both need it.
inline constexpr char NoSilica[] = "no-silica";
// A row split "as analysed" that does not give FeO and Fe2O3 both.
inline constexpr char NoIronPair[] = "no-iron-pair";
// A row whose Mg# is undefined: no MgO, or MgO and FeO both 0.
inline constexpr char NoMagnesium[] = "no-magnesium";

// Mineral formulae (MineralFormula.h).
// A row without an oxygen-bearing oxide above 0: it has no formula.
inline constexpr char NoOxygen[] = "no-oxygen";
// Droop's Fe3+ estimate outside [0, total Fe], clipped.
inline constexpr char FerricClipped[] = "ferric-clipped";
// A cation sum more than 2 % from the ideal one.
inline constexpr char CationSum[] = "cation-sum";
// An end member whose denominator is 0: none of its cations in the row.
inline constexpr char NoEndMembers[] = "no-end-members";
// The standard igneous norm (Norm.h).
// More CO2 than the CaO left for calcite: a carbonatite, outside the norm.
inline constexpr char Carbonatite[] = "carbonatite";
// A silica deficiency that desilicating every mineral the norm allows does not make good.
inline constexpr char SilicaDeficit[] = "silica-deficit";
// A warning: P2O5, F, Cl, SO3, S or Cr2O3 beyond the cation its mineral takes, left out of the norm.
inline constexpr char NormLeftover[] = "norm-leftover";
// A warning: a table row normed without Al2O3, MgO, CaO, Na2O or K2O (no column, or an empty cell), counted as 0.
inline constexpr char NormMissingOxide[] = "norm-missing-oxide";

} // namespace QelCnv::FindingCode
