#pragma once

#include <QDir>

class QWidget;

namespace QelCnv {
class Qel_Converter;
}

// Works the converter's three panels through SetData, Calculate and Copy on
// sample inputs, prints what each panel shows and saves a PNG of `window` per
// panel into `folder`. Returns the program's exit code.
int runSamples(QelCnv::Qel_Converter &converter, QWidget &window, const QDir &folder);
