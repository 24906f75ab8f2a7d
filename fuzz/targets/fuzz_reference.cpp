// The engine against the implementation it replaced, which the tests keep:
// every answer bit for bit. Input lines: settings, what (0 SolveCompound, 1
// Convert, 2 Convert2, 3 other tables), a number (WtAsOx, Digits, or the
// weight table's parity), Separator, first text, amount, second text.
#include "FuzzInput.h"
#include "Invariants.h"

#include "reference/ReferenceComparison.h"

#include <QelCnv/Error.h>

namespace {

// The implementation the engine replaced is slower by far, the more so with
// long texts; each text is cut here, which still leaves room for every kind of
// count, group and hydrate.
constexpr qsizetype kReferenceTextLength = 128;

// One pair of engines for the whole run: both see every call in the same order.
QelCnv::Reference::Comparison &engines()
{
    static QelCnv::Reference::Comparison both;
    return both;
}

// Another weight table, and the first text's oxide made the second text when the engine takes it.
void changeTables(QelCnv::Reference::Comparison &both, qint16 number, const QString &symbol, const QString &oxide)
{
    both.useWeights(number % 2 == 0 ? QStringLiteral("built-in") : QStringLiteral("2021"));
    try {
        both.setOxide(symbol, oxide);
    } catch (const QelCnv::Error &) {
        // A refused choice changes neither engine.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzInput::Settings settings = input.settings();
    useDecimalComma(settings.decimalComma);
    const qint64 what = input.integer();
    const qint16 number = input.int16();
    QelCnv::Reference::Comparison &both = engines();
    both.setSeparator(input.line());
    const QString first = input.line().left(kReferenceTextLength);
    const QString amount = input.line().left(kReferenceTextLength);
    const QString second = input.rest().left(kReferenceTextLength);

    QString difference;
    switch (what) {
    case 0: difference = both.solveDifference(first, number); break;
    case 1: difference = both.convertDifference(first, amount, second, number); break;
    case 2: difference = both.convert2Difference(first, amount, second, number); break;
    case 3:
        changeTables(both, number, first, second);
        difference = both.solveDifference(first + second, 1);
        break;
    default: difference = both.solveDifference(first + amount + second, qint16(what)); break;
    }
    require(difference.isEmpty(), "the engine answers as the reference does", difference);
    return 0;
}
