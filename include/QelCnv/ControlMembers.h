#pragma once

/*!
 * The members of the control that hand a call on to its engine or to its
 * form, each listed once. The list declares and defines them twice over:
 *
 * - in Qel_Converter, as C++ members that check the thread first (a call
 *   from a thread other than the GUI thread throws QelCnv::Error WrongThread
 *   naming the member) and throw what the engine or form throws;
 * - in MetaObjectMembers, as the Q_INVOKABLE members and properties that Qt,
 *   QML and script hosts reach by name, which call the member above and
 *   answer a failure in band (MetaObjectMembers says how).
 *
 * What each member does is documented once: an engine member at the member
 * of the same name in QelCnv::Engine (Engine.h), a form member below.
 *
 * Kinds of row:
 *   CALL(Result, Name, (parameters), (arguments), const or nothing, Target)
 *       a C++ member only: its outputs by reference have no meta-object form.
 *   INVOKABLE(Result, Name, (parameters), (arguments), const or nothing, Target, (fallback), OnFailure)
 *       also Q_INVOKABLE; after a failure it answers Result(fallback) and, by
 *       OnFailure: Keep (nothing more), Refuse (a qWarning naming the member)
 *       or Status (the failure shown in the status line of the current panel).
 *   PROPERTY(Type, Name, setter parameter type, Target)
 *       Type Name() const and void setName(value), and the Qt property Name;
 *       a refused write is a qWarning naming the property.
 *   WRITE_ONLY(Type, Name, setter parameter type, Target)
 *       void setName(value) only; the Qt property Name reads Type().
 * Target: Engine (the control's engine) or Form (its form and panels).
 *
 * The form's members, as a host drives the panel of the current mode:
 * SetData writes the formula where that panel reads it, Calculate presses its
 * "Solve" (and throws what the handler throws), Copy puts its result on the
 * clipboard and skips failures; reportText is the text of the report box.
 * The mode itself (Mode, setMode) is declared in Qel_Converter.
 */
#define QELCNV_CONTROL_MEMBERS(CALL, INVOKABLE, PROPERTY, WRITE_ONLY)                                                  \
    CALL(void, SolveComplex,                                                                                           \
         (const QString &ComplexCompound, qint16 &NumberOfCompounds, qint16 &GetCompoundNo, QString &SimpleCompound),  \
         (ComplexCompound, NumberOfCompounds, GetCompoundNo, SimpleCompound), , Engine)                                \
    INVOKABLE(bool, IsCompound, (const QString &Compound), (Compound), , Engine, (false), Keep)                        \
    CALL(void, SolveCompound,                                                                                          \
         (const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements, QList<float> &sNoOfAtoms,       \
          QList<float> &AtomicPerc, QList<float> &WtPerc, qint16 WtAsOx, float &MolecularMass, bool &ErrorInFormula),  \
         (Compound, Elements, iElements, sNoOfAtoms, AtomicPerc, WtPerc, WtAsOx, MolecularMass, ErrorInFormula), ,     \
         Engine)                                                                                                       \
    CALL(void, Convert,                                                                                                \
         (const QString &InputElement, const QString &InputValue, const QString &OutputElement, QString &OutputValue,  \
          qint16 &Digits),                                                                                             \
         (InputElement, InputValue, OutputElement, OutputValue, Digits), , Engine)                                     \
    CALL(void, Strip,                                                                                                  \
         (const QString &InputFormula, bool UnitRequired, qint16 SeparatorMaxLen, QString &ElementPart,                \
          QString &Separator, QString &Unit, qint16 &iElement, QString &Element, qint16 &EOForm, qint16 &iUnit,        \
          float &MolecularMass, float &Atoms),                                                                         \
         (InputFormula, UnitRequired, SeparatorMaxLen, ElementPart, Separator, Unit, iElement, Element, EOForm, iUnit, \
          MolecularMass, Atoms),                                                                                       \
         , Engine)                                                                                                     \
    INVOKABLE(QString, GetStandardFormat, (const QString &Element), (Element), , Engine, (), Keep)                     \
    WRITE_ONLY(QString, StandardFormat, const QString &, Engine)                                                       \
    PROPERTY(bool, ShowOutput, bool, Engine)                                                                           \
    CALL(void, Convert2,                                                                                               \
         (const QString &InputFormat, const QString &InputValue, const QString &OutputFormat, QString &OutputValue,    \
          qint16 &Digits),                                                                                             \
         (InputFormat, InputValue, OutputFormat, OutputValue, Digits), , Engine)                                       \
    PROPERTY(QString, Separator, const QString &, Engine)                                                              \
    INVOKABLE(void, GetElementArray, (), (), , Engine, (), Keep)                                                       \
    INVOKABLE(QVariant, Round, (const QVariant &luku, qint16 desim), (luku, desim), , Engine,                          \
              (QVariant::fromValue(RoundingFailed)), Keep)                                                             \
    INVOKABLE(void, Copy, (), (), , Form, (), Keep)                                                                    \
    INVOKABLE(void, Calculate, (), (), , Form, (), Status)                                                             \
    INVOKABLE(void, SetData, (const QString &Formula), (Formula), , Form, (), Status)                                  \
    INVOKABLE(bool, IsInCompound, (const QString &Element, const QString &Compound), (Element, Compound), , Engine,    \
              (false), Keep)                                                                                           \
    CALL(QString, reportText, (), (), const, Form)                                                                     \
    INVOKABLE(QList<QelCnv::Finding>, CheckFormula, (const QString &formula), (formula), , Engine, (), Keep)           \
    INVOKABLE(QList<QelCnv::Finding>, CheckConversion,                                                                 \
              (const QString &inputFormat, const QString &inputValue, const QString &outputFormat),                    \
              (inputFormat, inputValue, outputFormat), , Engine, (), Keep)                                             \
    PROPERTY(QString, AtomicWeightTable, const QString &, Engine)                                                      \
    INVOKABLE(void, SetOxide, (const QString &symbol, const QString &oxideFormula), (symbol, oxideFormula), , Engine,  \
              (), Refuse)                                                                                              \
    INVOKABLE(QString, Oxide, (const QString &symbol), (symbol), const, Engine, (), Keep)                              \
    INVOKABLE(void, ResetOxides, (), (), , Engine, (), Keep)                                                           \
    PROPERTY(QVariantMap, Oxides, const QVariantMap &, Engine)

// Expands to nothing, for the kinds of row an expansion leaves out.
#define QELCNV_NO_MEMBER(...)
