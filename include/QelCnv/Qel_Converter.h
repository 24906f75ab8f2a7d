#pragma once

#include <QelCnv/Error.h>

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace QelCnv {

class Engine;

/*!
 * The chemical composition converter as one embeddable control. It analyses
 * formulas (elements, atom counts, atomic and weight percentages, molar mass,
 * the oxide basis) and converts amounts between formulas and concentration
 * units. Outputs passed by reference keep the caller's values wherever a
 * member does not reach them; a failure that reaches the caller is a
 * QelCnv::Error.
 */
class Qel_Converter : public QWidget {
    Q_OBJECT
public:
    explicit Qel_Converter(QWidget *parent = nullptr);
    ~Qel_Converter() override;

    // The simple compound numbered GetCompoundNo of a formula whose groups list
    // alternatives: "(Mg,Fe)2SiO4" -> 2 compounds, "(Mg)2SiO4" and "(Fe)2SiO4".
    void SolveComplex(const QString &ComplexCompound, qint16 &NumberOfCompounds, qint16 &GetCompoundNo,
                      QString &SimpleCompound);
    // Whether a text is written only with symbols, digits, brackets and formula marks.
    bool IsCompound(const QString &Compound);
    // The composition of a formula, results from index 1; WtAsOx 1 reports oxides.
    void SolveCompound(const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements,
                       QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc, qint16 WtAsOx,
                       float &MolecularMass, bool &ErrorInFormula);
    // An amount of one formula as the amount of another: "Fe" 10 -> "Fe2O3" 14.3 (2 digits).
    void Convert(const QString &InputElement, const QString &InputValue, const QString &OutputElement,
                 QString &OutputValue, qint16 &Digits);
    // Splits a label such as "Fe2O3 %" into element part, text behind it and unit.
    void Strip(const QString &InputFormula, bool UnitRequired, qint16 SeparatorMaxLen, QString &ElementPart,
               QString &Separator, QString &Unit, qint16 &iElement, QString &Element, qint16 &EOForm, qint16 &iUnit,
               float &MolecularMass, float &Atoms);
    QString GetStandardFormat(const QString &Element);
    void setStandardFormat(const QString &value);
    bool ShowOutput() const;
    void setShowOutput(bool value);
    // A concentration in one formula and unit as one in another: "Fe/%" 10 -> "Fe2O3/ppm" 142974.
    void Convert2(const QString &InputFormat, const QString &InputValue, const QString &OutputFormat,
                  QString &OutputValue, qint16 &Digits);
    QString Separator() const;
    void setSeparator(const QString &value);
    void GetElementArray();
    qint16 Mode() const;
    void setMode(qint16 value);
    // Rounds to desim decimals, halves upwards, in single precision; -999 on failure.
    QVariant Round(const QVariant &luku, qint16 desim);
    void Copy();
    void Calculate();
    void SetData(const QString &Formula);
    bool IsInCompound(const QString &Element, const QString &Compound);

    // The text report of the last analysis made while ShowOutput was true.
    QString reportText() const;

private:
    std::unique_ptr<Engine> m_engine;
    qint16 m_mode = 1;
};

} // namespace QelCnv
