#pragma once

#include <QtGlobal>

// Marks what the widget library QelCnv exports; everything else in it is hidden.
#if defined(QELCNV_BUILDING)
#define QELCNV_EXPORT Q_DECL_EXPORT
#else
#define QELCNV_EXPORT Q_DECL_IMPORT
#endif
