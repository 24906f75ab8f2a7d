#pragma once

#include <QelCnv/Composition.h>
#include <QelCnv/Constants.h>
#include <QelCnv/CoreExport.h>
#include <QelCnv/Error.h>
#include <QelCnv/Finding.h>
#include <QelCnv/ReportSink.h>

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QAbstractItemModel;

namespace QelCnv {

struct EngineParts;

/*!
 * The converter's engine without any widget, on QtCore alone: it analyses
 * formulas and converts amounts between formulas and concentration units,
 * with the same members, and the same answers bit for bit, as the control
 * QelCnv::Qel_Converter, which is built on it. Outputs passed by reference
 * keep the caller's values wherever a member does not reach them; a failure
 * that reaches the caller is a QelCnv::Error (Strip, and IsCompound on texts
 * of 32767 characters and more). Number texts follow the default QLocale().
 *
 * Threads: an engine may be used from any thread, one thread at a time;
 * give each thread an engine of its own. No two members of one engine may
 * run at once, the const ones included: Analyse works in lists the engine
 * keeps (it is not const for that reason), and the getters read what the
 * setters and the analyses write. Engines share no mutable state, so engines
 * on different threads run at once. Debug and ThreadSanitizer builds
 * (QELCNV_ENGINE_GUARD) check this: a member entered on a second thread while
 * another thread is inside the engine throws QelCnv::Error WrongThread.
 * (The control, by contrast, is GUI-thread only.)
 *
 * Example:
 *   QelCnv::Engine engine;
 *   QString ppm; qint16 digits = 0;
 *   engine.Convert2("Fe/%", "10", "Fe2O3/ppm", ppm, digits);   // "142974"
 *   engine.Analyse("CaCO3").molarMass;                          // 100.0869
 */
class QELCNV_CORE_EXPORT Engine {
public:
    Engine();
    // Reports go to `report` (not owned) instead of reportText().
    explicit Engine(ReportSink *report);
    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // The composition of a formula as one value; never throws, writes no report.
    // Example: Analyse("CaCO3").molarMass -> 100.0869.
    Composition Analyse(const QString &formula, Basis basis = Basis::Element);

    // The members of the control's automation interface follow, with its
    // parameter names: a prefix tells the type of a list or count (s: float,
    // i: qint16), and Round keeps its parameters luku (the value to round)
    // and desim (the number of decimals).

    /*!
     * The simple compound numbered GetCompoundNo (from 1) of a formula whose
     * groups list alternatives separated by commas, and the number of such
     * compounds: "(Mg,Fe)2SiO4" -> NumberOfCompounds 2, compound 1 "(Mg)2SiO4",
     * compound 2 "(Fe)2SiO4". A formula without commas is its own one
     * compound (GetCompoundNo becomes 1); a GetCompoundNo out of range gives
     * SimpleCompound "". Failures end the call silently.
     */
    void SolveComplex(const QString &ComplexCompound, qint16 &NumberOfCompounds, qint16 &GetCompoundNo,
                      QString &SimpleCompound);
    // Whether a text is written only with element symbols, digits, brackets
    // and formula marks: "H2O" -> true, "h2o" -> false. Throws QelCnv::Error
    // on texts of 32767 characters and more.
    bool IsCompound(const QString &Compound);
    /*!
     * The composition of a formula in parallel lists, re-created with the
     * results from index 1 (index 0 holds nothing) in ascending atomic number:
     * Elements the symbols, iElements the atomic numbers, sNoOfAtoms the atoms
     * per formula unit, AtomicPerc and WtPerc the atomic and weight
     * percentages, and MolecularMass the molar mass. WtAsOx 1 reports every
     * element but oxygen as its oxide (see SetOxide), 0 the elements. Never
     * throws: a formula that cannot be analysed makes ErrorInFormula true, and
     * a refused one leaves the lists and MolecularMass as they were.
     * While ShowOutput is true each call writes its text report.
     * Example: "CaCO3" -> C, O, Ca with 1, 3, 1 atoms; MolecularMass 100.0869.
     */
    void SolveCompound(const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements,
                       QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc, qint16 WtAsOx,
                       float &MolecularMass, bool &ErrorInFormula);
    /*!
     * An amount of one formula as the amount of another that holds as much of
     * their common element, rounded to Digits decimals (negative: tens,
     * hundreds, ...; -999: as many as the input had, and Digits receives the
     * number used): "Fe" "10" -> "Fe2O3" "14.3" with Digits 2. Never throws:
     * a request that cannot be converted (no common element but oxygen, a
     * formula without elements, an amount that is no number) leaves
     * OutputValue as it was, and one that cannot be rounded gives "-999".
     */
    void Convert(const QString &InputElement, const QString &InputValue, const QString &OutputElement,
                 QString &OutputValue, qint16 &Digits);
    /*!
     * Splits a label such as "Fe2O3 %" into the formula at its start
     * (ElementPart "Fe2O3"), the text behind it (Separator " ") and its unit
     * (Unit "%", iUnit 2; "ppm" -2, "ppb" -5, none 0), with the element the
     * label begins with (Element "Fe", iElement 26), EOForm (the element or
     * oxide form: 1 when the element part holds no oxygen, 2 when it does),
     * the element part's molar mass and the atoms of its non-oxygen element
     * (Atoms 2). UnitRequired refuses a label without a unit;
     * SeparatorMaxLen limits the text behind the element part (negative: no
     * limit). A refused label leaves outputs unwritten or "". Throws what the
     * analysis of the element part raises.
     */
    void Strip(const QString &InputFormula, bool UnitRequired, qint16 SeparatorMaxLen, QString &ElementPart,
               QString &Separator, QString &Unit, qint16 &iElement, QString &Element, qint16 &EOForm, qint16 &iUnit,
               float &MolecularMass, float &Atoms);
    // Does nothing: the engine keeps no standard formats. GetStandardFormat
    // answers "" for every element and leaves it unchanged; setStandardFormat
    // (the write-only property StandardFormat) accepts any text and keeps
    // nothing. Both stay for hosts of the automation interface.
    QString GetStandardFormat(const QString &Element);
    void setStandardFormat(const QString &value);
    // Whether SolveCompound writes its text report (reportText(), or the
    // engine's report sink); false on creation.
    bool ShowOutput() const;
    void setShowOutput(bool value);
    /*!
     * A concentration in one formula and unit as one in another: a format is
     * a formula, the Separator and a unit ("%", "ppm", "ppb", "g/l"), and
     * Digits as Convert takes it. Example: "Fe/%" "10" -> "Fe2O3/ppm"
     * "142974". A request that cannot be converted answers "0", one beyond
     * single precision -999.
     */
    void Convert2(const QString &InputFormat, const QString &InputValue, const QString &OutputFormat,
                  QString &OutputValue, qint16 &Digits);
    // The text between formula and unit in Convert2's formats; "/" on
    // creation. Any text is stored unchecked, "" included.
    QString Separator() const;
    void setSeparator(const QString &value);
    // Does nothing: no state, output or report changes. It stays for hosts of
    // the automation interface.
    void GetElementArray();
    /*!
     * luku (a number, or a text that reads as one) rounded to desim decimals
     * (negative: tens, hundreds, ...), halves upwards, in single precision:
     * a QVariant holding a float, or the qint16 -999 when luku is no number
     * or the result does not fit. Examples: (2.5, 0) -> 3; (1234.5, -2) ->
     * 1200; ("abc", 2) -> -999.
     */
    QVariant Round(const QVariant &luku, qint16 desim);
    // Whether an element symbol occurs in a formula: ("Ca", "CaCO3") -> true,
    // ("C", "Ca") -> false.
    bool IsInCompound(const QString &Element, const QString &Compound);

    // The single-precision factor Convert2 multiplies an amount by for these
    // formats under the current separator (formula factor times the ratio of
    // the units); NaN where Convert2 answers "0" whatever the amount. Writes no
    // report. Example: ("Fe/%", "Fe2O3/ppm") -> 14297.45.
    float ConversionFactor(const QString &inputFormat, const QString &outputFormat);

    /*!
     * Why the analysis of a formula fails or is doubtful: everything the
     * analysis refuses ("refused-character", "unbalanced-bracket",
     * "invalid-number", "alternatives", "too-many-alternatives", "no-elements", "too-long",
     * "count-overflow": errors, which make ErrorInFormula true), ignores or
     * reads differently from what was most likely meant ("unknown-symbol",
     * "ignored-text", "leading-number", "decimal-point-hydrate", "zero-count":
     * warnings), in text order. A sound formula has none. Changes no state and
     * writes no report. Example: "Xx2O" -> warning "unknown-symbol" at 0, length 3.
     */
    QList<Finding> CheckFormula(const QString &formula);
    /*!
     * Why a Convert2 request with these digits under the current Separator
     * fails or is doubtful: the findings of both formulas (spans within their
     * formats) and "empty-formula", "no-common-element", "oxygen-direction",
     * "not-a-number", "zero-molar-mass" (errors, the answer is "0"),
     * "unknown-unit" (a warning: percent is used), "negative-amount" and
     * "above-hundred-percent" (warnings: an amount below 0, or above 100 % in
     * its unit, converts as it stands). A request Convert2 answers with -999
     * (a product beyond single precision, or one it cannot round to the
     * digits) has the error "out-of-range". Changes no state and writes no
     * report. Example: ("Fe2O3/%", "10", "SiO2/%") -> error "no-common-element".
     */
    QList<Finding> CheckConversion(const QString &inputFormat, const QString &inputValue, const QString &outputFormat,
                                   qint16 digits = 0);

    /*!
     * The atomic weights every member computes with: "built-in" (the element
     * table's, the default) or "2021" (the standard atomic weights of 2021;
     * elements without a standard weight keep the element table's). Any other
     * name throws QelCnv::Error InvalidArgument and keeps the table. The
     * element table model keeps its own weights whatever is chosen.
     */
    QString AtomicWeightTable() const;
    void setAtomicWeightTable(const QString &name);

    /*!
     * The oxide each element is reported as on the oxide basis (SolveCompound
     * with WtAsOx 1, Analyse with Basis::Oxide); Convert and Convert2 do not
     * use it. It starts as the standard oxide of the element table ("SO" for
     * sulfur, "Fe2O3" for iron). SetOxide accepts a formula of the element and
     * oxygen only, with counts above 0, beginning with the element's symbol
     * ("SO3", "FeO", "Fe3O4"; the atoms on the oxide basis are then the
     * element's count divided by its count in the oxide); anything else, an
     * unknown symbol, and oxygen throw QelCnv::Error InvalidArgument with a
     * message and change nothing. Oxide answers "" for an element without an
     * oxide and throws SubscriptOutOfRange for an unknown symbol. ResetOxides
     * returns every element to its standard oxide.
     * Example: SetOxide("S", "SO3"); Oxide("S") -> "SO3".
     */
    void SetOxide(const QString &symbol, const QString &oxideFormula);
    QString Oxide(const QString &symbol) const;
    void ResetOxides();
    // Symbol -> oxide formula of every element that has an oxide. A write sets
    // the oxides of the elements it lists, the others keep theirs; it checks
    // every entry before changing any (a refusal throws as SetOxide does).
    QVariantMap Oxides() const;
    void setOxides(const QVariantMap &oxides);

    // The text report of the last analysis made while ShowOutput was true
    // (empty when a report sink of the caller's receives the reports).
    QString reportText() const;

    // The element table as a read-only table model (symbols, names, atomic
    // weights, oxide states and further properties, one row per element).
    QAbstractItemModel *elementTable() const;

private:
    friend EngineParts &partsOf(Engine &engine);
    friend const EngineParts &partsOf(const Engine &engine);
    std::unique_ptr<EngineParts> d;
};

} // namespace QelCnv
