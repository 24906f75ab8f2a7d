// A host that embeds the converter in a window and calls its members, both
// directly and late-bound. Exits non-zero when an answer is not the expected one.
#include <QelCnv/Qel_Converter.h>

#include <QApplication>
#include <QMainWindow>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *converter = new QelCnv::Qel_Converter;
    window.setCentralWidget(converter);
    window.show();

    QTextStream out(stdout);
    QString result;
    qint16 digits = 0;
    converter->Convert2(QStringLiteral("Fe/%"), QStringLiteral("10"), QStringLiteral("Fe2O3/ppm"), result, digits);
    out << "10 % Fe = " << result << " ppm Fe2O3\n";

    QVariantList args{QStringLiteral("K3[Fe(CN)6]")};
    const bool isFormula =
        converter
            ->Invoke(QelCnv::Qel_Converter::DispatchIdOf(QStringLiteral("IsCompound")), QelCnv::CallKind::Method, args)
            .toBool();
    out << "K3[Fe(CN)6] is a formula: " << (isFormula ? "yes" : "no") << '\n';

    // Failures that reach a host are QelCnv::Error, thrown by the widget library or by the engine's.
    bool caughtFromWidget = false;
    try {
        QVariantList none;
        converter->Invoke(0x7fffffff, QelCnv::CallKind::Method, none);
    } catch (const QelCnv::Error &error) {
        caughtFromWidget = error.code() == QelCnv::Error::Code::UnknownMember;
        out << "unknown member: " << error.what() << '\n';
    }
    bool caughtFromEngine = false;
    try {
        converter->IsCompound(QString(40000, QLatin1Char('H')));
    } catch (const QelCnv::Error &error) {
        caughtFromEngine = error.code() == QelCnv::Error::Code::Overflow;
        out << "a text too long: " << error.what() << '\n';
    }
    return result == QLatin1String("142974") && isFormula && caughtFromWidget && caughtFromEngine ? 0 : 1;
}
