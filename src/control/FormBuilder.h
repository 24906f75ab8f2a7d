#pragma once

#include "FormWidgets.h"
#include "Twips.h"

#include <QHash>

class QWidget;

namespace QelCnv {

struct BuiltForm {
    FormWidgets widgets;
    QHash<QWidget *, TwipRect> designPlaces; // every placed control, inside its parent
};

// Creates the form's controls on `control`, with their names, captions,
// design places and tab order; the lists stay empty for initialisation to fill.
BuiltForm buildForm(QWidget *control);

} // namespace QelCnv
