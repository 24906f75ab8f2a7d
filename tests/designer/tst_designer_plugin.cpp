// The Designer plugin loads and offers the converter in the group "QelCnv".
#include <QelCnv/Qel_Converter.h>

#include <QPluginLoader>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class DesignerPluginTest : public QObject {
    Q_OBJECT
private slots:
    void offersTheConverter()
    {
        QPluginLoader loader(QStringLiteral(QELCNV_DESIGNER_PLUGIN));
        QObject *instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(instance);
        QVERIFY(plugin);
        QCOMPARE(plugin->group(), QStringLiteral("QelCnv"));
        QCOMPARE(plugin->includeFile(), QStringLiteral("QelCnv/Qel_Converter.h"));
        QWidget parent;
        QWidget *widget = plugin->createWidget(&parent);
        QVERIFY(qobject_cast<QelCnv::Qel_Converter *>(widget));
        QVERIFY(plugin->domXml().contains(plugin->name()));
    }
};

QTEST_MAIN(DesignerPluginTest)
#include "tst_designer_plugin.moc"
