#include "QelCnvDesignerPlugin.h"

#include <QelCnv/Qel_Converter.h>

#include <QIcon>

QelCnvDesignerPlugin::QelCnvDesignerPlugin(QObject *parent) : QObject(parent) {}

QString QelCnvDesignerPlugin::name() const { return QStringLiteral("QelCnv::Qel_Converter"); }

QString QelCnvDesignerPlugin::group() const { return QStringLiteral("QelCnv"); }

QString QelCnvDesignerPlugin::toolTip() const { return QStringLiteral("Chemical composition converter"); }

QString QelCnvDesignerPlugin::whatsThis() const
{
    return QStringLiteral("Analyses chemical formulas and converts amounts between formulas and concentration units.");
}

QString QelCnvDesignerPlugin::includeFile() const { return QStringLiteral("QelCnv/Qel_Converter.h"); }

QIcon QelCnvDesignerPlugin::icon() const { return {}; }

bool QelCnvDesignerPlugin::isContainer() const { return false; }

QWidget *QelCnvDesignerPlugin::createWidget(QWidget *parent) { return new QelCnv::Qel_Converter(parent); }

QString QelCnvDesignerPlugin::domXml() const
{
    return QStringLiteral("<ui language=\"c++\"><widget class=\"QelCnv::Qel_Converter\" name=\"converter\"/></ui>");
}
